/*
 * Counts calls to the reader function to show when a cached preference is read again: once at the
 * first Get after a write, a delete or a change of store, and not on a repeated Get.
 */
#include "engine/data/PrefCopy.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/data/MemoryPrefStore.h"

namespace {

int reads = 0;
int ReadLevel() {
    ++reads;
    return engine::PlayerPrefs::GetInt("Level", 1);
}

TEST(PrefCopy, ReadsAgainOnlyAfterAWriteOrANewStore) {
    engine::PlayerPrefs::UseStore(std::make_unique<engine::MemoryPrefStore>());
    reads = 0;
    engine::PrefCopy<int> level(ReadLevel);
    EXPECT_EQ(level.Get(), 1);
    EXPECT_EQ(level.Get(), 1);
    EXPECT_EQ(reads, 1);

    engine::PlayerPrefs::SetInt("Level", 4);
    EXPECT_EQ(level.Get(), 4);
    engine::PlayerPrefs::DeleteKey("Level");
    EXPECT_EQ(level.Get(), 1);

    auto store = std::make_unique<engine::MemoryPrefStore>();
    // Written to the store before it is installed, so the installation alone has to make the copy
    // stale.
    store->SetInt("Level", 9);
    engine::PlayerPrefs::UseStore(std::move(store));
    EXPECT_EQ(level.Get(), 9);
    EXPECT_EQ(reads, 4);
}

}  // namespace
