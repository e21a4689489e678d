/*
 * Holds the current preference store in a function-local static, created in memory on first use;
 * giving UseStore a null pointer installs a fresh in-memory store.
 */
#include <memory>

#include "engine/data/MemoryPrefStore.h"
#include "engine/data/PrefStore.h"

namespace engine {

namespace {

std::unique_ptr<PrefStore>& Current() {
    static std::unique_ptr<PrefStore> store = std::make_unique<MemoryPrefStore>();
    return store;
}

}  // namespace

void PlayerPrefs::UseStore(std::unique_ptr<PrefStore> store) {
    Current() = store ? std::move(store) : std::make_unique<MemoryPrefStore>();
    Changed();
}

PrefStore& PlayerPrefs::Store() { return *Current(); }

}  // namespace engine
