#pragma once

#include <ostream>

#include "toolkit/value/json.h"

// How GoogleTest shows texts and values in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

namespace toolkit {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << toJson(value).toStdString();
}

inline void PrintTo(const ValueMap& map, std::ostream* out) {
    PrintTo(Value(map), out);
}

}  // namespace toolkit
