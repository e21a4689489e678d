#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct Mission;
class MRECObject;

// The results of a ride: cash from distance, score, close calls and the career mission, the
// mission's completion, experience and a level-up; stored as soon as the screen is filled.
class GameOverPanel : public engine::Component {
public:
    // Read by the title menu: open the career list after a Next.
    static inline bool willOpenCareerMenu = false;

    engine::Text* txtResult = nullptr;
    engine::Text* txtCurrentLevel = nullptr;
    engine::Text* txtNextLevel = nullptr;
    engine::Text* txtCurrentXP = nullptr;
    engine::Text* txtMaxXP = nullptr;
    engine::Image* fillXP = nullptr;
    engine::Text* txtTotalDistance = nullptr;
    engine::Text* txtMissionCaption = nullptr;  // the mission row shows in the career only
    engine::Text* txtMissionReward = nullptr;
    engine::Text* txtTotalDistanceReward = nullptr;
    engine::Text* txtPoints = nullptr;
    engine::Text* txtPointsReward = nullptr;
    engine::Text* txtOverTakes = nullptr;
    engine::Text* txtOverTakesReward = nullptr;
    engine::Text* txtTotalReward = nullptr;
    engine::Text* txtTotalCaption = nullptr;
    // How far the total row stands below the mission row; without the mission it stands in its place.
    float missionRow = 0;
    engine::Button* btnHome = nullptr;
    engine::Button* btnX3Coin = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnRestart = nullptr;
    MRECObject* mrecObject = nullptr;  // shown while the screen is
    Mission* currentMission = nullptr;
    bool isLevelUp = false;
    int missionReward = 0, distanceReward = 0, scoreReward = 0, overTakeReward = 0, totalMoney = 0;
    int totalScore = 0, overTake = 0;
    float distanceValue = 0;
    int levelBefore = 0, expBefore = 0, expEarn = 0, expToNextLevel = 0, currentExp = 0, levelAfter = 0, expAfter = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetValue();
    void CalculateResult(int delta);
    void PlayAnim();
    void SaveResult();
    // The rewarded ad's triple cash, shown and stored at once.
    void TripleReward();
    void HomeClicked();
    void RestartClicked();
    void NextClicked();
    void X3Coin_OnClick();
    void ChangeScene(bool backToMenu);

private:
    void PlaceTotalRow(bool withMission);
    void ApplyCareerCompletion();
    void ComputeExperience(bool completedNewMission, int missionIndex);
    void WriteHeadline(int missionIndex);
    void SetButtonsInteractable(bool on);
    engine::Button* Onward() const;
    void PlayShow();
    engine::Routine AfterShow();
    engine::Routine PrepareToChangeScene(bool backToMenu);
    void PayCash(int amount);
    engine::Tween anim_;
    bool leaving_ = false;
    bool resultSaved_ = false;
};

}  // namespace game
