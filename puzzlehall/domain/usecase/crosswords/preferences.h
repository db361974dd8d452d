/*
 * Names the preference use cases of the crossword screens. Most are aliases that bind one
 * repository method to a template, so they add no logic and a new one needs only a line here. The
 * query template stands for a call without input, not for a read: the call that saves the review
 * date goes through it too. The classes below are for answers that need several calls or a check
 * on the device.
 */
#pragma once

#include "puzzlehall/domain/usecase/crosswords/preference_use_case.h"

namespace puzzlehall {

using GetShowTimer = PreferenceQuery<&CrosswordRepository::getShowTimer>;
using GetShowMistakes = PreferenceQuery<&CrosswordRepository::getShowMistakes>;
using GetSkipFilledSquares = PreferenceQuery<&CrosswordRepository::getSkipFilledSquares>;
using GetJumpToNextClue = PreferenceQuery<&CrosswordRepository::getJumpToNextClue>;
using GetSystemKeyboard = PreferenceQuery<&CrosswordRepository::getSystemKeyboard>;
using GetShowTimerStream = PreferenceQuery<&CrosswordRepository::showTimerStream>;
using GetShowMistakesStream = PreferenceQuery<&CrosswordRepository::showMistakesStream>;

using ToggleShowTimer = PreferenceChange<bool, &CrosswordRepository::saveShowTimer>;
using ToggleShowMistakes = PreferenceChange<bool, &CrosswordRepository::saveShowMistakes>;
using ToggleSkipFilledSquares = PreferenceChange<bool, &CrosswordRepository::saveSkipFilledSquares>;
using ToggleJumpToNextClue = PreferenceChange<bool, &CrosswordRepository::saveJumpToNextClue>;

using GetUseProdEnvironment = PreferenceQuery<&CrosswordRepository::getUseProdEnvironment>;
using GetAdServerInstance = PreferenceQuery<&CrosswordRepository::getAdServerInstance>;
using SetAdServerInstance = PreferenceChange<QString, &CrosswordRepository::setAdServerInstance>;
using ToggleEnabledAdjustEvents =
    PreferenceChange<bool, &CrosswordRepository::sendAdjustEventsOnlyDebug>;

using SaveLastPlayedCrossword =
    PreferenceChange<QString, &CrosswordRepository::setLastPlayedCrossword>;
using UpdateLastAppReviewDate = PreferenceQuery<&CrosswordRepository::saveLastAppReviewDate>;
using GetCrosswordFerrow = PreferenceQuery<&CrosswordRepository::getCrosswordFerrow>;

// Derives the mode afresh from the timer and mistakes settings; no mode is stored. It locates the
// repository itself, so it is made without arguments, unlike its neighbours.
class GetLastGameplayMode final : public SharedObject {
public:
    Future<GameplayMode> execute();
};

/// Gives the id once: reading it removes it.
class GetLastPlayedCrossword final : public SharedObject {
public:
    explicit GetLastPlayedCrossword(std::shared_ptr<CrosswordRepository> crosswords)
        : crosswords_(std::move(crosswords)) {}

    // Uses the repository again after its first suspension, so this object must live until the
    // future completes. An empty optional means that no id was stored.
    Future<std::optional<QString>> execute();

private:
    std::shared_ptr<CrosswordRepository> crosswords_;
};

/// Gives the present moment on a device that has no review prompt, so that none is ever due.
class GetLastAppReviewDate final : public SharedObject {
public:
    explicit GetLastAppReviewDate(std::shared_ptr<CrosswordRepository> crosswords)
        : crosswords_(std::move(crosswords)) {}

    Future<QDateTime> execute();

private:
    std::shared_ptr<CrosswordRepository> crosswords_;
};

}  // namespace puzzlehall
