#include "puzzlehall/domain/entity/user.h"

#include "toolkit/value/json.h"

namespace puzzlehall {

User User::fromJson(const Value& json) {
    const ValueMap ids = json.mapOrEmpty();
    const ValueMap profile = json.isNull() ? ValueMap() : ids["user"].asMap();
    User user{
        .firstName = profile["firstName"].textOrNone(),
        .lastName = profile["lastName"].textOrNone(),
        .crosswordsJWT = profile["crosswordsJWT"].textOrNone(),
        .anonymousId = ids["anonymousId"].textOrNone(),
        .userId = ids["userId"].textOrNone(),
        .longLivedSessionKey = ids["longLivedSessionKey"].textOr(""),
    };
    user.registrationStatus =
        user.isSignedIn() ? RegistrationStatus::registered : RegistrationStatus::anonymous;
    return user;
}

QString User::toJson() const {
    const ValueMap profile{
        {"crosswordsJWT", crosswordsJWT},
        {"firstName", firstName},
        {"lastName", lastName},
    };
    return QString::fromUtf8(toolkit::toJson(ValueMap{
        {"anonymousId", anonymousId},
        {"longLivedSessionKey", longLivedSessionKey},
        {"userId", userId},
        {"user", profile},
    }));
}

}  // namespace puzzlehall
