#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// A screen's anchor for the medium rectangle: `content` is the area the ad covers (sized to the
// ad's size on the screen), `resizedObjects` follow its width.
class MRECObject : public engine::Component {
public:
    bool anchorLeft = false;
    int spaceTop = 0, spaceRight = 0;
    engine::Image* content = nullptr;
    engine::RectTransform* parent = nullptr;
    engine::RectTransform* buttonAnchorParent = nullptr;
    std::vector<engine::RectTransform*> resizedObjects;
    std::string pos;

    void ShowMREC(engine::Camera* camera = nullptr, bool ignoreDpiLimit = false);
    void UpdateMREC(engine::Camera* camera = nullptr);
    void SetDefault();

private:
    engine::RectTransform* Layout();
};

}  // namespace game
