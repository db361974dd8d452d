/*
 * Checks two ways to keep a single object: `Singleton`, which finds or makes its instance on
 * request, and `AntiDuplicator`, where copies compete by priority. Handles turn false once their
 * object is gone, mostly after a step, and the tests read the outcome from that.
 */
#include "lumenstage/components/base/singleton.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

struct Manager : Singleton<Manager> {
    // Asks for the instance while it may still be in the making. It must get itself, or a second
    // one would be made.
    void wake() override { seenOnWaking = Instance(scene()); }

    Manager* seenOnWaking = nullptr;
};

using SingletonTest = SceneTest;

TEST_F(SingletonTest, TakesTheScenesOwnAndThenMakesOneThatSurvives) {
    const Handle<Manager> authored = scene.createObject("Authored").add<Manager>();
    EXPECT_EQ(Manager::Instance(scene), authored.get());
    // An instance from the scene goes with it, while the one made on request below survives the
    // same unload.
    scene.unload();
    step();
    EXPECT_FALSE(authored);

    const Handle<Manager> made = Manager::Instance(scene);
    scene.unload();
    step();
    EXPECT_EQ(made->object().name(), "Manager (Singleton)");
    EXPECT_EQ(made->seenOnWaking, made.get());
    EXPECT_EQ(scene.findAll<Manager>().size(), 1);
}

TEST_F(SingletonTest, GivesNoneOnceTheAppQuits) {
    Manager::Instance(scene);
    scene.quit();
    EXPECT_EQ(Manager::Instance(scene), nullptr);
    EXPECT_EQ(platform.log.warnings,
              Lines{"[Singleton] Instance 'Manager' already destroyed. Returning null."});
}

class AntiDuplicatorTest : public SceneTest {
protected:
    Handle<SceneObject> spawn(int priority) {
        // The returned handle is already false if the newcomer lost, as the step lets it be
        // removed.
        const Handle<SceneObject> spawned = loadComponents(
            R"({"type": "AntiDuplicator", "priority": )" + std::to_string(priority) + "}");
        step();
        return spawned;
    }
};

TEST_F(AntiDuplicatorTest, KeepsTheHighestPriorityAndTheFirstOfEquals) {
    const auto first = spawn(1);
    EXPECT_FALSE(spawn(1));
    EXPECT_TRUE(first);

    const auto higher = spawn(2);
    EXPECT_FALSE(first);

    higher->destroy();
    step();
    EXPECT_TRUE(spawn(0)) << "an entry whose object is gone counts as absent";
}

}  // namespace
}  // namespace lumenstage
