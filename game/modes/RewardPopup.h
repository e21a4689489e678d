#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The level-up popup: the new level and the gold and cash it brings, paid out by its claim.
class RewardPopup : public engine::Component {
public:
    engine::Text* txtContent = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Button* btnClaim = nullptr;

    void Awake() override;
    void ShowLevelUp(int gem, int cash, int nextLevel);
    void SetNextLevelTxt(int level);
    // Pays the shown gold and cash, then the popup slides out.
    void Claim();

    static std::string LevelUpText(int gem, int cash, int nextLevel);

private:
    int gem_ = 0;
    int cash_ = 0;
    bool claimed_ = true;
};

}  // namespace game
