#pragma once
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"

namespace game {

// Authored values of the riding scene's HUD (data/ui/hud.json): the floating-text pool and its
// track, the three text colours (r, g, b, a) and the captions the HUD shows.
struct HudData {
    static inline const std::string kAsset = "ui/hud";
    // Documented ranges: at most this many floating texts, offsets within ±kMaxOffset units of the
    // 1280 x 720 canvas; colour parts 0 to 1.
    static constexpr int kMaxFloatingTexts = 32;
    static constexpr float kMaxOffset = 2000;

    int floatingTexts = 6;
    float floatingTextX = -260;  // the left side; the right side mirrors it
    float floatingTextStartY = -40;
    float floatingTextEndY = 120;
    std::vector<float> textOrangeColor{1, 0.702f, 0, 1};
    std::vector<float> textGreenColor{0.3098f, 0.9529f, 0.8275f, 1};
    std::vector<float> textWheelieColor{1, 0.5882f, 1, 1};
    // Captions by dictionary key, in the chosen language; a caption no dictionary has shows as
    // written. The results' "x3" is the same in every language.
    std::string captionScore = "Score";
    std::string captionDistance = "Distance";
    std::string captionTime = "Time";
    std::string captionSpeed = "Speed";
    std::string captionGear = "Gear";
    std::string captionOvertakes = "Overtakes";
    std::string captionMission = "Mission";
    std::string captionTotal = "Total";
    std::string bannerFinish = "Finish";
    std::string bannerFailed = "GameOver";
    std::string continueQuestion = "ContinueQuestion";
    std::string buttonYes = "Yes";
    std::string buttonNo = "No";
    std::string buttonFree = "Free";
    std::string buttonHome = "Home";
    std::string buttonTriple = "x3";
    std::string buttonRestart = "Restart";
    std::string buttonNext = "Next";

    // The authored values, or the built-in ones (logged) when the asset is missing or malformed;
    // a value outside its range, or a colour that is not four numbers, keeps its built-in value.
    static HudData Load();
};
ENGINE_JSON_RECORD(HudData, floatingTexts, floatingTextX, floatingTextStartY, floatingTextEndY, textOrangeColor,
                   textGreenColor, textWheelieColor, captionScore, captionDistance, captionTime, captionSpeed, captionGear, captionOvertakes,
                   captionMission, captionTotal, bannerFinish, bannerFailed, continueQuestion, buttonYes, buttonNo,
                   buttonFree, buttonHome, buttonTriple, buttonRestart, buttonNext)

}  // namespace game
