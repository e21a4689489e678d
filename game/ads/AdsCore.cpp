/*
 * Finds the screen point a rectangle ad is centred on; no target gives (0, 0).
 */
#include "game/ads/AdsCore.h"

#include "engine/ui/RectTransform.h"

namespace game {

engine::Vector2 AdsCore::ScreenPointOf(const engine::RectTransform* target) {
    if (!target) return {};
    const engine::Rect r = target->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace game
