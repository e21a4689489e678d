/*
 * Pins down the mission catalogue and the rules around it: rewards, state predicates, computed
 * difficulty, goal texts, the stored cursor and the analytics tag. The fixture builds a fresh
 * catalogue for each test, and most checks look at those values without a running engine. Cursor
 * and tag tests go through stored preferences and static game state instead, so what they set must
 * not leak into the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "game/menus/LanguageHelper.h"
#include "game/modes/MissionManager.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/progress/StoreFixture.h"

namespace game::testing {
namespace {

// Missions are numbered from 1 in these tests but stored from 0, and Number bridges the two. The
// base fixture is set up first and torn down last, around everything done here.
class Missions : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
        catalogue = MissionManager::BuildCatalogue();
    }
    void TearDown() override {
        // These are statics that outlive the fixture. Left at Mph or Career, they would change the
        // results of whichever test runs next.
        Globals::speedUnit = SpeedUnit::Kmh;
        GameStateManager::gameMode = GameMode::Endless;
        StoreTest::TearDown();
    }
    // Takes the mission number, so Number(16) is catalogue[15]. A number outside 1 to 78 throws
    // through at(), including 0, which wraps to a huge index.
    const Mission& Number(int n) const { return catalogue.at(static_cast<size_t>(n - 1)); }
    std::vector<Mission> catalogue;
};

TEST_F(Missions, TheCatalogueHas78MissionsAllLockedButTheFirst) {
    // Fatal on purpose: front, back and begin() + 1 below need a catalogue that is not empty.
    ASSERT_EQ(catalogue.size(), 78u);
    EXPECT_EQ(catalogue[0].missionState, MissionState::ReadyEasy);
    EXPECT_TRUE(std::all_of(catalogue.begin() + 1, catalogue.end(),
                            [](const Mission& m) { return m.missionState == MissionState::LockedHard; }));
    EXPECT_FLOAT_EQ(catalogue.front().missionDifficulty, 15);
    EXPECT_FLOAT_EQ(catalogue.back().missionDifficulty, 320);
    // The comparison is strict, so neighbours of equal difficulty still count as sorted; a step
    // down is what fails.
    EXPECT_TRUE(std::is_sorted(catalogue.begin(), catalogue.end(), [](const Mission& a, const Mission& b) {
        return a.missionDifficulty < b.missionDifficulty;
    }));
    for (const Mission& m : catalogue) EXPECT_FLOAT_EQ(m.totalDistanceInMeters, m.totalDistanceInKm * 1000.0f);
}

TEST_F(Missions, SampleRowsOfTheCatalogue) {
    const Mission& first = Number(1);
    EXPECT_EQ(first.missionType, MissionType::Finish_in_Time);
    EXPECT_EQ(first.location, Location::City);
    EXPECT_EQ(first.difficultyMode, DifficultyMode::OneWay);
    EXPECT_EQ(first.totalDistanceInKm, 3);
    EXPECT_EQ(first.cpCount, 2);
    EXPECT_EQ(first.cpTimeIncrement, 30);
    EXPECT_EQ(first.duration, 40);
    EXPECT_EQ(first.timeForGold, 20);
    EXPECT_EQ(first.cashReward, 500);
    EXPECT_EQ(first.goldReward, 1);

    const Mission& combo = Number(16);
    EXPECT_EQ(combo.missionType, MissionType::Y_MaxCombo_in_X_Secs);
    EXPECT_EQ(combo.duration, 45);
    EXPECT_EQ(combo.targetCount, 8);

    const Mission& last = Number(78);
    EXPECT_EQ(last.totalDistanceInKm, 31);
    EXPECT_EQ(last.cpCount, 6);
    EXPECT_EQ(last.goldReward, 100);
    EXPECT_EQ(last.cashReward, 150000);
    EXPECT_EQ(Number(56).cpTimeIncrement, 100);
    EXPECT_EQ(Number(73).targetCount, 120);
    EXPECT_EQ(Number(43).cashReward, 22000);  // the one drop in cash along the list
}

TEST_F(Missions, RewardsShrinkOnceCompleted) {
    struct Case {
        int cash;
        bool completed;
        int expected;
    };
    // A completed mission pays 5% of its cash, cut to a whole number and held between 50 and 1000.
    // So 5000 gives 250, 19999 gives 999 from 999.95, 500 would give 25 and is raised to 50, and
    // 25000 would give 1250 and is capped at 1000.
    for (const Case c : {Case{500, false, 500}, Case{500, true, 50}, Case{999, true, 50}, Case{1000, true, 50},
                         Case{5000, true, 250}, Case{150000, true, 1000}, Case{25000, true, 1000},
                         Case{19999, true, 999}}) {
        Mission m(MissionType::Y_Distance_in_X_Secs, 2, 0, 0, 70, 0, Location::Highway, DifficultyMode::OneWay, 7,
                  c.cash, 10, 40);
        m.missionState = c.completed ? MissionState::CompletedWithStar : MissionState::ReadyEasy;
        EXPECT_EQ(m.GetCashReward(), c.expected) << c.cash << " " << c.completed;
        // Gold is not reduced by completion: the 7 passed to the constructor comes back in both
        // states.
        EXPECT_EQ(m.GetGoldReward(), 7);
    }
}

TEST_F(Missions, StatePredicates) {
    struct Case {
        MissionState state;
        bool completed, locked, ready, easy, normal, hard;
    };
    // Each state is exactly one of completed, locked or ready. Locked and ready states also carry
    // one of the three tiers, while the two completed states answer false to all of them.
    const Case cases[] = {
        {MissionState::LockedEasy, false, true, false, true, false, false},
        {MissionState::LockedNormal, false, true, false, false, true, false},
        {MissionState::LockedHard, false, true, false, false, false, true},
        {MissionState::Completed, true, false, false, false, false, false},
        {MissionState::CompletedWithStar, true, false, false, false, false, false},
        {MissionState::ReadyEasy, false, false, true, true, false, false},
        {MissionState::ReadyNormal, false, false, true, false, true, false},
        {MissionState::ReadyHard, false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        Mission m;
        m.missionState = c.state;
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(m.IsCompleted(), c.completed);
        EXPECT_EQ(m.IsLocked(), c.locked);
        EXPECT_EQ(m.IsReady(), c.ready);
        EXPECT_EQ(m.IsEasy(), c.easy);
        EXPECT_EQ(m.IsNormal(), c.normal);
        EXPECT_EQ(m.IsHard(), c.hard);
    }
}

TEST_F(Missions, NegativeDifficultyIsComputedFromTheGoal) {
    struct Case {
        MissionType type;
        int km, cp, cpBonus, duration, target;
        DifficultyMode direction;
        float expected;
    };
    // The expected values are written as formulas so the rule can be read. Finish_in_Time divides
    // by 100 because two checkpoints of 30 s extend the 40 s. Overtakes divide by the duration
    // less 5 s and combos by the duration less 8 s, hence 45 and 37. Two-way traffic multiplies
    // the result by 1.2: the last row gives 96 - 84 = 12, times 1.5 plus 40 = 58, then 69.6.
    const Case cases[] = {
        {MissionType::Finish_in_Time, 3, 2, 30, 40, 0, DifficultyMode::OneWay, (3000 * 1.2f / 100 - 84) * 1.5f + 40},
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 50, 10, DifficultyMode::OneWay, 20},  // floor of 20
        {MissionType::Y_Overtakes_in_X_Secs, 0, 0, 0, 50, 30, DifficultyMode::TwoWay,
         (30.0f / 45 * 700 - 330) * 1.2f},
        {MissionType::Y_MaxCombo_in_X_Secs, 0, 0, 0, 45, 8, DifficultyMode::OneWay, 8 * 200.0f / 37},
        {MissionType::Y_Distance_in_X_Secs, 8, 0, 0, 100, 0, DifficultyMode::TwoWay,
         ((8000 * 1.2f / 100 - 84) * 1.5f + 40) * 1.2f},
    };
    for (const Case& c : cases) {
        // The final -1 asks the constructor to work out the difficulty; a value from zero up would
        // not exercise that path.
        const Mission m(c.type, c.km, c.cp, c.cpBonus, c.duration, c.target, Location::Desert, c.direction, 1, 100, 5,
                        -1);
        EXPECT_NEAR(m.missionDifficulty, c.expected, 1e-3) << static_cast<int>(c.type);
        EXPECT_EQ(m.missionState, MissionState::LockedHard);
        EXPECT_EQ(m.highestScore, 0);
    }
    // The same goal as the first computed row, but with a difficulty given: the 15 must be kept
    // and not replaced by the formula.
    const Mission given(MissionType::Finish_in_Time, 3, 2, 30, 40, 0, Location::City, DifficultyMode::OneWay, 1, 500,
                        20, 15);
    EXPECT_FLOAT_EQ(given.missionDifficulty, 15);
}

// The dictionary text of `key` with its marks replaced, whatever the wording.
std::string Expected(const std::string& key, const std::string& one, const std::string& two) {
    std::string text = LanguageHelper::GetTextFromKey(key);
    // A missing mark is reported but does not stop the helper, since a fatal assertion cannot be
    // used in a function that returns a value.
    EXPECT_NE(text.find("%1"), std::string::npos) << key;
    EXPECT_NE(text.find("%2"), std::string::npos) << key;
    // Replaces every occurrence, searching from the start each time. A value must therefore not
    // contain its own mark, or the loop would never end.
    for (auto [mark, value] : {std::pair{"%1", one}, std::pair{"%2", two}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, 2, value);
    return text;
}

// In the timed goals %1 is the duration and %2 the target or distance, so mission 16 fills in 45
// and 8. A finish mission has no marks to fill and returns its dictionary text unchanged.
TEST_F(Missions, DescriptionsFillTheGoalInTheSpeedUnit) {
    EXPECT_EQ(MissionManager::GetMissionDescription(Number(1)), LanguageHelper::GetTextFromKey("Finish_in_Time"));
    EXPECT_EQ(MissionManager::GetMissionDescription(Number(16)), Expected("Y_MaxCombo_in_X_Secs", "45", "8"));
    EXPECT_EQ(MissionManager::GetMissionDescription(Number(5)), Expected("Y_Overtakes_in_X_Secs", "50", "10"));
    EXPECT_EQ(MissionManager::GetMissionDescription(Number(7)), Expected("Y_Distance_in_X_Secs", "70", "2"));
    Globals::speedUnit = SpeedUnit::Mph;
    // Miles use a key of their own and one decimal: 2 km is 1.24 miles and reads 1.2. The decimal
    // stays even when it is zero, as in 5.0 below.
    EXPECT_EQ(MissionManager::GetMissionDescription(Number(7)), Expected("Y_Distance_in_X_Secs_Miles", "70", "1.2"));
    EXPECT_EQ(MissionManager::GetMissionDescription(Number(19)), Expected("Y_Distance_in_X_Secs_Miles", "130", "5.0"));
    // A copy, so the catalogue entry keeps its real type. A type without a description must give
    // empty text instead of failing.
    Mission odd = Number(7);
    odd.missionType = static_cast<MissionType>(9);
    EXPECT_EQ(MissionManager::GetMissionDescription(odd), "");
}

TEST_F(Missions, TheStoredCursorPicksTheMissionAndAlwaysNamesOne) {
    engine::Engine world;
    MissionManager* manager = MissionManager::Instance();
    struct Case {
        int stored, expectedIndex;
    };
    // The selection is clamped to the list, 0 to 77, so 78 and 500 pick the last mission and -3
    // the first. Comparing addresses proves that the entry of the manager's own list is returned,
    // not a copy.
    for (const Case c : {Case{0, 0}, Case{11, 11}, Case{77, 77}, Case{78, 77}, Case{500, 77}, Case{-3, 0}}) {
        engine::PlayerPrefs::SetInt("CurrentMission", c.stored);
        EXPECT_EQ(&manager->GetSelectedMission(), &manager->missionList[static_cast<size_t>(c.expectedIndex)])
            << c.stored;
        // The index itself is handed back as stored, without the clamp, so it must not be used to
        // address the list directly.
        EXPECT_EQ(MissionManager::GetMissionIndex(), c.stored);
    }
    engine::PlayerPrefs::DeleteKey("CurrentMission");
    EXPECT_EQ(MissionManager::GetMissionIndex(), 0);
}

TEST_F(Missions, TheAnalyticsTagOfARunNamesTheModeAndTheCareerMission) {
    // The tag carries the stored zero-based index: 12 gives Career_12, although the menu would
    // call it mission 13. The other modes ignore the cursor.
    engine::PlayerPrefs::SetInt("CurrentMission", 12);
    struct Case {
        GameMode mode;
        const char* tag;
    };
    for (const Case c : {Case{GameMode::Career, "Career_12"}, Case{GameMode::Endless, "Endless"},
                         Case{GameMode::TimeTrial, "TimeTrial"}, Case{GameMode::Relax, "Relax"}}) {
        GameStateManager::gameMode = c.mode;
        EXPECT_EQ(ConstValue::GetGameModePos(), c.tag);
    }
}

}  // namespace
}  // namespace game::testing
