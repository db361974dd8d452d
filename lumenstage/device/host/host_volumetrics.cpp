/*
 * Passes volumetric streams to the host and holds what the host reports until the scene asks for
 * it. Opening a stream gives it a fresh number, which names it in calls to the host and keys its
 * entry in the shared map of reports. News arrives through notify and setProgress and waits in
 * that entry, from which the stream reads. The owner must outlive its streams, as each keeps
 * references into it.
 */
#include "lumenstage/device/host/host_volumetrics.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace lumenstage {
namespace {

// NaN fails the comparison and gives 0, like any negative value; 1.5 gives 1.
float share(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0;
}

}  // namespace

class HostVolumetrics::Stream final : public VolumetricStream {
public:
    // Indexing the map makes the entry, so reports for this id are accepted from here on. The
    // reference holds while other streams come and go, since a std::map never moves its elements.
    Stream(HostVolumetrics& owner, std::uint64_t id)
        : owner_(owner), id_(id), reports_(owner.reports_[id]) {}

    ~Stream() override {
        // The entry goes first, so whatever the host reports while closing finds no stream and is
        // dropped.
        owner_.reports_.erase(id_);
        owner_.host_.call(&lumenstage_host::close_stream, id_);
    }

    std::optional<VolumetricNotice> takeNotice() override {
        if (reports_.notices.empty()) {
            return std::nullopt;
        }
        const VolumetricNotice notice = reports_.notices.front();
        reports_.notices.pop_front();
        return notice;
    }

    float downloaded() const override { return reports_.downloaded; }
    float buffered() const override { return reports_.buffered; }

    void place(const glm::mat4& localToWorld, bool visible) override {
        // An empty optional equals no pair, so the first placement is sent; after that, only
        // changes are.
        if (const std::pair placement(localToWorld, visible); placement != placement_) {
            placement_ = placement;
            owner_.host_.call(&lumenstage_host::place_stream, id_, glm::value_ptr(localToWorld),
                              visible);
        }
    }

private:
    HostVolumetrics& owner_;
    std::uint64_t id_;
    Reports& reports_;
    std::optional<std::pair<glm::mat4, bool>> placement_;
};

std::unique_ptr<VolumetricStream> HostVolumetrics::open(const std::string& url, bool autoPlay) {
    const std::uint64_t id = ++lastStream_;
    // Made before the host is called, so that a report from within that call already finds its
    // entry.
    auto stream = std::make_unique<Stream>(*this, id);
    if (host_.get(&lumenstage_host::open_stream)) {
        host_.call(&lumenstage_host::open_stream, id, url.c_str(), autoPlay);
    } else {
        // The failure travels as an ordinary notice: the caller still gets a stream and learns of
        // it through takeNotice.
        reports_[id].notices.push_back(
            {VolumetricNotice::Kind::OpenFailed, VolumetricOpenResult::UnsupportedInterface});
    }
    return stream;
}

void HostVolumetrics::notify(std::uint64_t stream, int notice, int reason) {
    // Both numbers are cast to enums below, so their ranges are checked first, even for a stream
    // that is closed.
    if (notice < LUMENSTAGE_STREAM_OPENED || notice > LUMENSTAGE_STREAM_ENDED || reason < 0 ||
        reason > static_cast<int>(VolumetricOpenResult::Cancelled)) {
        throw std::invalid_argument("Unknown stream notice or reason");
    }
    // A lookup with find, because indexing would bring the entry of a closed stream back.
    if (const auto reports = reports_.find(stream); reports != reports_.end()) {
        reports->second.notices.push_back({static_cast<VolumetricNotice::Kind>(notice),
                                           static_cast<VolumetricOpenResult>(reason)});
    }
}

void HostVolumetrics::setProgress(std::uint64_t stream, float downloaded, float buffered) {
    if (const auto reports = reports_.find(stream); reports != reports_.end()) {
        reports->second.downloaded = share(downloaded);
        reports->second.buffered = share(buffered);
    }
}

}  // namespace lumenstage
