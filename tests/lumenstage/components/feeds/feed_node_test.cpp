/*
 * Checks how a parsed feed is searched by path and which texts the parser refuses. A path names
 * members between slashes and list entries in brackets, and textAt answers with text, with empty
 * text or with nothing.
 */
#include "lumenstage/components/feeds/feed_node.h"

#include <gtest/gtest.h>

namespace lumenstage {
namespace {

TEST(FeedNodeTest, FollowsPaths) {
    const FeedNode feed = FeedNode::parse(R"({"items": [{"name": "a"}, {"name": "b"}],
        "grid": [[1, 2], 7], "title": "Café", "box": {"": "nameless", "share": 0.25},
        "big": 1e6, "open": true, "gone": null})");
    // Empty text means that the path is sound but leads to null, a container or something absent.
    // No value means a malformed index, or a step into something that cannot be entered, such as a
    // text or null. A malformed index counts even below an absent member. In "grid[1][0]" the
    // second index has no effect: the answer is grid[1], which is 7.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"items[1]/name", "b"},
        {"title", "Café"},
        {"box/share", "0.25"},
        {"big", "1000000"},
        {"open", "true"},
        {"box/", "nameless"},
        {"grid[1][0]", "7"},
        {"gone", ""},
        {"box", ""},
        {"Title", ""},
        {"items/name", ""},
        {"items[5]/name", ""},
        {"items[-1]/name", ""},
        {"items[99999999999999999999]/name", ""},
        {"absent[0]/deeper/still", ""},
        {"title/more", std::nullopt},
        {"gone/more", std::nullopt},
        {"box[0]", std::nullopt},
        {"title[0]", std::nullopt},
        {"items[]", std::nullopt},
        {"items[1st]", std::nullopt},
        {"absent[x]", std::nullopt},
    };
    for (const auto& [path, text] : cases) {
        EXPECT_EQ(feed.textAt(path), text) << path;
    }
    EXPECT_EQ(FeedNode::parse(R"([["a"]])").textAt("[0]"), "");
    EXPECT_EQ(FeedNode().textAt("title"), std::nullopt);
}

TEST(FeedNodeTest, RefusesWhatIsMalformedDeepOrHuge) {
    std::string huge = "[0";
    for (int value = 0; value < 500'000; ++value) {
        huge += ",0";
    }
    // Properly closed, like the huge list, so only a limit can refuse it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& json :
         std::vector<std::string>{"", "{\"a\": 1", "1 2", "1e999", deep, huge + "]"}) {
        EXPECT_THROW(FeedNode::parse(json), std::runtime_error) << json.substr(0, 20);
    }
}

}  // namespace
}  // namespace lumenstage
