/*
 * Turns moments in a component's life into events that other objects can react to. The describe
 * functions bind each event and switch to a text name, and the hooks then complete the matching
 * event, in some cases only when its switch is on. DeviceDependentAction has no hook of its own
 * here: it acts when its Complete operation is called, and picks the event by operating system.
 */
#include "lumenstage/components/logic/lifecycle_actions.h"

#include "lumenstage/scene/platform/application.h"
#include "lumenstage/scene/platform/platform.h"
#include "lumenstage/scene/types/component_type.h"

namespace lumenstage {

void AwakeAction::describe(ComponentType<AwakeAction>& type) {
    type.field("awakeEvent", &AwakeAction::awakeEvent);
}

void EnableAction::describe(ComponentType<EnableAction>& type) {
    type.field("callOnEnable", &EnableAction::callOnEnable)
        .field("enableAction", &EnableAction::enableAction)
        .field("callOnDisable", &EnableAction::callOnDisable)
        .field("disableAction", &EnableAction::disableAction);
}

// Both switches start out false, so a new component stays silent until one is set. They are read
// at each call, so a change counts from the next enabling or disabling.
void EnableAction::onEnable() {
    if (callOnEnable) {
        enableAction.Complete();
    }
}

void EnableAction::onDisable() {
    if (callOnDisable) {
        disableAction.Complete();
    }
}

void StagebehaviorAction::describe(ComponentType<StagebehaviorAction>& type) {
    type.field("CallUpdateEvent", &StagebehaviorAction::CallUpdateEvent)
        .field("StartEvent", &StagebehaviorAction::StartEvent)
        .field("UpdateEvent", &StagebehaviorAction::UpdateEvent)
        .field("OnEnableEvent", &StagebehaviorAction::OnEnableEvent)
        .field("OnDisableEvent", &StagebehaviorAction::OnDisableEvent);
}

void StagebehaviorAction::update() {
    if (CallUpdateEvent) {
        UpdateEvent.Complete();
    }
}

void DeviceDependentAction::describe(ComponentType<DeviceDependentAction>& type) {
    type.field("AlwaysCalled", &DeviceDependentAction::AlwaysCalled)
        .field("WindowsEvent", &DeviceDependentAction::WindowsEvent)
        .field("AndroidEvent", &DeviceDependentAction::AndroidEvent)
        .field("iOSEvent", &DeviceDependentAction::iOSEvent)
        .operation("Complete", &DeviceDependentAction::Complete);
}

void DeviceDependentAction::Complete() {
    AlwaysCalled.Complete();
    // Any system other than Ios takes the Android branch, so exactly one of the two events follows
    // AlwaysCalled.
    const bool isIos = platform().application.facts().system == OperatingSystem::Ios;
    (isIos ? iOSEvent : AndroidEvent).Complete();
}

}  // namespace lumenstage
