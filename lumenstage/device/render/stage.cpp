#include "lumenstage/device/render/stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuick3DObject>
#include <QQuick3DTextureData>
#include <QQuickItem>
#include <QQuickWindow>

#include "lumenstage/device/render/mesh_geometry.h"
#include "lumenstage/scene/assets/material.h"

Q_IMPORT_QML_PLUGIN(LumenStagePlugin)

namespace lumenstage {
namespace {

/// How much nearer each queue is sorted than the one below it: more than any scene is deep.
constexpr float kMetresBetweenQueues = 1000;

/// Each copy holds on to its asset, so that no other can take that address while the copy lives.
/// Copies that have gone are swept out only once the table has doubled since the last sweep, so
/// that a model of many meshes costs in proportion to their number.
template <class Source, class Copy>
std::shared_ptr<Copy> copyOf(const std::shared_ptr<Source>& asset,
                             Stage::CopyTable<Source, Copy>& table) {
    std::shared_ptr<Copy> copy = table.copies[asset.get()].lock();
    if (!copy) {
        if (table.copies.size() > 2 * table.sizeAfterSweep) {
            std::erase_if(table.copies, [](const auto& entry) { return entry.second.expired(); });
            table.sizeAfterSweep = table.copies.size();
        }
        table.copies[asset.get()] = copy = std::make_shared<Copy>(asset);
    }
    return copy;
}

}  // namespace

class Stage::Remains final : public QObject {
public:
    ~Remains() override;

    void keep(std::unique_ptr<QQmlEngine> engine,
              std::map<QString, std::unique_ptr<QQmlComponent>> components,
              std::unique_ptr<QQuickItem> view) {
        engine_ = std::move(engine);
        components_ = std::move(components);
        view_ = std::move(view);
    }

private:
    // The view goes first, and what made it after it.
    std::unique_ptr<QQmlEngine> engine_;
    std::map<QString, std::unique_ptr<QQmlComponent>> components_;
    std::unique_ptr<QQuickItem> view_;
};

class Stage::TexturePixels final : public QQuick3DTextureData {
public:
    explicit TexturePixels(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
        const Bitmap& bitmap = texture_->bitmap;
        setFormat(RGBA8);
        setSize({bitmap.width, bitmap.height});
        // A copy, since the render thread may still read it after this object has gone.
        setTextureData(QByteArrayView(bitmap.pixels).toByteArray());
    }

private:
    std::shared_ptr<Texture> texture_;
};

class Stage::SharedGeometry final : public MeshGeometry {
public:
    explicit SharedGeometry(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    void refresh() {
        if (std::exchange(revision_, mesh_->revision()) != mesh_->revision()) {
            setData(mesh_->data());
        }
    }

private:
    std::shared_ptr<Mesh> mesh_;
    std::uint64_t revision_ = 0;
};

Stage::Stage(QQuickItem& host)
    : remains_(std::make_unique<Remains>()),
      engine_(std::make_unique<QQmlEngine>()),
      renderQueues_{Material().renderQueue} {
    engine_->addImportPath(":/qt/qml");
    view_.reset(qobject_cast<QQuickItem*>(create("StageView", host).release()));
    for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
        QObject::connect(view_.get(), resized, [this] { fitCameraImage(); });
    }
    glowMaps_ = std::make_unique<GlowMaps>(*qobject_cast<QQuick3DObject*>(&world()));
}

Stage::~Stage() {
    setCameraImage(nullptr);
    QQuickWindow* window = view_->window();
    if (!window) {
        return;
    }
    // Qt Quick 3D gives the graphics device's copies of textures and meshes back only as it draws
    // the view that showed them, with them gone. What the view takes with it as it goes stays with
    // the window for as long as that lives, if the window has other 3D views. So the emptied view
    // stays, see-through and out of the host's item, which the host may destroy, until the window
    // has drawn it once more. A synchronisation holds this thread, so the next one is the first to
    // see the view emptied, and the frame that it begins is over before the view goes.
    view_->setProperty("color", QColor(Qt::transparent));
    view_->setProperty("showsCameraImage", false);
    view_->setProperty("showsWorld", true);
    view_->setEnabled(false);
    view_->setParentItem(window->contentItem());
    // The window owns it from here on.
    Remains* const remains = remains_.release();
    remains->keep(std::move(engine_), std::move(components_), std::move(view_));
    remains->setParent(window);
    QObject::connect(window, &QQuickWindow::afterSynchronizing, remains, &QObject::deleteLater);
    window->update();
}

Stage::Remains::~Remains() {
    // A View3D frees its nodes as it is destroyed, even if the render thread is drawing them. This
    // call returns only once that thread has finished its frame. Without a window, there is none.
    if (QQuickWindow* window = view_ ? view_->window() : nullptr) {
        window->releaseResources();
    }
}

QObject& Stage::world() const {
    return *view_->property("world").value<QObject*>();
}

QQuickItem& Stage::overlay() const {
    return *view_->property("overlay").value<QQuickItem*>();
}

std::unique_ptr<QObject> Stage::create(const QString& type, QObject& parent,
                                       const QVariantMap& properties) {
    std::unique_ptr<QQmlComponent>& component = components_[type];
    if (!component) {
        const QUrl file("qrc:/qt/qml/LumenStage/" + type + ".qml");
        component = std::make_unique<QQmlComponent>(engine_.get(), file);
    }
    QVariantMap initial = properties;
    initial["parent"] = QVariant::fromValue(&parent);
    std::unique_ptr<QObject> object(component->createWithInitialProperties(initial));
    if (!object) {
        throw std::runtime_error(component->errorString().toStdString());
    }
    return object;
}

std::shared_ptr<QQuick3DTextureData> Stage::pixelsOf(const std::shared_ptr<Texture>& texture) {
    return copyOf(texture, pixels_);
}

std::shared_ptr<MeshGeometry> Stage::geometryOf(const std::shared_ptr<Mesh>& mesh) {
    const std::shared_ptr<SharedGeometry> geometry = copyOf(mesh, geometries_);
    geometry->refresh();
    return geometry;
}

std::shared_ptr<QQuick3DTextureData> Stage::glowOf(const std::shared_ptr<Texture>& texture,
                                                   const GlowLevels& levels,
                                                   const Component& owner) {
    return glowMaps_->mapOf(texture, levels, owner);
}

float Stage::sortingBias(int renderQueue) {
    auto place = std::ranges::lower_bound(renderQueues_, renderQueue);
    if (place == renderQueues_.end() || *place != renderQueue) {
        place = renderQueues_.insert(place, renderQueue);
    }
    // Ranks, not the queues' own numbers, so that floats still tell distances apart within a queue.
    // Qt squares the bias, keeping its sign, and adds it to the distance from the camera.
    const float rank = place - std::ranges::lower_bound(renderQueues_, Material().renderQueue);
    return std::copysign(std::sqrt(std::abs(rank) * kMetresBetweenQueues), -rank);
}

void Stage::setCameraImage(QQuickItem* image) {
    if (cameraImage_) {
        cameraImage_->setParentItem(cameraImageHome_);
    }
    cameraImage_ = image;
    if (image) {
        cameraImageHome_ = image->parentItem();
        image->setParentItem(view_->property("cameraImageFrame").value<QQuickItem*>());
        fitCameraImage();
    }
}

bool Stage::hasCameraImage() const {
    return !cameraImage_.isNull();
}

void Stage::fitCameraImage() {
    if (cameraImage_) {
        cameraImage_->setSize(view_->size());
    }
}

}  // namespace lumenstage
