/*
 * Checks that a scene with many kinds of component, a running task and a repeating call makes no
 * allocation in a frame once it has settled. The scene runs a few frames first, then the count of
 * allocations is compared across 200 more. The count is that of the calling thread, so work on
 * other threads does not show in it.
 */
#include "tests/lumenstage/memory/counted_memory.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

// Never ends, and takes turns between the two kinds of wait, so that resuming from either is
// measured.
Task spin(Transform* transform) {
    while (true) {
        transform->rotate(kUp, 1);
        co_await nextFrame();
        co_await waitSeconds(0.1);
    }
}

using IdleFrameTest = SceneTest;

TEST_F(IdleFrameTest, AllocatesNothing) {
    SceneObject& root =
        load(R"({"components": [{"type": "Camera"}, {"type": "Light"}, {"type": "Probe"}],
      "children": [
        {"components": [{"type": "MeshRenderer", "mesh": "cube"}, {"type": "BoxCollider"},
            {"type": "ModelMover"}, {"type": "AudioSource"}, {"type": "AnalyticsTimer"}]},
        {"position": [5, 0, 0], "components": [{"type": "SphereCollider"}, {"type": "RigidBody"}]},
        {"components": [{"type": "Animator", "controller": {"states": [
            {"name": "Bob", "duration": 1, "loop": true,
             "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1, 0]]]}]}]}}]},
        {"components": [{"type": "Canvas"}, {"type": "CanvasGroup"}], "children": [
            {"components": [{"type": "Stack"}, {"type": "Image"}], "children": [
                {"components": [{"type": "Text", "text": "A caption too long to be stored inline"}]},
                {"components": [{"type": "Button"}]}, {"components": [{"type": "Slider"}]}]}]}]})");
    auto& probe = root.get<Probe>();
    probe.event.addListener(probe, [] {});
    probe.startTask(spin(&root.child(0).transform()));
    probe.callRepeating("Raise", 0, 0.1F, [&] { probe.event.invoke(); });
    // Lets what is allocated once, on first use, be made before the count is read.
    step(5);

    const std::size_t before = allocationsMade();
    // With a counter stuck at zero the comparison below would hold whatever the scene did.
    ASSERT_GT(before, 0) << "allocations are not being counted";
    step(200);
    EXPECT_EQ(allocationsMade(), before);
}

}  // namespace
}  // namespace lumenstage
