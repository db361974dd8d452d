/*
 * Runs a queue of jobs, each giving the cost it counts for, until a frame's budget is spent. The
 * constructor queues one job per archive entry and then readDescription(), which therefore finds
 * files_ complete. That job makes the bundle and queues the second half: decoding pictures and
 * models that the description names, then trying each template. A caller repeats advance() until
 * isDone(), as load() does.
 */
#include "lumenstage/scene/bundles/bundle_loader.h"

#include "lumenstage/scene/assets/pictures.h"
#include "lumenstage/scene/models/model.h"
#include "lumenstage/scene/types/reading.h"

namespace lumenstage {
namespace {

constexpr std::size_t kBytesPerFrame = 2 << 20;
/// How many times as long decoding a byte takes as unpacking it.
constexpr std::size_t kDecodingEffort = 4;
constexpr std::size_t kDescriptionCost = kBytesPerFrame / 8;
/// A trial copy costs this for each object and each component, so that a frame tries many small
/// templates or one large one.
constexpr std::size_t kPartCost = 1 << 10;

}  // namespace

BundleLoader::BundleLoader(Scene& scene, std::string_view zip) : scene_(scene), archive_(zip) {
    for (const Archive::Entry& entry : archive_.entries()) {
        jobs_.emplace_back([this, &entry] {
            files_[entry.path] = std::make_shared<const std::string>(archive_.unpack(entry));
            return entry.size;
        });
    }
    jobs_.emplace_back([this] {
        readDescription();
        return kDescriptionCost;
    });
}

std::shared_ptr<Bundle> BundleLoader::load(Scene& scene, std::string_view zip) {
    BundleLoader loader(scene, zip);
    while (!loader.isDone()) {
        loader.advance();
    }
    return loader.bundle();
}

void BundleLoader::advance() {
    // The budget is tested between jobs, so a job runs whole and may overshoot. Two jobs of
    // 1,200,000 both run in one call, since the first leaves the sum below 2,097,152; a third
    // waits.
    for (std::size_t spent = 0; !jobs_.empty() && spent < kBytesPerFrame;) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted before the job runs, because readDescription() sets the count back to zero for
        // the second half.
        ++jobsDone_;
        spent += job();
    }
}

float BundleLoader::progress() const {
    const auto done = static_cast<float>(jobsDone_);
    // An empty queue gives 1, which also avoids 0 / 0 when the second half has no jobs. With 3 of
    // its 4 jobs done, the result is 0.5 + 0.75 / 2 = 0.875.
    const float ofHalf = isDone() ? 1 : done / (done + static_cast<float>(jobs_.size()));
    return (bundle_ ? 0.5F : 0) + ofHalf / 2;
}

void BundleLoader::readDescription() {
    bundle_ = std::make_shared<Bundle>(scene_, std::move(files_));
    jobsDone_ = 0;
    planDecoding(Reader(bundle_->document(), *bundle_));
    for (std::size_t index = 0; index < bundle_->templateCount(); ++index) {
        jobs_.emplace_back(
            [this, index] { return kPartCost * bundle_->loadTemplate(index)->partCount(); });
    }
}

// A text counts as a file when it equals a path in the bundle, whatever field it stands in. A file
// that is named twice is planned once.
void BundleLoader::planDecoding(const Reader& value) {
    if (value.isList()) {
        for (const Reader& element : value.elements()) {
            planDecoding(element);
        }
    } else if (value.isRecord()) {
        for (const auto& [key, member] : value.members()) {
            planDecoding(member);
        }
    } else if (value.isText() && bundle_->files().contains(value.asText()) &&
               plannedFiles_.insert(value.asText()).second) {
        const std::string& path = value.asText();
        const std::size_t cost = value.asFile()->size() * kDecodingEffort;
        if (path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".jpeg")) {
            jobs_.emplace_back([value, cost] {
                read<std::shared_ptr<Texture>>(value);
                return cost;
            });
        } else if (path.ends_with(".glb") || path.ends_with(".gltf")) {
            jobs_.emplace_back([value, cost] {
                read<std::shared_ptr<Model>>(value);
                return cost;
            });
        }
    }
}

}  // namespace lumenstage
