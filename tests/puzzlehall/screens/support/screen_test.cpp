/*
 * Runs the module in a real host window against the test server and gives tests the means to
 * operate it and to look at its traffic. Options, preferences and prepared answers are set first;
 * launch then builds a new host from them, connects the recorders and waits until the module
 * reports its start. From there, messages collects what the module sends, and the waiting helpers
 * poll that list. TearDown stops the host and checks that neither the run nor the stop left
 * complaints or timers behind.
 */
#include "tests/puzzlehall/screens/support/screen_test.h"

#include <iostream>

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include "examples/games-host/services/shared_preferences.h"

namespace test_support {
namespace {

// Throwing ends the test even from deep inside a helper, where a fatal assertion would only leave
// the helper itself.
void require(bool happened, const QString& otherwise) {
    if (!happened) {
        throw std::runtime_error(otherwise.toStdString());
    }
}

}  // namespace

// These are only defaults: a test can change the options until it calls launch, which hands them
// to the host.
ScreenTest::ScreenTest(int daysOfPuzzles) : server(daysOfPuzzles) {
    options.settings = server.settingsJson();
    options.dataDirectory = dataDirectory_.path();
    options.size = {390, 844};
    options.prerollSeconds = 0;
}

void ScreenTest::TearDown() {
    const auto expectNoComplaints = [this] {
        EXPECT_THAT(qmlWarnings.take(), testing::IsEmpty());
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
    };
    // Runs before the failure check, so that a warning alone also leads to a screenshot. The
    // second run, after quit, catches what the shutdown itself reports.
    expectNoComplaints();
    if (HasFailure() && host_) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const QString name = QString("%1.%2.png").arg(test.test_suite_name(), test.name());
        // Names of parameterised tests contain slashes, which would otherwise be taken for
        // folders.
        const QString file = QDir(SCREENSHOT_FOLDER).filePath(QString(name).replace('/', '-'));
        QDir().mkpath(SCREENSHOT_FOLDER);
        window().grabWindow().save(file);
        std::cerr << "Screenshot: " << file.toStdString() << '\n';
    }
    quit();
    expectNoComplaints();
    // A timer that outlives the stop belongs to work that still holds on to the stopped module.
    EXPECT_TRUE(waitUntil([] { return moduleTimers().isEmpty(); }))
        << moduleTimers().size() << " timers of the module outlived its stop";
}

void ScreenTest::launch(const QString& route) {
    // The old host goes before a new one opens the same data directory. Preferences stay there, so
    // a second launch shows what the module has saved.
    quit();
    messages.clear();
    if (onboarded) {
        setPreference("com.pellridge.crossword.onboarding_last_completed_version", "5.12.3");
    }
    options.route = route;
    host_ = std::make_unique<games_host::Host>(options);

    games_host::ModuleLink& link = host_->link();
    // Prepared answers are kept in the fixture and given to each new host before it starts, so
    // they also cover calls made during the start.
    for (const auto& [call, fixed] : answers_) {
        link.answer(call.first, call.second, fixed);
    }
    // The handler keeps a reference to the entry in held_, so entries must stay in place while the
    // host lives. Responders from an earlier launch are dropped, as their host is gone.
    for (auto& [call, responders] : held_) {
        responders.clear();
        link.onLater(call.first, call.second,
                     [&responders](const QJsonValue&, const games_host::Respond& respond) {
                         responders.push_back(respond);
                     });
    }
    QObject::connect(&link, &games_host::ModuleLink::received, [this](const Message& message) {
        messages.append(message);
        if (message.method == "recordError") {
            errors_.append(message.arguments["error"].toString());
        }
    });
    std::optional<QString> error;
    // Ends the connection when launch returns. Without it, a later report would write to the local
    // variable above after it is gone.
    const QObject subscriber;
    QObject::connect(&link, &games_host::ModuleLink::started, &subscriber,
                     [&](const QString& reported) { error = reported; });

    require(host_->start(), "The module refused its settings");
    window().requestActivate();
    // No value means that nothing has been reported yet, while an empty text means a successful
    // start, so both have to be told apart.
    require(waitUntil([&] { return error && window().isActive(); }), "The module never started");
    require(error->isEmpty(), "The module did not start: " + *error);
}

void ScreenTest::setPreference(const QString& key, const QJsonValue& value) {
    games_host::SharedPreferences(options.dataDirectory).set(key, value);
}

QJsonValue ScreenTest::preference(const QString& key) const {
    return games_host::SharedPreferences(options.dataDirectory).value(key);
}

void ScreenTest::answer(const QString& channel, const QString& method, const Answer& fixed) {
    answers_[{channel, method}] = fixed;
    // A running host gets the answer at once, and the stored copy serves later launches.
    if (host_) {
        host_->link().answer(channel, method, fixed);
    }
}

Answer ScreenTest::callModule(const QString& channel, const QString& method,
                              const QJsonValue& value) {
    // The callback shares ownership of the result, so an answer that comes after the wait has
    // given up still has somewhere to go.
    const auto result = std::make_shared<std::optional<Answer>>();
    host_->link().call(channel, method, value, [result](const Answer& given) { *result = given; });
    require(waitUntil([&] { return result->has_value(); }), "The module never answered " + method);
    return **result;
}

void ScreenTest::holdAnswers(const QString& channel, const QString& method) {
    // Takes effect at the next launch, since only launch registers the handlers for held calls.
    held_.try_emplace({channel, method});
}

void ScreenTest::answerHeld(const QString& channel, const QString& method, const Answer& answer) {
    // The list is emptied before the first response goes out, so each call is answered once and a
    // call made in reaction waits for the next round.
    for (const games_host::Respond& respond : std::exchange(held_[{channel, method}], {})) {
        respond(answer);
    }
}

QList<QJsonValue> ScreenTest::received(const QString& channel, const QString& method) const {
    QList<QJsonValue> calls;
    for (const Message& message : messages) {
        if (message.channel == channel && message.method == method) {
            calls.append(message.arguments);
        }
    }
    return calls;
}

QStringList ScreenTest::methods(const QString& channel) const {
    QStringList names;
    for (const Message& message : messages) {
        if (message.channel == channel) {
            names.append(message.method);
        }
    }
    return names;
}

// Ordinals start at 1, and calls already received count, so this returns at once if the call came
// earlier.
QJsonValue ScreenTest::waitForCall(const QString& channel, const QString& method, int ordinal) {
    const bool came = waitUntil([&] { return received(channel, method).size() >= ordinal; });
    require(came, QString("No call %1 of %2 among: %3")
                      .arg(QString::number(ordinal), method, methods(channel).join(", ")));
    return received(channel, method).at(ordinal - 1);
}

QJsonObject ScreenTest::waitForEvent(const QString& name) {
    std::optional<QJsonObject> parameters;
    const bool came = waitUntil([&] {
        for (const QJsonValue& event : received("sdk/analytics", "logEvent")) {
            if (event["name"] == name) {
                // The loop does not stop at the first hit, so among several events of this name
                // the latest one's parameters are returned.
                parameters = event["parameters"].toObject();
            }
        }
        return parameters.has_value();
    });
    require(came, "No analytics event " + name);
    return *parameters;
}

QList<QTimer*> ScreenTest::moduleTimers() {
    // Only timers owned directly by the application object are found; those with another parent
    // are left out.
    return qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
}

int ScreenTest::fireTimers(std::chrono::milliseconds interval) {
    // A tick may delete any of the timers.
    const QList<QTimer*> children = moduleTimers();
    int fired = 0;
    for (const QPointer<QTimer>& timer :
         QList<QPointer<QTimer>>(children.begin(), children.end())) {
        if (timer && timer->isActive() && timer->intervalAsDuration() == interval) {
            // Runs the connected work at once without time passing. The timer's own schedule is
            // untouched, so its regular tick can still follow.
            QMetaObject::invokeMethod(timer, "timeout");
            ++fired;
        }
    }
    return fired;
}

void ScreenTest::runInPage(const QString& script) {
    const games_host::Browser& browser = host_->browser();
    // The page must exist and have finished loading, or the script could run before the elements
    // it names are there.
    require(waitUntil([&] { return browser.newestPage() && !browser.isLoading(); }),
            "No web page has loaded");
    emit browser.newestPage()->scriptWanted(script);
}

void ScreenTest::completeSignIn() {
    click("Enter");
}

void ScreenTest::completeRegistration(const QString& name) {
    click("Your name");
    type(name);
    // Moves the focus on to the next field, so the address that follows relies on the order of the
    // fields.
    press(Qt::Key_Tab);
    type("new@example.com");
    click("Join");
}

}  // namespace test_support
