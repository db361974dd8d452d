#include <malloc.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "lumenstage/device/render/painter.h"
#include "lumenstage/device/render/stage.h"
#include "lumenstage/scene/bundles/bundle_loader.h"
#include "lumenstage/scene/drawing/camera.h"
#include "tests/lumenstage/support/example_story.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

/// What the process has taken from the heap, the graphics device's copies of what it draws
/// included, since the device draws in memory here.
std::ptrdiff_t heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::ptrdiff_t>(heap.uordblks + heap.hblkhd);
}

/// Runs of the runtime one after another in one window, as an app that shows one experience after
/// another has them: each run draws on a stage of its own, which goes with the run. The app draws
/// 3D of its own in the window too, as the example host does, so the window keeps what Qt Quick 3D
/// holds for it.
class StopDrawingTest : public SceneTest {
protected:
    StopDrawingTest() {
        window.resize(platform.screen.pixels.x, platform.screen.pixels.y);
        window.contentItem()->setSize(window.size());
        appsView.setData("import QtQuick3D\nView3D { Model { source: \"#Cube\" } }", QUrl());
        appsScene.reset(qobject_cast<QQuickItem*>(appsView.create()));
        appsScene->setParentItem(window.contentItem());
        window.show();
        // Until then the window draws each picture asked of it on a device of its own.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    /// Shows the experience for two frames and stops in the middle of showing it, as a run does.
    void visit(const std::string& zip) {
        auto stage = std::make_unique<Stage>(*window.contentItem());
        std::vector<std::unique_ptr<Painter>> painters = makePainters(*stage);
        SceneObject& shown = BundleLoader::load(scene, zip)->loadTemplate(0)->instantiate();
        shown.transform().setPosition({0, 0, 3});
        for (int frame = 0; frame < 2; ++frame) {
            step();
            for (const auto& painter : painters) {
                painter->paint(scene);
            }
            window.grabWindow();
        }
        painters.clear();
        stage.reset();
        window.grabWindow();
        // The window says that it has drawn, and then what the stage left goes.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shown.destroy();
        step();
    }

    QQuickWindow window;
    QQmlEngine engine;
    QQmlComponent appsView{&engine};
    std::unique_ptr<QQuickItem> appsScene;
    Camera& camera = loadComponents(R"({"type": "Camera"})").get<Camera>();
};

TEST_F(StopDrawingTest, RunsOfSeveralExperiencesInOneWindowLeaveNoPicturesOnTheDevice) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's allocator holds on to freed blocks, which then count as used";
#endif
    constexpr int kCycles = 12;
    // By then the window has made the pipelines that it keeps.
    constexpr int kSettledAfter = 4;
    // Ten pictures a cycle, all of this size.
    constexpr std::uint16_t kPictureSide = 1024;
    // For each texture that it has drawn, Qt Quick 3D keeps its bindings to the pipelines that
    // drew it, which come to far less than one picture a cycle.
    constexpr std::ptrdiff_t kToleratedBytesACycle = 4 * kPictureSide * kPictureSide;

    std::vector<std::string> experiences;
    for (const char* name : {"lighthouse", "lighthouse_placeholder", "saturn", "terns"}) {
        experiences.push_back(packExampleExperience(name, kPictureSide));
    }
    std::ptrdiff_t settled = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        for (const std::string& experience : experiences) {
            visit(experience);
        }
        if (cycle == kSettledAfter) {
            settled = heapBytes();
        }
    }
    const std::ptrdiff_t growth = heapBytes() - settled;
    EXPECT_LT(growth, (kCycles - kSettledAfter) * kToleratedBytesACycle)
        << "grew by " << growth << " bytes";
}

}  // namespace
}  // namespace lumenstage
