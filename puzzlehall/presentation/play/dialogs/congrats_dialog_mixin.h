/*
 * Separates the completion dialog from the play's view model, so that a preview can feed it fixed
 * values through the same interface.
 */
#pragma once

#include "puzzlehall/domain/entity/user.h"

namespace puzzlehall {

/// What the completion dialog needs of a view model.
class CongratsDialogMixin {
public:
    static constexpr auto kModalName = "completed puzzle";

    virtual RegistrationStatus getRegStatus() const = 0;
    virtual User getUser() const = 0;
    virtual QString getCompletionTime() const = 0;
    virtual bool displayRating() const = 0;
    virtual bool isNewPersonalRecord() const = 0;
    virtual QString getGameType() const = 0;

    virtual Future<void> onCreateAccount() = 0;
    virtual Future<void> reportModalDismiss(const QString& name) const = 0;

    static Future<void> reportImpression();
    static Future<void> reportRegistration();
    static Future<void> reportTapEvent(const QString& text);

protected:
    // Protected and not virtual: outside code cannot delete through this type, so a `shared_ptr`
    // to it has to come from one to the concrete class.
    ~CongratsDialogMixin() = default;
};

}  // namespace puzzlehall
