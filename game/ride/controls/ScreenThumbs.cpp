/*
 * Each call rebuilds the whole touch list from the foreign touches plus one finger at the centre
 * of each held, visible button.
 */
#include "game/ride/controls/ScreenThumbs.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ScreenThumbs::Hold(const std::vector<std::pair<std::string, bool>>& buttons) {
    std::vector<engine::Touch> touches;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId < kFirstFinger) touches.push_back(t);  // someone else's fingers stay
    std::vector<int> down;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, held] = buttons[i];
        engine::GameObject* g = held ? engine::GameObject::Find(name) : nullptr;
        if (!g || !g->activeInHierarchy()) continue;
        const engine::Rect r = engine::RectTransform::ScreenRectOf(g);
        // The id comes from the place in the list, so callers must keep the buttons in the same
        // order between calls for a finger to stay itself.
        const int id = kFirstFinger + static_cast<int>(i);
        const bool already = std::find(down_.begin(), down_.end(), id) != down_.end();
        touches.push_back({id, {r.x + r.width / 2, r.y + r.height / 2}, {},
                           already ? engine::TouchPhase::Stationary : engine::TouchPhase::Began});
        down.push_back(id);
    }
    // A finger left out of this list starts with Began again when it next appears.
    down_ = std::move(down);
    engine::Input::SetTouches(std::move(touches));
}

}  // namespace game
