#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Assets.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/data/LocalizationSettings.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/NativeUIManager.h"
#include "game/analytics/NetConfigsSO.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/RemoteConfig.h"
#include "game/analytics/SplashRemoteConfig.h"
#include "game/scenes/SplashScene.h"
#include "game/shell/GameSplash.h"
#include "game/shell/StepIntro.h"
#include "game/shell/StepSelectAge.h"
#include "game/shell/StepSelectLanguage.h"
#include "services/analytics/AnalyticsService.h"

namespace game::testing {
namespace {

constexpr const char* kSteps = R"({"loadIntro": true, "timeoutMin": 2, "timeoutMax": 4,
    "splashConfigs": [{"type": "Language"}, {"type": "AgeLeft"}, {"type": "Intro"}],
    "selectLanguageConfig": {"buttonType": "WithImage", "buttonPos": "Bottom"},
    "selectAgeConfig": {"adsType": "MREC", "buttonType": "WithImage", "buttonPos": "Bottom", "nextTime": 8,
                        "delayShowButtonTime": 1, "nextType": "AnyClick"},
    "introConfig": {"buttonType": "WithImage", "buttonPos": "Bottom", "delayShowButtonTime": 2, "tutorialCount": 3,
                    "nextTime": 1}})";

constexpr const char* kAgeOnly = R"({"loadIntro": true, "timeoutMin": 1, "timeoutMax": 1,
    "splashConfigs": [{"type": "AgeLeft"}], "selectAgeConfig": {"nextTime": 4}})";

// The splash scene with a configuration of our choosing and a stand-in menu.
class Splash : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
        engine::PlayerPrefs::DeleteAll();
        services::AnalyticsService::Use(std::make_unique<services::AnalyticsService>());
        SplashScene::Register();
        engine::SceneManager::Register("Menu", [this](engine::Scene&) { ++menus; });
    }
    void TearDown() override {
        services::AnalyticsService::Use(nullptr);
        SplashRemoteConfig::CustomConfigValue.reset();
        engine::PlayerPrefs::DeleteAll();
        engine::LocalizationSettings::Reset();
    }
    // The configuration client is there from the start, its fetch done or still out; it is kept
    // from fetching, so only the test says when the fetch is done.
    void Start(const std::string& splash, bool fetched = true) {
        if (!RemoteConfig::Ins()) engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>()->SetEnabled(false);
        RemoteConfig::Ins()->isDataFetched = fetched;
        SplashRemoteConfig::CustomConfigValue = SplashCustomConfigValue::FromJson(engine::JsonUtility::Parse(splash));
        engine::SceneManager::LoadScene("Splash");
        world.Frame(0.02f);
    }
    void Run(float seconds) { world.RunFor(seconds, 0.02f); }
    // Frame by frame until no step shows, so the step that closed can still be read (the menu
    // replaces the splash a few frames later).
    bool RunUntilClosed(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            world.Frame(0.02f);
            if (!Current()) return true;
        }
        return false;
    }
    BaseStepSplash* Current() {
        GameSplash* s = GameSplash::Instance();
        return s->currentStepPanel && s->currentStepPanel->gameObject()->activeSelf() ? s->currentStepPanel : nullptr;
    }
    template <class T>
    T* Shown() {
        return dynamic_cast<T*>(Current());
    }

    engine::Engine world;
    int menus = 0;
};

TEST_F(Splash, TheConfiguredStepsRunInTheirOrderThenTheMenuLoads) {
    Start(kSteps);
    Run(9.5f);  // grace wait, two seconds of loading, the medium rectangle's wait
    auto* language = Shown<StepSelectLanguage>();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(menus, 0);
    language->Complete();
    auto* age = Shown<StepSelectAge>();
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->splashType, SplashType::AgeLeft);
    age->Next();
    Run(0.1f);
    auto* intro = Shown<StepIntro>();
    ASSERT_NE(intro, nullptr);
    for (int page = 0; page < 3; ++page) intro->NextOnClick();
    EXPECT_EQ(Current(), nullptr);
    Run(1);
    EXPECT_EQ(menus, 1);
}

// Each step keeps room for its ad while ads are on; with them off no ad frame shows and what
// stood beside the ad takes the middle of the screen.
TEST_F(Splash, WithoutAdsTheStepsShowNoAdFrameAndUseItsRoom) {
    auto x = [](const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    };
    auto frameShown = [] {
        engine::GameObject* slot = engine::GameObject::Find("MrecSlot");
        return slot && slot->activeInHierarchy();
    };
    for (bool ads : {true, false}) {
        SCOPED_TRACE(ads ? "ads on" : "ads off");
        NetConfigsSO::Ins().adsEnabled = ads;
        Start(kSteps);
        AdsManager::SetAdsEnabled(ads);  // the ad front end lives on from the first launch
        AdsManager::InitAdsConfig(NetConfigsSO::Ins().AdsConfigsDefault());  // as the fetch would
        Run(9.5f);
        auto* language = Shown<StepSelectLanguage>();
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(x("LanguageButtons"), ads ? -285 : 0);
        language->Complete();
        auto* age = Shown<StepSelectAge>();
        ASSERT_NE(age, nullptr);
        Run(0.1f);
        EXPECT_EQ(frameShown(), ads);
        for (const char* name : {"txtAgeTitle", "txtAge", "txtAutoClose"}) EXPECT_EQ(x(name), ads ? -200 : 0) << name;
        EXPECT_EQ(x("StepAgeLeftUp"), ads ? 90 : 290);
        age->Next();
        Run(0.1f);
        ASSERT_NE(Shown<StepIntro>(), nullptr);
        EXPECT_EQ(x("Carousel"), ads ? -190 : 0);
        EXPECT_EQ(x("txtTip"), ads ? -190 : 0);
        Run(15);  // to the menu, and the next launch
    }
    NetConfigsSO::Ins().adsEnabled = true;
    AdsManager::SetAdsEnabled(true);
}

TEST_F(Splash, InterCompleteAsksForAnInterstitialAndStillLoadsTheMenuAtOnce) {
    std::vector<std::string> lines;
    engine::Debug::enabled = true;
    engine::Debug::SetSink([&](engine::Debug::Level, const std::string& line) { lines.push_back(line); });
    Start(R"({"loadIntro": true, "interComplete": true, "timeoutMin": 1, "timeoutMax": 1,
              "splashConfigs": [{"type": "Language"}]})");
    Run(6.5f);
    auto* language = Shown<StepSelectLanguage>();
    ASSERT_NE(language, nullptr);
    language->Complete();
    engine::Debug::SetSink(nullptr);
    engine::Debug::enabled = false;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Show FA complete_all_step") != std::string::npos;
    }));
    Run(0.5f);
    EXPECT_EQ(menus, 1);
}

TEST_F(Splash, AListOfOnlyTheIntroShowsJustTheIntro) {
    Start(R"({"loadIntro": true, "timeoutMin": 1, "splashConfigs": [{"type": "Intro"}], "introConfig": {"tutorialCount": 2}})");
    Run(7);
    EXPECT_NE(Shown<StepIntro>(), nullptr);
    EXPECT_EQ(GameSplash::Instance()->steps.size(), 1u);
}

TEST_F(Splash, WithoutTheConfigurationInTimeTheMenuLoadsAfterTwelveSecondsAndNoStep) {
    Start(kSteps, false);
    Run(11.5f);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(Current(), nullptr);
    Run(1.5f);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(Splash, TheBarCreepsBehindTheClock) {
    Start(R"({"loadIntro": false, "timeoutMin": 6})");
    GameSplash* s = GameSplash::Instance();
    Run(5 + 3);
    EXPECT_GT(s->currentProgress, 0);
    EXPECT_LE(s->currentProgress, s->targetProgress);
    EXPECT_LE(s->loadingBar->fillAmount(), s->currentProgress + 1e-4f);
    EXPECT_NEAR(s->targetProgress, 0.5f, 0.02f);
    Run(2.9f);
    EXPECT_EQ(menus, 0);
    Run(1);
    EXPECT_EQ(menus, 1);
}

// The age step's next button: with ClickPolicy only a ticked consent reveals it.
TEST_F(Splash, AgeStepWithClickPolicy) {
    Start(R"({"loadIntro": true, "timeoutMin": 1, "timeoutMax": 1, "splashConfigs": [{"type": "AgeLeft"}],
              "selectAgeConfig": {"buttonType": "WithImage", "buttonPos": "Bottom", "nextTime": 8,
                                  "delayShowButtonTime": 2, "nextType": "ClickPolicy"}})");
    Run(7);
    auto* age = Shown<StepSelectAge>();
    ASSERT_NE(age, nullptr);
    auto shown = [&] { return age->currentButton->gameObject()->activeSelf(); };
    age->ChangeAge(1);
    Run(3);
    EXPECT_FALSE(shown());  // the toggle is off
    EXPECT_EQ(age->currentAge, 2013);
    age->policyToggle->SetIsOn(true);
    Run(1);
    EXPECT_FALSE(shown());
    Run(1.2f);
    EXPECT_TRUE(shown());  // after delayShowButtonTime
    age->policyToggle->SetIsOn(false);
    EXPECT_FALSE(shown());
    age->policyToggle->SetIsOnWithoutNotify(true);
    age->ChangeAge(-1);
    EXPECT_TRUE(shown());  // at once: the toggle is on and the button was hidden
}

// The countdown closes the age step by itself; the next button closes it at once. Each says which.
TEST_F(Splash, AgeStepClosesItselfWhenLeftAlone) {
    Start(kAgeOnly);
    Run(6.2f);
    auto* age = Shown<StepSelectAge>();
    ASSERT_NE(age, nullptr);
    Run(3.5f);
    EXPECT_NE(Current(), nullptr);
    EXPECT_TRUE(RunUntilClosed(1));
    EXPECT_TRUE(age->autoClose);
}

TEST_F(Splash, AgeStepNextButtonClosesItAtOnce) {
    Start(kAgeOnly);
    Run(6.2f);
    auto* age = Shown<StepSelectAge>();
    ASSERT_NE(age, nullptr);
    age->Next();
    EXPECT_TRUE(RunUntilClosed(0.1f));
    EXPECT_FALSE(age->autoClose);
}

// Three pages with the full-screen ad before the last: the funnel reports each page once, in order.
TEST_F(Splash, IntroWithTheFullScreenAdReportsItsPagesInOrder) {
    Start(R"({"loadIntro": true, "timeoutMin": 1, "timeoutMax": 1, "splashConfigs": [{"type": "Intro"}],
              "introConfig": {"tutorialCount": 3, "isShowNativeFull": true, "delayShowClose": 0}})");
    Run(6.5f);
    auto* intro = Shown<StepIntro>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->nativeFull, nullptr);
    intro->nativeFull->_isLoaded = true;  // the full-screen ad has come in
    intro->NextOnClick();
    intro->NextOnClick();  // leaving the next-to-last page: the ad instead of the last page
    EXPECT_EQ(intro->index, 1);
    EXPECT_TRUE(intro->closeNativeFullButton->gameObject()->activeSelf());
    intro->HideNativeFull();
    EXPECT_EQ(intro->index, 2);
    intro->NextOnClick();
    std::vector<std::string> funnel;
    for (const auto& e : services::AnalyticsService::Current().Recent())
        if (e.name.rfind("fn_onboarding", 0) == 0 || e.name.find("native") != std::string::npos) funnel.push_back(e.name);
    EXPECT_EQ(funnel, (std::vector<std::string>{"fn_onboarding_01_show", "fn_onboarding_01_next", "fn_onboarding_02_show",
                                                "fn_show_native_full", "fn_onboarding_02_next",
                                                "fn_onboarding_03_show", "fn_onboarding_03_next"}));
}

// The intro's small native ads take turns, page by page; the full-screen ad takes the last one
// off the screen, and once it is closed the last page shows a small one again, not an empty half.
TEST_F(Splash, AfterTheFullScreenAdTheLastIntroPageShowsASmallNativeAgain) {
    Start(R"({"loadIntro": true, "timeoutMin": 1, "timeoutMax": 1, "splashConfigs": [{"type": "Intro"}],
              "introConfig": {"tutorialCount": 4, "isShowNativeFull": true, "delayShowClose": 0}})");
    AdsManager::InitDataNetwork(NetConfigsSO::Ins().DataNetworkDefault());
    AdsManager::InitAdsConfig(NetConfigsSO::Ins().AdsConfigsDefault());
    AdsManager::InitMediation();
    Run(6.5f);
    auto* intro = Shown<StepIntro>();
    ASSERT_NE(intro, nullptr);
    auto smallShown = [&] {
        return std::any_of(intro->nativeUIManagers.begin(), intro->nativeUIManagers.end(),
                           [](NativeUIManager* v) { return v->ShowingUI(); });
    };
    auto runUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) Run(0.02f);
        return done();
    };
    ASSERT_TRUE(runUntil(smallShown)) << "no small native ad on the first page";
    for (int page = 0; page < 2; ++page) {
        intro->NextOnClick();
        Run(3);
    }
    ASSERT_TRUE(runUntil([&] { return intro->nativeFull->IsReady(); }));
    intro->NextOnClick();  // leaving the next-to-last page: the full-screen ad
    ASSERT_TRUE(intro->nativeFull->ShowingUI());
    EXPECT_FALSE(smallShown());
    intro->HideNativeFull();
    EXPECT_EQ(intro->index, 3);
    EXPECT_TRUE(runUntil(smallShown)) << "the last page's ad half stays empty";
}

TEST_F(Splash, IntroPagesAdvanceByThemselvesWithAutoNext) {
    Start(R"({"loadIntro": true, "timeoutMin": 1, "timeoutMax": 1, "splashConfigs": [{"type": "Intro"}],
              "introConfig": {"tutorialCount": 3, "isAutoNext": true, "delayShowButtonTime": 1, "nextTime": 1,
                              "isShowNativeFull": true}})");
    Run(6.2f);
    auto* intro = Shown<StepIntro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->index, 0);
    Run(1.1f);
    EXPECT_EQ(intro->index, 1);
    // No full-screen ad to show: the intro goes on to the last page instead.
    Run(1.1f);
    EXPECT_EQ(intro->index, 2);
    EXPECT_TRUE(intro->isShowNativeFull);
    Run(1.1f);
    EXPECT_EQ(Current(), nullptr);
}

// The countdowns the steps write read in the locale chosen on the first screen (they were English).
TEST_F(Splash, TheStepsCountdownsSpeakTheSelectedLocale) {
    engine::LocalizationSettings::Initialize();
    engine::LocalizationSettings::SelectLocale(3);  // de-DE
    Start(R"({"loadIntro": true, "timeoutMin": 1, "timeoutMax": 1, "splashConfigs": [{"type": "AgeLeft"}, {"type": "Intro"}],
              "selectAgeConfig": {"nextTime": 4}, "introConfig": {"tutorialCount": 2, "delayShowButtonTime": 3}})");
    Run(6.2f);
    auto* age = Shown<StepSelectAge>();
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->loadingText->text.rfind("SCHLIESST IN ", 0), 0u) << age->loadingText->text;
    age->Next();
    Run(0.1f);
    auto* intro = Shown<StepIntro>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->currentDelayButtonTxt, nullptr);
    EXPECT_EQ(intro->currentDelayButtonTxt->tmp->text, "Weiter in 3 s...");
}

}  // namespace
}  // namespace game::testing
