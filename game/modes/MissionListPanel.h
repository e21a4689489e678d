#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/modes/MissionManager.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ChoiceModePanel;
class MenuScreen;

// The career's missions, a page of cards at a time: each shows its number, goal, place, clock and
// reward, and whether it is done, next (with its play button) or still locked. Missions are played
// strictly in order, so only the next one plays.
class MissionListPanel : public engine::Component {
public:
    struct Card {
        engine::GameObject* root = nullptr;
        engine::Text* txtTitle = nullptr;
        engine::Text* txtGoal = nullptr;
        engine::Text* txtInfo = nullptr;
        engine::Text* txtReward = nullptr;
        engine::Text* txtState = nullptr;
        engine::Button* btnPlay = nullptr;
    };

    MenuScreen* screen = nullptr;
    ChoiceModePanel* modes = nullptr;
    std::vector<Card> cards;
    engine::Button* btnPrev = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Text* txtPage = nullptr;

    void Awake() override;
    // Opens on the page of the next mission.
    void Open();
    // Back to the mode screen.
    void Close();
    void ShowPage(int page);
    int page() const { return page_; }
    int PageCount() const;

private:
    void Fill(Card& card, int index, int current);
    std::vector<Mission> missions_ = MissionManager::BuildCatalogue();
    int page_ = 0;
};

}  // namespace game
