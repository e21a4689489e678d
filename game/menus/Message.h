#pragma once
#include <functional>
#include <string>

#include "game/common/SingleComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MenuScreen;

// The menu's message popup: what is short when something cannot be bought, or a question with
// YES and NO. One per menu scene.
class Message : public SingleComponent<Message> {
public:
    MenuScreen* screen = nullptr;
    engine::Text* txtMessage = nullptr;
    engine::Button* btnOk = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;

    void Awake() override;
    // The text with an OK button.
    void Show(const std::string& text);
    // The question with YES (which runs `onYes`) and NO.
    void Ask(const std::string& text, std::function<void()> onYes);
    void Close();

private:
    void Open(const std::string& text, bool question);
    std::function<void()> onYes_;
};

}  // namespace game
