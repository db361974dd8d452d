/*
 * Carries the C interface over to the C++ Runtime. lumenstage_start builds a Runtime and hands its
 * address out as an opaque handle; the other functions pass that handle to enter, which checks it
 * and the thread, then runs a small lambda on the Runtime. Arguments are checked inside those
 * lambdas, so a bad one throws and ends up as an error in the host's log.
 */
#include "lumenstage/include/lumenstage.h"

#include <cmath>
#include <stdexcept>

#include <QCoreApplication>
#include <QThread>

#include "lumenstage/device/runtime.h"

namespace {

using namespace lumenstage;

/// Keeps exceptions from reaching the host: they go to its log. A call from another thread than the
/// runtime's is refused, since all of the runtime belongs to that one.
template <class Call>
void enter(const char* function, lumenstage_runtime* handle, const Call& call) noexcept {
    // A null handle skips everything, without a log entry. The cast undoes the one in
    // lumenstage_start, so no other pointer may be passed.
    if (auto* runtime = reinterpret_cast<Runtime*>(handle)) {
        try {
            if (!runtime->isOnItsThread()) {
                runtime->platform().host.error(
                    std::string(function) +
                    " was called on another thread than the one that started the runtime, and "
                    "did nothing");
                return;
            }
            call(*runtime);
        } catch (const std::exception& failure) {
            // Only std::exception is caught, and enter is noexcept: anything else thrown in a call
            // would end the process. Code reached from here must throw types derived from it.
            runtime->platform().host.error(failure.what());
        }
    }
}

std::string textOf(const char* text) {
    // Building a std::string from a null pointer is undefined, so null becomes the empty text.
    return text ? text : "";
}

TouchPhase phaseOf(int phase) {
    switch (phase) {
        case LUMENSTAGE_TOUCH_DOWN:
            return TouchPhase::Began;
        case LUMENSTAGE_TOUCH_MOVE:
            return TouchPhase::Moved;
        case LUMENSTAGE_TOUCH_UP:
            return TouchPhase::Ended;
        default:
            throw std::invalid_argument("Unknown touch phase");
    }
}

}  // namespace

lumenstage_runtime* lumenstage_start(void* item, const char* settings_json,
                                     const lumenstage_host* host) {
    // Copied before the try block, so that the catch below can log through it even if nothing else
    // worked. A null host becomes one whose callbacks are all null.
    const lumenstage_host callbacks = host ? *host : lumenstage_host{};
    try {
        const QCoreApplication* application = QCoreApplication::instance();
        // Without an application object there is no thread to compare with, and the check is
        // passed over.
        if (application && QThread::currentThread() != application->thread()) {
            throw std::invalid_argument(
                "lumenstage_start was called on another thread than the application's, and did "
                "nothing");
        }
        if (!item) {
            throw std::invalid_argument("The runtime needs an item to fill");
        }
        const Settings settings = readSettings(settings_json ? settings_json : "{}");
        // The void pointer must have been made from a QQuickItem*, since static_cast neither
        // checks nor adjusts it. On success the Runtime outlives this function and is reached only
        // through the handle.
        return reinterpret_cast<lumenstage_runtime*>(
            new Runtime(*static_cast<QQuickItem*>(item), settings, callbacks));
    } catch (const std::exception& failure) {
        // There is no Runtime to log through yet, so a temporary link to the host does it.
        HostLink(callbacks).error(failure.what());
        return nullptr;
    }
}

void lumenstage_stop(lumenstage_runtime* runtime) {
    // __func__ is taken outside the lambda, so the log names the API function.
    enter(__func__, runtime, [](Runtime& running) { running.stop(); });
}

void lumenstage_set_paused(lumenstage_runtime* runtime, bool paused) {
    enter(__func__, runtime, [&](Runtime& running) { running.setPaused(paused); });
}

void lumenstage_send_message(lumenstage_runtime* runtime, const char* object, const char* operation,
                             const char* text) {
    enter(__func__, runtime, [&](Runtime& running) {
        running.sendMessage(textOf(object), textOf(operation), textOf(text));
    });
}

void lumenstage_answer_permission(lumenstage_runtime* runtime, const char* permission, int answer) {
    enter(__func__, runtime, [&](Runtime& running) {
        // Checked before the cast, which would accept any number: 0 to 2 pass, 3 and -1 throw. The
        // cast needs PermissionAnswer to keep the order of the LUMENSTAGE_ constants.
        if (answer < LUMENSTAGE_GRANTED || answer > LUMENSTAGE_DENIED_FOR_GOOD) {
            throw std::invalid_argument("Unknown answer to a permission request");
        }
        running.platform().permissions.answer(textOf(permission),
                                              static_cast<PermissionAnswer>(answer));
    });
}

void lumenstage_send_touch(lumenstage_runtime* runtime, int finger, int phase, float x, float y) {
    enter(__func__, runtime, [&](Runtime& running) {
        // NaN and infinity are refused before the surface could record them as a finger's last
        // point.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            throw std::invalid_argument("The touch is at no finite point");
        }
        running.touchSurface().reportHostTouch(finger, phaseOf(phase), {x, y});
    });
}

void lumenstage_submit_ar_frame(lumenstage_runtime* runtime, const lumenstage_ar_frame* frame) {
    enter(__func__, runtime, [&](Runtime& running) {
        if (!frame) {
            throw std::invalid_argument("The AR frame is missing");
        }
        // The frame, its planes and their outlines are borrowed for this call, so anything needed
        // later must be copied during submit.
        running.platform().tracker.submit(*frame);
    });
}

void lumenstage_set_camera_image(lumenstage_runtime* runtime, void* item) {
    enter(__func__, runtime, [&](Runtime& running) {
        // Null is passed on rather than refused, as it is how the host takes its item back.
        running.stage().setCameraImage(static_cast<QQuickItem*>(item));
    });
}

void lumenstage_notify_stream(lumenstage_runtime* runtime, uint64_t stream, int notice,
                              int reason) {
    enter(__func__, runtime,
          [&](Runtime& running) { running.platform().volumetrics.notify(stream, notice, reason); });
}

void lumenstage_set_stream_progress(lumenstage_runtime* runtime, uint64_t stream, float downloaded,
                                    float buffered) {
    enter(__func__, runtime, [&](Runtime& running) {
        running.platform().volumetrics.setProgress(stream, downloaded, buffered);
    });
}
