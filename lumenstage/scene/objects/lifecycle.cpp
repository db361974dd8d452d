/*
 * Turns changes of activity, parent and enabled flags into the calls that components receive. A
 * change to an object first spreads down the hierarchy, and then each affected component is
 * settled by comparing what its flags ask for with what it is doing now. Enabling enters a
 * component in the lists that the frame calls walk, and disabling takes it out. Destruction is
 * only queued when asked for; endFrame() carries it out and then compacts the lists.
 */
#include "lumenstage/scene/objects/lifecycle.h"

#include <utility>

#include "lumenstage/scene/scene.h"

namespace lumenstage {

void Lifecycle::settle(SceneObject& object) {
    // Every activity flag below the object is updated before the first component is called, so no
    // callback sees a half-changed subtree.
    std::vector<Component*> affected;
    spreadActivity(object, affected);
    // Waking has a pass of its own, so it has gone through the whole group before the loop below
    // enables anything.
    for (Component* component : affected) {
        if (!component->object().activeInHierarchy_) {
            component->stopAllTasks();
        }
        wake(*component);
    }
    for (Component* component : affected) {
        settle(*component);
    }
}

void Lifecycle::settle(Component& component) {
    wake(component);
    const bool shouldRun =
        component.enabled_ && !component.retired_ && component.object().activeInHierarchy_;
    // Acting only on a difference makes a repeated settle harmless.
    if (shouldRun && !component.running_) {
        enable(component);
    } else if (!shouldRun && component.running_) {
        disable(component);
    }
}

void Lifecycle::startNewComponents() {
    // The queue is emptied first: what start() enables lands in the new one and waits for the next
    // call. A component that was disabled and enabled again before its start is queued twice, and
    // started_ lets only the first entry through.
    for (const Handle<Component>& component : std::exchange(unstarted_, {})) {
        if (component && component->running_ && !component->started_) {
            component->started_ = true;
            joinUpdates(*component);
            scene_.guard(*component, [&] { component->start(); });
        }
    }
}

void Lifecycle::update() {
    updating_.forEach([this](Component& component) {
        scene_.guard(component, [&] { component.update(); });
        // Checked after the call. joinUpdates() does not take the component back while the flag
        // stays false.
        if (!component.updates_) {
            updating_.remove(component);
        }
    });
}

void Lifecycle::lateUpdate() {
    updatingLate_.forEach([this](Component& component) {
        scene_.guard(component, [&] { component.lateUpdate(); });
        if (!component.updatesLate_) {
            updatingLate_.remove(component);
        }
    });
}

void Lifecycle::announcePause(bool paused) {
    for (Component* component : scene_.findAll<Component>()) {
        scene_.guard(*component, [&] { component->onApplicationPause(paused); });
    }
}

void Lifecycle::announceQuit() {
    for (Component* component : scene_.findAll<Component>()) {
        scene_.guard(*component, [&] { component->onApplicationQuit(); });
    }
}

void Lifecycle::retire(SceneObject& object) {
    // This flag makes spreadActivity() find the object inactive whatever activeSelf_ says.
    object.retired_ = true;
    settle(object);
    // By now the whole subtree is inactive, so a search of active objects only would find nothing.
    for (Component* component : object.findAllInChildren<Component>(Search::IncludingInactive)) {
        retire(*component);
    }
}

void Lifecycle::endFrame() {
    for (const Handle<Component>& doomed : std::exchange(doomedComponents_, {})) {
        if (Component* component = doomed.get()) {
            retire(*component);
            std::erase_if(component->object().components_,
                          [&](const auto& owned) { return owned.get() == component; });
        }
    }
    // Emptied after the components were retired, so objects doomed by their onDestroy() still go
    // in this frame.
    for (const Handle<SceneObject>& doomed : std::exchange(doomedObjects_, {})) {
        if (doomed && doomed->parent_) {
            retire(*doomed);
            // Dropping the returned pointer frees the object with all below it.
            doomed->detach();
        }
    }
    updating_.compact();
    updatingLate_.compact();
    for (auto& [type, list] : enabled_) {
        list.compact();
    }
}

void Lifecycle::spreadActivity(SceneObject& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf_ && !object.retired_ && object.parent_ &&
                        object.parent_->activeInHierarchy_;
    // Nothing below can change either. A child that is itself switched off stops the walk here
    // when its parent becomes active.
    if (active == object.activeInHierarchy_) {
        return;
    }
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) {
        affected.push_back(component.get());
    }
    for (const auto& child : object.children_) {
        spreadActivity(*child, affected);
    }
}

void Lifecycle::wake(Component& component) {
    if (!component.woken_ && !component.retired_ && component.object().activeInHierarchy_) {
        // Set before the call, so that a settle caused by wake() itself does not wake the
        // component twice.
        component.woken_ = true;
        scene_.guard(component, [&] { component.wake(); });
    }
}

void Lifecycle::enable(Component& component) {
    component.running_ = true;
    listOf(component).add(component);
    // Only the first enabling leads to start(); later ones go straight back to the update lists.
    if (component.started_) {
        joinUpdates(component);
    } else {
        unstarted_.emplace_back(component);
    }
    scene_.guard(component, [&] { component.onEnable(); });
}

void Lifecycle::disable(Component& component) {
    component.running_ = false;
    listOf(component).remove(component);
    updating_.remove(component);
    updatingLate_.remove(component);
    scene_.guard(component, [&] { component.onDisable(); });
}

void Lifecycle::retire(Component& component) {
    if (component.retired_) {
        return;
    }
    // Set before settling, since it makes settle() disable a running component. So onDisable()
    // comes before onDestroy(), and a component that never woke hears neither.
    component.retired_ = true;
    component.stopAllTasks();
    settle(component);
    if (component.woken_) {
        scene_.guard(component, [&] { component.onDestroy(); });
    }
}

void Lifecycle::joinUpdates(Component& component) {
    if (component.updates_) {
        updating_.add(component);
    }
    if (component.updatesLate_) {
        updatingLate_.add(component);
    }
}

ComponentList& Lifecycle::listOf(const Component& component) {
    // The type is that of the actual object, not Component. An existing list is left as it is, and
    // map references stay valid when other types are added.
    return enabled_.try_emplace(typeid(component), &Component::typeSlot_).first->second;
}

}  // namespace lumenstage
