#pragma once

#include <QByteArray>

#include "toolkit/value/value.h"

namespace toolkit {

/// Lists and maps from outside may nest this deep, which bounds every recursion over a `Value`.
inline constexpr int kMaxNesting = 64;

/// Reads UTF-8 JSON, keeping the order of keys. Throws `FormatError`, whose message never quotes
/// the input, since that may hold a token.
Value parseJson(QByteArrayView utf8);

/// Compact UTF-8 JSON. A real always has a fraction or an exponent; one that is not finite is null.
QByteArray toJson(const Value& value);

}  // namespace toolkit
