#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QPointer>
#include <QVariantMap>

#include "lumenstage/device/render/glow_maps.h"
#include "lumenstage/scene/math/vectors.h"

class QQmlComponent;
class QQmlEngine;
class QQuick3DTextureData;
class QQuickItem;

namespace lumenstage {

class Mesh;
class MeshGeometry;
struct Texture;

/// The Qt Quick side of the runtime: the layers that painters draw into, and what they share.
class Stage {
public:
    /// Fills `host`, which may be destroyed first. Throws std::runtime_error if QML does not load.
    explicit Stage(QQuickItem& host);
    ~Stage();

    QQmlEngine& engine() const { return *engine_; }
    /// The StageView.
    QQuickItem& view() const { return *view_; }
    /// The parent of everything 3D.
    QObject& world() const;
    /// The parent of everything 2D, which is drawn over the world.
    QQuickItem& overlay() const;

    /// Makes an object of one of the module's QML files, such as "SurfaceNode", and shows it in
    /// `parent`, an item or a 3D node. Throws std::runtime_error if the file does not load.
    std::unique_ptr<QObject> create(const QString& type, QObject& parent,
                                    const QVariantMap& properties = {});

    /// The texture's pixels, on the graphics device once however many surfaces show them.
    std::shared_ptr<QQuick3DTextureData> pixelsOf(const std::shared_ptr<Texture>& texture);
    /// The same for a mesh, as it is now.
    std::shared_ptr<MeshGeometry> geometryOf(const std::shared_ptr<Mesh>& mesh);
    /// The map of a textured surface's glow (see GlowMaps), for `owner` to show. Null past the
    /// reader's limit.
    std::shared_ptr<QQuick3DTextureData> glowOf(const std::shared_ptr<Texture>& texture,
                                                const GlowLevels& levels, const Component& owner);
    /// The depth bias that sorts a blended model of this queue after those of lower queues. It
    /// changes when a queue is first seen, so ask in every frame.
    float sortingBias(int renderQueue);

    /// The light that falls on everything alike, in sRGB. The view painter sets it in every frame.
    void setAmbientLight(Color color) { ambientLight_ = color; }
    Color ambientLight() const { return ambientLight_; }

    /// Puts the host's item behind the world, and the previous one back where it came from.
    void setCameraImage(QQuickItem* image);
    bool hasCameraImage() const;

    /// The copies of assets on the graphics device, by asset.
    template <class Source, class Copy>
    struct CopyTable {
        std::map<const Source*, std::weak_ptr<Copy>> copies;
        std::size_t sizeAfterSweep = 0;
    };

private:
    class TexturePixels;
    /// The emptied view, and what made it, until the window has drawn it once more.
    class Remains;
    class SharedGeometry;

    void fitCameraImage();

    /// Made with the stage, so that its end allocates nothing.
    std::unique_ptr<Remains> remains_;
    std::unique_ptr<QQmlEngine> engine_;
    std::map<QString, std::unique_ptr<QQmlComponent>> components_;
    std::unique_ptr<QQuickItem> view_;
    CopyTable<Texture, TexturePixels> pixels_;
    CopyTable<Mesh, SharedGeometry> geometries_;
    std::unique_ptr<GlowMaps> glowMaps_;
    std::vector<int> renderQueues_;
    Color ambientLight_{0};
    QPointer<QQuickItem> cameraImage_;
    QPointer<QQuickItem> cameraImageHome_;
};

}  // namespace lumenstage
