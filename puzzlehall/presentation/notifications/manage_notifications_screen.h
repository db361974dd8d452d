/*
 * Declares the notification settings page and the hour picker it opens. QML calls the invokable
 * methods; the picker hands its result back through closeWith(), and chooseHour() awaits it.
 */
#pragma once

#include "puzzlehall/presentation/framework/base_view.h"
#include "puzzlehall/presentation/notifications/manage_notifications_vm.h"

namespace puzzlehall {

class ManageNotificationsScreen : public puzzlehall::BaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(puzzlehall::ManageNotificationsVM* viewModel READ viewModel CONSTANT)

public:
    ManageNotificationsScreen();

    // The cast relies on the constructor having given BaseView a ManageNotificationsVM.
    ManageNotificationsVM* viewModel() const { return viewModelAs<ManageNotificationsVM>(); }

    Q_INVOKABLE toolkit::Future<void> switchPuzzleReminder(bool value);
    Q_INVOKABLE toolkit::Future<void> switchStartedPuzzleReminder(bool value);
    Q_INVOKABLE toolkit::Future<void> chooseHour();
    Q_INVOKABLE toolkit::Future<void> choosePeriod(bool afternoon);

private:
    void onScreenReady() override;
    // `change` yields true when the system allowed notifications, not when the switch ended up on.
    Future<void> explainIfRefused(Future<bool> change);
};

/// The hour picker. It closes with the chosen hour, from 1 to 12.
class HourPickerDialog : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened in C++")
    Q_PROPERTY(int initialHour MEMBER initialHour_ CONSTANT)

public:
    // Takes an hour on the 12-hour clock, as hourOfPeriod() gives it: 12 for midnight, not 0.
    explicit HourPickerDialog(int initialHour)
        : Screen("HourPickerView"), initialHour_(initialHour) {}

    Q_INVOKABLE void choose(int hour) { closeWith(hour); }

private:
    int initialHour_;
};

}  // namespace puzzlehall
