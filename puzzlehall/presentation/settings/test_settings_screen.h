/*
 * Declares the developer settings screen, whose state QML reads through properties that share one
 * change signal. The invokable methods change that state or act on it, and the loads begin in
 * onScreenReady rather than in the constructor.
 */
#pragma once

#include <QRectF>

#include "puzzlehall/presentation/framework/base_view.h"

namespace puzzlehall {

class CrosswordRepository;

// The numeric values double as positions in the ad server menu, so a reordering here must be
// matched there.
enum class AdServerInstance { prod, test };

/// The developer settings. Its view model serves only the navigation bar.
class TestSettingsScreen : public puzzlehall::BaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(bool useProd MEMBER useProd_ NOTIFY changed)
    Q_PROPERTY(bool adjustEventsEnabled MEMBER adjustEventsEnabled_ NOTIFY changed)
    Q_PROPERTY(QString shownAuthToken READ shownAuthToken NOTIFY changed)
    Q_PROPERTY(bool hasAuthToken READ hasAuthToken NOTIFY changed)
    Q_PROPERTY(QString variants MEMBER variants_ NOTIFY changed)
    Q_PROPERTY(QString adServerInstance READ adServerInstance NOTIFY changed)
    Q_PROPERTY(QString snackBarText MEMBER snackBarText_ NOTIFY changed)

public:
    TestSettingsScreen();

    /// The same mask for every token, so that not even its length shows.
    QString shownAuthToken() const;
    bool hasAuthToken() const;
    QString adServerInstance() const;

    Q_INVOKABLE toolkit::Future<void> switchEnvironment(bool useProd);
    Q_INVOKABLE toolkit::Future<void> switchAdjustEvents(bool enabled);
    Q_INVOKABLE toolkit::Future<void> copyAuthToken() const;
    Q_INVOKABLE toolkit::Future<void> chooseAdServerInstance(QRectF anchor);
    Q_INVOKABLE void openCongratsPreview();
    Q_INVOKABLE toolkit::Future<void> copyChannelId();
    Q_INVOKABLE toolkit::Future<void> openTags();

signals:
    // Qt emits this by itself only for writes through a MEMBER property. C++ code that assigns a
    // member directly must emit it.
    void changed();

private:
    void onScreenReady() override;
    // The timer's callback captures this, so it must not fire once the screen is disposed.
    void onScreenDisposed() override { snackBarTimer_.cancel(); }
    Future<void> loadPreferences();
    void showSnackBar(const QString& text);

    std::shared_ptr<CrosswordRepository> crosswords_;
    bool useProd_ = false;
    AdServerInstance adServerInstance_ = AdServerInstance::prod;
    bool adjustEventsEnabled_ = true;
    // This has no property of its own; QML gets it only by way of shownAuthToken, which masks a
    // real token.
    QString authToken_;
    QString variants_;
    // Empty while no message is shown; the timer clears it again after kSnackBarTime.
    QString snackBarText_;
    Subscription snackBarTimer_;
};

}  // namespace puzzlehall
