/*
 * Sends a focus loss and then a focus return through the engine, and checks that a component on an
 * active object hears both in that order while one on a deactivated object hears neither.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

struct FocusWatcher : Component {
    std::vector<bool> seen;
    void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
};

TEST(ApplicationFocus, ReachesActiveComponentsOnly) {
    Engine eng;
    auto* shown = GameObject::Create("Shown")->AddComponent<FocusWatcher>();
    auto* hidden = GameObject::Create("Hidden")->AddComponent<FocusWatcher>();
    hidden->gameObject()->SetActive(false);
    eng.Frame(1.0f / 60);
    eng.SetApplicationFocus(false);
    eng.SetApplicationFocus(true);
    EXPECT_EQ(shown->seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(hidden->seen.empty());
}

}  // namespace
