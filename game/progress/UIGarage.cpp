/*
 * Fills the garage's information panel and puts the selected bike's model on the stand. Both jobs
 * read the current bike from MotorManager, so the selected index has to be changed before either
 * is called. LoadSelectedMotor swaps models and sets the stars, while OnChangeMotoInfo rewrites
 * only the texts and rating bars and can be repeated after an upgrade.
 */
#include "game/progress/UIGarage.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuGlobals.h"
#include "game/progress/MenuMotorPainter.h"
#include "game/progress/MotoInfoItem.h"
#include "game/progress/MotoPainterGroup.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerStats.h"
#include "game/menus/LanguageHelper.h"

namespace game {

namespace {
// A panel grows in from nothing over the menu's animation time.
void SlideIn(engine::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(true);
    // Each showing restarts from nine tenths of full size, so a panel that is already open replays
    // the motion.
    panel->transform()->SetLocalScale({0.9f, 0.9f, 1});
    engine::TransformTweens::Scale(panel->transform(), 1.0f, MenuGlobals::animationDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}
}  // namespace

// The rank's number is the index into the table. A negative value turns into a huge unsigned one,
// so anything outside 0 to 7 comes back as "E".
std::string UIGarage::RankLetter(MotoRank rank) {
    static const char* const kLetters[] = {"E", "D", "C", "B", "A", "S", "SS", "SSS"};
    const auto i = static_cast<std::size_t>(rank);
    return i < std::size(kLetters) ? kLetters[i] : "E";
}

// Remembers the model already on the stand, so that the first LoadSelectedMotor knows which one to
// hide.
void UIGarage::Init() { activeMoto = painters ? painters->ActivePainter() : nullptr; }

void UIGarage::ShowGarage() {
    SlideIn(infoPanel);
    SlideIn(tabGroup);
}

void UIGarage::LoadSelectedMotor() {
    if (!painters) return;
    MenuMotorPainter* selected = painters->ActivePainter();
    // The old model is hidden before activeMoto is overwritten; afterwards nothing here would
    // still point to it.
    if (activeMoto && activeMoto != selected) activeMoto->gameObject()->SetActive(false);
    activeMoto = selected;
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->gameObject()->SetActive(static_cast<int>(i) < bike.star);
    if (!activeMoto) return;
    activeMoto->gameObject()->SetActive(true);
    activeMoto->LoadColorByDecal(-1);
}

void UIGarage::OnChangeMotoInfo() {
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    // One upgrade level adds one step to the base. With a base of 50, a step of 10 and level 2 of
    // 5, the bar gets 70 as its value and 100 as its maximum.
    const float step = static_cast<float>(MotorProperties::perUpgradeIncrement);
    auto rating = [&](MotoInfoItem* item, float base, int cur, int max) {
        if (item) item->SetValue(base + static_cast<float>(cur) * step, base + static_cast<float>(max) * step);
    };
    rating(infoPower, bike.powerBase, bike.powerUpgradeCur, bike.powerUpgradeMax);
    rating(infoHandling, bike.handlingBase, bike.handlingUpgradeCur, bike.handlingUpgradeMax);
    rating(infoBraking, bike.brakingBase, bike.brakingUpgradeCur, bike.brakingUpgradeMax);
    if (txtLives) txtLives->text = "+" + std::to_string(bike.lifeCount + PlayerStats::extraLifeCount);
    if (txtClass) txtClass->text = LanguageHelper::GetClassText(RankLetter(bike.rank));
    if (txtName) txtName->text = bike.newName;
}

}  // namespace game
