/*
 * Turns an author's description of a call into a target handle, one of its operations and perhaps
 * a fixed argument, and later carries it out. Names and argument kinds are resolved once in
 * readFrom, where errors can point at their place in the data, so that calling needs no lookup.
 * Each call is counted per thread while it runs, which bounds events that trigger each other.
 */
#include "lumenstage/scene/events/wired_call.h"

#include <algorithm>

#include "lumenstage/scene/scene.h"
#include "lumenstage/scene/types/registry.h"

namespace lumenstage {
namespace {

/// Operations that lead back to their own event would otherwise recurse until the stack is gone.
class Nesting {
public:
    Nesting() {
        // Once the limit is met every call fails until the outermost has returned. A loop that runs
        // through life-cycle calls, where errors are caught, could else branch at every level.
        overflowed_ = overflowed_ || depth_ == kLimit;
        if (overflowed_) {
            throw SceneError("Events are nested too deeply: one is probably wired to itself");
        }
        // Reached only by calls that got in: with 64 running, the 65th throws above and is not
        // counted.
        ++depth_;
    }

    // Does not run for a call whose constructor threw, so the depth comes back to exactly 0 when
    // the outermost call ends, and only then are calls accepted again.
    ~Nesting() {
        if (--depth_ == 0) {
            overflowed_ = false;
        }
    }

private:
    static constexpr int kLimit = 64;
    static inline thread_local int depth_ = 0;
    static inline thread_local bool overflowed_ = false;
};

// A whole number also suits an operation that takes a float, but an exact match wins. A float is
// never offered to an operation that takes an int.
const Operation* findTaking(const TypeInfo& type, std::string_view name, ValueKind kind) {
    const Operation* exact = type.findOperation(name, kind);
    return !exact && kind == ValueKind::Int ? type.findOperation(name, ValueKind::Float) : exact;
}

/// Among overloads the argument's JSON type decides; else the first that takes anything is tried.
const Operation* findFor(const TypeInfo& type, std::string_view name, const Reader& argument) {
    const ValueKind kind = argument.isBool()     ? ValueKind::Bool
                           : argument.isInt()    ? ValueKind::Int
                           : argument.isNumber() ? ValueKind::Float
                           : argument.isText()   ? ValueKind::Text
                                                 : ValueKind::AnimationEvent;
    if (const Operation* fitting = findTaking(type, name, kind)) {
        return fitting;
    }
    // Reached, for example, when a text argument is given and no overload takes text: the
    // operation's own readArgument then decides whether it can be read.
    const auto found = std::ranges::find_if(type.operations, [&](const Operation& operation) {
        return operation.name == name && operation.argument != ValueKind::None;
    });
    return found == type.operations.end() ? nullptr : &*found;
}

}  // namespace

Entity& readTarget(const Reader& reader) {
    const std::optional<Reader> target = reader.find("target");
    SceneObject& object = target ? target->asObject() : reader.owner();
    const std::optional<Reader> name = reader.find("component");
    if (!name) {
        return object;
    }
    const std::optional<Reader> index = reader.find("index");
    // The index counts only components of the given name: index 1 with "Light" is the object's
    // second Light, whatever stands between them.
    Component* const found =
        object.nthComponent(index ? index->asInt() : 0, [&](const Component& component) {
            return reader.scene().registry().nameOf(component) == name->asText();
        });
    if (found) {
        return *found;
    }
    name->fail("\"" + object.name() + "\" has no such " + name->asText());
}

void WiredCall::readFrom(const Reader& reader, ValueKind offered) {
    reader.allowOnly({"target", "component", "index", "operation", "argument"});
    target_ = readTarget(reader);
    const TypeInfo& type = reader.scene().registry().typeOf(*target_);
    const std::string& name = reader["operation"].asText();
    const std::optional<Reader> argument = reader.find("argument");

    operation_ = argument ? findFor(type, name, *argument) : findTaking(type, name, offered);
    if (!operation_ && !argument) {
        // Only without a fixed argument may the event's value go unused; an argument the author
        // wrote must have an operation that takes one.
        operation_ = type.findOperation(name, ValueKind::None);
    }
    if (!operation_) {
        reader["operation"].fail("the target has no operation \"" + name + "\" that takes " +
                                 (argument ? "an argument" : "what this event gives"));
    }
    if (argument) {
        try {
            fixedArgument_ = operation_->readArgument(*argument);
        } catch (const OutOfRangeError& refusal) {
            // Reported again through the argument's reader, so that the error is tied to that
            // place in the data.
            argument->fail(refusal.what());
        }
    }
}

void WiredCall::operator()(const Value& offered) const {
    if (Entity* target = target_.get()) {
        const Nesting nesting;
        // An empty value marks that no argument was fixed, and what the event offers is passed
        // instead.
        const bool isFixed = !std::holds_alternative<std::monostate>(fixedArgument_);
        operation_->call(*target, isFixed ? fixedArgument_ : offered);
    }
}

}  // namespace lumenstage
