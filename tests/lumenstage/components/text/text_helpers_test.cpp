/*
 * Checks how a number is turned into text and refreshed at a limited rate, and how a text is
 * swapped for an option chosen by index or name. Both tests read the result from a Text on the
 * same object.
 */
#include "lumenstage/components/text/text_helpers.h"

#include "tests/lumenstage/support/scene_test.h"

namespace lumenstage {
namespace {

using TextHelpersTest = SceneTest;

TEST_F(TextHelpersTest, TheLerperFormatsItsValueAndPausesOnlyAtOneUpdateASecond) {
    struct Case {
        const char* fields;
        const char* atStart;
        const char* aFrameLater;
        const char* aSecondLater;
    };
    // Set before the lerpers are loaded; the comma in the expected texts comes from here.
    platform.application.given.decimalSeparator = ",";
    // With one update a second, the new value waits: a frame later the old text still stands. At
    // ten a second it shows in the next frame. A precision of -2 acts as 0, so 1234.567 becomes
    // "1235", and -0.25 becomes "0" without a minus sign.
    for (const Case& c : {
             Case{R"("decimalPrecision": 2, "UpdatesPerSecond": 1)", "1234,57", "1234,57", "-0,25"},
             Case{R"("decimalPrecision": -2, "UpdatesPerSecond": 10)", "1235", "0", "0"},
         }) {
        const SceneObject& subject = loadComponents(
            std::string(
                R"({"type": "Text"}, {"type": "TextLerper", "text": ".", "value": 1234.567, )") +
            c.fields + "}");
        step();
        EXPECT_EQ(subject.get<Text>().text, c.atStart);
        subject.get<TextLerper>().value = -0.25F;
        step();
        EXPECT_EQ(subject.get<Text>().text, c.aFrameLater);
        run(1);
        EXPECT_EQ(subject.get<Text>().text, c.aSecondLater);
    }
}

TEST_F(TextHelpersTest, ASwapChoosesByIndexOrByTheFirstExactName) {
    loadComponents(R"({"type": "Text"}, {"type": "StringFormatter"}, {"type": "iamge"},
        {"type": "SimpleTextSwap", "dco": {"Display": ".", "Options": [
          {"name": "a", "content": "first"}, {"name": "a", "content": "second"}]}})");
    auto& swap = component<SimpleTextSwap>();
    swap.SelectContentOption(1);
    // Names are compared with their case, so "A" matches no option and the text from index 1
    // stays.
    swap.SelectContentOption("A");
    EXPECT_THROW(swap.SelectContentOption(2), OutOfRangeError);
    EXPECT_EQ(component<Text>().text, "second");
    // Two options bear this name, and the earlier one wins.
    swap.SelectContentOption("a");
    EXPECT_EQ(component<Text>().text, "first");
}

}  // namespace
}  // namespace lumenstage
