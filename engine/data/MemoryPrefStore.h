/*
 * Keeps preferences in a sorted map from key to an int, float or string. The typed setters and
 * getters all go through the Set and Get templates, so the type rules live in one place. Writes
 * and deletions raise a revision counter.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/data/PrefStore.h"

namespace engine {

// Preference entries held in memory; the base of the file-backed store.
class MemoryPrefStore : public PrefStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value>;

    void SetInt(const std::string& key, int value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    int GetInt(const std::string& key, int fallback) const override { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback) const override { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return Get(key, fallback);
    }
    bool HasKey(const std::string& key) const override { return entries_.count(key) != 0; }
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}

    const Entries& All() const { return entries_; }
    // Bumped by every change, so a backing store can tell whether it has anything to write.
    std::uint64_t Revision() const { return revision_; }

protected:
    // Leaves the revision alone, so swapping in a whole set of entries does not count as a change
    // to write.
    void Replace(Entries entries) { entries_ = std::move(entries); }

private:
    template <class T>
    void Set(const std::string& key, T value) {
        entries_[key] = Value(std::move(value));
        // Counts even when the same value is stored again.
        ++revision_;
    }
    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        auto it = entries_.find(key);
        if (it == entries_.end()) return fallback;
        // Types are not converted: after SetInt("a", 3), GetFloat("a", 1.5f) gives 1.5.
        const T* v = std::get_if<T>(&it->second);
        return v ? *v : fallback;
    }

    Entries entries_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
