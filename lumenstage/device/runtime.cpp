/*
 * Drives the scene from a timer and queues all work on it in perform(). Ticks, pauses, messages
 * and the final quit pass through that queue, so a call made during a piece of work waits its
 * turn. A frame measures the screen, updates tracking and permissions, steps the scene and then
 * paints it. After stop(), perform() deletes the runtime once the queue is empty.
 */
#include "lumenstage/device/runtime.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include <QFile>
#include <QQuickWindow>
#include <QScreen>

#include "lumenstage/core/runtime.h"

namespace lumenstage {
namespace {

constexpr std::chrono::milliseconds kFrameInterval{16};
/// The item's property that marks it as holding a running runtime.
constexpr char kClaimed[] = "lumenstageRuntimeRuns";

std::string listed(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

}  // namespace

// Throwing here skips the destructor, so the other runtime's mark stays.
Runtime::ItemClaim::ItemClaim(QQuickItem& item) : item_(&item) {
    if (item.property(kClaimed).toBool()) {
        throw std::invalid_argument(
            "A runtime is running in this item already; stop it before starting another");
    }
    item.setProperty(kClaimed, true);
}

// Acts once. After stop() a new runtime may claim the item, and the old one's destructor must not
// clear that mark.
void Runtime::ItemClaim::release() {
    if (QQuickItem* item = std::exchange(item_, nullptr)) {
        item->setProperty(kClaimed, QVariant());
    }
}

// The claim is the first of these members to be built, so a second runtime in the item fails
// before it touches the stage. The queue starts out holding the start-up scene, which therefore
// runs ahead of whatever perform() is first given.
Runtime::Runtime(QQuickItem& item, const Settings& settings, const lumenstage_host& host)
    : claim_(item),
      platform_(host, settings),
      stage_(item),
      touchSurface_(stage_.view(), platform_.input),
      scene_(platform_.services, runtimeRegistry()),
      painters_(makePainters(stage_)),
      waitingWork_{[this] { loadStartupScene(); }} {
    if (!settings.unknownKeys.empty()) {
        platform_.host.warning("Ignoring unknown settings: " + listed(settings.unknownKeys));
    }
    clock_.start();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.callOnTimeout([this] {
        // A tick during other work is dropped, not queued; its time counts in the next frame.
        if (!busy_) {
            perform([this] { runFrame(); });
        }
    });
    frameTimer_.start(kFrameInterval);
}

void Runtime::stop() {
    stopped_ = true;
    claim_.release();
    platform_.host.sever();
    stage_.setCameraImage(nullptr);
    // Drops pending work, so that quitting comes next. The flag set above makes perform() delete
    // this object, so nothing may follow that call.
    waitingWork_.clear();
    perform([this] { scene_.quit(); });
}

void Runtime::setPaused(bool paused) {
    perform([this, paused] {
        // The timer runs exactly while unpaused, so a request to pause with the timer stopped
        // changes nothing.
        if (paused != frameTimer_.isActive()) {
            return;
        }
        // Takes the time since the last frame or switch out of the count. After a pause of 30
        // seconds, the next step does not receive those 30 seconds.
        scene_.clock().skipRealTime(takeElapsedSeconds());
        scene_.setPaused(paused);
        if (paused) {
            frameTimer_.stop();
        } else {
            frameTimer_.start();
        }
    });
}

void Runtime::sendMessage(std::string object, std::string operation, std::string text) {
    perform([this, object = std::move(object), operation = std::move(operation),
             text = std::move(text)] { scene_.sendMessage(object, operation, text); });
}

void Runtime::perform(std::function<void()> work) {
    waitingWork_.push_back(std::move(work));
    if (std::exchange(busy_, true)) {
        return;
    }
    while (!waitingWork_.empty()) {
        // Moved out and popped before it runs, because the piece may call stop(), which clears the
        // queue.
        const std::function<void()> next = std::move(waitingWork_.front());
        waitingWork_.pop_front();
        try {
            next();
        } catch (const std::exception& failure) {
            platform_.host.error(failure.what());
        }
        if (platform_.application.takeQuitRequest()) {
            platform_.host.call(&lumenstage_host::quit);
        }
    }
    busy_ = false;
    if (stopped_) {
        delete this;
    }
}

void Runtime::loadStartupScene() {
    QFile file(":/lumenstage/startup.bundle");
    file.open(QIODevice::ReadOnly);
    measureScreen();
    startRuntime(scene_, file.readAll().toStdString());
}

void Runtime::runFrame() {
    measureScreen();
    platform_.tracker.beginFrame(stage_.hasCameraImage());
    platform_.permissions.deliverAnswers();
    scene_.step(takeElapsedSeconds());
    for (const auto& painter : painters_) {
        painter->paint(scene_);
    }
}

void Runtime::measureScreen() {
    const QQuickItem& view = stage_.view();
    const QScreen* screen = view.window() ? view.window()->screen() : nullptr;
    platform_.screen.setMeasures(glm::ivec2(view.width(), view.height()),
                                 screen ? screen->physicalDotsPerInch() : 0);
}

// Gives the seconds since the previous call and starts a new span, so no time is counted twice:
// 16,000,000 ns gives 0.016.
double Runtime::takeElapsedSeconds() {
    const qint64 now = clock_.nsecsElapsed();
    return (now - std::exchange(accountedNanoseconds_, now)) / 1e9;
}

}  // namespace lumenstage
