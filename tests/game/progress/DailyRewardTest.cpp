/*
 * Plays the daily reward through the menu: a visit opens the panel at most once a day, a claim
 * pays the oldest day due, and the calendar is kept as JSON in the preferences. The tests change
 * the clock or the stored text, open the menu as a new scene, then compare cash and the stored
 * calendar. A last, parameterised test loads a single reward item without the menu to check its
 * picture.
 */
#include "GarageFixture.h"
#include "engine/core/GameObject.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/Image.h"
#include "game/modes/RewardPanel.h"
#include "game/progress/DailyRewardItem.h"

namespace game {
namespace {

using testing::GarageTest;

// The authored calendar (data/progress/daily_reward.json): 500, 1000, 1500, 2500, 4000, 15000
// cash, then bike 3.
constexpr int kDay1 = 500, kDay2 = 1000;

class DailyRewardTest : public GarageTest {
protected:
    // Parses the saved text rather than asking the panel, so a check through it also proves that
    // the change was written.
    DailyRewardDataConfig StoredCalendar() const {
        DailyRewardDataConfig c;
        engine::JsonUtility::FromJsonOverwrite(engine::PlayerPrefs::GetString(DailyRewardPanel::KEY, ""), c);
        return c;
    }
    // Moves the clock only. The calendar advances at the next OpenMenu, and by one day at most.
    void NextDay(int days = 1) { now += days * LocalClock::kTicksPerDay; }
    // The claim pays after the loading overlay's half second.
    void Claim() {
        Press("BtnClaim");
        // Press has already run 0.4 s after the tap, so the payment has 0.9 s in all to arrive.
        Run(0.5f);
    }
};

TEST_F(DailyRewardTest, OpensOnceADayAndPaysEachDayOnce) {
    const int start = PlayerDataPref::totalCash();
    OpenMenu();
    ASSERT_TRUE(Daily()->IsShown());
    // loginDay counts from zero: 0 is day 1, and 1 is day 2.
    EXPECT_EQ(StoredCalendar().loginDay, 0);
    Claim();
    EXPECT_EQ(PlayerDataPref::totalCash(), start + kDay1);
    EXPECT_TRUE(StoredCalendar().dailyRewardItems[0].isCollected);
    EXPECT_FALSE(Shown("BtnClaim"));  // nothing else is due today
    Press("BtnCloseDaily");

    // A second visit the same day: closed, and the calendar stays where it was.
    OpenMenu();
    EXPECT_FALSE(Daily()->IsShown());
    EXPECT_EQ(StoredCalendar().loginDay, 0);

    // The next day brings day 2, and only day 2.
    NextDay();
    OpenMenu();
    ASSERT_TRUE(Daily()->IsShown());
    EXPECT_EQ(StoredCalendar().loginDay, 1);
    Claim();
    EXPECT_EQ(PlayerDataPref::totalCash(), start + kDay1 + kDay2);
    EXPECT_FALSE(Shown("BtnClaim"));
}

TEST_F(DailyRewardTest, AClockSetBackNeverOpensOrPaysAgainThatDay) {
    OpenMenu();
    Claim();
    const int paid = PlayerDataPref::totalCash();
    // The clock now shows a day other than the one last played. A check for a different day alone
    // would open the panel here, so only a later day may count.
    now -= 2 * LocalClock::kTicksPerDay;
    OpenMenu();
    EXPECT_FALSE(Daily()->IsShown());
    now += 2 * LocalClock::kTicksPerDay;  // back to the day already played
    OpenMenu();
    EXPECT_FALSE(Daily()->IsShown());
    EXPECT_EQ(StoredCalendar().loginDay, 0);
    EXPECT_EQ(PlayerDataPref::totalCash(), paid);
}

TEST_F(DailyRewardTest, DaysSkippedAdvanceTheCalendarByOneAndUnclaimedDaysWait) {
    OpenMenu();  // day 1 reached, not claimed
    // Three days pass, yet loginDay goes from 0 to 1 and not to 3, and day 1 stays payable.
    NextDay(3);
    OpenMenu();
    EXPECT_EQ(StoredCalendar().loginDay, 1);
    // The oldest day first, then the next, on the same visit.
    const int start = PlayerDataPref::totalCash();
    Claim();
    EXPECT_EQ(PlayerDataPref::totalCash(), start + kDay1);
    Claim();
    EXPECT_EQ(PlayerDataPref::totalCash(), start + kDay1 + kDay2);
}

TEST_F(DailyRewardTest, ASecondTapWhileTheClaimIsUnderWayPaysNothingMore) {
    OpenMenu();
    const int start = PlayerDataPref::totalCash();
    // The handler is called directly because Press would run 0.4 s and wait for the buttons
    // between taps. Here both calls come before any frame runs, while the first claim is still
    // unpaid.
    Daily()->BtnClaim_OnClick();
    Daily()->BtnClaim_OnClick();
    Run(1);
    EXPECT_EQ(PlayerDataPref::totalCash(), start + kDay1);
    // The second call must not slide on to the next day's reward either.
    EXPECT_FALSE(StoredCalendar().dailyRewardItems[1].isCollected);
}

TEST_F(DailyRewardTest, ABikeDayGivesTheBikeAndStoresIt) {
    DailyRewardDataConfig calendar = DailyRewardDataConfig::Authored();
    // Slot 0 becomes a bike day: bike id 3 and no cash. It is stored before OpenMenu, because the
    // panel takes its calendar from the preferences when the menu opens.
    calendar.dailyRewardItems[0] = {0, false, false, RewardType::Moto, "Cafe 650", 3, 0};
    engine::PlayerPrefs::SetString(DailyRewardPanel::KEY, engine::JsonUtility::ToJson(calendar));
    OpenMenu();
    Claim();
    MotorProperties* bike = MotorManager::Instance()->GetMotoById(3);
    ASSERT_NE(bike, nullptr);
    EXPECT_TRUE(bike->isOwned);
    // Ownership is checked twice, in the manager's live data above and in the stored record here,
    // since the gift has to outlast the session.
    EXPECT_TRUE(PlayerDataPref::LoadMotoData(3, {}).isOwned);
    ASSERT_TRUE(RewardPanel::Ins && RewardPanel::Ins->unlockFeaturePopup);
    EXPECT_EQ(RewardPanel::Ins->unlockFeaturePopup->txtContent->text,
              "Purchase Successful! You have bought a new moto: Cafe 650. Take it for a spin!");
    OpenGarage();
    // The slot reads OWNED rather than SELECTED: the gift does not change which bike is ridden.
    EXPECT_EQ(Label("Moto3/txtState"), "OWNED");
}

TEST_F(DailyRewardTest, ADamagedCalendarStartsFromTheAuthoredOneAndTheMenuGoesOn) {
    // The text breaks off inside the array, so it is not valid JSON. The panel has to replace it
    // with the authored calendar, and the checks below read that back from the store.
    engine::PlayerPrefs::SetString(DailyRewardPanel::KEY, "{\"dailyRewardItems\": [oops");
    OpenMenu();
    ASSERT_TRUE(Daily()->IsShown());
    EXPECT_EQ(StoredCalendar().dailyRewardItems.size(), DailyRewardDataConfig::Authored().dailyRewardItems.size());
    EXPECT_EQ(StoredCalendar().loginDay, 0);
}

// One cash value with the picture and icon scale it must give. The two cases sit on either side of
// the limit: 14999 is the last small pile and 15000 the first large one.
struct PileCase {
    int value;
    const char* sprite;
    float scale;
};

class DailyRewardPileTest : public GarageTest, public ::testing::WithParamInterface<PileCase> {};

TEST_P(DailyRewardPileTest, ACashDayShowsTheSmallPileBelow15000AndTheLargeFromThere) {
    engine::GameObject* g = engine::GameObject::Create("Day");
    auto* icon = engine::GameObject::Create("Icon", g->transform())->AddComponent<engine::Image>();
    // The icon is handed over in the initialiser, so the item has it before Load picks the sprite
    // and scale. No panel or frame is needed.
    auto* item = g->AddComponentWith<DailyRewardItem>([&](DailyRewardItem& d) { d.icon = icon; });
    item->Load({0, false, true, RewardType::Gold, "", 0, GetParam().value});
    EXPECT_EQ(icon->sprite, GetParam().sprite);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Daily, DailyRewardPileTest,
                         ::testing::Values(PileCase{14999, "Art/low_gold", 0.65f}, PileCase{15000, "Art/high_gold", 1.0f}));

}  // namespace
}  // namespace game
