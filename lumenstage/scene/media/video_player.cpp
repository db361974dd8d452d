/*
 * Plays a film by polling: `Play` takes a share and starts the player, and `lateUpdate` then
 * fetches each new picture and shows it on the object. The share is given back through `Stop`,
 * whether a caller, the disabling of the component or the end of the film leads there. The player
 * itself is kept for the next `Play`.
 */
#include "lumenstage/scene/media/video_player.h"

#include "lumenstage/scene/canvas/graphics.h"
#include "lumenstage/scene/drawing/renderers.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void VideoPlayer::describe(ComponentType<VideoPlayer>& type) {
    type.field("loop", &VideoPlayer::loop)
        .operation("Play", &VideoPlayer::Play)
        .operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Play() {
    if (source.empty() || !enabled() || !object().activeInHierarchy()) {
        return;
    }
    share_.takeFor(Holding::VideoPlayers, *this);
    // A replay keeps the share that it already holds, so it cannot fail for want of a free one.
    if (share_.count() == 0 && !share_.grow(1)) {
        return;
    }
    if (!player_) {
        player_ = platform().playback.createFilmPlayer();
    }
    player_->setLooping(loop);
    player_->play(source);
}

void VideoPlayer::Stop() {
    if (player_) {
        player_->stop();
    }
    share_.resize(0);
}

void VideoPlayer::lateUpdate() {
    // Fetched before the check for the end, so that a last picture still gets shown.
    if (std::optional<Bitmap> frame = player_ ? player_->takeFrame() : std::nullopt) {
        show(std::make_shared<Texture>(std::move(*frame)));
    }
    // A video that has ended, or could not be played, gives its player back.
    if (share_.count() > 0 && !player_->isPlaying()) {
        Stop();
    }
}

void VideoPlayer::onApplicationPause(bool paused) {
    if (player_) {
        player_->setHeld(paused);
    }
}

void VideoPlayer::show(const std::shared_ptr<Texture>& frame) {
    if (auto* image = object().find<Image>()) {
        image->sprite = Sprite::covering(frame, Vec2(0.5F));
    } else if (auto* renderer = object().find<Renderer>()) {
        // Copied again if something else has since given the renderer another material.
        if (!material_ || renderer->material != material_) {
            material_ =
                std::make_shared<Material>(renderer->material ? *renderer->material : Material());
            renderer->material = material_;
        }
        material_->texture = frame;
    }
}

}  // namespace lumenstage
