/*
 * Shares one host channel among stacked play screens. attach() appends a receiver and its
 * subscription removes it, so the last entry is the topmost screen, and it alone gets the host's
 * calls.
 */
#include "puzzlehall/presentation/play/crossword_channel.h"

#include <algorithm>

#include "puzzlehall/platform.h"
#include "puzzlehall/utils/log.h"

namespace puzzlehall {
namespace {

constexpr auto kTag = "CrosswordChannel";

}  // namespace

CrosswordChannel::CrosswordChannel() : channel_(hostChannel("crossword")) {
    channel_.setHandler([this](const toolkit::MethodCall& call) {
        receive(call);
        // The host gets a null answer whether or not a receiver was there.
        return resolved(Value());
    });
}

CrosswordChannel::~CrosswordChannel() {
    // The handler holds a bare `this`, so it must not outlive the object.
    channel_.setHandler(nullptr);
}

Subscription CrosswordChannel::attach(Receiver& receiver) {
    receivers_.push_back(&receiver);
    return Subscription(
        [self = share(this), &receiver] { std::erase(self->receivers_, &receiver); });
}

bool CrosswordChannel::isCovered(const Receiver& receiver) const {
    // With A attached before B, A is covered and B is not. A receiver that is not attached counts
    // as uncovered.
    return std::ranges::find(receivers_, &receiver) != receivers_.end() &&
           receivers_.back() != &receiver;
}

void CrosswordChannel::announceStored(const Receiver& storer, const QString& puzzleId) const {
    if (!receivers_.empty() && receivers_.back() == &storer) {
        // The range stops before the last entry, so the storer is not told of its own store.
        std::for_each(receivers_.begin(), receivers_.end() - 1,
                      [&](Receiver* below) { below->onStoredAbove(puzzleId); });
    }
}

void CrosswordChannel::send(const QString& method, const Value& argument) const {
    unawaited(channel_.send(method, argument));
}

Future<std::optional<CrosswordState>> CrosswordChannel::platformGameState() const {
    try {
        const Value answer = co_await channel_.invoke("gameState");
        if (!answer.isNull()) {
            co_return CrosswordState::fromJson(answer.asMap());
        }
    } catch (const toolkit::PlatformError& error) {
        Log::I("tried to read platform game state after navigating away: " + error.message(), kTag);
    }
    // Reached after a null answer and after a PlatformError; an exception of another type goes on
    // to the caller.
    co_return std::nullopt;
}

void CrosswordChannel::receive(const toolkit::MethodCall& call) const {
    if (!receivers_.empty()) {
        receivers_.back()->receiveFromHost(call);
    }
}

}  // namespace puzzlehall
