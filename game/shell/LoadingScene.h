#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "game/common/SingletonComponent.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace game {

// The loading overlay every scene change goes through: it covers the screen while the next
// scene loads, and in the new scene stays up for a moment before it fades away.
class LoadingScene : public SingletonComponent<LoadingScene> {
public:
    std::string menu = "Menu";
    std::string gameplay = "map1Day";
    engine::GameObject* content = nullptr;
    engine::Image* fade = nullptr;
    engine::RoutineHandle loadingRoutine;
    bool ignoreStart = false;

    // The overlay as every scene has it: a full-screen picture and a fade image above the UI.
    static LoadingScene* Create(engine::Scene& scene, bool ignoreStart);

    void LoadScene(const std::string& sceneName);
    void LoadMenu() { LoadScene(menu); }
    void LoadGame() { LoadScene(gameplay); }

    // The scene the running load heads for; empty while idle.
    const std::string& loadingTarget() const { return loadingTarget_; }

protected:
    void Init() override;

private:
    void Cover();
    engine::Routine Opening();
    engine::Routine Loading(std::string sceneName);

    engine::AsyncOperation* pending_ = nullptr;
    std::string loadingTarget_;
};

}  // namespace game
