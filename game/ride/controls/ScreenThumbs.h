#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

// Fingers on named on-screen buttons, through the input model as a touch screen would feed it:
// one finger per button, down where it is held this frame, lifted where it is not. A button
// that is not shown is not touched.
class ScreenThumbs {
public:
    static constexpr int kFirstFinger = 20;  // clear of the fingers a real screen numbers from 0

    void Hold(const std::vector<std::pair<std::string, bool>>& buttons);

private:
    std::vector<int> down_;  // the fingers down since the last Hold
};

}  // namespace game
