/*
 * Fills a web form's hidden fields by script. Each finished page load starts fillHiddenFields(),
 * which waits for the device's facts, joins them with the app's in scriptFor() and runs the result
 * in the page. Nothing waits for that work, and a script that fails is ignored.
 */
#include "feedwell/feedback_widget.h"

#include "toolkit/value/json.h"

namespace feedwell {
namespace {

using toolkit::TargetPlatform;

/// A JSON text is a JavaScript literal, but for the two line separators that older engines refuse.
QString literalOf(const QString& value) {
    return QString::fromUtf8(toolkit::toJson(value))
        .replace(QChar::LineSeparator, "\\u2028")
        .replace(QChar::ParagraphSeparator, "\\u2029");
}

}  // namespace

FeedbackWidget::FeedbackWidget(Facts facts, const QUrl& formAddress, TargetPlatform platform,
                               std::shared_ptr<toolkit::DeviceClient> device)
    : facts_(std::move(facts)), platform_(platform), device_(std::move(device)) {
    webView_.options = {.url = formAddress,
                        .onPageFinished = [this] { unawaited(fillHiddenFields()); }};
}

toolkit::Future<void> FeedbackWidget::fillHiddenFields() {
    const toolkit::DeviceInfo device = co_await device_->deviceInfo();
    // The page after the form has no such fields.
    webView_.runJavaScript(scriptFor(device)).ignoreFailure();
}

QString FeedbackWidget::scriptFor(const toolkit::DeviceInfo& device) const {
    // These stay empty on a platform other than the two below, and the fields then get the
    // "unknown" texts.
    std::optional<QString> manufacturer;
    std::optional<QString> model;
    if (platform_ == TargetPlatform::Ios) {
        manufacturer = "Apple";
        model = device.localizedModel;
    } else if (platform_ == TargetPlatform::Android) {
        manufacturer = device.manufacturer;
        model = device.model;
    }

    const std::pair<QString, QString> fields[] = {
        {"field91860148", device.osVersion},
        {"field91860204", device.osName},
        {"field91860078", manufacturer.value_or("unknown manufacturer")},
        {"field91860169", model.value_or("unknown device model")},
        {"field91860065", facts_.appVersion},
        {"field91859892", facts_.appName},
        {"field91861450", facts_.source},
    };
    QString script;
    for (const auto& [id, value] : fields) {
        // Both arguments go into one arg() call, so a "%1" within a value is left as it is. The
        // version 1.2 gives document.getElementById('field91860065').value="1.2"; and a page
        // without one of the fields stops the script there.
        script += QString("document.getElementById('%1').value=%2;\n").arg(id, literalOf(value));
    }
    return script;
}

}  // namespace feedwell
