/*
 * Passes showing, hiding and colour parsing on to Morrel::Master, with transforms and components
 * first reduced to their game object, and builds the pop-in tween on the same show path.
 */
#include "game/menus/CommonHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/menus/Master.h"

namespace game {

const std::array<std::string, 7> CommonHelper::suffixes = {"", "k", "M", "B", "T", "P", "E"};

engine::Color CommonHelper::HexToColor(const std::string& hex) { return Morrel::Master::HexToColor(hex); }

void CommonHelper::ShowObject(engine::GameObject* obj) { Morrel::Master::Show(obj); }

void CommonHelper::ShowObject(engine::Transform* obj) {
    // The pointer is tested before gameObject() is called through it, since a null transform has
    // no object to ask.
    if (obj) Morrel::Master::Show(obj->gameObject());
}

void CommonHelper::ShowObject(engine::Component* obj) {
    if (obj) Morrel::Master::Show(obj->gameObject());
}

void CommonHelper::HideObject(engine::GameObject* obj) { Morrel::Master::Hide(obj); }

void CommonHelper::HideObject(engine::Transform* obj) {
    if (obj) Morrel::Master::Hide(obj->gameObject());
}

void CommonHelper::HideObject(engine::Component* obj) {
    if (obj) Morrel::Master::Hide(obj->gameObject());
}

void CommonHelper::ShowButtonTween(engine::Transform* obj, float time) {
    if (!obj) return;
    ShowObject(obj);
    // Zeroed before the tween starts, so the growth runs from 0 up to 1 and not from whatever
    // scale was left.
    obj->SetLocalScale({0, 0, 0});
    engine::TransformTweens::Scale(obj, 1.0f, time).SetUpdate(true);
}

void CommonHelper::ShowButtonTween(engine::Component* obj, float time) {
    if (obj) ShowButtonTween(obj->transform(), time);
}

}  // namespace game
