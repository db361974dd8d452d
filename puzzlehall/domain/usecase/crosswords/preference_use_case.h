#pragma once

#include "puzzlehall/data/repository/crossword_repository.h"

namespace puzzlehall {

/// A use case that is one call on the repository without an input: `make<Get...>(repository)`.
template <auto Operation>
class PreferenceQuery {
public:
    explicit PreferenceQuery(std::shared_ptr<CrosswordRepository> crosswords)
        : crosswords_(std::move(crosswords)) {}

    auto execute() const { return std::invoke(Operation, *crosswords_); }

private:
    std::shared_ptr<CrosswordRepository> crosswords_;
};

/// One call on the repository with one input: `make<Toggle...>(value, repository)`.
template <typename Input, auto Operation>
class PreferenceChange {
public:
    PreferenceChange(Input input, std::shared_ptr<CrosswordRepository> crosswords)
        : input_(std::move(input)), crosswords_(std::move(crosswords)) {}

    Future<void> execute() const { return std::invoke(Operation, *crosswords_, input_); }

private:
    Input input_;
    std::shared_ptr<CrosswordRepository> crosswords_;
};

}  // namespace puzzlehall
