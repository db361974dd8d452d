/*
 * Fixes the file format of the box byte for byte. Hand-written hexadecimal values are put into
 * frames and compared with what the box writes, or written to the file for the box to read. The
 * tests then separate two kinds of damage: a frame with a bad checksum is cut off, while nonsense
 * under a good checksum fails the open and leaves the file alone. They often reopen the box, so
 * that values come from the file and not from memory.
 */
#include "tests/puzzlehall/data/local/box_fixture.h"

namespace puzzlehall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The frame of the key "k" with a value written in hexadecimal.
QByteArray frameWith(const QByteArray& valueHex) {
    // The key takes three bytes: its kind, 01 for text, its length of 1, and the letter "k".
    return frameOf(QByteArray::fromHex("01 01 6b" + valueHex));
}

struct Encoding {
    BoxRecord record;
    QByteArray hex;
};

using BoxFormatTest = BoxFixture;

TEST_F(BoxFormatTest, WritesEachKindByteForByteAndReadsItBack) {
    const Encoding encodings[]{
        {{nullptr}, "00"},
        {{-2}, "01 00000000000000c0"},
        {{1.5}, "02 000000000000f83f"},
        {{true}, "03 01"},
        {{"é"}, "04 02000000 c3a9"},
        {{QString(QChar::ByteOrderMark)}, "04 03000000 efbbbf"},
        {{QStringList{"A", ""}}, "09 02000000 01000000 41 00000000"},
        {{ValueList{"A", nullptr}}, "0a 02000000 04 01000000 41 00"},
        {{ValueMap{{"b", false}, {"a", ValueMap()}}},
         "0b 02000000 04 01000000 62 03 00 04 01000000 61 0b 00000000"},
        {{"{}", 0}, "20 04 02000000 7b7d"},
    };
    for (const auto& [record, hex] : encodings) {
        SCOPED_TRACE(hex.constData());
        // Empties the file, so that it holds just the one frame written below.
        write({});
        open();
        await(box->put("k", record));
        EXPECT_EQ(read().toHex(), frameWith(hex).toHex());
        open();
        EXPECT_EQ(box->get("k"), record);
        // The type is checked on its own because integers and fractions are both stored as doubles
        // and only the tag, 01 or 02, tells them apart.
        EXPECT_EQ(box->get("k")->value.type(), record.value.type());
    }
}

TEST_F(BoxFormatTest, ReadsWhatOnlyOtherWritersProduce) {
    // Integers are read from doubles: -1.5 is cut to -1, and infinity is held at the largest
    // integer. Any nonzero byte, such as 7f, reads as true. Tags 05 to 08 are lists whose items
    // carry no tags of their own.
    const Encoding encodings[]{
        {{-1}, "01 000000000000f8bf"},
        {{std::numeric_limits<qint64>::max()}, "01 000000000000f07f"},
        {{true}, "03 7f"},
        {{ValueList{1, 255}}, "05 02000000 01ff"},
        {{ValueList{2}}, "06 01000000 0000000000000040"},
        {{ValueList{2.0}}, "07 01000000 0000000000000040"},
        {{ValueList{true, false}}, "08 02000000 0100"},
    };
    for (const auto& [record, hex] : encodings) {
        write(frameWith(hex));
        open();
        EXPECT_EQ(box->get("k"), record) << hex.constData();
    }
}

TEST_F(BoxFormatTest, WritesIntegerKeysAndDeletionsButNothingForAnAbsentKey) {
    open();
    unawaited(box->put(258U, {nullptr}));
    unawaited(box->remove("absent"));
    await(box->remove(258U));

    // 258 is 0x0102, stored as 02 01 00 00 after the key kind 00. A deletion is a frame that ends
    // after its key.
    EXPECT_EQ(read(), frameOf(QByteArray::fromHex("00 02010000 00")) +
                          frameOf(QByteArray::fromHex("00 02010000")));
    open();
    EXPECT_EQ(box->values(), ValueList());
}

TEST_F(BoxFormatTest, CutsTheFileAtTheFirstInvalidFrame) {
    const QByteArray good = frameWith("03 01");
    const QByteArray later = frameWith("03 00");
    QByteArray flipped = later;
    // Byte 7 follows four length bytes and three key bytes, so it is the value's tag. Turning 03
    // into 02 makes the checksum wrong, and the valid frame after it must be dropped too.
    flipped[7] = static_cast<char>(flipped[7] ^ 1);

    for (const QByteArray& tail : {QByteArray(3, 'x'), later.chopped(1), QByteArray(64, 0),
                                   QByteArray(64, '\xff'), QByteArray(flipped + later)}) {
        write(good + tail);
        open();
        EXPECT_EQ(box->values(), ValueList{true});
        await(box->put("k", {false}));
        // The new frame has to follow the good one directly, with nothing left of the tail.
        EXPECT_EQ(read(), good + later);
    }
}

TEST_F(BoxFormatTest, NonsenseUnderAValidChecksumFailsTheOpenAndLeavesTheFile) {
    // A count must be checked against the bytes that are left before it is used. 0x20000000 items
    // of 8 bytes make 2^32 bytes, which is 0 in 32 bits and would seem to fit. The files nested
    // 100,000 deep must fail by a limit, not by exhausting the stack.
    const std::pair<QByteArray, const char*> files[]{
        {frameOf("\x02x"), "Unsupported key type. Frame might be corrupted."},
        {frameOf({}), "Not enough bytes available."},
        {frameWith("21 00"),
         "Cannot read, unknown typeId: 33. Did you forget to register an adapter?"},
        {frameWith("0a 01000000 10"), "unknown typeId: 16."},
        {frameWith("04 02000000 41"), "Not enough bytes available."},
        {frameWith("06 00000020"), "Not enough bytes available."},
        {frameWith("09 ffffffff"), "Not enough bytes available."},
        {frameWith("0a ffffffff 00"), "Not enough bytes available."},
        {frameWith("0b ffffffff 00 00"), "Not enough bytes available."},
        {frameWith(QByteArray("0a 01000000").repeated(100'000) + "00"), "nested too deeply"},
        {frameWith(QByteArray("20").repeated(100'000) + "00"), "nested too deeply"},
    };
    for (const auto& [bytes, message] : files) {
        write(bytes);
        EXPECT_THAT([&] { open(); }, ThrowsMessage<FormatError>(HasSubstr(message)));
        EXPECT_TRUE(read() == bytes);
    }
}

TEST_F(BoxFormatTest, RefusesWhatCouldNotBeReadBack) {
    Value deepest;
    // Builds exactly as many nested lists as are allowed, so one more around them is refused
    // below.
    for (int depth = 0; depth < toolkit::kMaxNesting; ++depth) {
        deepest = ValueList{deepest};
    }
    // 127 letters of two bytes and one of a single byte make 255 bytes, the most that a one-byte
    // length can state.
    const QString longestKey = QString(127, u'é') + "x";
    open();
    await(box->put(longestKey, {deepest}));

    EXPECT_THROW(await(box->put(longestKey + "x", {1})), FormatError);
    EXPECT_THROW(await(box->put("k", {ValueList{deepest}})), FormatError);
    EXPECT_THAT([&] { await(box->put("k", {1, 7})); },
                ThrowsMessage<FormatError>(HasSubstr("Cannot write, unknown type: 7.")));

    // The refused writes must leave no trace, either in memory or, after the reopening, in the
    // file.
    EXPECT_EQ(box->values(), ValueList{deepest});
    open();
    EXPECT_EQ(box->get(longestKey), BoxRecord{deepest});
}

}  // namespace
}  // namespace puzzlehall
