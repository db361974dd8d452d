#pragma once

#include "lumenstage/components/events/nc_event.h"

namespace lumenstage {

/// Raises an event when its object is first active.
class AwakeAction : public Component {
public:
    static void describe(ComponentType<AwakeAction>& type);

    NCEvent awakeEvent;

private:
    void wake() override { awakeEvent.Complete(); }
};

class EnableAction : public Component {
public:
    static void describe(ComponentType<EnableAction>& type);

    bool callOnEnable = false;
    NCEvent enableAction;
    bool callOnDisable = false;
    NCEvent disableAction;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Raises an event at each stage of its life.
class StagebehaviorAction : public Component {
public:
    static void describe(ComponentType<StagebehaviorAction>& type);

    bool CallUpdateEvent = false;
    NCEvent StartEvent;
    NCEvent UpdateEvent;
    NCEvent OnEnableEvent;
    NCEvent OnDisableEvent;

private:
    void start() override { StartEvent.Complete(); }
    void update() override;
    void onEnable() override { OnEnableEvent.Complete(); }
    void onDisable() override { OnDisableEvent.Complete(); }
};

class DeviceDependentAction : public Component {
public:
    static void describe(ComponentType<DeviceDependentAction>& type);

    /// Completes `AlwaysCalled`, and then the event of the platform that the host has named.
    void Complete();

    NCEvent AlwaysCalled;
    /// Never completed: no host runs there.
    NCEvent WindowsEvent;
    NCEvent AndroidEvent;
    NCEvent iOSEvent;
};

}  // namespace lumenstage
