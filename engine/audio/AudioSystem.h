#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Advances every playing AudioSource once per frame by the unscaled frame time.
class AudioSystem : public EngineSystem {
public:
    void Update() override;
    // Adds the system to the current engine once; sources call it when they wake.
    static void Ensure();
};

}  // namespace engine
