/*
 * Drives the C interface directly, with a window, an item and a struct of callbacks in place of
 * the example host. The callbacks turn what the runtime tells its host into "kind: text" lines in
 * `reports`, which the tests wait for or compare. `runtime` holds the running instance and is set
 * to null whenever a test stops it, so that the destructor does not stop it again. StageTest's
 * `host` stays null here, so helpers that need its window cannot be used.
 */
#include <thread>

#include <lumenstage.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include "tests/lumenstage/end_to_end/stage_test.h"
#include "tests/support/printers.h"

namespace stage_host {
namespace {

/// A host that is no more than a window and a few callbacks.
class EmbeddingTest : public StageTest {
protected:
    // `context` is the fixture that was put into `callbacks`, handed back by the runtime with each
    // call.
    static EmbeddingTest& self(void* context) { return *static_cast<EmbeddingTest*>(context); }

    // The pointer is cleared before lumenstage_stop() runs. Replacing the reports by one line
    // makes anything that is reported afterwards stand out.
    static void stop(void* context) {
        lumenstage_stop(std::exchange(self(context).runtime, nullptr));
        self(context).reports = {"app: stopped"};
    }

    EmbeddingTest() {
        item->setSize({400, 800});
        window.resize(400, 800);
        window.show();
    }
    // Stops the runtime while the callbacks, the window and the report list that it may use still
    // exist.
    ~EmbeddingTest() override { lumenstage_stop(runtime); }

    void start() { start(QJsonDocument::fromJson(server.settingsJson()).object()); }
    void start(const QJsonObject& settings) {
        // The JSON text is a temporary that lives until the call returns.
        runtime =
            lumenstage_start(item.get(), QJsonDocument(settings).toJson().constData(), &callbacks);
        ASSERT_TRUE(runtime);
    }

    QQuickWindow window;
    // Declared after the window and so deleted before it. The item is a child of the window's
    // content item.
    std::unique_ptr<QQuickItem> item = std::make_unique<QQuickItem>(window.contentItem());
    lumenstage_runtime* runtime = nullptr;
    // Lambdas without captures turn into plain C function pointers, so each finds the fixture
    // through `context`. A test may replace one before it calls start().
    lumenstage_host callbacks{
        .context = this,
        .log =
            [](void* context, int level, const char* text) {
                // These prefixes are the kinds that waitForReport() looks for, and TearDown()
                // fails a test over "error: " lines that were not waited for.
                self(context).reports.append(
                    QString(level == LUMENSTAGE_LOG_ERROR ? "error: " : "log: ") + text);
            },
        .quit = [](void* context) { self(context).reports.append("app: quit"); },
        .analytics_event =
            [](void* context, const char* name, const char* parameters) {
                self(context).reports.append(QString("analytics: ") + name + ' ' + parameters);
            },
        .configure_screen =
            [](void* context, const lumenstage_screen* screen) {
                self(context).reports.append(QString("screen: awake %1, orientation %2")
                                                 .arg(screen->keep_awake)
                                                 .arg(screen->orientation));
            },
    };
};

TEST_F(EmbeddingTest, RefusesBadInputWithALogLine) {
    EXPECT_FALSE(lumenstage_start(item.get(), R"({"cdn": "http://cdn.example"})", &callbacks));
    EXPECT_FALSE(lumenstage_start(nullptr, "{}", &callbacks));
    // A refused start must leave nothing behind in the item.
    EXPECT_TRUE(item->childItems().empty());

    start();
    lumenstage_submit_ar_frame(runtime, nullptr);
    lumenstage_send_message(runtime, "Nobody", "Listen", nullptr);
    // Waiting for each error also marks it as expected, without which TearDown() would fail the
    // test.
    for (const char* error : {"\"cdn\" must be", "needs an item", "frame is missing", "Nobody"}) {
        waitForReport("error", error);
    }
}

TEST_F(EmbeddingTest, RefusesASecondRuntimeInAnItemThatHoldsOneUntilThatStops) {
    start();
    lumenstage_runtime* second = lumenstage_start(item.get(), "{}", &callbacks);
    EXPECT_FALSE(second);
    // `second` is null here, so stopping null has to do nothing.
    lumenstage_stop(second);
    waitForReport("error", "A runtime is running in this item already");
    waitForReport("analytics", "StartBundleDownload");

    lumenstage_stop(std::exchange(runtime, nullptr));
    // Otherwise a line from the first run could satisfy the wait for the second.
    reports.clear();
    start();
    waitForReport("analytics", "Framework Version");
}

TEST_F(EmbeddingTest, NamesTheSettingsThatNeitherLibraryReadsInOneWarning) {
    QJsonObject settings = QJsonDocument::fromJson(server.settingsJson()).object();
    start(settings);
    // There is no wait before this, so the warning has to be given inside lumenstage_start()
    // itself.
    EXPECT_EQ(reports.filter("unknown"), QStringList());
    lumenstage_stop(std::exchange(runtime, nullptr));

    // This differs from the known "contentApi" in case alone, which is enough to make it unknown.
    // The warning lists the names in alphabetical order.
    settings["contentAPI"] = "http://127.0.0.1:1";
    settings["colour"] = 1;
    reports.clear();
    start(settings);
    EXPECT_EQ(reports.filter("unknown"),
              QStringList("log: Ignoring unknown settings: colour, contentAPI"));
}

TEST_F(EmbeddingTest, TakesTheFirstExperienceWhenTheReadyCallFailsAndHearsTheHost) {
    start();
    // The failed call is reported at the ordinary log level, so it does not fail the test in
    // TearDown().
    waitForReport("log", "Can't find Java method scenicReady()!");
    waitForReport("screen", "awake 1, orientation 1");
    waitForReport("analytics", R"("ExperienceName":"lighthouse")");

    lumenstage_set_paused(runtime, true);
    // Pausing what is paused already must not send the experience time a second time.
    lumenstage_set_paused(runtime, true);
    EXPECT_EQ(reports.filter("analytics: Experience Time").size(), 1);
    lumenstage_set_paused(runtime, false);

    lumenstage_send_message(runtime, "HostBridge", "returnButtonPressed", nullptr);
    waitForReport("app", "quit");
}

TEST_F(EmbeddingTest, CanBeStoppedInsideACallbackAndIsSilentFromThenOn) {
    // The stop happens while the runtime is still inside its own call to the host.
    callbacks.analytics_event = [](void* context, const char*, const char*) { stop(context); };
    start();
    waitUntil("the runtime to go", [&] { return item->childItems().empty(); });
    // An exact comparison: any callback after the stop would have added a line behind this one.
    EXPECT_EQ(reports, QStringList("app: stopped"));
}

TEST_F(EmbeddingTest, EachFunctionCalledOnAnotherThreadSaysSoAndDoesNothing) {
    start();
    waitForReport("analytics", "Framework Version");
    reports.clear();
    // The main thread waits in join() meanwhile, so the two threads never touch `reports` at the
    // same time. As no event loop turns before the comparison, each refusal must be logged within
    // the refused call.
    std::thread([&] {
        lumenstage_set_paused(runtime, true);
        lumenstage_send_message(runtime, "HostBridge", "returnButtonPressed", nullptr);
        lumenstage_answer_permission(runtime, "android.permission.CAMERA", LUMENSTAGE_GRANTED);
        lumenstage_send_touch(runtime, 0, LUMENSTAGE_TOUCH_DOWN, 1, 1);
        const lumenstage_ar_frame frame{.tracking = LUMENSTAGE_TRACKING};
        lumenstage_submit_ar_frame(runtime, &frame);
        lumenstage_set_camera_image(runtime, nullptr);
        lumenstage_notify_stream(runtime, 1, LUMENSTAGE_STREAM_OPENED, 0);
        lumenstage_set_stream_progress(runtime, 1, 0.5F, 0.5F);
        lumenstage_stop(runtime);
        EXPECT_FALSE(lumenstage_start(item.get(), "{}", &callbacks));
    }).join();

    QStringList refused;
    for (const char* function :
         {"lumenstage_set_paused", "lumenstage_send_message", "lumenstage_answer_permission",
          "lumenstage_send_touch", "lumenstage_submit_ar_frame", "lumenstage_set_camera_image",
          "lumenstage_notify_stream", "lumenstage_set_stream_progress", "lumenstage_stop"}) {
        refused << QString("error: ") + function +
                       " was called on another thread than the one that started the runtime, "
                       "and did nothing";
    }
    // lumenstage_start has no runtime to compare with, so its message speaks of the application's
    // thread.
    refused << "error: lumenstage_start was called on another thread than the application's, and "
               "did nothing";
    // Taking the lines out of `reports` also keeps TearDown() from counting them as failures.
    EXPECT_EQ(std::exchange(reports, {}), refused);
    // It runs on here, with the frames that it was running.
    waitForReport("analytics", "StartBundleDownload");
    lumenstage_send_message(runtime, "HostBridge", "returnButtonPressed", nullptr);
    waitForReport("app", "quit");
}

TEST_F(EmbeddingTest, OutlivesItsItem) {
    start();
    waitForReport("analytics", "Framework Version");
    // The runtime is not stopped with its item: it must go on reporting until the destructor stops
    // it.
    item.reset();
    waitForReport("analytics", "StartBundleDownload");
}

}  // namespace
}  // namespace stage_host
