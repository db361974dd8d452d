/*
 * Brings a module through start-up and shapes what the fake host and network answer it. start()
 * replaces the running platform and ends once the custom push event of this start-up has reached
 * the host. The other helpers either install answers, which serve the calls made after them, or
 * read back what the host recorded.
 */
#include "tests/puzzlehall/support/started_module_test.h"

#include <QDir>

#include "puzzlehall/main/initialize_app.h"

namespace puzzlehall {

void StartedModuleTest::start(std::shared_ptr<toolkit::HttpClient> httpClient) {
    stopPlatform();
    // Calls from an earlier run would otherwise satisfy the wait below at once, before this
    // start-up has sent its event.
    host.calls.clear();
    startPlatform(std::move(httpClient));
    await(initializeApp());
    ASSERT_TRUE(eventually([&] { return host.methods("sdk/push").contains("addCustomEvent"); }));
}

void StartedModuleTest::publishConfiguration(const QByteArray& document, int status) {
    // The lambda owns copies of the document and status, since it answers requests long after this
    // method has returned.
    http->responder = [document, status](const toolkit::HttpRequest&) {
        return resolved(toolkit::HttpResponse{status, "application/json", document});
    };
}

void StartedModuleTest::writeConfigurationAsset(const QString& name,
                                                const QByteArray& contents) const {
    QFile file(directory.filePath("assets/crosswords/configurations/" + name));
    // Creates the folders too, as a file cannot be opened for writing in a folder that does not
    // exist.
    ASSERT_TRUE(QFileInfo(file).dir().mkpath("."));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

void StartedModuleTest::setPackage(const QString& name, const QString& version) {
    host.answer("device", "getPackageInfo",
                ValueMap{{"packageName", name}, {"version", version}, {"buildNumber", "88"}});
}

void StartedModuleTest::signInOnHost(const QString& anonymousId, const QString& token) {
    host.answer("account", "getUser",
                ValueMap{{"anonymousId", anonymousId},
                         {"userId", "user-1"},
                         {"user", ValueMap{{"crosswordsJWT", token}}}});
}

void StartedModuleTest::refuseAnalyticsEvent(const QString& name) {
    // Replaces the responder for every logEvent call, so refusing a second name lifts the refusal
    // of the first.
    host.respond("sdk/analytics", "logEvent", [name](const Value& event) {
        return event["name"] == Value(name)
                   ? toolkit::rejected<Value>(toolkit::MissingHandlerError("no handler"))
                   : toolkit::resolved(Value());
    });
}

ValueList StartedModuleTest::analyticsEvents(const QString& name) const {
    ValueList found;
    for (const Value& event : host.arguments("sdk/analytics", "logEvent")) {
        if (event["name"] == name) {
            found.append(event["parameters"]);
        }
    }
    return found;
}

}  // namespace puzzlehall
