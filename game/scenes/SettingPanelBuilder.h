#pragma once

namespace engine {
class GameObject;
}

namespace game {

class SettingPanel;

// Builds the settings panel on a canvas: the menu's settings, or with `inRide` the pause panel
// (continue, restart and home in place of close). Both start hidden.
class SettingPanelBuilder {
public:
    static SettingPanel* Build(engine::GameObject* canvas, bool inRide);
};

}  // namespace game
