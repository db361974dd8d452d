/*
 * Hosts a game module in one window and handles calls that arrive over the link. The constructor
 * registers the handlers and prepares the module's item before start() starts the link and shows
 * the window. Window events pass through eventFilter, which turns them into back and lifecycle
 * calls, though an open dialog takes the back gesture first.
 */
#include "examples/games-host/app/host.h"

#include <unistd.h>

#include <QDir>
#include <QGuiApplication>

#include "examples/games-host/services/services.h"
#include "examples/games-host/services/shared_preferences.h"

namespace games_host {
namespace {

bool isBackGesture(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
        const auto& press = static_cast<const QKeyEvent&>(event);
        return press.key() == Qt::Key_Escape || press.key() == Qt::Key_Back;
    }
    return event.type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent&>(event).button() == Qt::BackButton;
}

}  // namespace

// Has to run before the QGuiApplication is constructed, since the attribute must be set by then.
void prepareProcess() {
    // All that WebEngine needs this early; it is loaded when a web view is first wanted.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) {
        // Its sandbox refuses to start as root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

Host::Host(Options options)
    : options_(std::move(options)),
      store_(QDir(options_.dataDirectory).filePath("host.ini"), QSettings::IniFormat),
      browser_(link_),
      moduleItem_(window_.contentItem()),
      dialogs_(items_, *window_.contentItem(), moduleItem_),
      accounts_(link_, dialogs_, store_),
      views_(link_, items_, browser_, options_) {
    QDir().mkpath(options_.dataDirectory);
    serveApp(link_);
    serveDevice(link_, options_.platform);
    serveVendors(link_, dialogs_, store_);
    serveTopics(link_, options_.settings);
    link_.on("device", "closeModule", [this](const QJsonValue&) {
        showFrontPage();
        return QJsonValue();
    });

    window_.setTitle("Pellridge Games");
    window_.setColor(QColor(0xFA, 0xF7, 0xF4));
    window_.resize(options_.size);
    window_.installEventFilter(this);
    moduleItem_.setSize(options_.size);
    moduleItem_.setFlag(QQuickItem::ItemIsFocusScope);
    moduleItem_.setFocus(true);
}

Host::~Host() {
    // The members are still whole here; once their destruction begins, no window event may reach
    // eventFilter.
    window_.removeEventFilter(this);
    link_.stop();
}

bool Host::start() {
    if (!options_.topics) {
        // Stored before the link starts; any platform other than "ios" gets the second key.
        SharedPreferences(options_.dataDirectory)
            .set(options_.platform == "ios" ? "Preferences.analyticsId"
                                            : "Preferences.PERSONALIZATION_GUID",
                 "example-client");
    }
    if (options_.signedIn) {
        accounts_.startSignedIn();
    }
    // On failure the window stays hidden and the caller gets false.
    if (!link_.start(options_, moduleItem_, views_)) {
        return false;
    }
    window_.show();
    return true;
}

void Host::goBack() {
    if (dialogs_.isOpen()) {
        dialogs_.dismiss();
    } else {
        link_.call("system", "back");
    }
}

void Host::setLifecycle(const QString& state) {
    link_.call("system", "lifecycle", state);
}

bool Host::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        moduleItem_.setSize(window_.size());
    } else if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        // Only a change of the minimized bit counts: from normal to maximized the masked XOR is 0
        // and nothing is sent, while from minimized to normal it is set and "resumed" goes out.
        if ((before ^ window_.windowStates()) & Qt::WindowMinimized) {
            setLifecycle(before & Qt::WindowMinimized ? "resumed" : "paused");
        }
    } else if (isBackGesture(*event)) {
        goBack();
        // Consumes the gesture, so that the window does not handle it as well.
        return true;
    }
    return false;
}

void Host::showFrontPage() {
    setLifecycle("paused");
    // The empty answer lets the dialog close, and a dismissal runs this handler too, so the back
    // gesture also resumes the module.
    dialogs_.open("FrontPage", {}, [this](const QVariantMap&) {
        setLifecycle("resumed");
        return QString();
    });
}

}  // namespace games_host
