#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

// Advances every playing AudioSource once per frame by the unscaled frame time.
class AudioSystem : public EngineSystem {
public:
    void Update() override;
    // Adds the system to the current engine once; sources call it when they wake.
    static void Ensure();

private:
    std::vector<class AudioSource*> sources_;  // this frame's, kept for its memory
};

}  // namespace engine
