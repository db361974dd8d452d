/*
 * Runs two components as coroutine tasks that wait without blocking the frame. One chooses between
 * two events by a stored text, the other repeats an event with a pause after each round.
 */
#include "lumenstage/components/logic/timed_actions.h"

#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/platform/storage.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {
namespace {

constexpr char kHasRunKey[] = "HasRunExperience";
constexpr double kFirstTimeDelay = 0.5;

}  // namespace

void FirstTimeAction::describe(ComponentType<FirstTimeAction>& type) {
    type.field("firstTime", &FirstTimeAction::firstTime)
        .field("secondTime", &FirstTimeAction::secondTime);
}

Task FirstTimeAction::decide() {
    // Any text other than exactly "true" counts as not having run.
    if (platform().storage.text(kHasRunKey) == "true") {
        secondTime.invoke();
        co_return;
    }
    co_await waitSeconds(kFirstTimeDelay);
    // Written only after the wait: a task that ends during that half second leaves no record, and
    // the next run still counts as the first.
    platform().storage.setText(kHasRunKey, "true");
    firstTime.invoke();
}

void RepeatingAction::describe(ComponentType<RepeatingAction>& type) {
    type.field("evnt", &RepeatingAction::evnt)
        .field("secondsBetweenExecute", &RepeatingAction::secondsBetweenExecute)
        .operation("ChangeDelay", &RepeatingAction::ChangeDelay);
}

void RepeatingAction::onEnable() {
    // Set before the task starts, because repeat() reads delay_ anew for each wait.
    delay_ = secondsBetweenExecute;
    startTask(repeat());
}

Task RepeatingAction::repeat() {
    while (true) {
        evnt.Complete();
        co_await waitSeconds(delay_);
    }
}

}  // namespace lumenstage
