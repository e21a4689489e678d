/*
 * Builds the daily reward and the shop as trees of UI objects under the given popup parent. Each
 * builder makes a screen with a centred box, puts the controlling component on the screen's
 * object, and fills that component's pointers in the AddComponentWith callback while it creates
 * the widgets they point at. Slots are appended from left to right, so an index in a panel's
 * vector is also a place on screen. Day names, amounts and offer titles start blank, to be filled
 * through those pointers. Positions are offsets from the parent's centre, so sizes, steps and
 * counts must be changed together.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/common/ResourceSOManager.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/ShopItem.h"
#include "game/menus/ShopPanel.h"
#include "game/menus/ShopToggle.h"
#include "game/menus/UiSprites.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/progress/DailyRewardItem.h"
#include "game/progress/DailyRewardPanel.h"
#include "game/progress/ToggleHelper.h"
#include "game/scenes/GarageBuilder.h"
#include "game/scenes/GarageStyle.h"
#include "game/scenes/UiFactory.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using F = UiFactory;
using S = GarageStyle;

// The count is tied to the row's start of -390 and step of 130. Seven slots end at 390, and the
// last card's edge at 451 is inside the box's half width of 470; an eighth would be centred at
// 520, outside it.
constexpr int kDailySlots = 7;
// Tied to the offers' step of 310 in the same way: three are centred at -310, 0 and 310, while a
// fourth at 620 would leave the 1000-wide box.
constexpr int kShopSlots = 3;

engine::Text* Text(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float font,
                   const std::string& text = "", Color color = Color::White()) {
    // Shrinks to its box: some languages say it at twice the length.
    engine::Text* t = F::FitLabel(name, parent, pos, size, font, text);
    t->color = color;
    return t;
}

// A popup screen over the whole menu, dimming what lies behind, and its box.
MenuScreen* Popup(const std::string& name, GameObject* parent, const std::string& screenName, Vector2 boxSize,
                  GameObject*& box) {
    MenuScreen* screen = F::Screen(name, parent, screenName, true);
    // Handed back through the reference, as the return value is already the screen. The box is a
    // child of the screen's object, so it is switched on and off along with it.
    box = F::Panel(name + "Box", screen->gameObject(), {0, 0}, boxSize, F::kPopup)->gameObject();
    return screen;
}

}  // namespace

DailyRewardPanel* GarageBuilder::BuildDailyReward(GameObject* popups) {
    GameObject* box = nullptr;
    MenuScreen* screen = Popup("DailyRewardPanel", popups, "DailyReward", {940, 470}, box);
    // The callback takes box and screen by reference, and both are locals of this function. It
    // therefore has to run inside AddComponentWith and must not be stored for later.
    auto* panel = screen->gameObject()->AddComponentWith<DailyRewardPanel>([&](DailyRewardPanel& p) {
        p.defaultConfig = DailyRewardDataConfig::Authored();
        p.screen = screen;
        p.content = box;
        F::Localize(Text("txtDailyTitle", box, {0, 196}, {700, 50}, 40, "DAILY REWARD", S::kGold), "DailyReward");
        for (int i = 0; i < kDailySlots; ++i) {
            const Vector2 size{122, 210};
            GameObject* slot = F::Element("Day" + std::to_string(i), box, {-390.0f + 130.0f * static_cast<float>(i), 24}, size);
            // Appended in loop order, so items[0] is the leftmost slot and items[6] the rightmost.
            // Each item keeps pointers to children of its own slot only.
            p.items.push_back(slot->AddComponentWith<DailyRewardItem>([&](DailyRewardItem& item) {
                // Eight units larger than the card and centred on it, so a rim of 4 units sticks
                // out on each side. At 130 wide it equals the step between slots, so the frames of
                // two neighbours touch but do not overlap.
                item.claimFrame = F::Panel("ClaimFrame", slot, {0, 0}, {size.x + 8, size.y + 8}, S::kHighlight)->gameObject();
                F::Panel("Card", slot, {0, 0}, size, S::kCard);
                item.txtDay = Text("txtDay", slot, {0, 84}, {116, 30}, 22);
                item.icon = F::Panel("Icon", slot, {0, 14}, {104, 104}, Color::White());
                item.icon->raycastTarget = false;
                item.txtDescription = Text("txtDescription", slot, {0, -52}, {116, 36}, 20, "", S::kGold);
                // Black at 0.55 alpha, so a locked day is darkened but its icon and amount can
                // still be made out.
                item.lockedShade = F::Panel("LockedShade", slot, {0, 0}, size, {0, 0, 0, 0.55f})->gameObject();
                // Under the amount, so a collected day still shows what it gave.
                item.collectedMark = F::Panel("CollectedMark", slot, {0, -88}, {116, 28}, S::kGo)->gameObject();
                F::Localize(Text("txtCollected", item.collectedMark, {0, 0}, {112, 24}, 16, "COLLECTED"), "Collected");
            }));
        }
        p.btnClaim = F::MenuButton("BtnClaim", box, {0, -184}, {240, 66}, S::kGo, "Claim");
        p.btnClose = F::Button("BtnCloseDaily", box, {436, 202}, {52, 52}, S::kVideo, "X");
    });
    return panel;
}

ShopPanel* GarageBuilder::BuildShop(GameObject* popups) {
    GameObject* box = nullptr;
    MenuScreen* screen = Popup("ShopPanel", popups, "Shop", {1000, 540}, box);
    auto* shop = screen->gameObject()->AddComponentWith<ShopPanel>([&](ShopPanel& p) {
        p.config = ResourceSOManager<ShopConfig>::Instance();
        p.screen = screen;
        p.content = box;
        F::Localize(Text("txtShopTitle", box, {0, 236}, {600, 50}, 40, "SHOP", S::kGold), "Shop");
        p.btnBack = F::Button("BtnCloseShop", box, {466, 236}, {52, 52}, S::kVideo, "X");
        GameObject* tabsRow = F::Element("ShopTabs", box, {0, 176}, {900, 50});
        auto* group = tabsRow->AddComponent<engine::ToggleGroup>();
        struct Tab {
            NewShopTab tab;
            const char* caption;
            const char* key;
            std::vector<ShopItem*>* slots;
        };
        // One row per tab, in display order. The caption is both the visible text and part of the
        // object names, and the key is for localization; note that the Gem tab reads GOLD. The
        // last column points at the panel's own vector, so one loop can fill all four.
        const Tab tabs[] = {{NewShopTab::Main, "MAIN", "ShopMain", &p.mainItem},
                            {NewShopTab::Cash, "CASH", "Cash", &p.cashItem},
                            {NewShopTab::Gem, "GOLD", "Gold", &p.gemItem},
                            {NewShopTab::Free, "FREE", "Free", &p.freeItem}};
        for (int t = 0; t < 4; ++t) {
            GameObject* tabObj = F::Element(std::string("ShopTab") + tabs[t].caption, tabsRow,
                                            {-330.0f + 220.0f * static_cast<float>(t), 0}, {200, 48});
            // The four toggles share one group, which is what ties them together as a single
            // choice.
            tabObj->AddComponent<engine::Toggle>()->SetGroup(group);
            auto* helper = tabObj->AddComponent<ToggleHelper>();
            F::Panel("Bg", tabObj, {0, 0}, {200, 48}, S::kNeutral);
            GameObject* mark = F::Panel("SelectedMark", tabObj, {0, 0}, {200, 48}, S::kHighlight)->gameObject();
            F::Localize(Text("txtTab", tabObj, {0, 0}, {190, 40}, 22, tabs[t].caption), tabs[t].key);
            // All four lists take the same place in the box, under the tab row, so no more than
            // one of them may be active at a time.
            GameObject* list = F::Element(std::string("ShopList") + tabs[t].caption, box, {0, -50}, {960, 380});
            for (int i = 0; i < kShopSlots; ++i) {
                const Vector2 size{290, 330};
                engine::Image* card = F::Panel("Offer" + std::to_string(i), list, {-310.0f + 310.0f * static_cast<float>(i), 0}, size, S::kCard);
                GameObject* slot = card->gameObject();
                tabs[t].slots->push_back(slot->AddComponentWith<ShopItem>([&](ShopItem& item) {
                    item.txtTitle = Text("txtTitle", slot, {0, 130}, {270, 36}, 24);
                    item.icon = F::Panel("Icon", slot, {0, 50}, {104, 104}, Color::White());
                    item.icon->raycastTarget = false;
                    item.txtValue = Text("txtValue", slot, {0, -34}, {270, 48}, 36, "", S::kGold);
                    // Made without a caption of its own: the text comes from txtBtn below, a child
                    // of the button that the item can reach and rewrite.
                    item.btn = F::Button("BtnWatch", slot, {0, -118}, {240, 64}, S::kVideo, "");
                    item.txtBtn = Text("txtBtn", item.btn->gameObject(), {0, 0}, {230, 44}, 24, "FREE");
                }));
                ShopItem* item = tabs[t].slots->back();
                // The condition reads the item's type each time it is called, not once here, so it
                // follows whatever offer the slot is given later. It holds a copy of the pointer,
                // since the local goes away with the loop, and so the item must live as long as
                // the condition is in use.
                AdsUiBuilder::FollowRewardReadiness(item->btn, [item] { return item->data.type == ShopItemType::Ads; });
            }
            // Each tab is built unselected, with its offers and its mark hidden. Selecting one is
            // a separate step, done through the pointers stored in the ShopToggle below.
            list->SetActive(false);
            mark->SetActive(false);
            p.toggles.push_back(tabObj->AddComponentWith<ShopToggle>([&](ShopToggle& st) {
                st.tab = tabs[t].tab;
                st.toggle = helper;
                st.selectedMark = mark;
                st.tabPanel = list;
            }));
        }
    });
    return shop;
}

}  // namespace game
