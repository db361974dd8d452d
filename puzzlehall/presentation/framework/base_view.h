#pragma once

#include "puzzlehall/presentation/framework/user_management_mixin.h"
#include "puzzlehall/presentation/navbar/universal_nav_bar_vm.h"
#include "toolkit/navigation/navigator.h"

namespace puzzlehall {

using toolkit::AppLifecycleState;

/// A screen with a view model of its own. A subclass takes a fresh one from the locator, offers it
/// to QML under its own type, and overrides the hooks it needs.
class BaseView : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(puzzlehall::BaseViewModel* baseViewModel READ baseViewModel CONSTANT)

public:
    UserManagementMixin* baseViewModel() const { return viewModel_.get(); }

    /// Makes and starts the view model of a navigation bar. It goes when `bar` does.
    Q_INVOKABLE puzzlehall::UniversalNavBarVM* makeNavBar(QObject* bar);

    /// Whether the navigation bar has a back chevron: by default, when a route lies below.
    virtual bool showsBack() const;
    /// What the chevron does.
    virtual void onBack() { close(); }

protected:
    BaseView(QString view, std::shared_ptr<UserManagementMixin> viewModel);

    template <typename VM>
    VM* viewModelAs() const {
        return static_cast<VM*>(viewModel_.get());
    }

    /// Once, before the first frame.
    virtual void onScreenReady() {}
    /// Once, when the screen has left for good, before its view model is disposed.
    virtual void onScreenDisposed() {}
    /// The page directly above has been popped. Dialogs and popups do not count.
    virtual void onPoppedTo() {}
    virtual void onAppLifecycleStateChange(AppLifecycleState /*state*/) {}

private:
    void start() final;
    void dispose() final;
    void appLifecycleChanged(AppLifecycleState state) final { onAppLifecycleStateChange(state); }

    std::shared_ptr<UserManagementMixin> viewModel_;
    Subscription poppedTo_;
};

}  // namespace puzzlehall
