#pragma once

#include <lumenstage.h>

#include <QQuickView>

#include "examples/stage-host/options.h"
#include "examples/stage-host/room/ar_simulator.h"
#include "examples/stage-host/room/stream_player.h"
#include "examples/stage-host/system/mouse_pinch.h"
#include "examples/stage-host/system/permission_centre.h"

namespace stage_host {

/// A window with the AR runtime in it, and stand-ins for all that a phone and a news app give it.
class StageHost : public QObject {
    Q_OBJECT

public:
    /// Opens the window. Throws std::runtime_error if its QML does not load.
    explicit StageHost(Options options);
    ~StageHost() override;

    /// False if the runtime refuses the settings.
    bool start();
    void stop();

    QQuickWindow& window() { return view_; }
    ArSimulator& simulator() { return simulator_; }

signals:
    /// Something that the runtime has told the app: "analytics", "metric", "error" and so on.
    void reported(const QString& kind, const QString& text);
    /// The runtime asked to quit, and has been stopped.
    void finished();

private:
    lumenstage_host callbacks();
    bool callClass(const QString& method, const char* argument);
    QQuickItem* item(const char* name) const;

    Options options_;
    lumenstage_runtime* runtime_ = nullptr;
    ArSimulator simulator_;
    StreamPlayer streams_;
    PermissionCentre permissions_;
    MousePinch pinch_;
    QQuickView view_;
};

}  // namespace stage_host
