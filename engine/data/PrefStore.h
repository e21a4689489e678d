#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Backing storage of the preference store: int, float and string entries by key.
// An entry has one type; setting it with another type replaces it.
class PrefStore {
public:
    virtual ~PrefStore() = default;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Reading with the wrong type or a missing key gives `fallback`.
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes pending changes to durable storage (no-op in memory).
    virtual void Save() = 0;
};

// The game's preference store: a static front over the current PrefStore
// (an in-memory one until the app installs the file-backed store).
class PlayerPrefs {
public:
    static void UseStore(std::unique_ptr<PrefStore> store);
    static PrefStore& Store();

    // Grows with every change made through this front (and with a new store), so a setting read
    // every frame can be kept as a copy until the revision moves.
    static std::uint64_t revision() { return revision_.load(std::memory_order_relaxed); }

    static void SetInt(const std::string& key, int value) {
        Store().SetInt(key, value);
        Changed();
    }
    static void SetFloat(const std::string& key, float value) {
        Store().SetFloat(key, value);
        Changed();
    }
    static void SetString(const std::string& key, const std::string& value) {
        Store().SetString(key, value);
        Changed();
    }
    static int GetInt(const std::string& key, int fallback = 0) { return Store().GetInt(key, fallback); }
    static float GetFloat(const std::string& key, float fallback = 0) { return Store().GetFloat(key, fallback); }
    static std::string GetString(const std::string& key, const std::string& fallback = "") {
        return Store().GetString(key, fallback);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) {
        Store().DeleteKey(key);
        Changed();
    }
    static void DeleteAll() {
        Store().DeleteAll();
        Changed();
    }
    static void Save() { Store().Save(); }

private:
    static void Changed() { revision_.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<std::uint64_t> revision_{1};
};

}  // namespace engine
