#include "game/modes/FinishLine.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"

namespace game {

void FinishLine::NearFinishLine() {
    for (engine::GameObject* effect : par)
        if (effect) effect->SetActive(true);
}

void FinishLine::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Motor")) NearFinishLine();
}

}  // namespace game
