#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/PropertiesUpgradeType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ToggleHelper;

// What the colour, decal and glove slots of the garage share: a price, icons, an owned and a
// locked look (each with a highlighted form), a lock badge and a label.
class ChoiceItem : public engine::Component {
public:
    int index = 0;
    int currentPrice = 0;
    ToggleHelper* toggle = nullptr;
    std::vector<engine::Image*> icons;
    engine::Text* txtPrice = nullptr;
    engine::GameObject* ownedLook = nullptr;
    engine::GameObject* lockedLook = nullptr;
    engine::GameObject* lockBadge = nullptr;
    engine::GameObject* ownedSelected = nullptr;
    engine::GameObject* lockedSelected = nullptr;
    engine::Text* txtState = nullptr;

    void SetToggleOn();
    void OnHighlight();
    void OnUnhighlight();
    // The highlighted label and looks again, after a set-up reset them.
    void ShowHighlighted();

    // The action button set for this slot: its price, and apply (or applied) when owned.
    void ResetAction() const;

    virtual bool IsOwned() const = 0;
    // The slot holds what is applied now: the bike's colour or decal, the rider's gloves.
    virtual bool IsApplied() const = 0;

protected:
    // The price, the icons, the looks and the label; `isCurrent` is what the label calls selected.
    void SetUp(int index, int price, bool isCurrent);
    // Bound to the slot's toggle the first time the item is set up.
    void BindToggle();
    void ShowLooks(bool highlighted);

    virtual PropertiesUpgradeType ActionType() const = 0;
    virtual const char* Placement() const = 0;
    // Brings its list to it and readies the action button (UpgradeController's …ItemOnClick).
    virtual void Pick() = 0;
    virtual void Preview() {}
    virtual void EndPreview() {}

private:
    bool bound_ = false;
};

}  // namespace game
