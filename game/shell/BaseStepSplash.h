#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/shell/ButtonCustom.h"
#include "game/shell/SplashConfig.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

class MRECObject;
class NativeUIManager;

// The common behaviour of an onboarding step panel: entry, the ad of the step and the rotation
// of its native views, the choice of its next button, and completion.
class BaseStepSplash : public engine::Component {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    SplashType splashType = SplashType::AgeLeft;
    std::vector<ButtonCustom*> buttons;
    std::string nativePosition;
    ButtonCustom* currentButton = nullptr;
    std::vector<NativeUIManager*> nativeUIManagers;
    MRECObject* mrecObject = nullptr;
    NativeUIManager* currentNativeUIManager = nullptr;
    int indexNative = 0;
    // What the step lays out beside its ad; moved by `shiftWithoutAd` into the ad's room when the
    // step shows none (ads off, or the step's ad format off).
    std::vector<engine::RectTransform*> besideAd;
    engine::Vector2 shiftWithoutAd{};
    // The string table of the texts the step writes itself (its countdowns); without one they
    // read in English.
    std::string textTable;

    void Start() override;

    virtual engine::Routine InitNA();
    virtual void Enter();
    virtual void Complete();
    virtual void Next() {}
    virtual void ShowAds();
    virtual void RefreshAds();
    virtual void GetCurrentButton();
    virtual void LoadNative();

    void ShowCurrentNative();
    engine::Routine ShowCurrentNativeIE();
    void LoadNextNative();
    void FinishCurrentNative();
    void ShowMrec();

    bool entered() const { return entered_; }
    // Whether the step's configured ad can show at all.
    bool ShowsAd() const;

protected:
    // This step's record of the splash configuration (its defaults when there is none).
    virtual const SplashBaseConfig& Config() const = 0;
    static const SplashCustomConfigValue& Splash();
    // The button of the record's type and position, or null.
    ButtonCustom* FindButton() const;
    // Moves the shown keyboard or pad focus onto what just appeared; a pointer player sees nothing.
    static void TakeShownFocus(engine::GameObject* target);
    // The "{0}" pattern of `key` in the selected locale, or `english` without a table.
    std::string StepText(const std::string& key, const std::string& english) const;

private:
    void LayOutBesideAd();
    bool entered_ = false;
    std::vector<engine::Vector2> besideAdHome_;
};

}  // namespace game
