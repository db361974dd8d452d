/*
 * Declares state behaviours that call actions in a bank, a list or a dictionary. The shared base
 * owns the reaction to entering and leaving, and leaves the choice of calls to the subclasses.
 * Each subclass holds one record per moment and a handle to its container, which its first call
 * may fill in.
 */
#pragma once

#include <string>
#include <vector>

#include "lumenstage/components/actions/action_dictionary.h"
#include "lumenstage/components/actions/action_lists.h"
#include "lumenstage/scene/animation/state_behaviour.h"

namespace lumenstage {

/// A behaviour that makes one authored call when its state is entered and another when it is left.
/// The container that it calls is, unless the author names one, that of the animator's object.
class ActionCaller : public StateBehaviour {
public:
    // Final, so that a subclass can change what is called but not when.
    void onStateEnter(Animator& animator, const StateInfo& state, int layer) final;
    void onStateExit(Animator& animator, const StateInfo& state, int layer) final;

private:
    // Private because only the two handlers above call it; subclasses can still override it.
    // `entering` is true on entry and false on exit.
    virtual void callActions(const SceneObject& animated, bool entering) = 0;
};

class ActionBankCaller : public ActionCaller {
public:
    struct ActionOpportunity {
        static void describe(RecordType<ActionOpportunity>& type);

        // Needed beside the index, since 0 is the default index and cannot also mean "no call".
        bool shouldCallAction = false;
        int actionIndex = 0;
    };

    static void describe(ComponentType<ActionBankCaller>& type);

    ActionOpportunity OnEnter;
    ActionOpportunity OnExit;
    // When empty, it is filled from the animated object at the first state change and then kept.
    Handle<ActionBank> ab;

private:
    void callActions(const SceneObject& animated, bool entering) override;
};

// Differs from ActionBankCaller in that one moment can call several actions of the bank.
class ActionBankCallerFixed : public ActionCaller {
public:
    struct ActionOpportunity {
        static void describe(RecordType<ActionOpportunity>& type);

        bool shouldCallAction = false;
        std::vector<int> actionIndices;
    };

    static void describe(ComponentType<ActionBankCallerFixed>& type);

    ActionOpportunity OnEnter;
    ActionOpportunity OnExit;
    Handle<ActionBank> ab;

private:
    void callActions(const SceneObject& animated, bool entering) override;
};

class ActionListCaller : public ActionCaller {
public:
    struct ActionListOpportunity {
        static void describe(RecordType<ActionListOpportunity>& type);

        // The spelling matches the described field name, which begins with a capital here, unlike
        // in the bank callers.
        bool ShouldCallAction = false;
        std::vector<int> ActionIndices;
    };

    static void describe(ComponentType<ActionListCaller>& type);

    ActionListOpportunity OnEnter;
    ActionListOpportunity OnExit;
    Handle<ActionList> actionList;

private:
    void callActions(const SceneObject& animated, bool entering) override;
};

class ActionDictionaryCaller : public ActionCaller {
public:
    struct ActionDictionaryOpportunity {
        static void describe(RecordType<ActionDictionaryOpportunity>& type);

        bool ShouldCallAction = false;
        // Called in this order, and only when the flag is set.
        std::vector<std::string> ActionPaths;
    };

    static void describe(ComponentType<ActionDictionaryCaller>& type);

    ActionDictionaryOpportunity OnEnter;
    ActionDictionaryOpportunity OnExit;
    Handle<NCActionDictionary> actionDict;

private:
    void callActions(const SceneObject& animated, bool entering) override;
};

}  // namespace lumenstage
