#pragma once

#include <optional>

#include "puzzlehall/prelude.h"

namespace puzzlehall {

enum class RegistrationStatus { anonymous, registered };

/// The player, as the host delivers it. A default-made one is only a placeholder.
struct User {
    /// The fallback when the host cannot deliver a player: anonymous, with no ids.
    static User forStatus() { return {.registrationStatus = RegistrationStatus::anonymous}; }

    /// Reads the host's user map. Null gives an anonymous player; anything else without a map under
    /// "user" throws `TypeError`.
    static User fromJson(const Value& json);

    /// The JSON text that the user box stores. It holds the token, so it is never logged.
    QString toJson() const;

    bool isSignedIn() const { return crosswordsJWT.has_value() && userId.has_value(); }

    bool operator==(const User&) const = default;

    RegistrationStatus registrationStatus = RegistrationStatus::registered;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    /// The player's token for the content API.
    std::optional<QString> crosswordsJWT;
    /// The id that owns every play and statistic, also when the player is signed in.
    std::optional<QString> anonymousId;
    std::optional<QString> userId;
    /// The host's session key, which the web games receive as a cookie.
    std::optional<QString> longLivedSessionKey;
};

}  // namespace puzzlehall
