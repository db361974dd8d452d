#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "puzzlehall/prelude.h"

namespace puzzlehall {

enum class ViewState { Idle, Busy };

/// Base of every view model. All of a view model's properties notify through `changed`.
class BaseViewModel : public QObject, public SharedObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("View models are made in C++")
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)

public:
    ViewState state() const { return state_; }
    bool isBusy() const { return state_ == ViewState::Busy; }

    /// Notifies even when the state stays the same.
    void setState(ViewState state);
    void notifyListeners() { emit changed(); }

    /// The screen has gone. Work that is under way runs to its end, but nobody hears of it.
    virtual void dispose();
    bool isDisposed() const { return signalsBlocked(); }

signals:
    void changed();

private:
    ViewState state_ = ViewState::Idle;
};

/// Ties a view model to a QML object: it is disposed and let go when `owner` is destroyed.
void provide(std::shared_ptr<BaseViewModel> viewModel, QObject* owner);

}  // namespace puzzlehall
