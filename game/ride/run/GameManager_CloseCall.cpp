#include <algorithm>

#include "game/modes/UIController.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

void GameManager::CloseCall(bool isLeft) {
    const float v = motorMover->GetSpeedKmh();
    comboTimer = 3.5f;
    combo += 1;
    UIController::Instance()->ShowCombo(combo);
    overtakeCount += 1;
    if (v >= 200) overtakeCountOver200 += 1;
    maxCombo = std::max(maxCombo, combo);

    if (GameStateManager::gameMode == GameMode::Relax) return;
    const int p = CloseCallPoints(v);
    score += static_cast<float>(p);
    FloatCloseCallText(isLeft, p);
}

// The points of one pass: capped by the chain, last digit dropped, doubled while wheeling,
// tripled on the opposite lane, then multiplied by the speed band.
int GameManager::CloseCallPoints(float v) const {
    const int base = static_cast<int>((v - 100.0f) * 20.0f + 500.0f);
    int p = std::min(base, combo * 100);
    p = p / 10 * 10;
    if (IsWheeling()) p *= 2;
    if (IsOnOppositeLane()) p *= 3;
    int band = 1;
    if (v > 100 && v <= 150) band = 2;
    else if (v > 150 && v <= 200) band = 3;
    else if (v > 200 && v <= 250) band = 4;
    else if (v > 250 && v <= 300) band = 5;
    else if (v > 300 && v <= 350) band = 6;
    else if (v > 350 && v <= 400) band = 7;
    return p * band;
}

// Career passes buy time; the other modes show the points in the colour of the boost.
void GameManager::FloatCloseCallText(bool isLeft, int points) {
    UIController* ui = UIController::Instance();
    const UILocation side = isLeft ? UILocation::Left : UILocation::Right;
    if (GameStateManager::gameMode == GameMode::Career) {
        if (IsWheeling()) {
            timeLeft += 0.3f;
            ui->ActiveTxtMover(side, ui->textWheelieColor, "+0.3s");
        } else {
            timeLeft += 0.1f;
            ui->ActiveTxtMover(side, ui->textGreenColor, "+0.1s");
        }
        return;
    }
    const engine::Color color = scoreBoostState == ScoreBoostState::Two       ? ui->textGreenColor
                                : scoreBoostState == ScoreBoostState::Wheelie ? ui->textWheelieColor
                                                                              : ui->textOrangeColor;
    ui->ActiveTxtMover(side, color, "+" + std::to_string(points));
}

}  // namespace game
