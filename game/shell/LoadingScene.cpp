#include "game/shell/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Image.h"

namespace game {

void LoadingScene::Init() {
    if (ignoreStart) return;
    Cover();
    StartCoroutine(Opening());
}

void LoadingScene::Cover() {
    if (content) content->SetActive(true);
    if (fade) {
        fade->color.a = 0;
        fade->gameObject()->SetActive(true);
    }
}

engine::Routine LoadingScene::Opening() {
    co_await engine::WaitForSeconds(1);
    if (fade) {
        engine::Tween blend = engine::UiTweens::Fade(fade, 1, 0.3f).SetUpdate(true);
        co_await engine::WaitWhile([blend] { return blend.IsActive() && !blend.IsComplete(); });
    }
    if (content) content->SetActive(false);
    if (fade) fade->gameObject()->SetActive(false);
}

void LoadingScene::LoadScene(const std::string& sceneName) {
    Cover();
    if (loadingRoutine) StopCoroutine(loadingRoutine);
    // A load already handed to the engine must not win over the new target.
    if (pending_ && !pending_->isDone) pending_->allowSceneActivation = false;
    pending_ = nullptr;
    loadingRoutine = StartCoroutine(Loading(sceneName));
}

engine::Routine LoadingScene::Loading(std::string sceneName) {
    loadingTarget_ = sceneName;
    engine::AsyncOperation* op = engine::SceneManager::LoadSceneAsync(sceneName);
    pending_ = op;
    op->allowSceneActivation = true;
    co_await engine::WaitUntil([op] { return op->isDone; });
    loadingTarget_.clear();
}

}  // namespace game
