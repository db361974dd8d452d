#pragma once

#include <string>

namespace lumenstage {

/// Data that objects share, held by `std::shared_ptr`.
///
/// A class of asset can be a field's type once it has `static constexpr char kSection[]`, the key
/// of `bundle.json` under which such assets may be defined by name, and `static std::shared_ptr<T>
/// load(const Reader&)`, which is given that definition or else the field's own value.
class Asset {
public:
    virtual ~Asset() = default;

    /// The name or path by which the bundle refers to it, if any.
    std::string name;
};

}  // namespace lumenstage
