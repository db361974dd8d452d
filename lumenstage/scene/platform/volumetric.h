#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/fwd.hpp>

namespace lumenstage {

enum class VolumetricOpenResult : std::int32_t {
    Success,
    UnsupportedInterface,
    InvalidPluginInstance,
    InvalidPluginState,
    InternalPluginError,
    InvalidUrl,
    InvalidFileUrl,
    InvalidStreamingUrl,
    InvalidArgument,
    FormatError,
    BadVideoFormat,
    BadAudioFormat,
    AudioCodecError,
    VideoCodecError,
    StreamingNetworkError,
    InvalidStartTime,
    Cancelled,
};

struct VolumetricNotice {
    enum class Kind { Opened, OpenFailed, Ended };

    Kind kind = Kind::Opened;
    VolumetricOpenResult reason = VolumetricOpenResult::Success;
};

/// One stream of the host's volumetric video player, which also draws it. Its owner polls it, and
/// closes it by destroying it.
class VolumetricStream {
public:
    virtual ~VolumetricStream() = default;

    /// Takes the oldest notice that has not been taken yet.
    virtual std::optional<VolumetricNotice> takeNotice() = 0;
    /// Shares from 0 to 1.
    virtual float downloaded() const = 0;
    virtual float buffered() const = 0;

    /// Says where in the world the stream is to be drawn, if at all.
    virtual void place(const glm::mat4& localToWorld, bool visible) = 0;
};

class Volumetrics {
public:
    virtual ~Volumetrics() = default;

    /// Starts opening. A host without a player gives a stream that fails to open.
    virtual std::unique_ptr<VolumetricStream> open(const std::string& url, bool autoPlay) = 0;
};

}  // namespace lumenstage
