/*
 * Checks the level-up greeting from its wording to its payout, and the header of the title screen.
 * Level-ups are queued through static calls before the menu scene exists, the menu shows them as
 * one popup once loading is over, and claiming moves the sum into the stored totals. The header
 * test writes level, experience and cash first, because the menu reads them as it opens.
 */
#include <string>

#include "engine/data/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/UserInfo.h"
#include "game/modes/RewardPanel.h"
#include "game/modes/RewardPopup.h"
#include "game/progress/PlayerDataPref.h"
#include "tests/game/menus/MenuFixture.h"

namespace game::testing {
namespace {

TEST(RewardPopupText, NamesTheLevelAndWhatCameWithIt) {
    const std::string head = "CONGRATULATIONS!\nYOU HAVE REACHED LEVEL 4!\n";
    struct Case {
        int gem, cash;
        std::string text;
    } cases[] = {
        {2, 400, head + "You have received <color=#FFD700>2 <sprite=0></color> & <color=#FFD700>400 <sprite=1></color>!"},
        {2, 0, head + "You have received <color=#FFD700>2 <sprite=0></color>!"},
        {0, 400, head + "You have received <color=#FFD700>400 <sprite=1></color>!"},
        {0, 0, head},
    };
    for (const Case& c : cases) EXPECT_EQ(RewardPopup::LevelUpText(c.gem, c.cash, 4), c.text) << c.gem << " " << c.cash;
}

TEST_F(MenuTest, LevelsReachedInRidesAreGreetedOnceTheMenuShowsAndTheClaimPaysThem) {
    // The two queued rewards add up while the later level wins: gems 1 + 2 = 3, cash 200 + 300 =
    // 500, greeted as level 3.
    RewardPanel::AddPendingLevelUp(2, 1, 200);
    RewardPanel::AddPendingLevelUp(3, 2, 300);  // a restart levelled up again before the menu
    PlayerStats::level = 3;
    // Taken before the menu loads, so the checks below measure just what the claim adds, whatever
    // the player started with.
    const int cash = PlayerDataPref::totalCash(), gold = PlayerDataPref::totalGem();
    engine::SceneManager::LoadScene("Menu");
    Run(0.5f);
    EXPECT_EQ(Screen(), "Loading") << "not under the loading picture";
    Run(1.2f);
    ASSERT_EQ(Screen(), "LevelUp");
    // The scene was loaded directly here instead of through OpenMenu, so the controller has to be
    // fetched before title is used.
    title = TitleController::Instance();
    RewardPopup* popup = title->rewardPanel->levelUpPopup;
    EXPECT_EQ(popup->txtContent->text, RewardPopup::LevelUpText(3, 500, 3));
    EXPECT_EQ(popup->txtLevel->text, "3");
    Tap(engine::KeyCode::DownArrow);  // the focus stands on CLAIM
    Tap(engine::KeyCode::Return);  // and claims
    Run(0.5f);
    EXPECT_EQ(Screen(), "Title");
    EXPECT_EQ(PlayerDataPref::totalGem(), gold + 3);
    EXPECT_EQ(PlayerDataPref::totalCash(), cash + 500);
    EXPECT_EQ(title->txtCash->text, std::to_string(cash + 500));
    EXPECT_EQ(RewardPanel::PendingLevelUp(), 0);
    // Calls the handler directly because the popup is closed and its button can no longer be
    // tapped.
    popup->Claim();
    EXPECT_EQ(PlayerDataPref::totalGem(), gold + 3) << "a claim pays once";
    OpenMenu();
    EXPECT_EQ(Screen(), "Title") << "greeted once";
}

TEST_F(MenuTest, TheHeaderShowsLevelExperienceAndTotalsBelowNoBannerRoom) {
    PlayerStats::level = 3;
    PlayerStats::experience = 10000;  // of the 11670 level 3 needs
    engine::PlayerPrefs::SetInt("Player_TotalCash", 1234567);
    OpenMenu();
    UserInfo* info = title->userInfo;
    EXPECT_EQ(info->txtLevel->text, "LEVEL 3");
    // The bar is the plain ratio to the level's need: 10000 / 11670 is about 0.857.
    EXPECT_NEAR(info->imgExp->fillAmount(), 10000.0f / 11670, 1e-4f);
    EXPECT_EQ(info->txtExp->text, "10,000 / 11,670 XP");
    EXPECT_EQ(title->txtCash->text, "1.23M");
    // Without banners the header sits at the very top.
    EXPECT_FLOAT_EQ(title->topBar->GetComponent<engine::RectTransform>()->anchoredPosition().y, 0);
}

}  // namespace
}  // namespace game::testing
