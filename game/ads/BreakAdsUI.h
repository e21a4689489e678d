#pragma once
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

// The popup that announces a break ad: "Get ready! An ad is coming in N seconds.", counting down.
class BreakAdsUI : public engine::Component {
public:
    engine::CanvasGroup* cvg = nullptr;
    engine::Text* tmpNoti = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Show(int time);

private:
    engine::Routine CountDown(int time);
    engine::RoutineHandle countdown_;
    engine::Tween scale_, fade_;
    int listener_ = 0;
};

}  // namespace game
