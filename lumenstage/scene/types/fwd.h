#pragma once

namespace lumenstage {

class Reader;
class Registry;

template <class T>
class ComponentType;

/// Records and assets declare their fields just as components do.
template <class T>
using RecordType = ComponentType<T>;

}  // namespace lumenstage
