/*
 * Small components whose operations are called by name: one counts a score and announces it, one
 * destroys its object now or after a delay, and one writes to the scene's log.
 */
#include "lumenstage/components/switching/small_actions.h"

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void ScoreKeeper::describe(ComponentType<ScoreKeeper>& type) {
    type.field("score", &ScoreKeeper::score)
        .field("onIncrement", &ScoreKeeper::onIncrement)
        .operation("IncrementScore", &ScoreKeeper::IncrementScore)
        .operation("ResetScore", &ScoreKeeper::ResetScore);
}

// A score of 2147483647 raised by 1 becomes -2147483648.
void ScoreKeeper::IncrementScore(int amountToIncrement) {
    // Added in 64 bits, so that an author's numbers wrap around rather than overflow.
    score = static_cast<int>(std::int64_t{score} + amountToIncrement);
    // Raised after the score is stored, so listeners that read the field find the new value.
    onIncrement.invoke(score);
}

void Suicide::describe(ComponentType<Suicide>& type) {
    type.overload<>("DestroySelf", &Suicide::DestroySelf)
        .overload<int>("DestroySelf", &Suicide::DestroySelf);
}

void Suicide::DestroySelf(int delay) {
    // Without an argument the inner call picks the immediate overload, so the delay is not started
    // again.
    callLater("Suicide", static_cast<float>(delay), [this] { DestroySelf(); });
}

void DebugLog::describe(ComponentType<DebugLog>& type) {
    type.operation("LogMessage", &DebugLog::LogMessage)
        .operation("LogActionBankCaller", &DebugLog::LogActionBankCaller)
        .operation("LogObjectPhaser", &DebugLog::LogObjectPhaser)
        .operation("LogAnalytics", &DebugLog::LogAnalytics);
}

void DebugLog::LogMessage(const std::string& log) {
    scene().log().info("DebugLog: " + log);
}

}  // namespace lumenstage
