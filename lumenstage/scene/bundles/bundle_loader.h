#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string_view>

#include "lumenstage/scene/bundles/archive.h"
#include "lumenstage/scene/bundles/bundle.h"

namespace lumenstage {

/// Turns a ZIP into a checked bundle a little at a time, so that frames keep coming: it unpacks the
/// files, decodes the pictures and models, and then tries each template. Throws BundleError.
class BundleLoader {
public:
    /// `zip` must outlive the loader.
    BundleLoader(Scene& scene, std::string_view zip);
    BundleLoader(const BundleLoader&) = delete;
    BundleLoader& operator=(const BundleLoader&) = delete;

    /// Loads it all at once.
    static std::shared_ptr<Bundle> load(Scene& scene, std::string_view zip);

    /// Does about one frame's share of the work.
    void advance();
    bool isDone() const { return jobs_.empty(); }
    /// Never falls, and is below 1 until the loader is done.
    float progress() const;
    /// Complete once the loader is done.
    const std::shared_ptr<Bundle>& bundle() const { return bundle_; }

private:
    /// Gives roughly the bytes that it has worked through, or their equivalent.
    using Job = std::function<std::size_t()>;

    void readDescription();
    void planDecoding(const Reader& value);

    Scene& scene_;
    Archive archive_;
    BundleFiles files_;
    std::shared_ptr<Bundle> bundle_;
    std::deque<Job> jobs_;
    std::set<std::string_view> plannedFiles_;
    /// Of the current half of the work: unpacking, or all that follows it.
    std::size_t jobsDone_ = 0;
};

}  // namespace lumenstage
