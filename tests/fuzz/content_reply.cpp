// The input is the content API's reply to every request of the crossword repository.

#include "tests/fuzz/support/event_loop.h"
#include "tests/fuzz/support/json_mutator.h"
#include "tests/fuzz/support/require.h"
#include "tests/puzzlehall/support/repository_test.h"

namespace {

using namespace puzzlehall;
using fuzz::finish;

// Borrows the repository fixture outside a test run. One object serves all inputs, so `run` has to
// clean up after itself.
class Client : public RepositoryTest {
public:
    Client() { startRepositories(http); }
    ~Client() override { stopRepositories(); }

    void run(const QByteArray& reply) {
        // The status is 200 for each request, so the input varies only the body and not the
        // outcome of the request.
        http->responder = [reply](const toolkit::HttpRequest&) {
            return resolved(toolkit::HttpResponse{200, "application/json; charset=utf-8", reply});
        };
        crosswords->jwtToken = "token";
        CrosswordState play = CrosswordState::create("ann", "p1");
        play.updateDate = "2024-03-05T10:00:00Z";
        // This play is saved before the other calls, so that the check without a network has a
        // known record to look for, whatever the reply did in between.
        finish(crosswords->saveCrosswordState(play));

        askWhatNeverFails();
        askWhatMayFail();

        // Nothing that the reply has left in the boxes spoils the use without a network.
        http->responder = nullptr;
        finish(crosswords->getCrosswords(kCrosswordType, 5, 1));
        const auto kept = finish(crosswords->getCrosswordState("p1", kCrosswordType, "ann"));
        fuzz::require(kept && kept->gameDataID == "p1", "the play is kept");

        // What one input leaves behind must not reach the next, or a failure could not be repeated
        // from its input alone.
        finish(crosswords->clearData());
        finish(database->clearModifiedStateIds());
        http->requests.clear();
        zone.takeErrors();
    }

private:
    // GoogleTest declares this as pure virtual, so the class could not be instantiated without it.
    void TestBody() override {}

    // Nothing is caught here, so an exception from one of these calls ends the run as a finding.
    void askWhatNeverFails() {
        finish(crosswords->getCrosswords(kCrosswordType, 5, 1));
        finish(crosswords->syncCrosswordStates("ann"));
        finish(crosswords->getCrosswordState("p1", kCrosswordType, "ann"));
        finish(crosswords->createCrosswordState("ann", "p2", kCrosswordType));
        finish(crosswords->getCrosswordsWithState("ann", kCrosswordType, 5, 1, std::nullopt));
    }

    // A reply may make these calls throw `Error`, but any other exception still escapes. If the
    // first call throws, the second is skipped for that input.
    void askWhatMayFail() try {
        finish(crosswords->getCrossword("p3"));
        finish(crosswords->loadGameStats(kCrosswordType, "ann"));
    } catch (const Error&) {
        return;
    }
};

}  // namespace

// libFuzzer calls this once before the first input, so the event loop exists by the time the
// static client is built.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startEventLoop(*argc, *argv);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return fuzz::JsonMutator(seed).mutate(data, size, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Client client;
    client.run({data, qsizetype(size)});
    return 0;
}
