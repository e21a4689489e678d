/*
 * Sets up a running engine with one canvas and gives UI tests short ways to place elements and
 * feed the mouse. Tests build their scene with Place, then change input and let a frame dispatch
 * it. The engine member is constructed before SetUp runs, so objects can be created there.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

// A 1280 x 720 screen with one pixel-sized canvas; elements are placed by their lower-left
// corner in pixels.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        canvas = MakeCanvas("Canvas", 0);
    }

    engine::Canvas* MakeCanvas(const std::string& name, int order) {
        auto* g = engine::GameObject::Create(name);
        g->AddComponent<engine::RectTransform>();
        auto* c = g->AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        return c;
    }

    template <class W = engine::Image>
    W* Place(const std::string& name, engine::Rect r, engine::GameObject* parent = nullptr) {
        auto* g = engine::GameObject::Create(name, (parent ? parent : canvas->gameObject())->transform());
        auto* rt = g->AddComponent<engine::RectTransform>();
        // With anchors and pivot all at the lower left, the anchored position is the element's
        // corner and sizeDelta is its full size.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {r.width, r.height};
        // Children are placed relative to their parent's lower-left corner.
        rt->SetAnchoredPosition({r.x, r.y});
        // A widget that is not a Graphic has nothing for a raycast to hit, so it gets an Image,
        // which is already there when the widget is added.
        if constexpr (!std::is_base_of_v<engine::Graphic, W>) g->AddComponent<engine::Image>();
        return g->AddComponent<W>();
    }

    engine::UISystem& ui() { return *engine::UISystem::Current(); }

    void Mouse(engine::Vector2 p, bool held) {
        // Input is set before the frame, because the frame is what dispatches it.
        engine::Input::SetMousePosition(p);
        engine::Input::SetMouseButton(0, held);
        eng.Frame(1.0f / 60.0f);
    }

    engine::Engine eng;
    engine::Canvas* canvas = nullptr;
};
