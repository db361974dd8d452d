#pragma once

#include "puzzlehall/data/local/box/box_record.h"
#include "puzzlehall/domain/entity/user.h"
#include "toolkit/value/json.h"

namespace puzzlehall {

/// Keeps a `User` in a box as a custom record whose payload is the user's JSON text.
struct UserAdapter {
    /// Existing files hold this id, so it can never change.
    static constexpr quint8 kTypeId = 0;

    static BoxRecord write(const User& user) { return {user.toJson(), kTypeId}; }

    static User read(const BoxRecord& record) {
        if (record.typeId != kTypeId) {
            throw TypeError("the stored player is not a user record");
        }
        return User::fromJson(toolkit::parseJson(record.value.asText().toUtf8()));
    }
};

}  // namespace puzzlehall
