/*
 * Writes numbers and prepared strings into Text displays. TextLerper runs a task from its start
 * that formats the number again on each pass, using the platform's decimal separator.
 * SimpleTextSwap copies the content of a chosen option, found by position or by name, into its
 * display.
 */
#include "lumenstage/components/text/text_helpers.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr int kMostDecimals = 99;

std::string fixedPointText(float number, int decimals, const std::string& separator) {
    // A float has at most 39 digits before its point.
    std::array<char, kMostDecimals + 42> digits{};
    // The buffer holds the longest case: a sign, 39 digits, the point and 99 decimals make 140 of
    // its 141 characters.
    const auto written =
        std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, decimals);
    std::string text(digits.data(), written.ptr);
    // A small negative number can round to nothing: -0.004 with two decimals gives -0.00, which is
    // shown as 0.00.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    // Comes after the sign test, which looks for a point and not for the device's separator.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

}  // namespace

void TextLerper::describe(ComponentType<TextLerper>& type) {
    type.field("text", &TextLerper::text)
        .field("value", &TextLerper::value)
        .field("decimalPrecision", &TextLerper::decimalPrecision)
        .field("UpdatesPerSecond", &TextLerper::UpdatesPerSecond);
}

Task TextLerper::refresh() {
    // The upper bound matches the buffer in fixedPointText, which a larger precision could
    // outgrow.
    const int decimals = std::clamp(decimalPrecision, 0, kMostDecimals);
    const double pause = UpdatesPerSecond == 1 ? 1 : 0;
    for (;;) {
        text->text =
            fixedPointText(value, decimals, platform().application.facts().decimalSeparator);
        co_await waitSeconds(pause);
    }
}

void SimpleTextSwap::ContentOption::describe(RecordType<ContentOption>& type) {
    type.field("name", &ContentOption::name).field("content", &ContentOption::content);
}

void SimpleTextSwap::DisplayAndContentOptions::describe(
    RecordType<DisplayAndContentOptions>& type) {
    type.field("Display", &DisplayAndContentOptions::Display)
        .field("Options", &DisplayAndContentOptions::Options);
}

void SimpleTextSwap::DisplayAndContentOptions::SelectContentOption(int index) const {
    Display->text = at(Options, index).content;
}

void SimpleTextSwap::DisplayAndContentOptions::SelectContentOption(const std::string& name) const {
    const auto option = std::ranges::find(Options, name, &ContentOption::name);
    // An unknown name leaves the display as it is, whereas an index goes through at.
    if (option != Options.end()) {
        Display->text = option->content;
    }
}

void SimpleTextSwap::describe(ComponentType<SimpleTextSwap>& type) {
    type.field("dco", &SimpleTextSwap::dco)
        .overload<int>("SelectContentOption", &SimpleTextSwap::SelectContentOption)
        .overload<const std::string&>("SelectContentOption", &SimpleTextSwap::SelectContentOption);
}

}  // namespace lumenstage
