/*
 * Runs one popup in two forms, a notice with OK or a question with YES and NO. Both open through
 * the same path, and the pending answer is kept until the popup closes.
 */
#include "game/menus/Message.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MenuSound.h"

namespace game {

void Message::Awake() {
    MenuButton::OnClick(btnOk, [this] { Close(); });
    MenuButton::OnClick(btnNo, [this] { Close(); });
    MenuButton::OnClick(btnYes, [this] {
        // Taken out first because closing clears it. It runs after the close, so an action that
        // asks another question keeps its new popup and answer.
        std::function<void()> yes = std::move(onYes_);
        Close();
        if (yes) yes();
    });
    if (screen) screen->onBack = [this] { Close(); };
}

void Message::Show(const std::string& text) { Open(text, false); }

void Message::Ask(const std::string& text, std::function<void()> onYes) {
    onYes_ = std::move(onYes);
    Open(text, true);
}

void Message::Open(const std::string& text, bool question) {
    if (!screen) return;
    if (txtMessage) txtMessage->text = text;
    for (engine::Button* b : {btnYes, btnNo})
        if (b) b->gameObject()->SetActive(question);
    if (btnOk) btnOk->gameObject()->SetActive(!question);
    // A question starts on NO, so a hasty confirm does not accept it.
    if (screen->scope) screen->scope->firstSelected = question ? btnNo : btnOk;
    MenuSound::Popup();
    screen->Show();
}

void Message::Close() {
    if (!screen || !screen->IsShown()) return;
    onYes_ = nullptr;
    screen->Hide();
}

}  // namespace game
