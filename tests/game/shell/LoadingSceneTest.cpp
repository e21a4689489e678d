/*
 * Builds the loading overlay by hand on a bare engine and follows its picture and fade image
 * through an opening and through scene loads. Overlay() hides both before the component is added,
 * so whatever shows afterwards was shown by LoadingScene. The registered scenes build such an
 * overlay too, so after a load a test can look at both the build counts and the new scene's own
 * overlay.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/shell/LoadingScene.h"

using namespace engine;
using game::LoadingScene;

namespace {

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Menu", "map1Day", "map2Day"})
            SceneManager::Register(name, [this, name](Scene&) {
                ++builds[name];
                Overlay(false);
            });
    }

    // The overlay as a scene builds it: the picture and the fade image start hidden.
    LoadingScene* Overlay(bool ignoreStart) {
        GameObject* root = GameObject::Create("LoadingScene");
        content = GameObject::Create("content", root->transform());
        content->SetActive(false);
        fade = GameObject::Create("fade", root->transform())->AddComponent<Image>();
        fade->gameObject()->SetActive(false);
        // The fields are set in the callback because the tests expect the picture to be up as soon
        // as this returns, before a frame has run.
        return root->AddComponentWith<LoadingScene>([&](LoadingScene& l) {
            l.content = content;
            l.fade = fade;
            l.ignoreStart = ignoreStart;
        });
    }

    Engine eng;
    std::map<std::string, int> builds;
    // Both follow the overlay made last, since a scene built by a load calls Overlay() again.
    GameObject* content = nullptr;
    Image* fade = nullptr;
};

}  // namespace

TEST_F(LoadingSceneTest, OpeningShowsThePictureThenBlendsItAwayAfterOneSecond) {
    Overlay(false);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_EQ(fade->color.a, 0);

    eng.RunFor(0.9f);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(fade->color.a, 0);

    // 1.15 s in: the blend began at 1 s, so it is about half done.
    eng.RunFor(0.25f);  // inside the 0.3 s blend
    EXPECT_GT(fade->color.a, 0);
    EXPECT_LT(fade->color.a, 1);
    EXPECT_TRUE(content->activeSelf());

    // 1.35 s in, past the blend's end at 1.3 s.
    eng.RunFor(0.2f);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

TEST_F(LoadingSceneTest, BlendRunsOnRealTimeWhileTheGameIsPaused) {
    Overlay(false);
    eng.RunFor(1.05f);
    Time::SetTimeScale(1e-7f);
    // At this scale 0.4 real seconds are almost no game time, so a blend on game time would still
    // be near its start.
    eng.RunFor(0.4f);
    Time::SetTimeScale(1);
    EXPECT_FALSE(content->activeSelf());
}

TEST_F(LoadingSceneTest, IgnoreStartOpensWithoutThePicture) {
    Overlay(true);
    eng.RunFor(2);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

TEST_F(LoadingSceneTest, LoadCoversTheScreenAndReplacesTheScene) {
    LoadingScene* overlay = Overlay(true);
    overlay->LoadScene("map2Day");
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_EQ(overlay->loadingTarget(), "map2Day");
    eng.RunFrames(10);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "map2Day");
    EXPECT_EQ(builds["map2Day"], 1);
    // The new scene's own overlay is up, running its opening.
    EXPECT_EQ(LoadingScene::Instance()->gameObject()->scene()->name(), "map2Day");
    EXPECT_TRUE(LoadingScene::Instance()->content->activeSelf());
}

TEST_F(LoadingSceneTest, ASecondLoadWinsOverOneStillRunning) {
    // 0 replaces the first load before it has had a frame, 1 after it has had one.
    for (int framesBetween : {0, 1}) {
        SceneManager::LoadScene("Menu");
        eng.RunFrames(1);
        // Drops the Menu build and the counts of the round before, so the checks below see this
        // round's loads alone.
        builds.clear();
        LoadingScene* overlay = LoadingScene::Instance();
        overlay->LoadScene("map1Day");
        eng.RunFrames(framesBetween);
        overlay->LoadScene("map2Day");
        eng.RunFrames(10);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "map2Day") << framesBetween;
        EXPECT_EQ(builds["map1Day"], 0) << framesBetween;
        EXPECT_EQ(builds["map2Day"], 1) << framesBetween;
    }
}

TEST_F(LoadingSceneTest, LoadMenuUsesTheMenuSceneName) {
    LoadingScene* overlay = Overlay(true);
    overlay->menu = "Menu";
    overlay->LoadMenu();
    eng.RunFrames(10);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
}
