/*
 * Removes entries, raising the revision only if there was something to erase.
 */
#include "engine/data/MemoryPrefStore.h"

namespace engine {

void MemoryPrefStore::DeleteKey(const std::string& key) {
    if (entries_.erase(key) != 0) ++revision_;
}

void MemoryPrefStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    ++revision_;
}

}  // namespace engine
