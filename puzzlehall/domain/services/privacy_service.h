#pragma once

#include "puzzlehall/prelude.h"

namespace puzzlehall {

enum class PrivacyCategory { targeting };
enum class ConsentStatus { allowed, denied, notDetermined };

/// The player's consent. The decisions live in the consent SDK, and nothing is cached here.
class PrivacyService : public SharedObject {
public:
    virtual Future<ConsentStatus> status(PrivacyCategory category) const = 0;

    /// Opens the preference centre over the module, without waiting for it to close.
    virtual void showPrivacyPreferences() const = 0;
};

class PrivacyServiceImpl final : public PrivacyService {
public:
    /// Starts the SDK with the module configuration's settings. Without settings, or when the SDK
    /// refuses, it stays unstarted and the module goes on.
    Future<void> start() const;

    Future<ConsentStatus> status(PrivacyCategory category) const override;
    void showPrivacyPreferences() const override;
};

}  // namespace puzzlehall
