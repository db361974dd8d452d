#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <random>

#include <nlohmann/json_fwd.hpp>

namespace fuzz {

/// Edits an input as a JSON tree. Nearly every edit of its bytes would stop at the parser.
class JsonMutator {
public:
    using Json = nlohmann::json;
    /// An edit that knows the document's format.
    using Edit = std::function<void(JsonMutator&, Json& document)>;

    explicit JsonMutator(unsigned seed) : random_(seed) {}

    /// The work of `LLVMFuzzerCustomMutator`. What is not JSON, and now and then what is, goes to
    /// libFuzzer's own mutator.
    std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t room,
                       const Edit& formatEdit = {});

    /// Any value of the document for which `wanted` holds; null when there is none.
    Json* find(Json& document, const std::function<bool(const Json&)>& wanted);
    /// An extreme or everyday value, or a copy of a part of the document.
    Json anyValue(Json& document);

    bool oneIn(unsigned count) { return random_() % count == 0; }
    /// `range` must not be empty.
    auto& pick(auto& range) { return *std::next(range.begin(), random_() % range.size()); }

private:
    void edit(Json& document);

    std::mt19937 random_;
};

}  // namespace fuzz
