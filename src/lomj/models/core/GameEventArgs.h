#pragma once
// The arguments of one game event of the protocol client, in the order the
// event passes them. Typed reads give a default when the position is absent
// or holds another kind, so a handler never crashes on a mismatch.
#include <cstdint>
#include <variant>
#include <vector>

#include "lomj/models/core/Card.h"
#include "lomj/models/core/GameResult.h"

namespace lomj {

class GameEventArgs {
public:
    using Value = std::variant<std::int64_t, bool, CardList, GameResult>;

    GameEventArgs& addInt(std::int64_t v) { values_.emplace_back(v); return *this; }
    GameEventArgs& addBool(bool v) { values_.emplace_back(v); return *this; }
    GameEventArgs& addCards(CardList v) { values_.emplace_back(std::move(v)); return *this; }
    GameEventArgs& addResult(GameResult v) { values_.emplace_back(std::move(v)); return *this; }

    std::size_t size() const { return values_.size(); }
    std::int64_t getInt(std::size_t i, std::int64_t fallback = 0) const { return get(i, fallback); }
    bool getBool(std::size_t i, bool fallback = false) const { return get(i, fallback); }
    const CardList& getCards(std::size_t i) const { return getRef<CardList>(i); }
    const GameResult& getResult(std::size_t i) const { return getRef<GameResult>(i); }

    bool operator==(const GameEventArgs&) const = default;

private:
    template <typename T>
    T get(std::size_t i, T fallback) const {
        if (i < values_.size())
            if (const T* v = std::get_if<T>(&values_[i])) return *v;
        return fallback;
    }
    template <typename T>
    const T& getRef(std::size_t i) const {
        static const T empty{};
        if (i < values_.size())
            if (const T* v = std::get_if<T>(&values_[i])) return *v;
        return empty;
    }

    std::vector<Value> values_;
};

}  // namespace lomj
