// The input is a downloaded bundle: the bytes of its ZIP.

#include "lumenstage/scene/bundles/bundle_loader.h"
#include "tests/fuzz/support/scene_run.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    fuzz::playBundle([&](lumenstage::Scene& scene) {
        return lumenstage::BundleLoader::load(scene, {data, size});
    });
    return 0;
}
