/*
 * Chooses the riding scene, freezes and restarts the ride through the engine's time scale, and
 * formats small numbers. Random choice and name check share one table of scenes, so a picked scene
 * is always accepted by UseScene. The pause is not stored anywhere: it is read back from the time
 * scale.
 */
#include "game/ride/run/Utility.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 3> kScenes = {"map1Day", "map2Day", "map3Night"};
}  // namespace

// Without a sound board there is nothing to stop or pause.
std::string Utility::SelectScene() {
    // Range has to leave out its upper bound here, or index 3 would read past the table.
    std::string scene{kScenes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kScenes.size())))]};
    UseScene(scene);
    if (!AudioManager::IsNull()) AudioManager::Instance()->StopAll();
    return scene;
}

bool Utility::IsRidingScene(const std::string& scene) {
    return std::find(kScenes.begin(), kScenes.end(), scene) != kScenes.end();
}

bool Utility::UseScene(const std::string& scene) {
    if (!IsRidingScene(scene)) return false;
    GameStateManager::timeOfDay = scene == "map3Night" ? TimeOfDay::Night : TimeOfDay::Noon;
    return true;
}

void Utility::PauseGame(bool /*fadeOutMusic*/) {
    engine::Time::SetTimeScale(1e-7f);
    if (!AudioManager::IsNull()) AudioManager::Instance()->PauseAll();
}

void Utility::ResumeGame(bool unPauseAud) {
    engine::Time::SetTimeScale(1);
    // With unPauseAud false the ride moves again while the paused sounds stay paused.
    if (unPauseAud && !AudioManager::IsNull()) AudioManager::Instance()->UnPauseAll();
}

// The threshold lies far above the 1e-7 of PauseGame and far below the normal 1.
bool Utility::IsGamePaused() { return engine::Time::timeScale() < 0.1f; }

int Utility::GetContinuePrice() { return 1 + 2 * GameStateManager::usedLifeCount; }

std::string Utility::IntToStr(int v) { return engine::Format("{0:#,###0}", v); }

std::string Utility::SecondsToStr(int seconds) {
    // 3725 seconds split into 1, 2 and 5, shown as 01:02:05.
    return engine::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace game
