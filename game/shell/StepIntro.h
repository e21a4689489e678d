#pragma once
#include <string>
#include <vector>

#include "game/shell/BaseStepSplash.h"
#include "game/shell/DelayButtonTxt.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ContentCarousel;

// Onboarding step: intro pages in a carousel, each with a tip, a next button behind a countdown,
// and optionally a full-screen native ad before the last page.
class StepIntro : public BaseStepSplash {
public:
    std::vector<DelayButtonTxt> delayButtonTxts;
    std::vector<std::string> tips;
    std::string tipTable;  // when set, tips are keys of this string table of the selected locale
    engine::Text* tipText = nullptr;
    NativeUIManager* nativeFull = nullptr;
    ContentCarousel* contentCarousel = nullptr;
    engine::Image* closeNativeFullImg = nullptr;
    engine::Text* closeNativeFullTimeTxt = nullptr;
    engine::Button* closeNativeFullButton = nullptr;
    DelayButtonTxt* currentDelayButtonTxt = nullptr;
    engine::RoutineHandle showButtonRoutine;
    int index = 0;
    bool isShowNativeFull = false;  // the full-screen ad was used

    engine::Routine InitNA() override;
    void Enter() override;
    void GetCurrentButton() override;
    void Next() override {}
    void NextOnClick();
    void HideNativeFull();
    void NextStep();

protected:
    const SplashBaseConfig& Config() const override { return Intro(); }

private:
    const IntroConfig& Intro() const { return Splash().introConfig; }
    void StartDelayShowButton(int time);
    engine::Routine DelayShowButton(int time);
    void ShowNativeFull();
    engine::Routine CloseCountdown();
    void SetTip();
    void ShowCarousel(bool show);
};

}  // namespace game
