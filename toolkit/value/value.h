#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>

#include <QList>
#include <QString>
#include <QStringList>

#include "toolkit/error.h"

namespace toolkit {

class Value;
using ValueList = QList<Value>;

/// A map with text keys that keeps its entries in the order in which they were added.
class ValueMap {
public:
    using Entry = std::pair<QString, Value>;

    ValueMap();
    ValueMap(std::initializer_list<Entry> entries);

    /// Takes any number of entries in linear time. A repeated key keeps its last value.
    static ValueMap fromEntries(QList<Entry> entries);

    /// The value under `key`, or null when there is none.
    const Value& operator[](QAnyStringView key) const;
    bool contains(QAnyStringView key) const;

    /// Replaces the value in its place, or adds the entry at the end.
    void set(const QString& key, Value value);
    void remove(QAnyStringView key);

    qsizetype size() const;
    bool isEmpty() const;
    const Entry* begin() const;
    const Entry* end() const;

    /// Maps are equal when they hold the same entries in the same order.
    bool operator==(const ValueMap& other) const;

private:
    const Entry* find(QAnyStringView key) const;

    QList<Entry> entries_;
};

/// A dynamic value, as JSON, channels and the box database carry it. Copies are cheap, independent
/// of each other, and may be handed to another thread.
///
/// The `as` readers throw `TypeError` for a value of another type. The `Or` readers give the
/// fallback for null, and throw likewise for anything else that is not of their type.
class Value {
public:
    /// A `TextList` is a list known to hold only texts. It reads as any other list.
    enum class Type { Null, Bool, Integer, Real, Text, TextList, List, Map };

    Value();
    Value(std::nullptr_t);
    Value(double real);
    Value(QString text);
    Value(const char* text);
    Value(QStringList texts);
    Value(ValueList list);
    Value(ValueMap map);

    template <std::integral Number>
    Value(Number number) {
        using Stored = std::conditional_t<std::same_as<Number, bool>, bool, qint64>;
        data_.emplace<Stored>(static_cast<Stored>(number));
    }

    template <typename T>
    Value(const std::optional<T>& optional) : Value(optional ? Value(*optional) : Value()) {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isNumber() const { return isInteger() || type() == Type::Real; }
    bool isText() const { return type() == Type::Text; }
    bool isList() const { return type() == Type::List || type() == Type::TextList; }
    bool isMap() const { return type() == Type::Map; }

    bool asBool() const;
    qint64 asInteger() const;
    /// Accepts an integer too.
    double asReal() const;
    QString asText() const;
    QStringList asTextList() const;
    ValueList asList() const;
    ValueMap asMap() const;

    bool boolOr(bool fallback) const { return isNull() ? fallback : asBool(); }
    qint64 integerOr(qint64 fallback) const { return isNull() ? fallback : asInteger(); }
    double realOr(double fallback) const { return isNull() ? fallback : asReal(); }
    QString textOr(const QString& fallback) const { return isNull() ? fallback : asText(); }
    QStringList textListOrEmpty() const { return isNull() ? QStringList() : asTextList(); }
    ValueMap mapOrEmpty() const { return isNull() ? ValueMap() : asMap(); }
    std::optional<QString> textOrNone() const;

    /// The entry of a map, or null when it has none. Throws `TypeError` when this is no map.
    const Value& operator[](QAnyStringView key) const;

    bool operator==(const Value& other) const;

private:
    template <typename T>
    const T& expect(Type wanted) const;

    std::variant<std::monostate, bool, qint64, double, QString, QStringList, ValueList, ValueMap>
        data_;
};

}  // namespace toolkit
