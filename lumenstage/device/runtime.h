#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "lumenstage/device/device_platform.h"
#include "lumenstage/device/render/painter.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/device/touch_surface.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {

/// One run of the library: the scene, its platform, its drawing and the frame loop.
///
/// The host may call back in while the runtime is calling out to it. So all work on the scene runs
/// one piece at a time, each to its end, and a runtime that is stopped in the middle of a piece
/// lives until that piece is over.
class Runtime {
public:
    /// The start-up scene is the first piece of work. Throws std::invalid_argument if another
    /// runtime runs in `item`, and std::runtime_error if QML does not load.
    Runtime(QQuickItem& item, const Settings& settings, const lumenstage_host& host);

    /// Cuts the host off, and deletes the runtime at once or as soon as that is safe.
    void stop();

    /// Whether the caller runs on the thread that started the runtime, to which all of it belongs.
    bool isOnItsThread() const { return std::this_thread::get_id() == thread_; }

    void setPaused(bool paused);
    void sendMessage(std::string object, std::string operation, std::string text);

    DevicePlatform& platform() { return platform_; }
    Stage& stage() { return stage_; }
    TouchSurface& touchSurface() { return touchSurface_; }

private:
    /// Marks the item as holding a running runtime, until release() or the end.
    class ItemClaim {
    public:
        /// Throws std::invalid_argument if the item holds one already.
        explicit ItemClaim(QQuickItem& item);
        ~ItemClaim() { release(); }
        ItemClaim(const ItemClaim&) = delete;
        ItemClaim& operator=(const ItemClaim&) = delete;

        void release();

    private:
        QPointer<QQuickItem> item_;
    };

    /// Runs `work` now, or after the work that is running. Its failure is logged.
    void perform(std::function<void()> work);
    void loadStartupScene();
    void runFrame();
    void measureScreen();
    double takeElapsedSeconds();

    const std::thread::id thread_ = std::this_thread::get_id();
    ItemClaim claim_;
    DevicePlatform platform_;
    Stage stage_;
    TouchSurface touchSurface_;
    Scene scene_;
    std::vector<std::unique_ptr<Painter>> painters_;

    QTimer frameTimer_;
    QElapsedTimer clock_;
    qint64 accountedNanoseconds_ = 0;
    std::deque<std::function<void()>> waitingWork_;
    bool busy_ = false;
    bool stopped_ = false;
};

}  // namespace lumenstage
