/*
 * Keeps an upgrade row in step with its toggle and with the figures it is given. Awake hooks the
 * toggle's two callbacks; after that, switching it swaps the large and small views, and switching
 * it on also passes the row's type, price and max state to the UpgradeController.
 */
#include "game/progress/UpgradePowerItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/Master.h"
#include "game/menus/MenuSound.h"
#include "game/progress/ToggleHelper.h"
#include "game/progress/UpgradeController.h"

namespace game {

void UpgradePowerItem::Awake() {
    if (!toggle) return;
    toggle->ToggleOn = [this] { OnHighlight(); };
    toggle->ToggleOff = [this] { OnUnhighlight(); };
}

void UpgradePowerItem::SetUpValue(int newPrice, int current, int max) {
    price = newPrice;
    currentUpgrade = current;
    maxUpgrade = max;
    // isMax reads the fields stored above, so they must be set first: 5 of 5 shows MAX, 4 of 5 the
    // price.
    const std::string shown = isMax() ? std::string("MAX") : Morrel::Master::AbbreviateNumber(price);
    if (txtPrice) txtPrice->text = shown;
    if (txtPriceLarge) txtPriceLarge->text = shown;
    if (txtProgress) txtProgress->text = engine::Format("{0}/{1}", currentUpgrade, maxUpgrade);
}

void UpgradePowerItem::SetToggleOn() {
    if (toggle) toggle->SetToggleOn();
}

void UpgradePowerItem::OnHighlight() {
    if (largeView) largeView->SetActive(true);
    if (smallView) smallView->SetActive(false);
    UpgradeController* garage = UpgradeController::Instance();
    // Only the sound and the ad wait for MenuReady; the selection below is passed on either way.
    if (garage->MenuReady()) {
        MenuSound::Click();
        CallAdsManager::ShowInter("click_toggle_item_upgrade");
    }
    garage->PowerUpItemOnclick(type, price, isMax());
}

void UpgradePowerItem::OnUnhighlight() {
    if (smallView) smallView->SetActive(true);
    if (largeView) largeView->SetActive(false);
}

}  // namespace game
