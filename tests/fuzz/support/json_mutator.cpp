/*
 * Parses the input into a JSON tree, edits the tree and writes it back over the input, so that the
 * result still parses. Targets are drawn through `find`, which gathers pointers to the nodes and
 * picks one with the seeded generator. Input that is no array or object, or a result larger than
 * the room, falls through to libFuzzer's byte mutator, as does one structured input in 16.
 */
#include "tests/fuzz/support/json_mutator.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace fuzz {
namespace {

using Json = JsonMutator::Json;

// Bounds the recursion of `collect`; the parser drops what is nested deeper.
constexpr int kDeepestEdit = 200;
constexpr std::size_t kRoomInText = 16;

const Json kValues = Json::parse(R"([
    null, true, false, 0, 1, 2, 3, -1, 0.5, -0.5, 255, 65536, 1e-38, 3e38, -3e38, 1e308,
    2147483647, -2147483648, 4294967295, 9223372036854775807, -9223372036854775808,
    "", ".", "..", "0", "%1{0}", "\u0000", "\ud83d\ude00", "0000-00-00", "9999-12-31T23:59:59-99",
    [], {}, [null], [{}], ["."], [0, 0], [1, 1], [0, 0, 0], [1, 1, 1], [3e38, -3e38, 3e38]])");

// The pointers lead into the tree itself and hold only until an edit moves or erases their nodes.
void collect(Json& value, int depth, std::vector<Json*>& all) {
    all.push_back(&value);
    if (value.is_structured() && depth < kDeepestEdit) {
        for (Json& child : value) {
            collect(child, depth + 1, all);
        }
    }
}

void mutateText(std::string& text) {
    const std::size_t size = text.size();
    // Grown first because the mutator may write up to the full room, then cut to the length it
    // returns. An empty text can thus become up to 16 bytes long.
    text.resize(size + kRoomInText);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
}

}  // namespace

std::size_t JsonMutator::mutate(std::uint8_t* data, std::size_t size, std::size_t room,
                                const Edit& formatEdit) {
    const auto withinDepth = [](int depth, auto, const Json&) { return depth < kDeepestEdit; };
    Json document = Json::parse(data, data + size, withinDepth, /*allow_exceptions=*/false);
    if (document.is_structured() && !oneIn(16)) {
        formatEdit&& oneIn(2) ? formatEdit(*this, document) : edit(document);
        // `mutateText` can leave invalid UTF-8, on which `dump` would throw by default. Such bytes
        // are left out instead.
        const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::ignore);
        if (text.size() <= room) {
            std::ranges::copy(text, data);
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, room);
}

Json* JsonMutator::find(Json& document, const std::function<bool(const Json&)>& wanted) {
    std::vector<Json*> all;
    collect(document, 0, all);
    std::erase_if(all, [&](const Json* value) { return !wanted(*value); });
    return all.empty() ? nullptr : pick(all);
}

Json JsonMutator::anyValue(Json& document) {
    return oneIn(3) ? *find(document, [](const Json&) { return true; }) : pick(kValues);
}

void JsonMutator::edit(Json& document) {
    Json& value = *find(document, [](const Json&) { return true; });
    const auto sameType = [&](const Json& other) { return other.type() == value.type(); };
    if (value.is_string() && oneIn(3)) {
        mutateText(value.get_ref<std::string&>());
    } else if (value.is_structured() && !value.empty() && oneIn(3)) {
        value.erase(std::next(value.begin(), std::ptrdiff_t(random_() % value.size())));
    } else if (value.is_array() && !value.empty() && oneIn(2)) {
        value.push_back(Json(pick(value)));
    } else {
        // Neither search can fail, as `value` itself matches. The copy is complete before the
        // assignment, so a value may be replaced by a part of itself or by its own parent.
        value = oneIn(3) ? Json(*find(document, sameType)) : anyValue(document);
    }
}

}  // namespace fuzz
