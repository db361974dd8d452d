#pragma once

#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

/// Tells the first run from all later ones. The record is one for the whole installation of the
/// app, so only the first experience that asks is ever told that it is the first time.
class FirstTimeAction : public Component {
public:
    static void describe(ComponentType<FirstTimeAction>& type);

    Event<> firstTime;
    Event<> secondTime;

private:
    void start() override { startTask(decide()); }
    Task decide();
};

/// Completes an event on being enabled and at an interval from then on. Only deactivating the
/// object stops it: disabling the component does not, and enabling it again adds a second round.
class RepeatingAction : public Component {
public:
    static void describe(ComponentType<RepeatingAction>& type);

    /// A wait that has begun keeps its length.
    void ChangeDelay(int newSeconds) { delay_ = secondsBetweenExecute = newSeconds; }

    NCEvent evnt;
    int secondsBetweenExecute = 0;

private:
    void onEnable() override;
    Task repeat();

    int delay_ = 0;
};

}  // namespace lumenstage
