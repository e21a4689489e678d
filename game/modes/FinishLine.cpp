/*
 * Sets up the finish line's trigger and its two spark emitters on one root object, and switches
 * the emitters on when something tagged Motor enters the trigger.
 */
#include "game/modes/FinishLine.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void FinishLine::Build(engine::GameObject& root) {
    auto* approach = root.AddComponent<engine::Collider>();
    approach->isTrigger = true;
    approach->size = {24, 4, 40};
    // Centre -60 and depth 40 make the volume run from z -80 to -40, so its far edge lies 80 units
    // before the line.
    approach->center = {0, 2, -60};  // reached a little before the line itself
    auto* line = root.AddComponent<FinishLine>();
    for (float side : {-7.0f, 7.0f}) {
        engine::GameObject* sparks = engine::GameObject::Create("FinishSparks", root.transform());
        sparks->transform()->SetLocalPosition({side, 0.5f, 0});
        sparks->transform()->SetLocalEulerAngles({-80, 0, 0});
        auto* ps = sparks->AddComponent<engine::ParticleSystem>();
        ps->emissionRate = 60;
        ps->startSpeed = 9;
        ps->startLifetime = 1.2f;
        ps->startSize = 0.15f;
        ps->gravityModifier = 1;
        ps->spreadAngle = 25;
        ps->startColor = {1, 0.85f, 0.3f, 1};
        sparks->SetActive(false);
        line->par.push_back(sparks);
    }
}

void FinishLine::NearFinishLine() {
    // The emitters stay on once lit; a repeated entry only sets them active again.
    for (engine::GameObject* effect : par)
        if (effect) effect->SetActive(true);
}

void FinishLine::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("Motor")) NearFinishLine();
}

}  // namespace game
