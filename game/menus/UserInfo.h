#pragma once
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The menu header's level badge: the level number, the experience bar (experience over what the
// level needs) and the two numbers.
class UserInfo : public engine::Component {
public:
    engine::Text* txtLevel = nullptr;
    engine::Image* imgExp = nullptr;
    engine::Text* txtExp = nullptr;

    void Init();
    void ChangeInfo();
    // The share of the level done, 0 … 1.
    static float ExperienceFill();
};

}  // namespace game
