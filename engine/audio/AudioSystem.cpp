#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::Update() {
    double dt = Time::unscaledDeltaTime();
    // Copy: a finished sound may not remove sources, but game code reached from here might.
    sources_.assign(AudioSource::All().begin(), AudioSource::All().end());
    for (AudioSource* s : sources_) s->Advance(dt);
}

void AudioSystem::Ensure() {
    Engine* e = Engine::Current();
    if (e && !e->GetSystem<AudioSystem>()) e->AddSystem<AudioSystem>();
}

}  // namespace engine
