#pragma once

namespace engine {

// Where a window opens on a display: the size asked for (a stored one, or the default) when it
// fits the display's usable area, else the same shape shrunk to a share of that area, never
// below a least size; centred in the area.
struct WindowFit {
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    static constexpr int kMinWidth = 640, kMinHeight = 360;
    static constexpr float kShareOfDisplay = 0.9f;  // room for the frame and the desktop's bars

    // An area without a size (no display known) leaves the size asked for, placed at its corner.
    static Area Place(int width, int height, Area usable);
};

}  // namespace engine
