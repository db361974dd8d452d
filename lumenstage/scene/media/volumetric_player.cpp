/*
 * Keeps one stream of the host's volumetric player in step with this component. `place` passes on
 * the transform and whether the component is active; it runs on opening, enabling and disabling,
 * and from `lateUpdate` when the transform's revision has changed. Notices travel the other way:
 * `update` takes them from the stream and turns them into events.
 */
#include "lumenstage/scene/media/volumetric_player.h"

#include <array>

#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

std::string nameOf(VolumetricOpenResult result) {
    static constexpr std::array kNames{"Success",
                                       "UnsupportedInterface",
                                       "InvalidPluginInstance",
                                       "InvalidPluginState",
                                       "InternalPluginError",
                                       "InvalidUrl",
                                       "InvalidFileUrl",
                                       "InvalidStreamingUrl",
                                       "InvalidArgument",
                                       "FormatError",
                                       "BadVideoFormat",
                                       "BadAudioFormat",
                                       "AudioCodecError",
                                       "VideoCodecError",
                                       "StreamingNetworkError",
                                       "InvalidStartTime",
                                       "Cancelled"};
    // Catches an enumerator added before `Cancelled` without its name here. The order must match
    // too, which this cannot check.
    static_assert(kNames.size() == static_cast<int>(VolumetricOpenResult::Cancelled) + 1);
    const auto number = static_cast<std::size_t>(result);
    // A number outside the table is written as digits: 17 gives "17", and -1, which turns into a
    // huge `number`, gives "-1".
    return number < kNames.size() ? kNames[number] : std::to_string(static_cast<int>(result));
}

void VolumetricPlayer::describe(ComponentType<VolumetricPlayer>& type) {
    type.field("url", &VolumetricPlayer::url);
}

void VolumetricPlayer::open(bool autoPlay) {
    // The old stream is destroyed before the host is asked for the next, so the two never overlap.
    stream_.reset();
    currentUrl_ = url;
    stream_ = platform().volumetrics.open(url, autoPlay);
    // `lateUpdate` would not place a new stream while the object stands still.
    place();
}

void VolumetricPlayer::onEnable() {
    while (stream_ && stream_->takeNotice()) {
    }
    place();
}

// One notice a frame, so that a listener which opens again after a failure cannot stall the frame.
void VolumetricPlayer::update() {
    // The notice is held by value, and `stream_` is not touched after the event, because a
    // listener may call `open` and so replace the stream.
    const std::optional<VolumetricNotice> notice = stream_ ? stream_->takeNotice() : std::nullopt;
    if (!notice) {
        return;
    }
    switch (notice->kind) {
        case VolumetricNotice::Kind::Opened:
            opened.invoke();
            break;
        case VolumetricNotice::Kind::OpenFailed:
            openFailed.invoke(notice->reason);
            break;
        case VolumetricNotice::Kind::Ended:
            ended.invoke();
            break;
    }
}

void VolumetricPlayer::lateUpdate() {
    if (placedRevision_ != transform().revision()) {
        place();
    }
}

void VolumetricPlayer::place() {
    placedRevision_ = transform().revision();
    if (stream_) {
        stream_->place(transform().localToWorld(), isActiveAndEnabled());
    }
}

}  // namespace lumenstage
