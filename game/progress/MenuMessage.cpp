#include "game/progress/MenuMessage.h"

#include "engine/core/GameObject.h"
#include "game/menus/Message.h"
#include "game/menus/TitleController.h"
#include "game/progress/UnlockMessage.h"

namespace game {

namespace {
// The menu's own popup: it sleeps hidden, where a search for a live one would not find it.
Message* Popup() {
    TitleController* title = engine::GameObject::FindObjectOfType<TitleController>();
    return title ? title->message : nullptr;
}

void Show(int price, bool isCash) {
    if (Message* m = Popup()) m->Show(UnlockMessage::Text(UnlockMessage::MissingAmount(price, isCash), isCash));
}
}  // namespace

void MenuMessage::ShowMessageUnlockByCash(int price) { Show(price, true); }
void MenuMessage::ShowMessageUnlockByGold(int price) { Show(price, false); }

void MenuMessage::HidePanel() {
    if (Message* m = Popup()) m->Close();
}

}  // namespace game
