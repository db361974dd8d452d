#include "puzzlehall/data/local/app_info.h"

#include <QRegularExpression>

#include "puzzlehall/locator.h"
#include "toolkit/services/device.h"

namespace puzzlehall {
namespace {

Future<toolkit::PackageInfo> packageInfo() {
    return locate<toolkit::DeviceClient>()->packageInfo();
}

}  // namespace

Future<bool> AppInfo::isEmbedded() const {
    const QString name = co_await packageName();
    co_return name != "com.pellridge.crossword" && name != "com.brenlow.pellridge.crosswords";
}

Future<QString> AppInfo::edition() const {
    co_return co_await isEmbedded() ? "embedded" : "standalone";
}

Future<QString> PlatformAppInfo::packageName() const {
    co_return (co_await packageInfo()).packageName;
}

Future<QString> PlatformAppInfo::version() const {
    static const QRegularExpression threeNumbers(R"(\d+\.\d+\.\d+)");
    const QString version = (co_await packageInfo()).version;
    const QRegularExpressionMatch match = threeNumbers.match(version);
    co_return match.hasMatch() ? match.captured() : version;
}

Future<QString> PlatformAppInfo::buildNumber() const {
    co_return (co_await packageInfo()).buildNumber;
}

}  // namespace puzzlehall
