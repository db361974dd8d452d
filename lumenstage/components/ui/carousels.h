#pragma once

#include <vector>

#include "lumenstage/scene/canvas/scroll_area.h"

namespace lumenstage {

/// When a drag ends, slides a row of items until the nearest one is in the centre.
class Carousel : public Component, public DragEndListener {
public:
    using CenterEvent = Event<int>;

    static void describe(ComponentType<Carousel>& type);

    void OnEndDrag(const PointerEvent& event) override;
    /// Snaps to that item.
    void DesignateCenter(int index);

    Handle<ScrollArea> ScrollableSpace;
    Handle<LayoutRect> MenuItemParent;
    std::vector<Handle<LayoutRect>> MenuItems;
    Handle<LayoutRect> CenterOfViewSpace;
    /// Twice the longest step of one frame, in inches.
    float SnapSpeed = 0;
    /// Raised in every frame of a snap.
    CenterEvent CurrentCenter;

private:
    static constexpr int kNearest = -1;

    void update() override;
    int findNearest() const;

    bool justChanged_ = false;
    int designatedInt_ = kNearest;
};

/// Sets slides of equal width side by side and, unless they move fast, eases the nearest into view.
class Carou : public Component {
public:
    using CenterEvent = Event<int>;

    static void describe(ComponentType<Carou>& type);

    /// To be wired to the scroll area's `onValueChanged`.
    void Onvaluechange();

    Handle<LayoutRect> ScrollPanel;
    std::vector<Handle<LayoutRect>> UniformSlides;
    Handle<LayoutRect> CenterOfViewSpace;
    Handle<ScrollArea> ScrollableSpace;
    /// Raised in every frame.
    CenterEvent CurrentCenter;

private:
    void start() override;
    void update() override;
    void announceNearest();

    std::vector<float> distance_;
    float bttnDistance_ = 0;
    int minButtonNum_ = 0;
    bool isRunning_ = false;
};

}  // namespace lumenstage
