#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"

namespace game {

// One pooled voice of the audio player.
struct Audio {
    engine::AudioSource* source = nullptr;
    engine::RoutineHandle endWait;  // the wait that returns a finished one-shot to the pool
    bool isFadingOut = false;
};

}  // namespace game
