#pragma once

namespace game {

// The garage's shortage messages, shown in the menu's message popup.
class MenuMessage {
public:
    static void ShowMessageUnlockByCash(int price);
    static void ShowMessageUnlockByGold(int price);
    static void HidePanel();
};

}  // namespace game
