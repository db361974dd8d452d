/*
 * Fills objects from JSON through tables of type-erased field pointers, and looks up operations by
 * name. read() checks the keys, then readFields() goes through the bases and lets each field's own
 * function write its member. What a field refuses is reported at the value that caused it.
 */
#include "lumenstage/scene/types/type_info.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

#include "lumenstage/scene/types/reader.h"

namespace lumenstage {
namespace {

void readFields(const TypeInfo& type, void* owner, const Reader& reader) {
    if (type.base) {
        // Inherited fields are filled before the type's own. toBase() adjusts the pointer, as a
        // base can lie at another address within the object.
        readFields(*type.base, type.toBase(owner), reader);
    }
    for (const Field& field : type.fields) {
        const std::optional<Reader> value = reader.find(field.name);
        if (!value || !field.read) {
            continue;
        }
        try {
            field.read(owner, field.member, *value);
        } catch (const BundleError&) {
            // Passed on unchanged, so that an error from a nested value is not wrapped again by
            // each outer field.
            throw;
        } catch (const SceneError& refusal) {
            value->fail(refusal.what());
        }
    }
}

}  // namespace

const Operation* TypeInfo::findOperation(std::string_view name, ValueKind argument) const {
    const auto found = std::ranges::find_if(operations, [&](const Operation& operation) {
        return operation.name == name && operation.argument == argument;
    });
    return found == operations.end() ? nullptr : &*found;
}

const Operation* TypeInfo::findProperty(std::string_view name) const {
    const auto found = std::ranges::find_if(operations, [&](const Operation& operation) {
        return operation.name == name && operation.isProperty();
    });
    return found == operations.end() ? nullptr : &*found;
}

bool TypeInfo::hasField(std::string_view name) const {
    return std::ranges::find(fields, name, &Field::name) != fields.end() ||
           (base && base->hasField(name));
}

void TypeInfo::read(void* owner, const Reader& reader,
                    std::initializer_list<std::string_view> otherKeys) const {
    // All keys are checked before the first field is written, so a misspelt one is found while the
    // owner is still untouched.
    for (const auto& [key, value] : reader.members()) {
        if (!hasField(key) && std::ranges::find(otherKeys, key) == otherKeys.end()) {
            value.fail("there is no such field");
        }
    }
    readFields(*this, owner, reader);
}

std::string classNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search goes backwards from the first '<', so scopes inside template arguments do not
    // count: "lumenstage::Handle<lumenstage::Entity>" gives "Handle<lumenstage::Entity>". Without
    // a '<' it starts from the end.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace lumenstage
