#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ktr {

// Maps an old row or column index to its new one; -1 drops the line. Row and column operations
// (resize, insert, delete) are all expressed this way, so every per-cell and per-line
// store follows its data through one code path.
using IndexMap = std::function<int(int)>;

// Re-keys a sparse store keyed by line index.
template <typename Value> void remapLines(std::map<int, Value>& store, const IndexMap& map) {
    std::vector<std::pair<int, Value>> moved;
    for (auto it = store.begin(); it != store.end();) {
        const int to = map(it->first);
        if (to == it->first) {
            ++it;
            continue;
        }
        if (to >= 0)
            moved.emplace_back(to, std::move(it->second));
        it = store.erase(it);
    }
    for (auto& [key, value] : moved)
        store.insert_or_assign(key, std::move(value));
}

// A sparse store of per-cell values keyed by (column, row); a missing entry means "unset".
template <typename Value> class CellMap {
public:
    using Key = std::pair<int, int>; // column, row
    using Store = std::map<Key, Value>;

    const Value* find(int c, int r) const {
        const auto it = store_.find({c, r});
        return it == store_.end() ? nullptr : &it->second;
    }
    Value* find(int c, int r) {
        const auto it = store_.find({c, r});
        return it == store_.end() ? nullptr : &it->second;
    }
    Value& operator()(int c, int r) { return store_[{c, r}]; }
    void set(int c, int r, Value value) { store_.insert_or_assign({c, r}, std::move(value)); }
    void erase(int c, int r) { store_.erase({c, r}); }
    void clear() { store_.clear(); }
    bool empty() const { return store_.empty(); }
    std::size_t size() const { return store_.size(); }
    const Store& entries() const { return store_; }

    void remapRows(const IndexMap& map) {
        remap([&](const Key& k) { return Key{k.first, map(k.second)}; });
    }
    void remapCols(const IndexMap& map) {
        remap([&](const Key& k) { return Key{map(k.first), k.second}; });
    }
    // Drops every entry outside cols x rows.
    void truncate(int cols, int rows) {
        std::erase_if(
            store_, [&](const auto& e) { return e.first.first >= cols || e.first.second >= rows; });
    }

    bool operator==(const CellMap&) const = default;

private:
    template <typename KeyMap> void remap(KeyMap keyMap) {
        std::vector<std::pair<Key, Value>> moved;
        for (auto it = store_.begin(); it != store_.end();) {
            const Key to = keyMap(it->first);
            if (to == it->first) {
                ++it;
                continue;
            }
            if (to.first >= 0 && to.second >= 0)
                moved.emplace_back(to, std::move(it->second));
            it = store_.erase(it);
        }
        for (auto& [key, value] : moved)
            store_.insert_or_assign(key, std::move(value));
    }

    Store store_;
};

} // namespace ktr
