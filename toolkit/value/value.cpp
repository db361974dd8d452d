/*
 * Reads a `Value` by comparing its type, which is the index of the active variant alternative,
 * with the one the caller wants. The typed readers rely on `expect`, which throws on a mismatch.
 * Lists have two stored forms, so the list readers and equality convert between them.
 */
#include "toolkit/value/value.h"

#include <array>

namespace toolkit {
namespace {

// Indexed by the number of the enumerator, so the names must stay in the order of `Type`. Both
// list types share one name.
const char* nameOf(Value::Type type) {
    constexpr std::array kNames{"null",   "a boolean", "an integer", "a number",
                                "a text", "a list",    "a list",     "a map"};
    return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(double real) : data_(real) {}
Value::Value(QString text) : data_(std::move(text)) {}
Value::Value(const char* text) : data_(QString::fromUtf8(text)) {}
Value::Value(QStringList texts) : data_(std::move(texts)) {}
Value::Value(ValueList list) : data_(std::move(list)) {}
Value::Value(ValueMap map) : data_(std::move(map)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

template <typename T>
const T& Value::expect(Type wanted) const {
    if (type() != wanted) {
        throw TypeError(QString("expected %1 but found %2").arg(nameOf(wanted), nameOf(type())));
    }
    return std::get<T>(data_);
}

bool Value::asBool() const {
    return expect<bool>(Type::Bool);
}

qint64 Value::asInteger() const {
    return expect<qint64>(Type::Integer);
}

// An integer beyond 2^53 in magnitude may be rounded by the conversion.
double Value::asReal() const {
    return isInteger() ? static_cast<double>(asInteger()) : expect<double>(Type::Real);
}

QString Value::asText() const {
    return expect<QString>(Type::Text);
}

QStringList Value::asTextList() const {
    if (const auto* texts = std::get_if<QStringList>(&data_)) {
        return *texts;
    }
    // A general list is checked element by element, so one element that is not a text, even a
    // null, throws `TypeError`.
    const auto& list = expect<ValueList>(Type::List);
    QStringList texts;
    texts.reserve(list.size());
    for (const Value& element : list) {
        texts.append(element.asText());
    }
    return texts;
}

ValueList Value::asList() const {
    if (const auto* texts = std::get_if<QStringList>(&data_)) {
        return {texts->begin(), texts->end()};
    }
    return expect<ValueList>(Type::List);
}

ValueMap Value::asMap() const {
    return expect<ValueMap>(Type::Map);
}

std::optional<QString> Value::textOrNone() const {
    return isNull() ? std::nullopt : std::optional(asText());
}

const Value& Value::operator[](QAnyStringView key) const {
    return expect<ValueMap>(Type::Map)[key];
}

// Variants with different alternatives compare unequal, so a `TextList` holding "a" must be
// widened first to equal a `List` holding the text "a". Numbers are not converted: integer 1 and
// real 1.0 differ.
bool Value::operator==(const Value& other) const {
    if (isList() && other.isList()) {
        return asList() == other.asList();
    }
    return data_ == other.data_;
}

}  // namespace toolkit
