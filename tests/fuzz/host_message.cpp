// The input is a host's part in one run of the games module and the topic bar:
// {"route": name, "answers": [[channel, method, value]...], "calls": [[channel, method, value]...]}
// Under "reply" is what the servers answer meanwhile, be it for the configuration or a puzzle.

#include "mastrail/nav_logo_module.h"
#include "puzzlehall/main/initialize_app.h"
#include "puzzlehall/router/app_router.h"
#include "tests/fuzz/support/event_loop.h"
#include "tests/fuzz/support/json_mutator.h"
#include "tests/puzzlehall/support/started_module_test.h"
#include "toolkit/io/preference_store.h"
#include "toolkit/value/json.h"

namespace {

using namespace puzzlehall;
using fuzz::finish;
using namespace std::chrono_literals;

class Module : public StartedModuleTest {
public:
    ~Module() override {
        if (navigator_) {
            navigator_->clear();
        }
        zone.takeErrors();
    }

    /// Throws `Error` for a script of another shape, and when the module does not start.
    void run(const Value& script) {
        for (const Value& answer : script["answers"].asList()) {
            const ValueList parts = answer.asList();
            host.answer(parts.value(0).asText(), parts.value(1).asText(), parts.value(2));
        }
        publishConfiguration(toolkit::toJson(script["reply"]));
        startPlatform();
        finish(initializeApp());
        unawaited(make<mastrail::NavLogoModule>(host.messenger(), environment.platform, QString())
                      ->start());
        navigator_ = AppRouter::makeNavigator();
        unawaited(navigator_->pushNamed(script["route"].asText()));
        catchUp();

        for (const Value& call : script["calls"].asList()) {
            const ValueList parts = call.asList();
            finish(host.call(parts.value(0).asText(), parts.value(1).asText(), parts.value(2)));
            clock->advance(31s);
        }
        unawaited(navigator_->maybePop());
        catchUp();
    }

private:
    void TestBody() override {}

    /// Lets the work go on that waits for the preference file.
    static void catchUp() {
        for (int round = 0; round < 3; ++round) {
            finish(locate<toolkit::PreferenceStore>()->reload());
        }
    }

    std::shared_ptr<toolkit::Navigator> navigator_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startEventLoop(*argc, *argv);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return fuzz::JsonMutator(seed).mutate(data, size, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) try {
    const Value script = toolkit::parseJson({data, qsizetype(size)});
    Module().run(script);
    return 0;
} catch (const Error&) {
    return 0;
}
