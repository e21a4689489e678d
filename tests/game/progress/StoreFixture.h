#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/data/Assets.h"
#include "engine/data/MemoryPrefStore.h"

namespace game::testing {

// An in-memory store that counts flushes, so a test can tell what reached the device.
class CountingPrefStore : public engine::MemoryPrefStore {
public:
    void Save() override { ++saves; }
    int saves = 0;
};

// Every test starts from an empty preference store and reads the game's own data folder.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<CountingPrefStore>();
        store = owned.get();
        engine::PlayerPrefs::UseStore(std::move(owned));
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
    }
    void TearDown() override { engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>()); }

    CountingPrefStore* store = nullptr;
};

}  // namespace game::testing
