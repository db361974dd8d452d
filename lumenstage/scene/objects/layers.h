#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace lumenstage {

class Reader;

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kUiLayer = 5;
inline constexpr int kArPlaneLayer = 9;

/// A set of layers. Authored as a number of bits or as a list of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    /// Numbers count modulo 32.
    static constexpr LayerMask of(int layer) { return {1U << (layer & (kLayerCount - 1))}; }

    constexpr bool contains(int layer) const { return (bits & of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
    void readFrom(const Reader& reader);
};

inline constexpr LayerMask kAllLayers{~0U};
inline constexpr LayerMask kDefaultRaycastLayers{~LayerMask::of(kIgnoreRaycastLayer).bits};

/// The layer-name table of a scene (`scene.shared<LayerNames>()`). Bundles add their own names.
class LayerNames {
public:
    /// -1 for a name that the table does not know.
    int numberOf(std::string_view name) const;
    void add(const std::string& name, int layer) { numbers_[name] = layer; }

private:
    std::map<std::string, int, std::less<>> numbers_{{"Default", 0},
                                                     {"Ignore Raycast", kIgnoreRaycastLayer},
                                                     {"UI", kUiLayer},
                                                     {"AR Planes", kArPlaneLayer}};
};

/// Reads a layer given by number or by name.
int readLayer(const Reader& reader);

}  // namespace lumenstage
