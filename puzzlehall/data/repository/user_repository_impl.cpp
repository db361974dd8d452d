/*
 * Keeps the player in the box and the version of the last completed tour in the preference store.
 * Each change to the player raises the revision, goes to the box and is then announced on the
 * stream.
 */
#include "puzzlehall/data/repository/user_repository_impl.h"

#include "puzzlehall/data/local/box_database.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/utils/formatting.h"

namespace puzzlehall {
namespace {

constexpr auto kOnboardingVersion = "com.pellridge.crossword.onboarding_last_completed_version";

}  // namespace

UserRepositoryImpl::UserRepositoryImpl(std::shared_ptr<BoxDatabase> database)
    : database_(std::move(database)), preferences_(locate<toolkit::PreferenceStore>()) {}

Future<std::optional<User>> UserRepositoryImpl::getUser() {
    co_return database_->loadUser();
}

Future<void> UserRepositoryImpl::save(User user) {
    // The revision and the box come before the stream, so that a listener that reads either one
    // finds the change already made.
    ++revision_;
    unawaited(database_->saveUser(user));
    changes_.add(user);
    co_return;
}

void UserRepositoryImpl::clearUser() {
    ++revision_;
    unawaited(database_->clearUser());
    changes_.add(std::nullopt);
}

Future<QString> UserRepositoryImpl::getOnboardingCompletedVersion() {
    // The preferences must be loaded before the value is read. Without a stored version the answer
    // is 0.0.0.
    co_await preferences_->load();
    co_return semverPadded(preferences_->get(kOnboardingVersion).textOr("0.0.0"));
}

Future<void> UserRepositoryImpl::setOnboardingCompletedVersion(QString version) {
    co_await preferences_->load();
    unawaited(preferences_->set(kOnboardingVersion, version));
}

}  // namespace puzzlehall
