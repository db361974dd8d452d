/*
 * Decides whether to offer the tour by comparing the app version stored at its last completion
 * with the one the remote configuration requires.
 */
#include "puzzlehall/domain/usecase/onboarding/onboarding.h"

#include "puzzlehall/utils/formatting.h"
#include "puzzlehall/utils/semantic_version.h"

namespace puzzlehall {

Future<bool> NeedsOnboarding::execute() const {
    const auto completed = SemanticVersion::parse(co_await users_->getOnboardingCompletedVersion());
    const auto required = SemanticVersion::parse(remoteConfig_->config().onboardingRequiredVersion);
    // Strictly older: with 2.4.0 required, 2.3.9 needs the tour and 2.4.0 does not.
    co_return completed&& required && *completed < *required;
}

Future<void> MarkOnboardingCompleted::execute() const {
    const QString version = semverPadded(co_await app_->version());
    co_await users_->setOnboardingCompletedVersion(version);
}

}  // namespace puzzlehall
