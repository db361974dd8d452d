/*
 * Checks JSON parsing and writing against each other, and how a parsed value answers reads of an
 * absent, null or wrongly typed entry.
 */
#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace toolkit {
namespace {

TEST(Json, KeepsOrderTypesAndEscapes) {
    const QByteArray json = R"({"z":[1,2.0,-0.5,true,null],"a":{"é\"":"\n\u0001😀"},"e":[]})";
    EXPECT_EQ(toJson(parseJson(json)), json);
    // A repeated key keeps its first place but takes its last value, so `a` stays ahead of `b`
    // with 3.
    EXPECT_EQ(toJson(parseJson(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
}

TEST(Json, RefusesMalformedAndDeepInput) {
    // The brackets balance, so only the depth of this input is a reason to refuse it.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    for (const QByteArray& json : QByteArrayList{"", "{", "[1] x", "\"\xff\"", "1e999", deep}) {
        EXPECT_THROW(parseJson(json), FormatError) << json.left(10).toStdString();
    }
}

TEST(Value, FallbacksStandInForNullButNotForAnotherType) {
    const Value map = parseJson(R"({"count":3,"none":null,"mixed":["a",1]})");
    EXPECT_EQ(map["absent"].textOr("x"), "x");
    EXPECT_EQ(map["none"].integerOr(5), 5);
    EXPECT_EQ(map["count"].realOr(0), 3.0);
    EXPECT_THROW(map["count"].textOr("x"), TypeError);
    EXPECT_THROW(map["mixed"].asTextList(), TypeError);
    EXPECT_THROW(map["none"]["key"], TypeError);
}

}  // namespace
}  // namespace toolkit
