#pragma once

#include "toolkit/host/target_platform.h"
#include "toolkit/host/web_view.h"
#include "toolkit/services/device.h"

namespace feedwell {

/// An outside web form whose hidden fields are filled with facts about the app and the device each
/// time a page has loaded.
class FeedbackWidget : public toolkit::SharedObject {
public:
    struct Facts {
        QString appVersion;
        QString appName;
        QString source;
    };

    FeedbackWidget(Facts facts, const QUrl& formAddress, toolkit::TargetPlatform platform,
                   std::shared_ptr<toolkit::DeviceClient> device);

    /// Holds from the next page that is loaded.
    void setAppVersion(const QString& version) { facts_.appVersion = version; }

    toolkit::WebView& webView() { return webView_; }

    /// One statement for each hidden field. No value can end its literal.
    QString scriptFor(const toolkit::DeviceInfo& device) const;

private:
    toolkit::Future<void> fillHiddenFields();

    Facts facts_;
    toolkit::TargetPlatform platform_;
    std::shared_ptr<toolkit::DeviceClient> device_;
    toolkit::WebView webView_;
};

}  // namespace feedwell
