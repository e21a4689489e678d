/*
 * Builds the contents of the garage screen: the information panel, the tabs, the five lists and
 * the buttons. Small helpers make the shared pieces, such as a card look, a toggle slot or a
 * scrolling list, and each Build function arranges them and stores pointers in UIGarage,
 * UpgradeController or GarageParts. Slots are stored in index order, so the same index names one
 * bike, colour, decal or glove in every array that describes it. The lists must exist before the
 * tabs, which find them by object name. Later siblings lie above earlier ones, so backgrounds are
 * created before icons and text.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/MenuButton.h"
#include "game/menus/UiSprites.h"
#include "game/progress/BtnUpgrade.h"
#include "game/progress/ChoiceColorItem.h"
#include "game/progress/ChoiceDecalItem.h"
#include "game/progress/ChoiceGloveItem.h"
#include "game/progress/GarageScrollItem.h"
#include "game/progress/MotoInfoItem.h"
#include "game/progress/SnapScroll.h"
#include "game/progress/ToggleHelper.h"
#include "game/progress/ToggleUpgrade.h"
#include "game/progress/UIGarage.h"
#include "game/progress/UpgradeController.h"
#include "game/progress/UpgradePowerItem.h"
#include "game/ride/run/Globals.h"
#include "game/scenes/AdsUiBuilder.h"
#include "game/scenes/GarageBuilder.h"
#include "game/scenes/GarageStyle.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/art/DecalArt.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using F = UiFactory;
using S = GarageStyle;

engine::Text* Text(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float font,
                   const std::string& text = "", Color color = Color::White()) {
    // Shrinks to its box: some languages say it at twice the length.
    engine::Text* t = F::FitLabel(name, parent, pos, size, font, text);
    t->color = color;
    return t;
}

// The white tint leaves the sprite's own colours unchanged.
engine::Image* Picture(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, const std::string& sprite) {
    engine::Image* img = F::Panel(name, parent, pos, size, Color::White());
    img->sprite = sprite;
    return img;
}

// A slot's look: a card, framed in the highlight colour when `framed`.
GameObject* Look(const std::string& name, GameObject* parent, Vector2 size, Color fill, bool framed) {
    // The parent has no picture of its own, so switching it on or off takes the frame and the card
    // together.
    GameObject* look = F::Element(name, parent, {0, 0}, size);
    if (framed) F::Panel(name + "Frame", look, {0, 0}, size, S::kHighlight);
    // The frame is made first at full size and the card covers its middle. A 170 by 128 slot gets
    // a 162 by 120 card, leaving a border of 4 on each side.
    F::Panel(name + "Card", look, {0, 0}, framed ? Vector2{size.x - 8, size.y - 8} : size, fill);
    return look;
}

// A slot of a list: an object holding its toggle, in the list's group.
GameObject* Slot(const std::string& name, GameObject* parent, Vector2 size, engine::ToggleGroup* group, ToggleHelper*& helper) {
    // Anchored to the middle of the parent's left edge and left at zero. Slots of the scrolling
    // lists hand their rectangles to the scroll, while tabs and upgrade rows move their anchor to
    // the centre and set their own position.
    GameObject* g = F::Element(name, parent, {0, 0}, size, {0, 0.5f});
    g->AddComponent<engine::Toggle>()->SetGroup(group);
    // Handed back through the reference, because the caller's item component needs it as well as
    // the slot.
    helper = g->AddComponent<ToggleHelper>();
    return g;
}

// A list panel: the view, a content strip anchored at its left, and the snapping scroll.
SnapScroll* List(const std::string& name, GameObject* lists, float itemLength, float itemSpace, int count,
                 engine::ToggleGroup*& group, GameObject*& content) {
    // The zero size is replaced at once by Stretch, which makes the view fill the `lists` area.
    engine::Image* view = F::Panel(name, lists, {0, 0}, {0, 0}, S::kPanel);
    view->rectTransform()->Stretch();
    view->gameObject()->AddComponent<engine::RectMask>();
    group = view->gameObject()->AddComponent<engine::ToggleGroup>();
    content = F::Element(name + "Content", view->gameObject(), {0, 0}, {0, 130}, {0, 0.5f});
    // With the pivot on its left edge, the strip extends to the right when it is widened and its
    // start stays put. Its width is zero at this point.
    content->GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    return view->gameObject()->AddComponentWith<SnapScroll>([&](SnapScroll& s) {
        // The caller adds the slots' rectangles to `items` afterwards and has to add exactly
        // `count` of them. itemLength repeats the width of those slots, 170 for bikes for example,
        // so a change to one needs the same change to the other.
        s.maxItem = count;
        s.itemLength = itemLength;
        s.itemSpace = itemSpace;
        s.view = view->rectTransform();
        s.content = content->GetComponent<engine::RectTransform>();
    });
}

// The looks every choice slot has, and its lock badge, price and label.
template <class Item>
void DressChoice(Item& item, GameObject* slot, Vector2 size) {
    // Four looks on the same spot, one for each mix of owned or locked and selected or not. None
    // is switched off here; the item holds a pointer to each. Called before the icon and texts are
    // made, so that those lie above the cards.
    item.ownedLook = Look("OwnedLook", slot, size, S::kCard, false);
    item.lockedLook = Look("LockedLook", slot, size, S::kLocked, false);
    item.ownedSelected = Look("OwnedSelected", slot, size, S::kCard, true);
    item.lockedSelected = Look("LockedSelected", slot, size, S::kLocked, true);
}

// A template so that colour, decal and glove items, which are separate types with the same field
// names, can share it.
template <class Item>
void ChoiceTexts(Item& item, GameObject* slot, Vector2 size) {
    // Offsets follow the slot's size. For 130 by 128 the badge is centred at (45, 44), 7 units
    // inside the top and right edges, the price at y -24 and the state at y -48.
    item.lockBadge = Picture("LockBadge", slot, {size.x / 2 - 20, size.y / 2 - 20}, {26, 26}, UiSprites::kLock)->gameObject();
    item.txtPrice = Text("txtPrice", slot, {0, -size.y / 2 + 40}, {size.x - 10, 24}, 18, "", S::kGold);
    item.txtState = Text("txtState", slot, {0, -size.y / 2 + 16}, {size.x - 10, 22}, 15, "", S::kMuted);
}

}  // namespace

// Hangs from the middle of the screen's left edge: with its centre at 170 and a width of 300 it
// starts 20 units in.
void GarageBuilder::BuildInfoPanel(GameObject* screen, UIGarage& g) {
    GameObject* panel = F::Panel("InfoPanel", screen, {170, 50}, {300, 330}, S::kPanel, {0, 0.5f})->gameObject();
    g.infoPanel = panel;
    g.txtName = Text("txtMotoName", panel, {0, 136}, {284, 46}, 34, "", S::kGold);
    g.txtClass = Text("txtClass", panel, {-76, 96}, {140, 30}, 22);
    // Centres run from 28 to 136 in steps of 27, so the last star ends at 148, just inside the
    // panel's half width of 150.
    for (int i = 0; i < 5; ++i)
        g.stars.push_back(Picture("Star" + std::to_string(i), panel, {28 + 27.0f * static_cast<float>(i), 96}, {24, 24}, UiSprites::kStar));
    F::Localize(Text("txtLivesLabel", panel, {-76, 60}, {140, 28}, 20, "LIVES", S::kMuted), "Lives");
    g.txtLives = Text("txtLives", panel, {60, 60}, {120, 28}, 24);
    const char* names[] = {"POWER", "HANDLING", "BRAKING"};
    const char* keys[] = {"Power", "Handling", "Braking"};
    // Addresses of the UIGarage fields, so one loop can fill all three. The three arrays go
    // together by index: names[i] is the caption, keys[i] the localisation key and bars[i] the
    // place for the result.
    MotoInfoItem** bars[] = {&g.infoPower, &g.infoHandling, &g.infoBraking};
    for (int i = 0; i < 3; ++i) {
        // Rows are centred at 14, -52 and -118. Each is 60 high, which leaves 6 between them, and
        // the last ends at -148, inside the panel's lower edge at -165.
        const float y = 14 - 66.0f * static_cast<float>(i);
        GameObject* row = F::Element(std::string("Info") + names[i], panel, {0, y}, {280, 60});
        *bars[i] = row->AddComponentWith<MotoInfoItem>([&](MotoInfoItem& item) {
            F::Localize(Text("txtLabel", row, {-64, 12}, {160, 24}, 18, names[i], S::kMuted), keys[i])->alignment =
                engine::TextAlignment::MiddleLeft;
            item.txtCurrent = Text("txtCurrent", row, {64, 12}, {56, 24}, 20);
            item.txtMax = Text("txtMax", row, {114, 12}, {52, 24}, 18, "", S::kMuted);
            // Three strips of equal size lie on top of each other: the track, the maximum, then
            // the current value. The order matters because the current bar covers the start of the
            // maximum bar.
            F::Panel("Track", row, {0, -12}, {276, 12}, S::kTrack);
            item.maxBar = F::Fill("MaxBar", row, {0, -12}, {276, 12}, S::kTrackLit, engine::FillMethod::Horizontal);
            // Both bars fill from the same end, so what shows beyond the current value is the part
            // up to the maximum. With fills of 0.5 and 0.8, the stretch between them stays in the
            // lighter track colour.
            item.maxBar->fillOrigin = 0;
            item.currentBar = F::Fill("CurrentBar", row, {0, -12}, {276, 12}, S::kGold, engine::FillMethod::Horizontal);
            item.currentBar->fillOrigin = 0;
        });
    }
}

// Needs the list panels to exist under `lists`, since each tab finds its own by name.
void GarageBuilder::BuildTabs(GameObject* screen, UpgradeController& c, GameObject* lists) {
    GameObject* row = F::Element("Tabs", screen, {-110, 206}, {800, 46}, {0.5f, 0});
    auto* group = row->AddComponent<engine::ToggleGroup>();
    // The tabs but the bike tab slide out together for a bike not owned.
    c.toggleUpgradeGroup = F::Element("UpgradeTabs", row, {80, 0}, {640, 46});
    struct Tab {
        UpgradeType type;
        const char* name;
        const char* caption;
        const char* list;
        const char* key;
    };
    // The fourth column must match the names given to the panels by the list builders, such as
    // BikeList, and a renamed panel has to be changed in both places.
    const Tab tabs[] = {{UpgradeType::Moto, "TabMoto", "BIKES", "BikeList", "Bikes"},
                        {UpgradeType::UpgradePower, "TabUpgrade", "UPGRADE", "UpgradeList", "Upgrade"},
                        {UpgradeType::Paint, "TabPaint", "PAINT", "PaintList", "Paint"},
                        {UpgradeType::Decal, "TabDecal", "DECALS", "DecalList", "Decals"},
                        {UpgradeType::Glove, "TabGlove", "GLOVES", "GloveList", "Gloves"}};
    for (int i = 0; i < 5; ++i) {
        GameObject* parent = i == 0 ? row : c.toggleUpgradeGroup;
        // The last four are measured from the centre of their own group, 80 to the right of the
        // row's. Index 1 lies at -240 there and so at -160 in the row, and together with the bike
        // tab at -320 all five are spaced 160 apart.
        const float x = i == 0 ? -320.0f : -240.0f + 160.0f * static_cast<float>(i - 1);
        ToggleHelper* helper = nullptr;
        // All five share the row's toggle group although four have another parent, so they still
        // act as one set of choices.
        GameObject* slot = Slot(tabs[i].name, parent, {150, 44}, group, helper);
        auto* rt = slot->GetComponent<engine::RectTransform>();
        // Slot anchors to the left edge, but the x worked out above is measured from the centre.
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->SetAnchoredPosition({x, 0});
        F::Panel("Bg", slot, {0, 0}, {150, 44}, S::kNeutral);
        c.toggles.push_back(slot->AddComponentWith<ToggleUpgrade>([&](ToggleUpgrade& t) {
            t.type = tabs[i].type;
            t.toggle = helper;
            // Made before the caption so that the text stays readable above the gold background.
            t.selectedBg = F::Panel("SelectedBg", slot, {0, 0}, {150, 44}, S::kGold)->gameObject();
            t.selectedIcon = F::Panel("SelectedMark", slot, {0, -19}, {150, 6}, S::kHighlight)->gameObject();
            // Both marks begin hidden, so no tab looks chosen until something selects one.
            t.selectedBg->SetActive(false);
            t.selectedIcon->SetActive(false);
            t.label = F::Localize(Text("txtTab", slot, {0, 0}, {146, 40}, 20, tabs[i].caption), tabs[i].key);
            // When no panel has that name, t.panel keeps its default value.
            if (engine::Transform* panel = lists->transform()->Find(tabs[i].list)) t.panel = panel->gameObject();
        }));
    }
}

// `bikes` is the size of the catalogue, and slot i stands for catalogue bike i.
void GarageBuilder::BuildBikeList(GameObject* lists, UpgradeController& c, int bikes) {
    engine::ToggleGroup* group = nullptr;
    GameObject* content = nullptr;
    c.motoSnapScroll = List("BikeList", lists, 170, 12, bikes, group, content);
    const Vector2 size{170, 128};
    for (int i = 0; i < bikes; ++i) {
        ToggleHelper* helper = nullptr;
        GameObject* slot = Slot("Moto" + std::to_string(i), content, size, group, helper);
        // Added in the same pass as the item below, so items[i] and motos[i] are the same slot.
        c.motoSnapScroll->items.push_back(slot->GetComponent<engine::RectTransform>());
        c.motos.push_back(slot->AddComponentWith<GarageScrollItem>([&](GarageScrollItem& item) {
            item.toggle = helper;
            item.ownedLook = Look("OwnedLook", slot, size, S::kCard, false);
            item.lockedLook = Look("LockedLook", slot, size, S::kLocked, false);
            item.ownedSelected = Look("OwnedSelected", slot, size, S::kCard, true);
            item.lockedSelected = Look("LockedSelected", slot, size, S::kLocked, true);
            item.icon = Picture("Icon", slot, {0, 14}, {168, 105}, "");
            // The picture lies over the slot's cards and must not take the press meant for the
            // slot.
            item.icon->raycastTarget = false;
            // Scaled down, the 168 by 105 picture covers about 126 by 79, which fits the 170 by
            // 128 slot with room for the state line below it.
            item.icon->transform()->SetLocalScale({0.75f, 0.75f, 1});
            item.txtState = Text("txtState", slot, {0, -48}, {160, 24}, 16, "", S::kMuted);
        }));
    }
}

// Three fixed rows that fit side by side, so there is a plain panel here and no scroll.
void GarageBuilder::BuildUpgradeRows(GameObject* lists, UpgradeController& c) {
    engine::Image* panel = F::Panel("UpgradeList", lists, {0, 0}, {0, 0}, S::kPanel);
    panel->rectTransform()->Stretch();
    auto* group = panel->gameObject()->AddComponent<engine::ToggleGroup>();
    struct Row {
        PropertiesUpgradeType type;
        const char* name;
        const char* caption;
        const char* key;
        // Points at the controller's field for this row, so the loop can store the item it makes
        // straight into itemPower, itemHandling or itemBraking.
        UpgradePowerItem** field;
    };
    const Row rows[] = {{PropertiesUpgradeType::UpgradePower, "RowPower", "POWER", "Power", &c.itemPower},
                        {PropertiesUpgradeType::UpgradeHandling, "RowHandling", "HANDLING", "Handling", &c.itemHandling},
                        {PropertiesUpgradeType::UpgradeBraking, "RowBraking", "BRAKING", "Braking", &c.itemBraking}};
    const Vector2 size{260, 120};
    for (int i = 0; i < 3; ++i) {
        ToggleHelper* helper = nullptr;
        GameObject* slot = Slot(rows[i].name, panel->gameObject(), size, group, helper);
        auto* rt = slot->GetComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        // Centres at -280, 0 and 280 with a width of 260 leave gaps of 20 and reach from -410 to
        // 410, inside the 840-wide area.
        rt->SetAnchoredPosition({-280.0f + 280.0f * static_cast<float>(i), 0});
        *rows[i].field = slot->AddComponentWith<UpgradePowerItem>([&](UpgradePowerItem& item) {
            item.type = rows[i].type;
            item.toggle = helper;
            item.smallView = Look("SmallView", slot, size, S::kCard, false);
            item.largeView = Look("LargeView", slot, size, S::kCard, true);
            // Each view gets its own name and price because the views replace one another as whole
            // objects. The progress line is made once on the slot, after both views, and so lies
            // above whichever is showing.
            for (GameObject* view : {item.smallView, item.largeView}) {
                F::Localize(Text("txtName", view, {0, 34}, {240, 30}, 24, rows[i].caption), rows[i].key);
                engine::Text* price = Text("txtPrice", view, {0, -6}, {240, 32}, 26, "", S::kGold);
                (view == item.smallView ? item.txtPrice : item.txtPriceLarge) = price;
            }
            // Rows start in the small view.
            item.largeView->SetActive(false);
            item.txtProgress = Text("txtProgress", slot, {0, -40}, {240, 24}, 18, "", S::kMuted);
        });
    }
}

// `colours` is the largest number any catalogue bike has, so slots may outnumber the colours of
// the bike on show. Zero gives an empty list.
void GarageBuilder::BuildColorList(GameObject* lists, UpgradeController& c, int colours) {
    engine::ToggleGroup* group = nullptr;
    GameObject* content = nullptr;
    c.colorSnapScroll = List("PaintList", lists, 130, 12, colours, group, content);
    const Vector2 size{130, 128};
    for (int i = 0; i < colours; ++i) {
        ToggleHelper* helper = nullptr;
        GameObject* slot = Slot("Color" + std::to_string(i), content, size, group, helper);
        c.colorSnapScroll->items.push_back(slot->GetComponent<engine::RectTransform>());
        c.colorItems.push_back(slot->AddComponentWith<ChoiceColorItem>([&](ChoiceColorItem& item) {
            item.toggle = helper;
            // Comes before the swatch and the texts so that the cards lie beneath them; the decal
            // and glove lists keep the same order.
            DressChoice(item, slot, size);
            engine::Image* swatch = Picture("Swatch", slot, {0, 16}, {66, 66}, UiSprites::kSwatch);
            swatch->raycastTarget = false;
            item.icons.push_back(swatch);
            ChoiceTexts(item, slot, size);
        }));
    }
}

// Icons, scroll entries and items are all added in one loop, so index i means the same decal in
// iconDecal, decalSnapScroll->items and decalItems.
void GarageBuilder::BuildDecalList(GameObject* lists, UpgradeController& c) {
    engine::ToggleGroup* group = nullptr;
    GameObject* content = nullptr;
    c.decalSnapScroll = List("DecalList", lists, 160, 12, DecalArt::kCount, group, content);
    c.decalTexture = DecalArt::All();
    const Vector2 size{160, 128};
    for (int i = 0; i < DecalArt::kCount; ++i) {
        c.iconDecal.push_back(UiSprites::Decal(i));
        ToggleHelper* helper = nullptr;
        GameObject* slot = Slot("Decal" + std::to_string(i), content, size, group, helper);
        c.decalSnapScroll->items.push_back(slot->GetComponent<engine::RectTransform>());
        c.decalItems.push_back(slot->AddComponentWith<ChoiceDecalItem>([&](ChoiceDecalItem& item) {
            item.toggle = helper;
            DressChoice(item, slot, size);
            engine::Image* icon = Picture("Icon", slot, {0, 18}, {140, 70}, "");
            icon->raycastTarget = false;
            item.icons.push_back(icon);
            ChoiceTexts(item, slot, size);
        }));
    }
}

void GarageBuilder::BuildGloveList(GameObject* lists, UpgradeController& c) {
    engine::ToggleGroup* group = nullptr;
    GameObject* content = nullptr;
    // Read once, so the scroll's item count and the number of slots made below agree.
    const int gloves = Globals::gloveCount;
    c.gloveSnapScroll = List("GloveList", lists, 120, 12, gloves, group, content);
    const Vector2 size{120, 128};
    for (int i = 0; i < gloves; ++i) {
        c.gloveSprites.push_back(UiSprites::Glove(i));
        ToggleHelper* helper = nullptr;
        GameObject* slot = Slot("Glove" + std::to_string(i), content, size, group, helper);
        c.gloveSnapScroll->items.push_back(slot->GetComponent<engine::RectTransform>());
        c.gloveItem.push_back(slot->AddComponentWith<ChoiceGloveItem>([&](ChoiceGloveItem& item) {
            item.toggle = helper;
            DressChoice(item, slot, size);
            engine::Image* icon = Picture("Icon", slot, {0, 16}, {140, 140}, "");
            icon->raycastTarget = false;
            // Halves the 140 by 140 picture to 70 by 70, since at full size it would be larger
            // than the 120 by 128 slot.
            icon->transform()->SetLocalScale({0.5f, 0.5f, 1});
            item.icons.push_back(icon);
            ChoiceTexts(item, slot, size);
        }));
    }
}

// The upgrade, buy, video and race buttons share one place and size, so they are alternatives and
// showing more than one would stack them. Nothing here chooses between them. Runs while the
// controller is being filled in and also stores three buttons in `parts`, which Build connects
// afterwards.
void GarageBuilder::BuildButtons(GameObject* screen, UpgradeController& c, GarageParts& parts) {
    // Measured from the bottom right corner: the button spans 25 to 275 units from the right edge
    // and 62 to 162 from the bottom.
    const Vector2 at{-150, 112}, size{250, 100}, corner{1, 0};
    engine::Button* action = F::Button("BtnUpgrade", screen, at, size, S::kGo, "", corner);
    c.btnUpgrade = action->gameObject()->AddComponentWith<BtnUpgrade>([&](BtnUpgrade& b) {
        b.button = action;
        b.txtPrice = Text("txtUpgradePrice", action->gameObject(), {0, 0}, {230, 44}, 34);
        // Both overlays are as large as the button and come after its price, so whichever is on
        // covers the price completely.
        b.maxedOverlay = F::Panel("MaxedOverlay", action->gameObject(), {0, 0}, size, S::kCover)->gameObject();
        Text("txtMax", b.maxedOverlay, {0, 0}, {230, 44}, 34, "MAX", S::kMuted);
        b.applyOverlay = F::Panel("ApplyOverlay", action->gameObject(), {0, 0}, size, S::kNeutral)->gameObject();
        b.txtApply = Text("txtApply", b.applyOverlay, {0, 0}, {230, 44}, 32, "APPLY");
    });

    c.btnBuyMoto = F::Button("BtnBuyMoto", screen, at, size, S::kBuy, "", corner);
    F::Localize(Text("txtBuy", c.btnBuyMoto->gameObject(), {0, 22}, {230, 34}, 26, "BUY"), "Buy");
    c.txtMotoPrice = Text("txtMotoPrice", c.btnBuyMoto->gameObject(), {0, -18}, {230, 36}, 28, "", S::kGold);
    // A bike the level does not reach yet reads as locked, as the video button does.
    c.buyLock = F::Panel("BuyLock", c.btnBuyMoto->gameObject(), {0, 0}, size, S::kCover)->gameObject();
    Picture("BuyLockIcon", c.buyLock, {-84, 0}, {40, 40}, UiSprites::kLock)->raycastTarget = false;
    c.txtBuyLock = Text("txtBuyLock", c.buyLock, {20, 0}, {180, 40}, 28, "", S::kMuted);

    c.btnAds = F::Button("BtnWatchUnlock", screen, at, size, S::kVideo, "", corner);
    // No condition is passed, so the button dims whenever no video is ready. The alpha changes on
    // the button's own graphic, and the caption and icon added below keep theirs.
    AdsUiBuilder::FollowRewardReadiness(c.btnAds);
    c.txtAds = Text("txtWatch", c.btnAds->gameObject(), {16, 0}, {200, 40}, 28);
    Picture("AdIcon", c.btnAds->gameObject(), {-92, 0}, {44, 44}, UiSprites::kAd)->raycastTarget = false;
    c.adsLock = F::Panel("AdsLock", c.btnAds->gameObject(), {0, 0}, size, S::kCover)->gameObject();
    Picture("AdsLockIcon", c.adsLock, {-84, 0}, {40, 40}, UiSprites::kLock)->raycastTarget = false;
    c.txtAdsLock = Text("txtAdsLock", c.adsLock, {20, 0}, {180, 40}, 28, "", S::kMuted);

    c.btnRace = F::Button("BtnRace", screen, at, size, S::kGo, "", corner);
    F::Localize(Text("txtRace", c.btnRace->gameObject(), {0, 0}, {230, 50}, 40, "RACE"), "Race");
    // The controller and the parts hold the same button: the controller to manage it with the
    // others, the parts so that Build can attach the race action.
    parts.btnRace = c.btnRace;

    // Beside the stand: the previous and next bike; at the ends of the lists: the previous and
    // next slot of the list shown.
    c.btnBack = F::Button("BtnPrevBike", screen, {-272, 70}, {64, 110}, S::kNeutral, "<");
    c.btnNext = F::Button("BtnNextBike", screen, {272, 70}, {64, 110}, S::kNeutral, ">");
    // Placed against the ends of the list area, which spans -530 to 310 from the centre. The left
    // arrow ends at -536 and the right one starts at 316, a gap of 6 on each side, so moving or
    // resizing the area means moving these too.
    engine::Button* listLeft = F::Button("BtnListPrev", screen, {-558, 112}, {44, 140}, S::kNeutral, "<", {0.5f, 0});
    engine::Button* listRight = F::Button("BtnListNext", screen, {338, 112}, {44, 140}, S::kNeutral, ">", {0.5f, 0});
    // The capture refers to the controller itself and not to this function's parameter, so it
    // stays valid after the return for as long as the controller lives.
    MenuButton::OnClick(listLeft, [&c] { c.StepList(-1); });
    MenuButton::OnClick(listRight, [&c] { c.StepList(1); });

    // Every offer of the shop is a video: without videos this session the shop stays closed.
    const bool shop = !CallAdsManager::RewardedOff();
    parts.btnShop = F::MenuButton("BtnShop", screen, {-84, -150}, {140, 60}, S::kVideo, "Shop", {1, 1});
    // The button is made even when it stays hidden, so parts.btnShop is set and Build can attach
    // its handler without a check.
    parts.btnShop->gameObject()->SetActive(shop);
    // With the shop button hidden, the daily button takes its place at -150. Otherwise it sits 72
    // lower, the button's height of 60 plus a gap of 12.
    parts.btnDaily = F::MenuButton("BtnDaily", screen, {-84, shop ? -222.0f : -150.0f}, {140, 60}, S::kNeutral, "Daily", {1, 1});
}

}  // namespace game
