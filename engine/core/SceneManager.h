#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous scene load. Progress climbs to 0.9 over a few frames, waits
// there while `allowSceneActivation` is false, then the scene is built and it reaches 1.
class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;

private:
    friend class Engine;
    std::string sceneName;
    int framesLoading = 0;
};

class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    // Replaces the active scene at the start of the next frame.
    static void LoadScene(const std::string& name);
    static AsyncOperation* LoadSceneAsync(const std::string& name);
    static Scene* GetActiveScene();
    static Scene* PersistentScene();
    // The active scene, then the persistent one.
    static std::vector<Scene*> LoadedScenes();
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);
};

}  // namespace engine
