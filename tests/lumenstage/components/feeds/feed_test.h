#pragma once

#include <thread>

#include "lumenstage/components/feeds/generic_json_parser.h"
#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {

/// For components that read a feed through the parser on their own object.
class FeedTest : public SceneTest {
protected:
    static constexpr char kFeed[] = "https://data.example/feed";

    /// `children` is given without the list's brackets, as `components` is.
    SceneObject& loadWithFeed(const std::string& components, const std::string& children = {},
                              const TestFiles& files = {}) {
        return load(R"({"name": "Subject", "children": [)" + children + R"(], "components": [
            {"type": "GenericJSONParser", "fileURL": ")" +
                        kFeed + R"("}, )" + components + "]}",
                    {}, files);
    }

    /// Answers the open request and runs frames, in which no time passes, until it has been parsed.
    void deliver(const std::string& json, const std::string& url = kFeed) {
        const auto& document = component<GenericJSONParser>().FormattedData();
        const auto previous = document;
        platform.http.answer(url, json);
        while (document == previous && platform.log.errors.empty()) {
            std::this_thread::yield();
            step(1, 0);
        }
        step(1, 0);
    }
};

}  // namespace lumenstage
