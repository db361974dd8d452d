/*
 * Holds sets of candidate objects and the component that switches them wholly or at random. A
 * RandomSet carries the list and its limits, and RandomizedObjectActivator applies its operations
 * to one set by index or to each in turn.
 */
#pragma once

#include <string>
#include <vector>

#include "lumenstage/scene/math/random.h"
#include "lumenstage/scene/objects/scene_object.h"

namespace lumenstage {

struct RandomSet {
    static void describe(RecordType<RandomSet>& type);

    /// Leaves from `minActive` up to but excluding `maxActive` of the candidates active.
    void RandomizeCandidates(Random& random) const;
    void ActivateAllCandidates() const;
    void DeactivateAllCandidates() const;

    std::string name;
    std::vector<Handle<SceneObject>> candidates;
    int minActive = 0;
    // Limits of 1 and 4 ask for one, two or three; a set of two candidates then shows at most two.
    int maxActive = 0;
};

class RandomizedObjectActivator : public Component {
public:
    static void describe(ComponentType<RandomizedObjectActivator>& type);

    void RandomizeAllSets();
    void RandomizeSetByIndex(int index);
    void ActivateAllSets();
    void ActivateSetByIndex(int index) { at(randomSets, index).ActivateAllCandidates(); }
    void DeactivateAllSets();
    void DeactivateSetByIndex(int index) { at(randomSets, index).DeactivateAllCandidates(); }

    std::vector<RandomSet> randomSets;
};

}  // namespace lumenstage
