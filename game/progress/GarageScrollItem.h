#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct MotorProperties;
class ToggleHelper;

// One slot of the garage's bike list: the bike's icon, an owned or locked look, and a label
// saying whether it is selected, owned, waiting for a level or a video, or for sale.
class GarageScrollItem : public engine::Component {
public:
    enum class Moment { SetUp, Highlighted, Unhighlighted };

    int index = 0;
    MotorProperties* data = nullptr;
    ToggleHelper* toggle = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* ownedLook = nullptr;
    engine::GameObject* lockedLook = nullptr;
    engine::GameObject* ownedSelected = nullptr;
    engine::GameObject* lockedSelected = nullptr;
    engine::Text* txtState = nullptr;

    void Awake() override;
    void Init(int index, MotorProperties* data);
    void SetToggleOn();
    void OnHighlight();
    void OnUnhighlight();
    // The highlighted label and looks again, after a set-up reset them.
    void ShowHighlighted();

    // "SELECTED", "OWNED", "REACH LEVEL {0}", "WATCH AD" or "LOCK".
    static std::string StateLabel(const MotorProperties& bike, Moment moment, bool isSelected);

private:
    void ShowLooks(bool selected);
};

}  // namespace game
