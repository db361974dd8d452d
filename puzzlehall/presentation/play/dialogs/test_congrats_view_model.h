/*
 * Answers the completion dialog from values set at construction, in place of a real play. It is no
 * `BaseViewModel` and signals no changes, so the dialog keeps showing what it was given.
 */
#pragma once

#include "puzzlehall/domain/entity/crossword.h"
#include "puzzlehall/presentation/play/dialogs/congrats_dialog_mixin.h"

namespace puzzlehall {

/// Fixed values for the developer settings' preview of the completion dialog.
class TestCongratsViewModel final : public CongratsDialogMixin {
public:
    struct Values {
        QString hours;
        QString minutes;
        QString seconds;
        RegistrationStatus regStatus = RegistrationStatus::anonymous;
        bool isNewRecord = false;
        bool showRating = false;
    };

    explicit TestCongratsViewModel(Values values) : values_(std::move(values)) {}

    RegistrationStatus getRegStatus() const override { return values_.regStatus; }
    User getUser() const override { return {}; }
    bool displayRating() const override { return values_.showRating; }
    bool isNewPersonalRecord() const override { return values_.isNewRecord; }
    QString getGameType() const override { return kCrosswordType; }

    QString getCompletionTime() const override {
        // The parts are joined as given, without padding: minutes "05" and seconds "12" make
        // "05:12", and hours "1" turn that into "1:05:12". Empty hours drop their colon as well.
        const QString withinHour = values_.minutes + ":" + values_.seconds;
        return values_.hours.isEmpty() ? withinHour : values_.hours + ":" + withinHour;
    }

    // The preview has no account flow and logs nothing, so this and `reportModalDismiss` only
    // return a future for the dialog to await.
    Future<void> onCreateAccount() override { return toolkit::nextTurn(); }
    Future<void> reportModalDismiss(const QString& /*name*/) const override {
        return toolkit::nextTurn();
    }

private:
    Values values_;
};

}  // namespace puzzlehall
