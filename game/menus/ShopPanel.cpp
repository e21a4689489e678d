/*
 * Deals the configured offers out to four lists of slots and animates the shop in and out. Open
 * calls Init, which wires the tabs and the back button once but refills the lists every time, then
 * shows the screen, selects the first tab and grows the content from 0.8 to full size. Init has to
 * come before the tab is selected, because it installs the tabs' callbacks.
 */
#include "game/menus/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/ShopItem.h"
#include "game/menus/ShopToggle.h"

namespace game {

namespace {
// Slots and offers pair up by index: with 6 slots and 4 offers, slots 0 to 3 are loaded and 4 and
// 5 are switched off. Offers beyond the last slot are not shown, and a null slot still uses up its
// index.
void Fill(ShopPanel* shop, const std::vector<ShopItem*>& slots, const std::vector<ShopItemData>& offers) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        slots[i]->gameObject()->SetActive(i < offers.size());
        if (i < offers.size()) slots[i]->Load(shop, offers[i]);
    }
}
}  // namespace

void ShopPanel::Init() {
    if (!isInit) {
        isInit = true;
        for (ShopToggle* tab : toggles)
            if (tab) tab->Init();
        MenuButton::OnClick(btnBack, [this] { BtnBack_OnClick(); });
    }
    Fill(this, mainItem, config.MainShop());
    Fill(this, freeItem, config.FreeShop());
    Fill(this, gemItem, config.GemShop());
    Fill(this, cashItem, config.CashShop());
}

void ShopPanel::Open() {
    Init();
    if (screen) screen->Show();
    else gameObject()->SetActive(true);
    if (!toggles.empty() && toggles.front()) toggles.front()->SetToggleOn();
    if (!content) return;
    content->transform()->SetLocalScale({0.8f, 0.8f, 1});
    engine::TransformTweens::Scale(content->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void ShopPanel::BtnBack_OnClick() {
    if (content) engine::TransformTweens::Scale(content->transform(), 0.8f, 0.25f).SetEase(engine::Ease::InBack).SetUpdate(true);
    if (screen) {
        // Its fade takes the same 0.25 s, after which it goes.
        screen->duration = 0.25f;
        screen->Hide();
        return;
    }
    // Without a screen the object switches itself off once the 0.25 s shrink is over; the Ref
    // covers the panel being destroyed in the meantime.
    engine::Ref<ShopPanel> self(this);
    engine::Tweens::DelayedCall(0.25f, [self] {
        if (ShopPanel* shop = self.get()) shop->gameObject()->SetActive(false);
    });
}

}  // namespace game
