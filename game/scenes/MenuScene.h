#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class TitleController;

// The "Menu" scene: the title menu with its header, the mode and mission choice, the settings,
// the popups and the loading overlay. Screens of other folders are added to it in Build.
class MenuScene {
public:
    static void Register();
    static void Build(engine::Scene& scene);

private:
    static void BuildTopBar(TitleController& title, engine::GameObject* canvas);
    static void BuildTitleScreen(TitleController& title, engine::GameObject* canvas);
    static void BuildModes(TitleController& title, engine::GameObject* canvas);
    static void BuildPopups(TitleController& title, engine::GameObject* canvas);
};

}  // namespace game
