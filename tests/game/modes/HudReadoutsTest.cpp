/*
 * Checks the figures the HUD writes during a ride and the mission panel's intro, track and
 * remaining counts. The tests put values straight into the game manager and the bike, then call
 * FixedUpdate or TrackMission themselves, so no ride step can move the values before they are
 * read. The mission tests also rely on waits, because the panel changes its content in timed
 * stages after the countdown.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"
#include "game/modes/HudFixture.h"
#include "game/modes/InfoUI.h"
#include "game/modes/Mission.h"
#include "game/modes/MissionPanel.h"
#include "game/modes/UIMoveGroup.h"

using namespace game;
using namespace game::testing;

TEST_F(HudTest, ReadoutsFollowTheirFormatsInBothUnits) {
    // 12,345 m are 12.345 km or 7.67 miles, and 100 km/h are about 62.1 mph, shown without
    // decimals.
    struct Case {
        SpeedUnit unit;
        const char* distance;
        const char* speed;
    } cases[] = {{SpeedUnit::Kmh, "12.35", "100"}, {SpeedUnit::Mph, "7.67", "62"}};
    StartHudRide({.mode = GameMode::TimeTrial});
    PastCountdown();
    auto* info = engine::GameObject::FindObjectOfType<InfoUI>();
    ASSERT_NE(info, nullptr);
    for (const Case& c : cases) {
        Globals::speedUnit = c.unit;
        gm->score = 1234567.8f;
        gm->distanceInMeters = 12345;
        gm->timeLeft = 42.25f;
        bike->curSpeed = 40;  // 100 km/h
        // The readout is one lower than curGear: 4 is shown as 3.
        bike->curGear = 4;
        bike->curRpm = bike->MaxEngineRPM / 2;
        info->FixedUpdate();
        // The score loses its fraction instead of being rounded: 1234567.8 does not become
        // 1,234,568.
        EXPECT_EQ(info->txtScore->text, "1,234,567");
        EXPECT_EQ(info->txtDistance->text, c.distance);
        EXPECT_EQ(info->txtSpeed->text, c.speed);
        EXPECT_EQ(info->txtGear->text, "3");
        // 42.25 is exact in a float, so this pins the rounding of a half: up to 42.3, not to the
        // even 42.2.
        EXPECT_EQ(info->txtTime->text, "42.3");
        EXPECT_FLOAT_EQ(info->imgSpeed->fillAmount(), 0.45f);
    }
    // Without its element the time is not written.
    hud->uiMoveGroup->objTimeLeft->SetActive(false);
    // 7 would read differently, so finding the old 42.3 proves that the write was skipped.
    gm->timeLeft = 7;
    info->FixedUpdate();
    EXPECT_EQ(info->txtTime->text, "42.3");
}

// The figures change every step of a ride: their texts are rewritten in the memory they have.
TEST_F(HudTest, ReadoutsAreRewrittenWithoutAllocating) {
    StartHudRide({.mode = GameMode::TimeTrial});
    PastCountdown();
    auto* info = engine::GameObject::FindObjectOfType<InfoUI>();
    ASSERT_NE(info, nullptr);
    // One update before counting starts, so that memory the texts need the first time is not
    // counted. The copy below is made outside the counted stretch for the same reason.
    info->FixedUpdate();
    const std::string distanceBefore = info->txtDistance->text;
    AllocationCounter::Start();
    for (int i = 0; i < 200; ++i) {
        gm->score += 1237.5f;
        gm->distanceInMeters += 13.7f;
        gm->timeLeft -= 0.07f;
        // Goes from 10 to 69.7, which at 2.5 km/h per unit is 25 to 174 km/h, so the speed text
        // also grows from two digits to three.
        bike->curSpeed = 10 + 0.3f * static_cast<float>(i);
        info->FixedUpdate();
    }
    EXPECT_EQ(AllocationCounter::Stop(), 0u);
    // Without this check, an update that wrote nothing would pass as free of allocations.
    EXPECT_NE(info->txtDistance->text, distanceBefore) << "the figures were written";
}

TEST_F(HudTest, MissionIntroPresentsTheMissionThenItsProgressTrack) {
    StartHudRide({.mode = GameMode::Career, .missionIndex = 0});
    MissionPanel* panel = hud->missionPanel;
    Mission* mission = gm->currentMission;
    ASSERT_EQ(mission->missionType, MissionType::Finish_in_Time);
    ASSERT_EQ(mission->cpCount, 2);
    PastCountdown();
    EXPECT_FALSE(Shown(panel->missionInfo));
    // The stages go by time: 2.6 s after the countdown wait the description is up, and 3.6 s later
    // the progress track has taken its place.
    Run(2.6f);
    EXPECT_TRUE(Shown(panel->panel));
    EXPECT_TRUE(Shown(panel->missionInfo));
    EXPECT_EQ(panel->titleInfo->text, LanguageHelper::GetMissionText());
    EXPECT_EQ(panel->missionInfoTxt->text, MissionManager::GetMissionDescription(*mission));
    EXPECT_FALSE(panel->isMissionValueLabelReady);
    // The track's markers come with the track, not over the mission's text.
    EXPECT_FALSE(Shown(panel->missionFinishLine));
    Run(3.6f);
    EXPECT_TRUE(panel->isMissionValueLabelReady);
    EXPECT_EQ(panel->titleInfo->text, LanguageHelper::GetProgressText());
    EXPECT_FALSE(Shown(panel->missionInfo));
    EXPECT_TRUE(Shown(panel->missionProgress));
    // The track is 796 wide and centred on 0, so it runs from -398 to 398. Two checkpoints cut it
    // into thirds, at about -132.7 and 132.7, and the finish stands at the right end.
    EXPECT_NEAR(panel->missionCheckpoints[0]->anchoredPosition().x, 796.0f / 3 - 398, 1e-3);
    EXPECT_NEAR(panel->missionCheckpoints[1]->anchoredPosition().x, 796.0f / 3 * 2 - 398, 1e-3);
    EXPECT_TRUE(Shown(panel->missionCheckpoints[1]));
    // The panel has more markers than this mission's two checkpoints, and the spare one stays
    // hidden.
    EXPECT_FALSE(Shown(panel->missionCheckpoints[2]));
    EXPECT_FLOAT_EQ(panel->missionFinishLine->anchoredPosition().x, 398);
    EXPECT_TRUE(Shown(panel->missionFinishLine));
    gm->distanceInMeters = mission->totalDistanceInMeters / 4;
    panel->TrackMission();
    EXPECT_FLOAT_EQ(panel->fillProgress->fillAmount(), 0.25f);
}

TEST_F(HudTest, CountingMissionsShowWhatIsLeft) {
    struct Case {
        int missionIndex;
        MissionType type;
        // A function and not a text, so the title is looked up when the check runs.
        std::string (*title)();
    } cases[] = {
        {4, MissionType::Y_Overtakes_in_X_Secs, &LanguageHelper::GetOvertakesLeftText},
        {15, MissionType::Y_MaxCombo_in_X_Secs, &LanguageHelper::GetComboLeftText},
        {6, MissionType::Y_Distance_in_X_Secs, &LanguageHelper::GetDistanceLeftText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missionIndex);
        engine::SceneManager::Register("Empty", [](engine::Scene&) {});
        // StartHudRide builds into the active scene, so the previous case's ride has to be left
        // first or the next would be built on top of it.
        engine::SceneManager::LoadScene("Empty");
        Steps(1);
        StartHudRide({.mode = GameMode::Career, .missionIndex = c.missionIndex});
        MissionPanel* panel = hud->missionPanel;
        ASSERT_EQ(gm->currentMission->missionType, c.type);
        PastCountdown();
        // The two waits of the intro test together, 2.6 + 3.6 s.
        Run(6.2f);
        ASSERT_TRUE(panel->isMissionValueLabelReady);
        EXPECT_EQ(panel->titleInfo->text, c.title());
        EXPECT_TRUE(Shown(panel->missionInfo));
        EXPECT_FALSE(Shown(panel->missionFinishLine)) << "a counting mission has no track";
        // The two counters differ, so a panel that read the wrong one would show the wrong
        // remainder.
        gm->overtakeCount = 3;
        gm->combo = 2;
        panel->TrackMission();
        const Mission& m = *gm->currentMission;
        // Overtakes and combo are the target less 3 and less 2. The distance left is taken from
        // the bike's own z position, in kilometres with two decimals.
        std::string expected =
            c.type == MissionType::Y_Overtakes_in_X_Secs   ? std::to_string(m.targetCount - 3)
            : c.type == MissionType::Y_MaxCombo_in_X_Secs ? std::to_string(m.targetCount - 2)
                                                          : engine::NumberFormat::ToString(
                                                                (m.totalDistanceInMeters - bike->GetPosZ()) * 0.001f, "F2");
        EXPECT_EQ(panel->missionInfoTxt->text, expected);
    }
}
