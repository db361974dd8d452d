#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "toolkit/async/subscription.h"

namespace puzzlehall {

/// What the loading indicator says: while running, a random line every three seconds, never the
/// same one twice in a row.
class LoadingLines : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QString line READ line NOTIFY lineChanged)

public:
    using QObject::QObject;

    bool isRunning() const { return timer_.isActive(); }
    void setRunning(bool running);

    /// Empty until it first runs.
    QString line() const;

signals:
    void runningChanged();
    void lineChanged();

private:
    void pickLine();

    int index_ = -1;
    toolkit::Subscription timer_;
};

}  // namespace puzzlehall
