/*
 * Declares two small test screens that the router creates. One is a form whose properties QML
 * writes straight into the members, which showCongrats later reads together; the other lists tags
 * that are fixed when it is made.
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include "toolkit/navigation/screen.h"

namespace puzzlehall {

/// A form whose values a preview of the completion dialog is made from.
class CongratsScreenTestViewScreen : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(bool registered MEMBER registered_ NOTIFY changed)
    Q_PROPERTY(bool showRating MEMBER showRating_ NOTIFY changed)
    Q_PROPERTY(bool personalRecord MEMBER personalRecord_ NOTIFY changed)
    Q_PROPERTY(QString hours MEMBER hours_ NOTIFY changed)
    Q_PROPERTY(QString minutes MEMBER minutes_ NOTIFY changed)
    Q_PROPERTY(QString seconds MEMBER seconds_ NOTIFY changed)

public:
    CongratsScreenTestViewScreen() : Screen("CongratsPreviewPage") {}

    Q_INVOKABLE void showCongrats();

signals:
    // Qt emits this when QML changes a MEMBER property, so the form needs no setters.
    void changed();

private:
    bool registered_ = false;
    bool showRating_ = true;
    bool personalRecord_ = true;
    // The time parts are text rather than numbers, and start out empty.
    QString hours_;
    QString minutes_;
    QString seconds_;
};

/// The device's push tags.
class TestOptionsNotificationSegmentsScreen : public toolkit::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(QStringList tags MEMBER tags_ CONSTANT)

public:
    // The tags must be complete here: the property is CONSTANT, so QML would not notice a later
    // change.
    explicit TestOptionsNotificationSegmentsScreen(QStringList tags)
        : Screen("PushTagsPage"), tags_(std::move(tags)) {}

private:
    QStringList tags_;
};

}  // namespace puzzlehall
