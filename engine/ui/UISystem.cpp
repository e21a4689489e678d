/*
 * Registered canvases are filtered and sorted, then flattened into a draw list, which Raycast
 * walks backwards so that what is drawn last is hit first. The lists are built afresh on each call
 * and hold plain pointers, so use them at once rather than keep them. Click reads its result from
 * lastClicked_, which the release fills in.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

UISystem* UISystem::Current() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (auto* ui = e->GetSystem<UISystem>()) return ui;
    return e->AddSystem<UISystem>();
}

void UISystem::RegisterCanvas(Canvas* c) {
    // Registering a canvas twice keeps its first place, which decides ties in sorting order.
    for (auto& r : canvases_)
        if (r.get() == c) return;
    canvases_.emplace_back(c);
}

void UISystem::UnregisterCanvas(Canvas* c) {
    std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> out;
    // Nested canvases are left out because CollectGraphics reaches their graphics from the root.
    for (auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {
void CollectGraphics(GameObject* g, std::vector<Graphic*>& out) {
    if (!g->activeInHierarchy()) return;
    for (Graphic* gr : g->GetComponents<Graphic>())
        if (gr->enabled()) out.push_back(gr);
    for (Transform* child : g->transform()->children()) CollectGraphics(child->gameObject(), out);
}
}  // namespace

std::vector<Graphic*> UISystem::DrawList() const {
    std::vector<Graphic*> out;
    for (Canvas* c : Canvases()) CollectGraphics(c->gameObject(), out);
    return out;
}

GameObject* UISystem::Raycast(Vector2 screenPos) const {
    auto list = DrawList();
    // A graphic whose CanvasGroup lets raycasts through is passed over, and the search goes on
    // below it.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->Raycast(screenPos) && CanvasGroup::BlocksRaycastsAt((*it)->gameObject())) return (*it)->gameObject();
    return nullptr;
}

GameObject* UISystem::Click(Vector2 screenPos) {
    // Cleared first so that a click on nothing cannot return the previous click's object.
    lastClicked_ = lastPressed_ = nullptr;
    PointerPress(kClickPointer, screenPos);
    PointerRelease(kClickPointer, screenPos);
    return lastClicked_.get();
}

}  // namespace engine
