#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include <QObject>
#include <QTemporaryDir>

#include "examples/stage-host/stage_host.h"
#include "tests/support/example_server.h"

namespace stage_host {

/// The example host against the example server, used as a person would use it. A wait that runs out
/// throws, which ends the test, and a failed test leaves a screenshot. An error in the runtime's
/// log fails the test unless it has been waited for.
class StageTest : public testing::Test {
protected:
    /// On the screen that covers everything until the camera or the experience shows.
    static constexpr auto kWelcome = "Step into the story";
    static constexpr auto kRepository = "/virtual-reality/native_ar/asset_bundles/2020/";

    void TearDown() override;

    /// `settings` are added to those of the server.
    void open(const QString& experience, QJsonObject settings = {});
    /// From the permission panel to the camera's image.
    void allowCamera();
    /// From there until the instructions have left the experience in view.
    void placeAndReveal();

    static void waitUntil(const std::string& what, const std::function<bool()>& condition);
    /// Waits for a report of that kind that contains the text, such as ("metric", "logTrackState").
    void waitForReport(const QString& kind, const QString& text);
    /// The start-up sections that analytics has been sent, in order.
    std::vector<std::string> sections() const;

    /// Whether something in plain sight has an accessible name that contains the text.
    bool shows(const QString& text);
    void waitToSee(const QString& text);

    /// Watches for a text from its making to its end, and notes what else was in sight with it. A
    /// toast can come and go while the test waits for something else, and on a starved machine one
    /// turn of the event loop runs many of the runtime's frames, so it looks before each timer too.
    class Lookout : public QObject {
    public:
        Lookout(StageTest& test, QString text, QString alongside);

        bool seen();
        /// Whether `alongside` was in sight when the text was first seen.
        bool sawAlongside() const { return sawAlongside_; }

    protected:
        bool eventFilter(QObject* target, QEvent* event) override;

    private:
        StageTest& test_;
        const QString text_;
        const QString alongside_;
        bool seen_ = false;
        bool sawAlongside_ = false;
    };
    /// Waits until the text has faded out altogether.
    void waitToLose(const QString& text);
    /// Waits for the button of that name to come to rest, and taps it.
    void tap(const QString& name);
    /// Presses, moves and holds until `done`; Shift makes it a pinch.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers,
              const std::function<bool()>& done);

    QImage picture() { return host->window().grabWindow(); }
    /// Saves the screen in the build's tests/screenshots.
    void screenshot(const QString& name);

    test_support::ExampleServer server{1};
    QTemporaryDir dataFolder;
    /// "kind: text"
    QStringList reports;
    std::unique_ptr<StageHost> host;

private:
    QStringList expectedErrors_;
};

}  // namespace stage_host
