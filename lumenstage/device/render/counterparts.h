#pragma once

#include <cstdint>
#include <unordered_map>

#include "lumenstage/device/render/painter.h"
#include "lumenstage/scene/drawing/camera.h"
#include "lumenstage/scene/scene.h"

namespace lumenstage {

/// A painter that keeps a `Drawn` for each component of type `Source` that the camera sees. A
/// `Drawn` is made from the Stage, and has `show(Source&, const Camera&)` and `hide()`. It is
/// hidden while its component is out of sight, and destroyed after it.
template <class Source, class Drawn>
class Counterparts final : public Painter {
public:
    explicit Counterparts(Stage& stage) : stage_(stage) {}

    void paint(Scene& scene) override {
        ++pass_;
        if (const Camera* camera = Camera::first(scene)) {
            scene.forEachEnabled<Source>([&](Source& source) {
                if (camera->cullingMask.contains(source.object().layer())) {
                    scene.guard(source, [&] { show(source, *camera); });
                }
            });
        }
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.source; });
        for (auto& [id, entry] : entries_) {
            if (entry.lastShown == pass_ - 1) {
                entry.drawn.hide();
            }
        }
    }

private:
    struct Entry {
        Entry(Source& component, Stage& stage) : source(component), drawn(stage) {}

        Handle<Source> source;
        Drawn drawn;
        std::uint64_t lastShown = 0;
    };

    void show(Source& source, const Camera& camera) {
        Entry& entry = entries_.try_emplace(source.id(), source, stage_).first->second;
        entry.drawn.show(source, camera);
        entry.lastShown = pass_;
    }

    Stage& stage_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t pass_ = 0;
};

}  // namespace lumenstage
