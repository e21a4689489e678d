#include "game/menus/MenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTweens.h"
#include "game/menus/MenuGlobals.h"

namespace game {

namespace {
constexpr float kStartScale = 0.94f;
const std::string kNoName;
}  // namespace

const std::string& MenuScreen::screenName() const { return scope ? scope->screenName : kNoName; }

bool MenuScreen::IsShown() const { return gameObject()->activeInHierarchy() && (!scope || scope->enabled()); }

// A screen on its way out no longer counts as a screen and its buttons no longer work, yet it
// still swallows the touches that land on it until it is gone: a quick second tap on a closing
// popup must not reach the button beneath.
void MenuScreen::SetLive(bool live) {
    if (scope) scope->SetEnabled(live);
    if (group) {
        group->interactable = live;
        group->blocksRaycasts = true;
    }
}

void MenuScreen::Show() {
    anim_.Kill();
    SetLive(true);
    gameObject()->SetActive(true);
    MenuGlobals::BlockButtons();
    const float d = duration;
    transform()->SetLocalScale({kStartScale, kStartScale, 1});
    engine::TransformTweens::Scale(transform(), 1.0f, d).SetEase(engine::Ease::OutQuad).SetUpdate(true);
    if (group) {
        group->alpha = 0;
        anim_ = engine::UiTweens::Fade(group, 1, d).SetUpdate(true);
    }
}

void MenuScreen::Hide() {
    if (!gameObject()->activeSelf()) return;
    anim_.Kill();
    SetLive(false);
    MenuGlobals::BlockButtons();
    if (!group) {
        gameObject()->SetActive(false);
        return;
    }
    engine::GameObject* g = gameObject();
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::UiTweens::Fade(group, 0, duration));
    s.AppendInterval(hideDelay);
    s.OnComplete([g] { g->SetActive(false); }).SetUpdate(true).SetLink(this);
    anim_ = s;
}

void MenuScreen::SetShownNow(bool shown) {
    anim_.Kill();
    SetLive(true);
    if (group) group->alpha = 1;
    transform()->SetLocalScale({1, 1, 1});
    gameObject()->SetActive(shown);
}

void MenuScreen::Back() {
    if (onBack)
        onBack();
    else
        Hide();
}

MenuScreen* MenuScreen::Top() {
    engine::UISystem* ui = engine::UISystem::Current();
    engine::FocusScope* top = ui ? ui->focus().TopScope() : nullptr;
    return top ? top->gameObject()->GetComponent<MenuScreen>() : nullptr;
}

}  // namespace game
