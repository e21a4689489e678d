/*
 * Drives the busy audio sources with unscaled frame time; Ensure adds the system on demand and
 * does nothing without a current engine.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::Update() {
    AudioSource::AdvanceBusy(Time::unscaledDeltaTime());
}

void AudioSystem::Ensure() {
    Engine* e = Engine::Current();
    if (e && !e->GetSystem<AudioSystem>()) e->AddSystem<AudioSystem>();
}

}  // namespace engine
