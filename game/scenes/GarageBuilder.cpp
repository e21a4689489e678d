/*
 * Assembles the menu's garage and connects its parts. Build makes the stand and one painted,
 * hidden model per catalogue bike, then the garage screen with its information panel, lists, tabs
 * and buttons, and last the daily reward and the shop. The parts reach each other through pointers
 * gathered in GarageParts, so the order of construction matters: each step uses what earlier ones
 * stored there. The caller then runs SetUp and after it StartView, which opens the garage's
 * contents and hides its screen behind the title.
 */
#include "game/scenes/GarageBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/LensFlare.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuGlobals.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MenuSound.h"
#include "game/menus/TitleController.h"
#include "game/menus/ShopPanel.h"
#include "game/progress/DailyResetPlayerPref.h"
#include "game/progress/DailyRewardPanel.h"
#include "game/progress/MenuMotorPainter.h"
#include "game/progress/MotoPainterGroup.h"
#include "game/progress/MotoStand.h"
#include "game/progress/MotorManager.h"
#include "game/progress/UIGarage.h"
#include "game/progress/UpgradeController.h"
#include "game/ride/bike/FrontLens.h"
#include "game/ride/bike/RearLensFlare.h"
#include "game/ride/camera/CameraTweener.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/art/BikeModelArt.h"
#include "game/scenes/art/DecalArt.h"
#include "game/scenes/art/IconArt.h"
#include "game/menus/Master.h"

namespace game {

namespace {

constexpr float kHeadlampFlare = 0.32f;
constexpr float kTaillampFlare = 0.24f;

// Kind is the component that goes with the flare, FrontLens or RearLensFlare here. It is added
// after the flare has its colour and brightness. A model without this lamp is skipped.
template <class Kind>
void Flare(engine::GameObject* lamp, engine::Color color, float brightness) {
    if (!lamp) return;
    auto* flare = lamp->AddComponent<engine::LensFlare>();
    flare->color = color;
    flare->brightness = brightness;
    lamp->AddComponent<Kind>();
}

// A bike with no colours gets black, because calling front() on an empty list is undefined.
engine::Color FirstColour(const MotorProperties& bike) {
    return bike.listColorByMoto.empty() ? engine::Color::Black() : Morrel::Master::HexToColor(bike.listColorByMoto.front());
}

}  // namespace

// Painters are stored in catalogue order, so painters[i] has motorIndex i and belongs to
// catalogue[i]. Reordering or skipping a bike here would break that match.
MotoPainterGroup* GarageBuilder::BuildBikes(const std::vector<MotorProperties>& catalogue, const GarageStand& stand) {
    auto* group = stand.turntable->gameObject()->AddComponent<MotoPainterGroup>();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const MotorProperties& bike = catalogue[i];
        BikeModelParts model = BikeModelArt::Build(BikeLook::For(bike.modelName), stand.turntable, "Moto_" + bike.modelName);
        // Icons are registered under the bike's uniqueId, while the painter below uses its
        // position in the catalogue; the two numbers are not interchangeable.
        IconArt::RegisterMotoIcon(bike.uniqueId, model, FirstColour(bike));
        Flare<FrontLens>(model.headlamp, {1, 0.95f, 0.82f, 1}, kHeadlampFlare);
        Flare<RearLensFlare>(model.taillamp, {1, 0.15f, 0.1f, 1}, kTaillampFlare);
        auto* painter = model.root->AddComponentWith<MenuMotorPainter>([&](MenuMotorPainter& p) {
            p.motorIndex = static_cast<int>(i);
            p.materialsToBeColored = {model.paint, model.accent};
            p.defaultDecal1 = DecalArt::Plain();
        });
        painter->SetDecalTexture(DecalArt::Plain());
        painter->LoadColorByColor(FirstColour(bike), -1);
        // Switched off once painted, so every bike starts hidden and showing one is left to later
        // code.
        model.root->SetActive(false);
        group->painters.push_back(painter);
    }
    // These are static members, so all front lenses share one pivot and camera, as do all rear
    // ones. Building another garage points them at the new stand.
    FrontLens::pivot = stand.frontPivot;
    FrontLens::camera = stand.camera;
    RearLensFlare::pivot = stand.rearPivot;
    RearLensFlare::camera = stand.camera;
    return group;
}

// The title is kept by pointer in the parts and in the button handlers, so it has to outlive both.
// Its screensRoot must be set before this call.
GarageParts GarageBuilder::Build(engine::Scene& scene, TitleController& title, engine::GameObject* popups) {
    IconArt::RegisterCommon();
    GarageParts parts;
    parts.title = &title;
    // Wakes before the daily reward looks at the day: the first visit of a day clears its flag.
    engine::GameObject::Create("DailyResetPlayerPref", &scene)->AddComponent<DailyResetPlayerPref>();
    // The catalogue as authored: the bikes' stored records are read when the menu wakes.
    const std::vector<MotorProperties> catalogue = MotorManager::ReadCatalogue();
    parts.stand = GarageStandArt::Build(scene);
    parts.painters = BuildBikes(catalogue, parts.stand);
    auto* tweener = parts.stand.camera->AddComponentWith<CameraTweener>([&](CameraTweener& t) {
        t.closePosition = parts.stand.closePosition;
        t.normalPosition = parts.stand.normalPosition;
        t.farPosition = parts.stand.farPosition;
        t.animationDuration = 0.6f;
        t.blockButtons = [] { MenuGlobals::BlockButtons(); };
    });

    parts.screen = UiFactory::Screen("Garage", title.screensRoot, "Garage", false);
    engine::GameObject* screen = parts.screen->gameObject();
    // With a banner at the bottom the lists rise clear of it (they reach down to 42 units).
    if (CallAdsManager::IsBannerEnabled()) {
        // The lists are 140 high and centred 112 above the bottom, which puts their lower edge at
        // 42. Shrinking the screen by kLift and moving it up by half of that holds the top edge
        // still and raises the bottom by kLift: a lift of 60 takes 60 off the height and moves the
        // centre up 30. The lists then end at kBannerRoom.
        constexpr float kLift = TitleController::kBannerRoom - 42;
        auto* rt = screen->GetComponent<engine::RectTransform>();
        rt->sizeDelta = {rt->sizeDelta.x, -kLift};
        rt->SetAnchoredPosition({rt->anchoredPosition().x, kLift / 2});
    }
    // Under the header and every other screen: its drag area covers the whole screen.
    screen->transform()->SetSiblingIndex(0);
    TitleController* owner = &title;
    MenuScreen* garageScreen = parts.screen;
    // Drags over the empty screen turn the stand; everything else lies above this.
    engine::Image* dragArea = UiFactory::Overlay("StandDragArea", screen, engine::Color::Clear());
    dragArea->gameObject()->AddComponentWith<MotoStand>([&](MotoStand& s) { s.turntable = parts.stand.turntable; });

    // The way back to the title, above the bike's panel.
    engine::Button* back = UiFactory::MenuButton("BtnGarageBack", screen, {90, -111}, {140, 52}, UiFactory::kNeutral, "Back", {0, 1});
    MenuButton::OnClick(back, [garageScreen] { garageScreen->Back(); });

    // Comes before the upgrade controller, which is given this pointer.
    parts.uiGarage = screen->AddComponentWith<UIGarage>([&](UIGarage& g) {
        g.painters = parts.painters;
        BuildInfoPanel(screen, g);
    });
    parts.upgrade = screen->AddComponentWith<UpgradeController>([&](UpgradeController& c) {
        c.painters = parts.painters;
        c.uiGarage = parts.uiGarage;
        c.cameraTweener = tweener;
        engine::GameObject* lists = UiFactory::Element("Lists", screen, {-110, 112}, {840, 140}, {0.5f, 0});
        BuildBikeList(lists, c, static_cast<int>(catalogue.size()));
        BuildUpgradeRows(lists, c);
        // As many paint slots as the most colourful bike has; a bike with fewer hides the rest.
        int colours = 0;
        // With bikes of 3, 5 and 4 colours this gives 5 slots; an empty catalogue gives none.
        for (const MotorProperties& bike : catalogue) colours = std::max(colours, static_cast<int>(bike.listColorByMoto.size()));
        BuildColorList(lists, c, colours);
        BuildDecalList(lists, c);
        BuildGloveList(lists, c);
        // Has to follow the five lists, because each tab looks up its panel by name under `lists`.
        BuildTabs(screen, c, lists);
        BuildButtons(screen, c, parts);
    });
    // The tab row is made while the upgrade controller is being filled in, after UIGarage was
    // created, so it can be handed over no earlier than here.
    if (engine::Transform* tabs = screen->transform()->Find("Tabs")) parts.uiGarage->tabGroup = tabs->gameObject();
    // The bike is put back to an owned one before the garage closes, so the title does not appear
    // with an unowned bike behind it. titleScreen is read at the moment of the press, so it may be
    // set after this function returns.
    parts.screen->onBack = [owner, garageScreen, upgrade = parts.upgrade] {
        upgrade->ReturnToOwnedBike();
        garageScreen->Hide();
        if (owner->titleScreen) owner->titleScreen->Show();
    };
    // Built shown: its lists set themselves up with the menu, before the start view.
    parts.screen->SetShownNow(true);

    parts.daily = BuildDailyReward(popups);
    parts.shop = BuildShop(popups);
    // btnRace, btnDaily and btnShop were stored in the parts by BuildButtons. The shop and daily
    // handlers copy the panel pointers, so both panels must exist by now.
    MenuButton::OnClick(parts.btnRace, [owner] {
        MenuSound::Click();
        owner->BtnRaceOnClick();
    });
    MenuButton::OnClick(parts.btnDaily, [daily = parts.daily] {
        MenuSound::Popup();
        daily->Show();
    });
    MenuButton::OnClick(parts.btnShop, [shop = parts.shop] {
        MenuSound::Click();
        shop->Open();
    });
    parts.shop->ReloadUI.AddListener([owner] { owner->UpdateUI(); });
    // The reverse of onBack above: the title hides and the garage shows.
    title.AddTitleButton("BtnGarage", "Garage", [owner, garageScreen] {
        if (owner->titleScreen) owner->titleScreen->Hide();
        garageScreen->Show();
    });
    return parts;
}

// Each part is tested for null, so a default GarageParts does nothing here.
void GarageParts::SetUp() const {
    if (daily) daily->Init();
    if (uiGarage) uiGarage->Init();
    if (upgrade) upgrade->Init();
    if (shop) shop->Init();
}

// Runs after SetUp. The garage and its lists open while their screen is still shown, as Build left
// it, and the screen is hidden after that. The daily reward is checked last, once the start view
// is in place.
void GarageParts::StartView() const {
    if (uiGarage) uiGarage->ShowGarage();
    if (upgrade) upgrade->Show();
    // The title greets the player with the bike turning behind it; its "Garage" button opens the
    // garage screen.
    if (screen) screen->SetShownNow(false);
    if (daily) daily->CheckShow();
}

}  // namespace game
