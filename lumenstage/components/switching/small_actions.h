#pragma once

#include <string>

#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

class ScoreKeeper : public Component {
public:
    static void describe(ComponentType<ScoreKeeper>& type);

    /// Raises `onIncrement` with the new score.
    void IncrementScore(int amountToIncrement);
    void ResetScore() { score = 0; }

    int score = 0;
    NCIntEvent onIncrement;
};

/// Destroys its own object on request.
class Suicide : public Component {
public:
    static void describe(ComponentType<Suicide>& type);

    void DestroySelf() { object().destroy(); }
    /// After that many seconds of game time, unless the object is deactivated meanwhile.
    void DestroySelf(int delay);
};

class DebugLog : public Component {
public:
    static void describe(ComponentType<DebugLog>& type);

    void LogMessage(const std::string& log);

    // Authoring tools trace these; the player does not.
    void LogActionBankCaller(const std::string& /*log*/) {}
    void LogObjectPhaser(const std::string& /*log*/) {}
    void LogAnalytics(const std::string& /*log*/) {}
};

}  // namespace lumenstage
