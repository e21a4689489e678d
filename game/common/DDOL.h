#pragma once
#include "game/common/SingletonComponent.h"

namespace game {

// The persistent root: app-wide routines run on it and service objects hang under it.
class DDOL : public SingletonComponent<DDOL> {
public:
    DDOL() { dontDestroyOnLoad = true; }
};

}  // namespace game
