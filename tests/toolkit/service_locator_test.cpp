/*
 * One test walks a locator through its registrations: an int held as a given object, a Counter
 * built at the first request and a double built anew for each request. It then checks that a
 * second registration is refused until `allowReassignment`, and that `reset` brings the refusal
 * back. The steps share one locator, so their order matters.
 */
#include "toolkit/service_locator.h"

#include <gtest/gtest.h>

#include "toolkit/error.h"

namespace toolkit {
namespace {

struct Counter {
    int number = 0;
};

TEST(ServiceLocator, GivesEachKindItsObjectsAndReplacesOnlyOnceAllowed) {
    ServiceLocator locator;
    int made = 0;
    const auto counter = [&made] { return std::make_shared<Counter>(Counter{++made}); };
    const auto single = std::make_shared<int>(1);
    locator.registerSingleton<int>(single);
    locator.registerLazySingleton<Counter>(counter);
    locator.registerFactory<double>([] { return std::make_shared<double>(); });

    EXPECT_EQ(made, 0);
    EXPECT_EQ(locator.get<Counter>(), locator.get<Counter>());
    EXPECT_EQ(made, 1);
    EXPECT_NE(locator.get<double>(), locator.get<double>());
    EXPECT_EQ(locator.get<int>(), single);
    EXPECT_THROW(locator.get<float>(), Error);

    EXPECT_THROW(locator.registerSingleton<int>(std::make_shared<int>(2)), Error);
    EXPECT_THROW(locator.registerFactory<Counter>(counter), Error);
    // The refused registration must also leave the old object in place.
    EXPECT_EQ(*locator.get<int>(), 1);

    locator.allowReassignment();
    locator.registerSingleton<int>(std::make_shared<int>(2));
    EXPECT_EQ(*locator.get<int>(), 2);
    locator.registerFactory<Counter>(counter);
    // Replacing can change the kind as well: two requests for a Counter now give two objects.
    EXPECT_NE(locator.get<Counter>(), locator.get<Counter>());

    locator.reset();
    EXPECT_THROW(locator.get<int>(), Error);
    locator.registerSingleton<int>(single);
    EXPECT_THROW(locator.registerSingleton<int>(single), Error);
}

}  // namespace
}  // namespace toolkit
