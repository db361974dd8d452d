#pragma once

#include "lumenstage/scene/objects/component.h"

namespace lumenstage {

/// Of the objects with one name that carry this, keeps the one with the highest priority. A tie
/// goes to the one that woke first.
class AntiDuplicator : public Component {
public:
    static void describe(ComponentType<AntiDuplicator>& type);

    int priority = 0;

private:
    void wake() override;
};

}  // namespace lumenstage
