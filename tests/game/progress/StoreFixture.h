#pragma once
#include <gtest/gtest.h>

#include "engine/data/PrefStore.h"

namespace game::testing {

// Every test starts from an empty preference store.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::DeleteAll(); }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
};

}  // namespace game::testing
