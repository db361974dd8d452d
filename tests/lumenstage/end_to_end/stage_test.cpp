/*
 * Gives the end-to-end tests the means to act on the screen and wait for results. Buttons and
 * texts are found by walking the window's items and asking for their accessible names, and taps
 * and drags are sent as mouse events to the window. The host's signals are collected in `reports`,
 * which waitForReport() and sections() search and TearDown() goes through for unexpected errors.
 * open() has to come first, since the helpers that look at the screen use `host`.
 */
#include "tests/lumenstage/end_to_end/stage_test.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

namespace stage_host {
namespace {

constexpr int kPatienceMilliseconds = 90'000;

using Matches = std::function<bool(const QAccessibleInterface&)>;

// The text is copied into the matcher, which may outlive the argument.
Matches saying(const QString& text) {
    return [text](const QAccessibleInterface& item) {
        return item.text(QAccessible::Name).contains(text);
    };
}

/// The topmost item that matches and is not hidden; by default, not fading either.
QQuickItem* findInSight(QQuickItem& item, const Matches& matches, double leastOpacity = 0.99) {
    // A hidden or faded item takes its whole subtree out of the search, so text inside a fading
    // panel does not count even if its own opacity is 1.
    if (!item.isVisible() || item.opacity() < leastOpacity) {
        return nullptr;
    }
    const QList<QQuickItem*> children = item.childItems();
    // Among siblings of equal z the later is painted on top, and children are painted over their
    // parent, so the search goes backwards and deeper first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = findInSight(**child, matches, leastOpacity)) {
            return found;
        }
    }
    // Items without an accessible interface give null and are passed over, though their children
    // have been searched.
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible && matches(*accessible) ? &item : nullptr;
}

}  // namespace

void StageTest::TearDown() {
    for (const QString& report : reports) {
        // Whole lines are compared: waiting for one error excuses identical repeats of it, but no
        // error with a different text.
        if (report.startsWith("error: ") && !expectedErrors_.contains(report)) {
            ADD_FAILURE() << report.toStdString();
        }
    }
    if (HasFailure() && host) {
        // A parameterised test's name holds a '/', which a file name cannot.
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        screenshot(
            QString("failed-%1.%2").arg(test.test_suite_name(), test.name()).replace('/', '-'));
        std::cout << reports.join('\n').toStdString() << '\n';
    }
}

void StageTest::open(const QString& experience, QJsonObject settings) {
    // These two replace whatever the caller gave under the same names.
    settings["cdn"] = server.address();
    settings["dataDir"] = dataFolder.path();
    host = std::make_unique<StageHost>(Options{.settings = settings, .experience = experience});
    // Connected before start(), so that reports made during the start are caught as well.
    QObject::connect(
        host.get(), &StageHost::reported,
        [this](const QString& kind, const QString& text) { reports.append(kind + ": " + text); });
    host->window().requestActivate();
    waitUntil("the window", [&] { return host->window().isActive(); });
    if (!host->start()) {
        throw std::runtime_error("The runtime did not start");
    }
}

void StageTest::allowCamera() {
    tap("Allow camera access");
    tap("Allow");
    waitToLose(kWelcome);
}

void StageTest::placeAndReveal() {
    waitToSee("Start scanning");
    waitToLose(kWelcome);
    tap("Start scanning");
    tap("Place here");
    tap("Start the experience");
    waitForReport("analytics", "ExperienceStarted");
    waitToLose("Start the experience");
}

void StageTest::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    // The event loop turns between the checks, so the condition is evaluated many times and has to
    // bear that.
    if (!QTest::qWaitFor(condition, kPatienceMilliseconds)) {
        throw std::runtime_error("Gave up waiting for " + what);
    }
}

// Searches from the first report on, so a line that came earlier satisfies the wait at once. A
// test that needs a new one must remove the old ones first.
void StageTest::waitForReport(const QString& kind, const QString& text) {
    waitUntil((kind + ": " + text).toStdString(), [&] {
        const auto found = std::ranges::find_if(reports, [&](const QString& report) {
            return report.startsWith(kind + ": ") && report.contains(text);
        });
        if (found != reports.end()) {
            expectedErrors_.append(*found);
        }
        return found != reports.end();
    });
}

std::vector<std::string> StageTest::sections() const {
    const QString start = "analytics: Startup Completed Section ";
    std::vector<std::string> names;
    for (const QString& report : reports.filter(start)) {
        // What follows the prefix is JSON: a line ending in {"Name":"Startup"} yields "Startup".
        const auto parameters = QJsonDocument::fromJson(report.mid(start.size()).toUtf8());
        names.push_back(parameters["Name"].toString().toStdString());
    }
    return names;
}

bool StageTest::shows(const QString& text) {
    return findInSight(*host->window().contentItem(), saying(text));
}

void StageTest::waitToSee(const QString& text) {
    // Looks before timers as well as at each check of the wait, so a text that is shown briefly is
    // not missed.
    Lookout lookout(*this, text, {});
    waitUntil("the text " + text.toStdString(), [&] { return lookout.seen(); });
}

StageTest::Lookout::Lookout(StageTest& test, QString text, QString alongside)
    : test_(test), text_(std::move(text)), alongside_(std::move(alongside)) {
    // On the application object the filter sees events for the objects of its thread. Qt removes
    // it when the Lookout is destroyed.
    QCoreApplication::instance()->installEventFilter(this);
}

bool StageTest::Lookout::seen() {
    // Once true, the answer stays true after the text has gone. The second text is looked for at
    // that same moment, and not again.
    if (!seen_ && test_.host && test_.shows(text_)) {
        seen_ = true;
        sawAlongside_ = !alongside_.isEmpty() && test_.shows(alongside_);
    }
    return seen_;
}

bool StageTest::Lookout::eventFilter(QObject* /*target*/, QEvent* event) {
    // The filter runs before the timer is delivered, so the screen is examined before the timer
    // can change it. Returning false lets the event go on.
    if (event->type() == QEvent::Timer) {
        seen();
    }
    return false;
}

void StageTest::waitToLose(const QString& text) {
    // The low threshold counts a text at half opacity as still there, whereas shows() would
    // already miss it.
    waitUntil("the end of the text " + text.toStdString(),
              [&] { return !findInSight(*host->window().contentItem(), saying(text), 0.01); });
}

void StageTest::tap(const QString& name) {
    // The name has to match exactly, since "Allow" is also contained in "Allow camera access".
    const Matches isTheButton = [&](const QAccessibleInterface& item) {
        return item.role() == QAccessible::Button && item.text(QAccessible::Name) == name;
    };
    std::optional<QPoint> centre;
    waitUntil("the button " + name.toStdString(), [&] {
        const QQuickItem* button = findInSight(*host->window().contentItem(), isTheButton);
        if (!button) {
            return false;
        }
        // Drawing a frame lays the items out.
        picture();
        const QPoint now = button->mapToScene(button->boundingRect().center()).toPoint();
        // True when two checks in a row find the same place. With a button at y 500, then 480,
        // then 480, the first has nothing to compare with, the second differs, and the third ends
        // the wait.
        return std::exchange(centre, now) == now;
    });
    QTest::mouseClick(&host->window(), Qt::LeftButton, {}, *centre);
}

void StageTest::drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers,
                     const std::function<bool()>& done) {
    QTest::mousePress(&host->window(), Qt::LeftButton, modifiers, from);
    QTest::mouseMove(&host->window(), to);
    // The button is still held down here, so the effect has to show before the release.
    waitUntil("the drag to have its effect", done);
    QTest::mouseRelease(&host->window(), Qt::LeftButton, modifiers, to);
}

void StageTest::screenshot(const QString& name) {
    QDir().mkpath(SCREENSHOT_FOLDER);
    EXPECT_TRUE(picture().save(SCREENSHOT_FOLDER "/stage-" + name + ".png"));
}

}  // namespace stage_host
