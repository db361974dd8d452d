#pragma once

#include "puzzlehall/domain/entity/user.h"
#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// The module's copy of the player. A change is seen at once; its file write is not waited for.
class UserRepository : public SharedObject {
public:
    virtual Future<std::optional<User>> getUser() = 0;
    virtual Future<void> save(User user) = 0;
    virtual void clearUser() = 0;

    /// Counts every `save` and `clearUser`, so that a reader that has waited can tell whether the
    /// player changed meanwhile.
    virtual quint64 revision() const = 0;

    /// Carries the player after every `save`, and none after every `clearUser`.
    virtual Stream<std::optional<User>> userStream() const = 0;

    /// The app version in which the tour was last completed, padded to three parts.
    virtual Future<QString> getOnboardingCompletedVersion() = 0;
    virtual Future<void> setOnboardingCompletedVersion(QString version) = 0;
};

}  // namespace puzzlehall
