#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "game/common/SingleComponent.h"
#include "game/progress/PropertiesUpgradeType.h"
#include "game/progress/UpgradeType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BtnUpgrade;
class CameraTweener;
class ChoiceColorItem;
class ChoiceDecalItem;
class ChoiceGloveItem;
class GarageScrollItem;
class MenuMotorPainter;
class MotoPainterGroup;
class SnapScroll;
class ToggleUpgrade;
class UIGarage;
class UpgradePowerItem;
struct MotorProperties;

// The garage: its tabs and lists, the bike on the stand, and everything that is bought or
// applied there (bikes, upgrades, paint, decals and gloves), saved as it happens.
class UpgradeController : public SingleComponent<UpgradeController> {
public:
    std::vector<ToggleUpgrade*> toggles;
    engine::GameObject* toggleUpgradeGroup = nullptr;  // the tabs but the bike tab; out for a bike not owned
    UpgradePowerItem* itemPower = nullptr;
    UpgradePowerItem* itemHandling = nullptr;
    UpgradePowerItem* itemBraking = nullptr;
    std::vector<GarageScrollItem*> motos;
    SnapScroll* motoSnapScroll = nullptr;
    engine::Button* btnBuyMoto = nullptr;
    engine::Text* txtMotoPrice = nullptr;
    std::vector<ChoiceGloveItem*> gloveItem;
    std::vector<std::string> gloveSprites;
    SnapScroll* gloveSnapScroll = nullptr;
    std::vector<ChoiceDecalItem*> decalItems;
    std::vector<engine::TexturePtr> decalTexture;
    std::vector<std::string> iconDecal;
    SnapScroll* decalSnapScroll = nullptr;
    std::vector<ChoiceColorItem*> colorItems;
    SnapScroll* colorSnapScroll = nullptr;
    BtnUpgrade* btnUpgrade = nullptr;
    engine::Button* btnAds = nullptr;
    engine::Text* txtAds = nullptr;
    engine::GameObject* adsLock = nullptr;  // over the ad button while the level is too low
    engine::Text* txtAdsLock = nullptr;
    engine::GameObject* buyLock = nullptr;  // over the buy button while the level is too low
    engine::Text* txtBuyLock = nullptr;
    engine::Button* btnRace = nullptr;
    engine::Button* btnNext = nullptr;  // the arrows beside the stand
    engine::Button* btnBack = nullptr;
    MotoPainterGroup* painters = nullptr;
    UIGarage* uiGarage = nullptr;
    CameraTweener* cameraTweener = nullptr;
    bool isShowToggle = true;
    bool isFirstTime = true;

    void Awake() override;
    void OnDestroy() override;

    // After the menu's first set-up: only then do the lists click and ask for interstitials.
    bool MenuReady() const;
    MenuMotorPainter* ActivePainter() const;

    void Init();
    void Show();
    void ShowAnyItem(UpgradeType type);
    void InitScrollBarItem();
    void SelectToggleMoto();
    void MotoItemOnclick(int index);
    void OnChangeMotoScrollBar(bool isArrowClicked, int value);
    void NextScrollGarage_OnClick(int delta);
    void PowerUpItemOnclick(PropertiesUpgradeType type, int price, bool isMax);
    void ClearUI() { RemoveDecal(); }
    // The camera's place for a tab: close for paint and decals, far for the upgrades.
    void MoveCameraFor(UpgradeType type);
    // The arrows of the lists: the next or previous slot of the list shown (for the bikes, the
    // next or previous bike).
    void StepList(int delta);
    // The tab that is on, or None.
    UpgradeType CurrentTab() const;

    // Bikes and upgrades.
    void PowerUpgrade();
    void HandlingUp();
    void BrakingUp();
    void SetValueUpgradePower();
    void BuyMoto_OnClick();
    void WatchVideoUnlockMoto();
    // One rewarded video watched to its end toward bike `index`: the ad's completion, which may
    // come after the garage (null then) is gone.
    static void CountUnlockVideo(int index, UpgradeController* garage);
    // A video bike is unlocked by videos while they can be had; without any this session it is
    // sold at its price like the others, so no bike is out of reach.
    static bool UnlocksByVideo(const MotorProperties& bike);
    void UpdateMoto();
    // Leaving the garage with a bike not owned on the stand: back to the bike last ridden, so the
    // title shows (and races) a bike of the player's.
    void ReturnToOwnedBike();
    void UpdatePrice();
    void BtnBuy_OnClick();

    // Paint, decals and gloves.
    void ColorItemOnClick(int index);
    void DecalItemOnClick(int index);
    void GloveItemOnClick(int index);
    void BuyColor();
    void BuyDecal();
    void BuyGlove();
    void ChangeDecalMaterial(int index, bool isRemove);
    void RemoveDecal();
    void UpdateColorScrollBar();
    void UpdateDecalScrollBar();
    void UpdateGloveScrollBar();

private:
    enum class Rating { Power, Handling, Braking };
    void Upgrade(Rating rating);
    // Slides the tabs in for an owned bike and out for one that is not.
    void FitTogglesTo(const MotorProperties& bike);
    void SlideToggles(bool show);
    void UpdateUI();
    void RefreshBikeButtons();
    // Stored colour and decal choices the lists cannot show fall back to the first.
    void KeepChoicesInRange();

    int uiListener_ = 0;
};

}  // namespace game
