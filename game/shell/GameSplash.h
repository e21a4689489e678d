#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/common/SingletonComponent.h"
#include "game/shell/SplashConfig.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseStepSplash;
class NativeUIManager;

// The splash scene's controller: a loading screen with a simulated progress bar and status
// messages while the configuration and the ad services start, then the onboarding steps the
// configuration lists, then the menu.
class GameSplash : public SingletonComponent<GameSplash> {
public:
    static const std::array<const char*, 15> kLoadingTexts;

    engine::Image* loadingBar = nullptr;
    engine::Text* loadingText = nullptr;
    engine::Text* currentProgressTxt = nullptr;
    std::vector<BaseStepSplash*> steps;
    int currentStep = 0;
    BaseStepSplash* currentStepPanel = nullptr;
    NativeUIManager* native = nullptr;
    engine::GameObject* loading = nullptr;
    bool ignoreNative = false;
    std::vector<std::string> loadingTxt{kLoadingTexts.begin(), kLoadingTexts.end()};
    float loadDuration = 12, currentTime = 0;
    float currentProgress = 0, targetProgress = 0;
    float stopTimer = 0;
    float smoothSpeed = 0.02f;
    int currentMessageIndex = 0;

    void Start() override;

    void NextStep();
    void CompleteAllStep();
    // One frame of the simulated progress.
    void SimulateProgress(float deltaTime);
    void SetUpStep();
    bool completed() const { return completed_; }

private:
    engine::Routine LoadingNative();
    engine::Routine MainSequence();
    void ShowPercent(float fill);
    static bool FetchFinished();
    static const SplashCustomConfigValue* Config();

    bool completed_ = false;
};

}  // namespace game
