/*
 * Times one engine frame over a grid of images, some of them also buttons, while endless tweens
 * run and one touch slides sideways; the scene is built before the timed loop, so only feeding the
 * touch and the frame itself are measured.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

// One frame of a busy menu: 200 widgets, a finger dragging over them, and the full preset
// capacity of 250 looping tweens.
static void BM_FrameWithUiAndTweens(benchmark::State& state) {
    Engine engine;
    Screen::SetSize(1280, 720);
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    for (int i = 0; i < 200; ++i) {
        GameObject* g = GameObject::Create("w", root->transform());
        auto* rt = g->AddComponent<RectTransform>();
        // Twenty columns and ten rows, 60 apart: widget 0 sits at (-600, -300) and widget 199 at
        // (540, 240).
        rt->SetAnchoredPosition({static_cast<float>(i % 20) * 60 - 600, static_cast<float>(i / 20) * 60 - 300});
        auto* img = g->AddComponent<Image>();
        if (i % 2) g->AddComponent<Button>();
        // Two tweens on each of 125 widgets make the 250.
        if (i < 125) {
            UiTweens::Fade(img, 0, 1).SetLoops(-1, LoopType::Yoyo);
            TransformTweens::Scale(g->transform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
        }
    }
    float x = 0;
    for (auto _ : state) {
        // Climbs by 7 to 1204, then restarts at 0, so the touch stays within the 1280 width.
        x = x > 1200 ? 0 : x + 7;
        Input::SetTouches({Touch{0, {x, 360}, {7, 0}, TouchPhase::Moved}});
        engine.Frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameWithUiAndTweens);
