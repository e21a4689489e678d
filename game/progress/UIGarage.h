#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/common/SingleComponent.h"
#include "game/progress/MotorProperties.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MenuMotorPainter;
class MotoInfoItem;
class MotoPainterGroup;

// The garage's information panel (name, class, lives, stars and the three rating bars) and the
// bike shown on the stand.
class UIGarage : public SingleComponent<UIGarage> {
public:
    MotoInfoItem* infoPower = nullptr;
    MotoInfoItem* infoHandling = nullptr;
    MotoInfoItem* infoBraking = nullptr;
    engine::Text* txtLives = nullptr;
    engine::Text* txtClass = nullptr;
    engine::Text* txtName = nullptr;
    std::vector<engine::Image*> stars;
    engine::GameObject* infoPanel = nullptr;
    engine::GameObject* tabGroup = nullptr;
    MotoPainterGroup* painters = nullptr;
    MenuMotorPainter* activeMoto = nullptr;

    void Init();
    // Slides in the information panel and the tabs.
    void ShowGarage();
    // The selected bike on the stand, with its stars and its applied paint.
    void LoadSelectedMotor();
    void OnChangeMotoInfo();

    static std::string RankLetter(MotoRank rank);
};

}  // namespace game
