#pragma once
#include "engine/core/Component.h"
#include "game/menus/LocalizedManager.h"

namespace game {

class StepSelectLanguage;

// One language of the language step; its marker shows while its language is the chosen one.
class ButtonLanguage : public engine::Component {
public:
    LocalizedManager::Language language = LocalizedManager::Language::English;
    engine::GameObject* selected = nullptr;
    StepSelectLanguage* controller = nullptr;

    void SelectLanguage();
};

}  // namespace game
