#include "game/shell/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiFactory.h"
#include "game/shell/AudioController.h"

namespace game {

LoadingScene* LoadingScene::Create(engine::Scene& scene, bool ignoreStart) {
    engine::GameObject* canvas = UiFactory::Canvas("LoadingCanvas", scene, 100);
    engine::GameObject* picture = UiFactory::Overlay("LoadingContent", canvas, {0.05f, 0.06f, 0.08f, 1})->gameObject();
    UiFactory::LocalizedLabel("LoadingTitle", picture, {0, 0}, {800, 100}, 64, "Loading");
    engine::Image* fadeImage = UiFactory::Overlay("LoadingFade", canvas, {0, 0, 0, 0});
    picture->SetActive(false);
    fadeImage->gameObject()->SetActive(false);
    return canvas->AddComponentWith<LoadingScene>([&](LoadingScene& l) {
        l.content = picture;
        l.fade = fadeImage;
        l.ignoreStart = ignoreStart;
    });
}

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
        co_await blend.WaitForCompletion();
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
    // Stopped as the load begins: this overlay goes with its scene when the load is done. The
    // menu music only fades, so it still sounds while the overlay covers the screen.
    if (sceneName != menu) AudioController::Ins().StopBGMMenu();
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
