/*
 * Shows the career missions page by page and starts the next one. Awake wires the buttons, Open
 * picks the page holding the current mission, and every page change goes through ShowPage, which
 * fills the reused cards. Done, next and locked come from comparing a card's index with the stored
 * progress, not from the missions' own state.
 */
#include "game/modes/MissionListPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"
#include "game/menus/Master.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuScreen.h"
#include "game/menus/MenuSound.h"
#include "game/modes/ChoiceModePanel.h"
#include "game/modes/MissionManager.h"

namespace game {

namespace {
const engine::Color kDone{0.31f, 0.95f, 0.83f, 1};
const engine::Color kLocked{0.6f, 0.62f, 0.68f, 1};
}  // namespace

void MissionListPanel::Awake() {
    // The handler is the same for every card and passes no mission: the ride takes the stored one.
    // That holds only because Fill shows the play button on the current mission's card alone.
    for (Card& card : cards) MenuButton::OnClick(card.btnPlay, [this] {
        if (modes) modes->Play(GameMode::Career);
    });
    MenuButton::OnClick(btnPrev, [this] {
        MenuSound::Click();
        ShowPage(page_ - 1);
    });
    MenuButton::OnClick(btnNext, [this] {
        MenuSound::Click();
        ShowPage(page_ + 1);
    });
    MenuButton::OnClick(btnBack, [this] { Close(); });
    if (screen) screen->onBack = [this] { Close(); };
}

void MissionListPanel::Close() {
    // Once a ride is starting, going back is ignored, without even a click sound.
    if (modes && modes->IsStarting()) return;
    MenuSound::Click();
    if (screen) screen->Hide();
    if (modes && modes->rootAnim) modes->rootAnim->Show();
}

int MissionListPanel::PageCount() const {
    const int per = std::max(1, static_cast<int>(cards.size()));
    // Division rounded up: 78 missions on 6 cards make (78 + 5) / 6 = 13 pages. The minimum of 1
    // above avoids dividing by zero when there are no cards.
    return (static_cast<int>(missions_.size()) + per - 1) / per;
}

void MissionListPanel::Open() {
    const int current = ChoiceModePanel::CorrectedMissionIndex();
    const int per = std::max(1, static_cast<int>(cards.size()));
    // An index past the end opens the last page: 80 with 6 cards gives 77 / 6 = 12. The page is
    // filled before the screen is shown, so old contents don't appear.
    ShowPage(std::min(current, static_cast<int>(missions_.size()) - 1) / per);
    // The list takes the mode screen's place at once; only the list fades in.
    if (modes && modes->rootAnim) modes->rootAnim->SetShownNow(false);
    if (screen) screen->Show();
}

void MissionListPanel::ShowPage(int page) {
    // The page buttons pass page_ - 1 and page_ + 1 unchecked, so the limits are kept here. The
    // inner max keeps clamp's upper bound from falling below its lower one.
    page_ = std::clamp(page, 0, std::max(0, PageCount() - 1));
    const int current = ChoiceModePanel::CorrectedMissionIndex();
    engine::Button* play = nullptr;
    for (size_t i = 0; i < cards.size(); ++i) {
        const int index = page_ * static_cast<int>(cards.size()) + static_cast<int>(i);
        Fill(cards[i], index, current);
        if (index == current) play = cards[i].btnPlay;
    }
    if (btnPrev) btnPrev->interactable = page_ > 0;
    if (btnNext) btnNext->interactable = page_ < PageCount() - 1;
    if (txtPage) txtPage->text = engine::Format("{0} / {1}", page_ + 1, PageCount());
    // Focus starts on the play button if this page holds the current mission, otherwise on the
    // next-page button.
    if (screen && screen->scope) screen->scope->firstSelected = play ? play : btnNext;
}

void MissionListPanel::Fill(Card& card, int index, int current) {
    // The last page may be short: with 8 cards it holds missions 73 to 78 and hides two cards.
    // Cards are reused, so each visible part must be set again for every mission.
    const bool exists = index < static_cast<int>(missions_.size());
    if (card.root) card.root->SetActive(exists);
    if (!exists) return;
    const Mission& m = missions_[static_cast<size_t>(index)];
    if (card.txtTitle) card.txtTitle->text = LanguageHelper::GetMissionXText(index + 1);
    if (card.txtGoal) card.txtGoal->text = MissionManager::GetMissionDescription(m);
    if (card.txtInfo)
        card.txtInfo->text = LanguageHelper::GetLocationText(m.location) + "  ·  " +
                             LanguageHelper::GetDifficultyModeText(m.difficultyMode) + "  ·  " +
                             engine::Format("{0} s", m.duration);
    if (card.txtReward)
        card.txtReward->text = "<sprite=1> " + Morrel::Master::AbbreviateNumber(m.cashReward) + "    <sprite=0> " +
                               Morrel::Master::AbbreviateNumber(m.goldReward);
    // Button and state text exclude each other. The next mission's hidden text still receives
    // "Locked".
    const bool done = index < current, next = index == current;
    if (card.btnPlay) card.btnPlay->gameObject()->SetActive(next);
    if (card.txtState) {
        card.txtState->gameObject()->SetActive(!next);
        card.txtState->text = LanguageHelper::GetTextFromKey(done ? "Completed" : "Locked");
        card.txtState->color = done ? kDone : kLocked;
    }
}

}  // namespace game
