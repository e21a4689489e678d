#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::Update() {
    double dt = Time::unscaledDeltaTime();
    // Copy: a finished sound may not remove sources, but game code reached from here might.
    std::vector<AudioSource*> sources = AudioSource::All();
    for (AudioSource* s : sources) s->Advance(dt);
}

void AudioSystem::Ensure() {
    Engine* e = Engine::Current();
    if (e && !e->GetSystem<AudioSystem>()) e->AddSystem<AudioSystem>();
}

}  // namespace engine
