/*
 * Runs the script that the form generates in a bare JavaScript engine and reads back the values it
 * assigned, so the escaping is judged by execution and not by comparing text.
 */
#include "feedwell/feedback_widget.h"

#include <gtest/gtest.h>

#include <QJSEngine>

#include "tests/support/printers.h"

namespace feedwell {
namespace {

using toolkit::TargetPlatform;

TEST(FeedbackWidget, FillsInThePlatformsFactsAndNoValueEscapesItsLiteral) {
    // A backslash, both quotes, a newline, U+2028 and "%1", which a later QString::arg call would
    // take for a placeholder: a character that broke out of its literal would raise an error or
    // change the value read back.
    const QString hostile = "a\\\";\nthrow 1;\u2028%1'";
    const toolkit::DeviceInfo device{"OS", "1", "Maker", hostile, "Localized"};
    const struct {
        TargetPlatform platform;
        QString manufacturer;
        QString model;
    } cases[] = {{TargetPlatform::Android, "Maker", hostile},
                 {TargetPlatform::Ios, "Apple", "Localized"},
                 {TargetPlatform::Other, "unknown manufacturer", "unknown device model"}};

    for (const auto& [platform, manufacturer, model] : cases) {
        const auto form =
            toolkit::make<FeedbackWidget>(FeedbackWidget::Facts{}, QUrl(), platform, nullptr);
        QJSEngine page;
        // The stub hands out a new object for each id and keeps it in fields, where the assigned
        // values can be read afterwards.
        page.evaluate("var fields = {}, document = {getElementById: id => fields[id] = {}}");
        EXPECT_FALSE(page.evaluate(form->scriptFor(device)).isError());
        EXPECT_EQ(page.evaluate("fields.field91860078.value").toString(), manufacturer);
        EXPECT_EQ(page.evaluate("fields.field91860169.value").toString(), model);
    }
}

}  // namespace
}  // namespace feedwell
