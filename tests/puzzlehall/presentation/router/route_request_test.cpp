/*
 * Checks how a route's name and argument are read into a path, an ID and an account action,
 * without starting the app.
 */
#include "puzzlehall/router/route_request.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace puzzlehall {
namespace {

TEST(RouteRequest, ReadsTheQueryOfADeepLink) {
    // An argument wins over the query, and the last of several equal keys wins. "a%2Fb+c=" reads
    // as "a/b c=", while a second question mark leaves no ID.
    const struct {
        const char* name;
        Value arguments;
        std::optional<QString> id;
    } cases[] = {
        {"/p?id=a%2Fb+c=", {}, "a/b c="},
        {"/p?id=first&x&id=last", {}, "last"},
        {"/p?id=query", "argument", "argument"},
        {"/p?id=abc?x", {}, std::nullopt},
        {"/p", {}, std::nullopt},
    };
    for (const auto& [name, arguments, id] : cases) {
        const RouteRequest request = RouteRequest::parse({name, arguments});
        EXPECT_EQ(request.path, "/p") << name;
        EXPECT_EQ(request.input("id"), id) << name;
    }
    // A wrong argument throws and does not fall back to the usable ID in the query.
    EXPECT_THROW(RouteRequest::parse({"/p?id=a", 7}).input("id"), TypeError);
}

TEST(RouteRequest, MatchesAnActionWhateverItsCase) {
    EXPECT_EQ(RouteRequest::parse({"/?action=signin"}).action(), DeeplinkAction::SignIn);
    EXPECT_EQ(RouteRequest::parse({"/?action=CREATEaccount"}).action(),
              DeeplinkAction::CreateAccount);
    EXPECT_EQ(RouteRequest::parse({"/?action=help"}).action(), DeeplinkAction::None);
}

}  // namespace
}  // namespace puzzlehall
