/*
 * Downloads the app configuration from a path built of edition and version, and returns the
 * response with its status unchecked.
 */
#include "puzzlehall/data/network/cdn_config_api.h"

#include "puzzlehall/data/local/app_info.h"
#include "puzzlehall/locator.h"
#include "puzzlehall/platform.h"

namespace puzzlehall {

Future<toolkit::HttpResponse> CdnConfigApi::fetch() const {
    const auto app = locate<AppInfo>();
    const QString edition = co_await app->edition();
    // Encoded because it becomes part of the path: "1.2+3" turns into "1.2%2B3".
    const QString version = QString::fromLatin1(QUrl::toPercentEncoding(co_await app->version()));

    toolkit::HttpRequest request;
    request.url = pageOf(settings().cdn, "/mobile/crosswords/app_configuration/" + edition + "/" +
                                             version + ".json");
    co_return co_await locate<toolkit::HttpClient>()->send(request);
}

}  // namespace puzzlehall
