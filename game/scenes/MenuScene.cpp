#include "game/scenes/MenuScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Button.h"
#include "game/analytics/GameCustomConfig.h"
#include "game/analytics/GameTracking.h"
#include "game/analytics/SplashTracking.h"
#include "game/menus/Master.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/run/ConstValue.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Utility.h"
#include "game/ride/bike/AudioManager.h"
#include "game/scenes/SoundBoardBuilder.h"
#include "game/scenes/UiFactory.h"
#include "game/shell/LoadingScene.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vector2;

void ModeButton(GameObject* canvas, GameMode mode, float y) {
    engine::Button* button = UiFactory::Button(std::string("btn") + ToString(mode), canvas, {0, y}, {360, 80},
                                               {0.16f, 0.45f, 0.7f, 1}, ToString(mode));
    button->onClick.AddListener([mode] {
        GameStateManager::gameMode = mode;
        GameTracking::PlayerPlayMode(ConstValue::GetGameModePos(),
                                     MotorManager::Instance()->GetCurrentMotoDataIndex().newName);
        LoadingScene::Instance()->LoadScene(Utility::SelectScene());
    });
}

}  // namespace

void MenuScene::Register() { engine::SceneManager::Register("Menu", [](engine::Scene& scene) { Build(scene); }); }

void MenuScene::Build(engine::Scene& scene) {
    SplashTracking::HomeShow();
    GameCustomConfig::UnlockAllMotoIfSet();
    AudioManager* sound = SoundBoardBuilder::Ensure();
    sound->PlayMenuMusic();
    engine::Engine::AwakeBatch batch;
    GameObject* canvas = UiFactory::Canvas("MenuCanvas", scene, 0);
    UiFactory::Label("txtTitle", canvas, {0, 260}, {900, 100}, 72, "LANESPLIT");
    UiFactory::Label("txtTotals", canvas, {0, 180}, {900, 50}, 30,
          engine::Format("LEVEL {0}    CASH {1}    GOLD {2}", PlayerStats::level,
                         Morrel::Master::AbbreviateNumber(PlayerDataPref::totalCash()),
                         Morrel::Master::AbbreviateNumber(PlayerDataPref::totalGem())));
    float y = 60;
    for (GameMode mode : {GameMode::Career, GameMode::Endless, GameMode::TimeTrial, GameMode::Relax}) {
        ModeButton(canvas, mode, y);
        y -= 100;
    }

    LoadingScene::Create(scene, false);
}

}  // namespace game
