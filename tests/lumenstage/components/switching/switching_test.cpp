/*
 * Exercises components that switch objects, materials, colours and particle effects, together with
 * a score counter and a delayed self-destruction. For the object switchers the fixture builds a
 * small tree and turns its state into a string of names, so that a whole selection is compared at
 * once. The other tests load a component beside the one it acts on and look at that neighbour
 * after each call. Several also pass an index outside the list and expect an OutOfRangeError.
 */
#include <set>

#include "lumenstage/components/switching/color_swapper.h"
#include "lumenstage/components/switching/material_switches.h"
#include "lumenstage/components/switching/object_phaser.h"
#include "lumenstage/components/switching/particle_effects_bank.h"
#include "lumenstage/components/switching/randomized_object_activator.h"
#include "lumenstage/components/switching/small_actions.h"
#include "lumenstage/scene/canvas/graphics.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

class SwitchingTest : public SceneTest {
protected:
    /// A T with these fields above the objects "a" to "d", and "e", which is inside "d".
    template <class T>
    T& switcher(const std::string& fields) {
        // The fields follow a comma that is already written, so they must hold at least one member
        // and no leading comma. The type's name comes from T itself, which keeps the JSON and the
        // returned reference in step.
        return load(R"({"name": "Root", "components": [{"type": ")" + classNameOf(typeid(T)) +
                    "\"," + fields +
                    R"(}], "children": [{"name": "a"}, {"name": "b"}, {"name": "c"},
                    {"name": "d", "children": [{"name": "e", "active": false}]}]})")
            .get<T>();
    }

    // Lists the names in the order of the tree, so a selection has one spelling: "ad", not "da".
    // An object without a parent adds nothing, which keeps Root out of the string.
    std::string shown() {
        std::string names;
        for (const SceneObject* part : object("Root").descendants()) {
            names += part->parent() ? part->name() : "";
        }
        return names;
    }
};

TEST_F(SwitchingTest, RandomSetsLeaveFromTheLeastUpToTheMostActive) {
    auto& activator = switcher<RandomizedObjectActivator>(R"("randomSets": [
        {"candidates": ["a", "b", "c", "d"], "minActive": 1, "maxActive": 3}])");
    // A fixed seed makes the 300 rounds give the same outcomes in each run, so the comparison
    // below cannot fail by chance.
    scene.random() = Random(1);
    std::set<std::string> outcomes;
    for (int round = 0; round < 300; ++round) {
        activator.RandomizeAllSets();
        outcomes.insert(shown());
    }
    // The upper bound is exclusive: with 1 and 3, one or two objects stay active. That makes 4
    // single names and 6 pairs, and no set of three.
    EXPECT_EQ(outcomes,
              (std::set<std::string>{"a", "b", "c", "d", "ab", "ac", "ad", "bc", "bd", "cd"}));

    // Equal bounds give exactly that count in spite of the exclusive maximum. Counts outside the
    // four candidates are clamped: 9 acts as 4, and -1 as 0.
    for (const auto& [count, expected] : {std::pair{4, "abcd"}, {0, ""}, {9, "abcd"}, {-1, ""}}) {
        activator.randomSets[0].minActive = activator.randomSets[0].maxActive = count;
        activator.RandomizeSetByIndex(0);
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_THROW(activator.ActivateSetByIndex(1), OutOfRangeError);
}

TEST_F(SwitchingTest, PhasesSwitchObjectsAloneOrWithAllBelowThem) {
    auto& phaser = switcher<ObjectPhaser>(R"("phases": [{"ActiveAlone": ["a", "d"]},
        {"ActiveAndChildren": ["d"], "ActiveAlone": ["b"]}, {"ActiveAlone": ["c"]}])");
    phaser.ShowOnlyPhase(0);
    // Object "e" began inactive and stays so, because "d" is switched alone here.
    EXPECT_EQ(shown(), "ad");
    phaser.ShowOnlyPhase(1);
    phaser.ShowPhase(2);
    // Phase 1 gives "b", "d" and the "e" below it; ShowPhase then adds "c" without hiding
    // anything.
    EXPECT_EQ(shown(), "bcde");
    EXPECT_THROW(phaser.ShowOnlyPhase(3), OutOfRangeError);
    // Everything has been hidden by the time the bad index throws, but the current phase is still
    // 1. ShowPhase(2) did not change it either.
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(phaser.CurrentPhase(), 1);
}

TEST_F(SwitchingTest, TapSwitchGoesRound) {
    auto& turns = switcher<tapSwitch>(R"("models": ["a", "b", "c"])");
    step();
    // "d" is not one of the models and stays visible throughout. The fourth entry checks the step
    // from the last model back to the first.
    for (const char* expected : {"ad", "bd", "cd", "ad"}) {
        EXPECT_EQ(shown(), expected);
        turns.Switch();
    }
    // With no models there is nothing to wrap around to, so the call has to throw rather than
    // compute an index from a count of zero.
    turns.models.clear();
    EXPECT_THROW(turns.Switch(), OutOfRangeError);
}

TEST_F(SwitchingTest, MaterialsAreSwappedAndQueued) {
    SceneObject& subject = loadComponents(R"({"type": "MeshRenderer", "material": "Old"},
        {"type": "MaterialTransition", "newMaterial": "New"}, {"type": "QueueSetter", "renderQueue": 7})",
                                          R"("materials": {"Old": {}, "New": {}})");
    // A reference to the renderer's own pointer, so that the name read below follows each swap; a
    // copy would stay with the first material.
    const std::shared_ptr<Material>& material = subject.get<MeshRenderer>().material;
    // Called before the first frame and before any Transition, when there is nothing to go back
    // from. The checks below show that it does not spoil the remembered material.
    subject.get<MaterialTransition>().TransitionBack();
    step();
    subject.get<MaterialTransition>().Transition();
    EXPECT_EQ(material->name, "New");
    subject.get<MaterialTransition>().TransitionBack();
    EXPECT_EQ(material->name, "Old");
    EXPECT_EQ(material->renderQueue, 7);
}

TEST_F(SwitchingTest, SwappersShareTheLastColour) {
    const auto addImage = [this]() -> Image& {
        return loadComponents(R"({"type": "Image"}, {"type": "ImageColorSwapper"})").get<Image>();
    };
    const Image& first = addImage();
    const Image& second = addImage();
    EXPECT_EQ(first.color, Color(0));

    scene.sendMessage("Subject", "SwapColorAllComponents", "#ff0000");
    scene.sendMessage("Subject", "SwapColorAllComponents", "reddish");
    // The third image is loaded only here, after the messages, and still turns red, so the colour
    // is shared beyond the swappers that heard it. "reddish" cannot be read as a colour: it leaves
    // the red in place and gives a single warning. A colour without an alpha part counts as
    // opaque.
    EXPECT_THAT((std::vector{first.color, second.color, addImage().color}),
                testing::Each(Color(1, 0, 0, 1)));
    EXPECT_EQ(platform.log.warnings.size(), 1);
}

TEST_F(SwitchingTest, EffectsArePlayedByIndex) {
    auto& bank = loadComponents(R"({"type": "ParticleSystem"},
        {"type": "ParticleEffectsBank", "particleSystems": ["."]})")
                     .get<ParticleEffectsBank>();
    // Stopping comes first so that the later call has a visible change to make.
    bank.StopEffect(0);
    EXPECT_FALSE(component<ParticleSystem>().isEmitting());
    bank.PlayEffect(0);
    EXPECT_TRUE(component<ParticleSystem>().isEmitting());
    EXPECT_THROW(bank.PlayEffect(-1), OutOfRangeError);
}

TEST_F(SwitchingTest, OnlyIncrementsAnnounceTheScore) {
    auto& keeper = switcher<ScoreKeeper>(R"("onIncrement": [@])");
    keeper.IncrementScore(5);
    keeper.IncrementScore(5);
    keeper.ResetScore();
    keeper.IncrementScore(1);
    // The event carries the new total, not the amount added: 5, then 5 + 5 = 10. The reset is
    // silent and shows only in the 1 that follows.
    EXPECT_EQ(takeRecorded(), (Lines{"5", "10", "1"}));
}

TEST_F(SwitchingTest, AnObjectDestroysItselfAfterTheDelay) {
    // The handle turns false when the component is gone, whereas a plain reference would dangle
    // after the last step.
    const Handle<Suicide> doomed = loadComponents(R"({"type": "Suicide"})").get<Suicide>();
    doomed->DestroySelf(2);
    // Stops just short of the two seconds, so that the single frame below is the one that
    // completes the delay.
    run(1.98);
    EXPECT_TRUE(doomed);
    step();
    EXPECT_FALSE(doomed);
}

}  // namespace
}  // namespace lumenstage
