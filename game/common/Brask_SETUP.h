#pragma once
#include "game/common/SingletonComponent.h"

namespace game {

// The app's set-up switches, placed by the splash scene and kept for the whole app.
class Brask_SETUP : public SingletonComponent<Brask_SETUP> {
public:
    Brask_SETUP() { dontDestroyOnLoad = true; }

    bool isDebug = false;         // log output, debug console, debug attribution override
    bool useAdmobTestID = false;  // Google back-end on the public test units
    bool isHack = false;          // keeps the debug toggles in the scenes
};

}  // namespace game
