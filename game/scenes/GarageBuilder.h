#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "game/scenes/art/GarageStandArt.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace game {

class DailyRewardPanel;
class MenuScreen;
class MotoPainterGroup;
class ShopPanel;
class TitleController;
class UIGarage;
class UpgradeController;
struct MotorProperties;

// What the garage builder made, for the menu's root to keep and to set up.
struct GarageParts {
    TitleController* title = nullptr;
    MenuScreen* screen = nullptr;  // the garage's screen, under the title's screens
    UpgradeController* upgrade = nullptr;
    UIGarage* uiGarage = nullptr;
    DailyRewardPanel* daily = nullptr;
    ShopPanel* shop = nullptr;
    MotoPainterGroup* painters = nullptr;
    engine::Button* btnRace = nullptr;
    engine::Button* btnShop = nullptr;
    engine::Button* btnDaily = nullptr;
    GarageStand stand;

    // The garage's part of the menu set-up, in order: the daily reward, the information panel
    // and its bike, the lists, the shop.
    void SetUp() const;
    // The start view: the garage's bike tab opens behind the title, and the daily reward opens
    // once a day.
    void StartView() const;
};

// The menu's garage: the stand with every catalogue bike (one shown at a time) behind the whole
// menu; the garage screen with the information panel, the five tabs with their lists, the action,
// buy, video and race buttons; the daily reward and shop popups on `popups`. Back from the garage
// goes to the title screen, whose "Garage" button comes back.
class GarageBuilder {
public:
    static GarageParts Build(engine::Scene& scene, TitleController& title, engine::GameObject* popups);

private:
    static MotoPainterGroup* BuildBikes(const std::vector<MotorProperties>& catalogue, const GarageStand& stand);
    static void BuildInfoPanel(engine::GameObject* screen, UIGarage& garage);
    static void BuildTabs(engine::GameObject* screen, UpgradeController& c, engine::GameObject* lists);
    static void BuildBikeList(engine::GameObject* lists, UpgradeController& c, int bikes);
    static void BuildUpgradeRows(engine::GameObject* lists, UpgradeController& c);
    static void BuildColorList(engine::GameObject* lists, UpgradeController& c, int colours);
    static void BuildDecalList(engine::GameObject* lists, UpgradeController& c);
    static void BuildGloveList(engine::GameObject* lists, UpgradeController& c);
    static void BuildButtons(engine::GameObject* screen, UpgradeController& c, GarageParts& parts);
    static DailyRewardPanel* BuildDailyReward(engine::GameObject* popups);
    static ShopPanel* BuildShop(engine::GameObject* popups);
};

}  // namespace game
