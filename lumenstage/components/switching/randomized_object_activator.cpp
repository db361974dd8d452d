/*
 * Activates a random selection of objects in each set. RandomizedObjectActivator picks the sets,
 * all or one by index, and passes the scene's random generator to RandomSet, which draws how many
 * candidates to show and then which ones. The plain activate and deactivate calls leave chance out
 * and treat the whole set alike.
 */
#include "lumenstage/components/switching/randomized_object_activator.h"

#include <algorithm>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void RandomSet::describe(RecordType<RandomSet>& type) {
    type.field("name", &RandomSet::name)
        .field("candidates", &RandomSet::candidates)
        .field("minActive", &RandomSet::minActive)
        .field("maxActive", &RandomSet::maxActive);
}

void RandomSet::RandomizeCandidates(Random& random) const {
    // The upper bound is excluded: minActive 1 and maxActive 3 give 1 or 2.
    const int wanted = random.wholeNumber(minActive, maxActive);
    const auto count = static_cast<int>(candidates.size());
    // This keeps the loop below finite: it runs only when fewer are wanted than exist, so an
    // undrawn candidate is left for every pass.
    if (wanted >= count) {
        ActivateAllCandidates();
        return;
    }
    // Clears what an earlier call left active, as the loop only switches on.
    DeactivateAllCandidates();
    std::vector<bool> drawn(candidates.size());
    for (int active = 0; active < wanted;) {
        const int index = random.wholeNumber(0, count);
        // A repeated draw is not counted. With 5 candidates and 2 wanted, draws of 3, 3 and 0
        // activate candidates 3 and 0.
        if (!drawn[index]) {
            drawn[index] = true;
            candidates[index]->setActive(true);
            ++active;
        }
    }
}

void RandomSet::ActivateAllCandidates() const {
    for (const Handle<SceneObject>& candidate : candidates) {
        candidate->setActive(true);
    }
}

void RandomSet::DeactivateAllCandidates() const {
    for (const Handle<SceneObject>& candidate : candidates) {
        candidate->setActive(false);
    }
}

void RandomizedObjectActivator::describe(ComponentType<RandomizedObjectActivator>& type) {
    using Self = RandomizedObjectActivator;
    type.field("randomSets", &Self::randomSets)
        .operation("RandomizeAllSets", &Self::RandomizeAllSets)
        .operation("RandomizeSetByIndex", &Self::RandomizeSetByIndex)
        .operation("ActivateAllSets", &Self::ActivateAllSets)
        .operation("ActivateSetByIndex", &Self::ActivateSetByIndex)
        .operation("DeactivateAllSets", &Self::DeactivateAllSets)
        .operation("DeactivateSetByIndex", &Self::DeactivateSetByIndex);
}

void RandomizedObjectActivator::RandomizeAllSets() {
    for (const RandomSet& set : randomSets) {
        // Sets are handled in list order, so an object listed in two of them ends as the later one
        // leaves it.
        set.RandomizeCandidates(scene().random());
    }
}

void RandomizedObjectActivator::RandomizeSetByIndex(int index) {
    at(randomSets, index).RandomizeCandidates(scene().random());
}

void RandomizedObjectActivator::ActivateAllSets() {
    std::ranges::for_each(randomSets, &RandomSet::ActivateAllCandidates);
}

void RandomizedObjectActivator::DeactivateAllSets() {
    std::ranges::for_each(randomSets, &RandomSet::DeactivateAllCandidates);
}

}  // namespace lumenstage
