/*
 * Joins the QML window and the simulated devices to the lumenstage runtime. Signals from the
 * window, the simulators and the permission centre are passed into the runtime, and its requests
 * come back through callbacks that find the host in their context pointer. The constructor loads
 * the window, start() creates the runtime, and stop() ends it together with the simulated session
 * and streams. These paths share the handle runtime_.
 */
#include "examples/stage-host/stage_host.h"

#include <stdexcept>
#include <utility>

#include <QJsonDocument>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>

// A QML plugin that is linked in statically is registered only when it is imported by name like
// this.
Q_IMPORT_QML_PLUGIN(StageHostPlugin)

namespace stage_host {
namespace {

// The context is the `this` that callbacks() stored, so the cast must name the same type.
StageHost& self(void* context) {
    return *static_cast<StageHost*>(context);
}

const char* nameOfLevel(int level) {
    return level == LUMENSTAGE_LOG_ERROR     ? "error"
           : level == LUMENSTAGE_LOG_WARNING ? "warning"
                                             : "log";
}

}  // namespace

StageHost::StageHost(Options options) : options_(std::move(options)) {
    view_.engine()->addImportPath(":/qt/qml");
    // Must be set before setSource(), which creates the root object and gives it these values.
    view_.setInitialProperties({{"simulator", QVariant::fromValue(&simulator_)},
                                {"streams", QVariant::fromValue(&streams_)},
                                {"permissions", QVariant::fromValue(&permissions_)},
                                {"pinch", QVariant::fromValue(&pinch_)}});
    view_.setResizeMode(QQuickView::SizeRootObjectToView);
    view_.setSource(QUrl("qrc:/qt/qml/StageHost/Phone.qml"));
    // Past this check there is a root object, which item() and the vibrate callback depend on.
    if (!view_.rootObject()) {
        throw std::runtime_error("The host's window did not load");
    }
    view_.installEventFilter(&simulator_);
    // Qt runs the filter installed last first, so pinch_ gets each event before simulator_.
    view_.installEventFilter(&pinch_);
    view_.setTitle("AR stage");
    view_.resize(options_.size);
    view_.show();

    connect(&view_, &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        lumenstage_set_paused(runtime_, visibility == QWindow::Minimized);
    });
    connect(&simulator_, &ArSimulator::tracked, this, [this](const lumenstage_ar_frame* frame) {
        lumenstage_submit_ar_frame(runtime_, frame);
    });
    connect(&pinch_, &MousePinch::touched, this, [this](int finger, int phase, QPointF point) {
        lumenstage_send_touch(runtime_, finger, phase, point.x(), point.y());
    });
    connect(&permissions_, &PermissionCentre::answered, this, [this](QString name, int answer) {
        lumenstage_answer_permission(runtime_, qUtf8Printable(name), answer);
    });
    connect(&streams_, &StreamPlayer::noticed, this, [this](quint64 id, int notice, int reason) {
        lumenstage_notify_stream(runtime_, id, notice, reason);
    });
    connect(&streams_, &StreamPlayer::progressed, this, [this](quint64 id, float in, float ready) {
        lumenstage_set_stream_progress(runtime_, id, in, ready);
    });
}

StageHost::~StageHost() {
    stop();
    // The room must not be destroyed while the render thread is drawing it.
    view_.hide();
}

bool StageHost::start() {
    QJsonObject settings = options_.settings;
    for (const auto& [key, value] : {std::pair("applicationId", "com.example.newsroom"),
                                     std::pair("applicationVersion", "1.0")}) {
        // The user's settings win; these values only fill in missing keys.
        if (!settings.contains(key)) {
            settings[key] = value;
        }
    }
    const lumenstage_host host = callbacks();
    runtime_ = lumenstage_start(item("stage"), QJsonDocument(settings).toJson().data(), &host);
    lumenstage_set_camera_image(runtime_, item("room"));
    return runtime_ != nullptr;
}

void StageHost::stop() {
    // exchange() clears runtime_ before the runtime is stopped, so a second stop(), as when the
    // destructor follows a quit, cannot pass the same handle again.
    lumenstage_stop(std::exchange(runtime_, nullptr));
    simulator_.configure(false, false);
    streams_.closeAll();
}

lumenstage_host StageHost::callbacks() {
    // The callbacks are plain function pointers, so the lambdas below capture nothing and reach
    // the host through the context.
    lumenstage_host host{.context = this};
    host.log = [](void* context, int level, const char* text) {
        emit self(context).reported(nameOfLevel(level), text);
    };
    host.quit = [](void* context) {
        self(context).stop();
        emit self(context).finished();
    };
    host.analytics_event = [](void* context, const char* name, const char* parameters) {
        // The screenshot timer in main.cpp waits on reports of this kind, so the word must match
        // the one there.
        emit self(context).reported("analytics", QString(name) + ' ' + parameters);
    };
    host.open_url = [](void* context, const char* url) {
        emit self(context).reported("open", url);
    };
    host.vibrate = [](void* context) {
        QMetaObject::invokeMethod(self(context).view_.rootObject(), "vibrate");
        emit self(context).reported("device", "vibrates");
    };
    host.configure_ar_session = [](void* context, bool running, bool detectPlanes) {
        self(context).simulator_.configure(running, detectPlanes);
    };
    host.has_permission = [](void* context, const char* permission) {
        return self(context).permissions_.isGranted(permission);
    };
    host.request_permission = [](void* context, const char* permission) {
        self(context).permissions_.request(permission);
    };
    host.call_class = [](void* context, const char*, const char* method, const char* argument) {
        // The class name is ignored; callClass() decides by the method alone.
        return self(context).callClass(method, argument);
    };
    host.open_settings_page = [](void* context) {
        self(context).permissions_.openSettings();
        return true;
    };
    host.open_stream = [](void* context, uint64_t stream, const char* url, bool autoPlay) {
        self(context).streams_.open(stream, QUrl(url), autoPlay);
    };
    host.place_stream = [](void* context, uint64_t stream, const float* matrix, bool visible) {
        // QMatrix4x4 reads the 16 floats row by row, so transposing takes them as columns. Floats
        // 12 to 14, the translation, then land in column 3, where StreamPlayer::figures() reads
        // it.
        self(context).streams_.place(stream, QMatrix4x4(matrix).transposed(), visible);
    };
    host.close_stream = [](void* context, uint64_t stream) {
        self(context).streams_.close(stream);
    };
    return host;
}

// Returns whether the method was handled. scenicReady is answered by a message back into the
// runtime that names the chosen experience, while a method whose name starts with logTrack is only
// reported with its argument.
bool StageHost::callClass(const QString& method, const char* argument) {
    if (method == "scenicReady") {
        lumenstage_send_message(runtime_, "Masterlist", "DesignateExperience",
                                qUtf8Printable(options_.experience));
        return true;
    }
    if (method.startsWith("logTrack")) {
        emit reported("metric", method + ' ' + argument);
        return true;
    }
    return false;
}

QQuickItem* StageHost::item(const char* name) const {
    // Searches all descendants by objectName and gives null when none matches, so the names used
    // in start() must match those in the QML.
    return view_.rootObject()->findChild<QQuickItem*>(name);
}

}  // namespace stage_host
