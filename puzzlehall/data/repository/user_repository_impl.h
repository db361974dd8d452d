/*
 * Declares the player's repository, which joins the box, the preference store and a stream of
 * changes behind one interface.
 */
#pragma once

#include "puzzlehall/data/repository/user_repository.h"
#include "toolkit/io/preference_store.h"

namespace puzzlehall {

// Enough for the shared pointer below; the source file includes the full type.
class BoxDatabase;

class UserRepositoryImpl final : public UserRepository {
public:
    explicit UserRepositoryImpl(std::shared_ptr<BoxDatabase> database);

    Future<std::optional<User>> getUser() override;
    Future<void> save(User user) override;
    void clearUser() override;
    quint64 revision() const override { return revision_; }
    Stream<std::optional<User>> userStream() const override { return changes_.stream(); }
    Future<QString> getOnboardingCompletedVersion() override;
    Future<void> setOnboardingCompletedVersion(QString version) override;

private:
    std::shared_ptr<BoxDatabase> database_;
    std::shared_ptr<toolkit::PreferenceStore> preferences_;
    StreamController<std::optional<User>> changes_;
    // Kept in memory only: a new object starts again at 0, so revisions of different objects
    // cannot be compared.
    quint64 revision_ = 0;
};

}  // namespace puzzlehall
