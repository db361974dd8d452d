/*
 * Converts between JSON text and `Value` trees. The library's SAX parser reports each token to a
 * builder, which keeps the containers still open on a stack and puts each finished value into the
 * one around it; the outermost becomes the result. Writing walks the tree recursively and appends
 * to one string, without line breaks or indentation.
 */
#include "toolkit/value/json.h"

#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace toolkit {
namespace {

using Json = nlohmann::json;

class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    Value takeResult() { return std::move(result_); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_float(double value, const string_t& /*text*/) override { return add(value); }
    bool string(string_t& value) override { return add(QString::fromStdString(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return open(true); }
    bool start_array(std::size_t /*size*/) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool number_unsigned(number_unsigned_t value) override {
        const bool fits = value <= std::numeric_limits<qint64>::max();
        // Above 9223372036854775807 a number does not fit a qint64 and becomes a real, which can
        // lose digits: 18446744073709551615 turns into 18446744073709551616.
        return add(fits ? Value(value) : Value(static_cast<double>(value)));
    }

    bool key(string_t& name) override {
        // The null holds the place until the value arrives; `add` then writes it into this last
        // entry.
        open_.back().entries.emplaceBack(QString::fromStdString(name), nullptr);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const Json::exception& /*error*/) override {
        throw FormatError(QString("invalid JSON at byte %1").arg(position));
    }

private:
    struct Container {
        bool isMap;
        QList<ValueMap::Entry> entries;
        ValueList elements;
    };

    bool add(Value value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (open_.back().isMap) {
            open_.back().entries.last().second = std::move(value);
        } else {
            open_.back().elements.append(std::move(value));
        }
        return true;
    }

    bool open(bool isMap) {
        // Checked before the push, so `kMaxNesting` containers may be open at once and one more
        // throws. This also bounds how deep `write` recurses on a parsed value.
        if (open_.size() == kMaxNesting) {
            throw FormatError("JSON is nested too deeply");
        }
        open_.push_back({isMap});
        return true;
    }

    bool close() {
        // Popped before adding, so that `add` sees the enclosing container on top, or an empty
        // stack for the outermost. In {"a":[1,2]} the closed list thus lands under "a".
        Container done = std::move(open_.back());
        open_.pop_back();
        return done.isMap ? add(ValueMap::fromEntries(std::move(done.entries)))
                          : add(std::move(done.elements));
    }

    std::vector<Container> open_;
    Value result_;
};

std::string quoted(const QString& text) {
    // Non-ASCII characters stay unescaped, and invalid UTF-8 is replaced where the default handler
    // would throw.
    return Json(text.toStdString()).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write(const Value& value, std::string& out) {
    const char* separator = "";
    switch (value.type()) {
        case Value::Type::Null:
            out += "null";
            break;
        case Value::Type::Bool:
            out += value.asBool() ? "true" : "false";
            break;
        case Value::Type::Integer:
            out += std::to_string(value.asInteger());
            break;
        case Value::Type::Real:
            // A whole real keeps its point, so 2.0 parses as a real again; NaN and infinity come
            // out as null.
            out += Json(value.asReal()).dump();
            break;
        case Value::Type::Text:
            out += quoted(value.asText());
            break;
        case Value::Type::TextList:
        case Value::Type::List:
            out += '[';
            for (const Value& element : value.asList()) {
                // Gives the empty text before the first element and a comma before each later one.
                out += std::exchange(separator, ",");
                write(element, out);
            }
            out += ']';
            break;
        case Value::Type::Map:
            out += '{';
            for (const auto& [key, entry] : value.asMap()) {
                out += std::exchange(separator, ",") + quoted(key) + ':';
                write(entry, out);
            }
            out += '}';
            break;
    }
}

}  // namespace

Value parseJson(QByteArrayView utf8) {
    ValueBuilder builder;
    // Strict by default: empty input, or anything but whitespace after the first value, ends in
    // `parse_error`, which throws.
    Json::sax_parse(utf8.begin(), utf8.end(), &builder);
    return builder.takeResult();
}

QByteArray toJson(const Value& value) {
    std::string out;
    write(value, out);
    return QByteArray::fromStdString(out);
}

}  // namespace toolkit
