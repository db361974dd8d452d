#pragma once

#include <QSize>

#include "puzzlehall/presentation/framework/base_view_model.h"
#include "toolkit/host/native_view.h"

namespace toolkit {
class AdsClient;
}  // namespace toolkit

namespace puzzlehall {

class RemoteConfigService;

/// One banner: requested once, when its view is first shown, and released with that view.
class BannerAd : public BaseViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BannerAds.request")
    Q_PROPERTY(QSize size READ size CONSTANT)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(toolkit::NativeView* loadedView READ loadedView NOTIFY changed)

public:
    explicit BannerAd(bool tablet);

    Future<void> load();
    void dispose() override;

    QSize size() const { return tablet_ ? QSize(728, 90) : QSize(320, 50); }
    /// True from the request on, unless it fails.
    bool exists() const { return adId_.has_value(); }
    toolkit::NativeView* loadedView() { return loaded_ ? &view_ : nullptr; }

    QString getAdUnitId() const;

private:
    QString adUnitProduct(const ValueMap& section) const;
    Future<ValueMap> customTargeting() const;
    void releaseAd();

    bool tablet_;
    std::shared_ptr<RemoteConfigService> configuration_;
    /// Kept, since the view may go after the module has stopped and its locator is empty.
    std::shared_ptr<toolkit::AdsClient> ads_;
    std::optional<qint64> adId_;
    bool loaded_ = false;
    toolkit::NativeView view_;
};

class BannerAds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Makes and loads a banner that lives as long as `view`.
    Q_INVOKABLE static puzzlehall::BannerAd* request(bool tablet, QObject* view);
};

}  // namespace puzzlehall
