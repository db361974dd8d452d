#pragma once

#include <functional>
#include <memory>

#include "lumenstage/scene/bundles/bundle.h"

namespace fuzz {

/// Loads a bundle into a new scene with a camera, spawns its first template, plays it for a few
/// frames under a moving finger and unloads it. Only a `BundleError` while loading is expected.
void playBundle(const std::function<std::shared_ptr<lumenstage::Bundle>(lumenstage::Scene&)>& load);

/// The same for a bundle that is unpacked already.
void playFiles(const lumenstage::BundleFiles& files);

/// Whether the bundle's first template loads. Nothing is spawned.
bool isAccepted(const lumenstage::BundleFiles& files);

std::shared_ptr<const std::string> fileOf(std::string_view bytes);
std::shared_ptr<const std::string> pictureFile();

}  // namespace fuzz
