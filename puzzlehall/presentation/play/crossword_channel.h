#pragma once

#include <vector>

#include "puzzlehall/domain/entity/crossword_state.h"
#include "toolkit/host/messenger.h"

namespace puzzlehall {

/// The module's one channel to the host's crossword view. The host's calls go to the play screen
/// that attached last and is still there; without one they are answered and dropped.
class CrosswordChannel : public SharedObject {
public:
    class Receiver {
    public:
        virtual void receiveFromHost(const toolkit::MethodCall& call) = 0;
        /// A play screen above has stored its play of this puzzle.
        virtual void onStoredAbove(const QString& puzzleId) = 0;

    protected:
        ~Receiver() = default;
    };

    CrosswordChannel();
    ~CrosswordChannel() override;

    /// `receiver` must outlive the subscription.
    Subscription attach(Receiver& receiver);

    /// Whether a later play screen stands above this one, so that the host speaks of another grid.
    bool isCovered(const Receiver& receiver) const;

    /// When `storer` is the topmost play screen, tells those below it.
    void announceStored(const Receiver& storer, const QString& puzzleId) const;

    /// Does not wait for the answer. A failure goes to the zone.
    void send(const QString& method, const Value& argument = {}) const;

    /// The play as the host's grid has it; none when the host answers null or with an error.
    Future<std::optional<CrosswordState>> platformGameState() const;

private:
    void receive(const toolkit::MethodCall& call) const;

    toolkit::MethodChannel channel_;
    std::vector<Receiver*> receivers_;
};

}  // namespace puzzlehall
