/*
 * Sets up the sound board, keeps its volumes in step with the stored settings and works on sounds
 * in groups. Init copies the source fields into sfxList and musicList, and the group operations
 * walk those lists, so the sources must be assigned before Init runs. Stored volumes are copied to
 * a field and sent on to the mixer. The ride's engine loop is kept apart in motoAud: PauseAll and
 * UnPauseAll reach it, StopAll does not.
 */
#include "game/ride/bike/AudioManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PrefCopy.h"
#include "game/progress/PlayerDataPref.h"

namespace game {

namespace {
// Taking the operation as a member pointer lets one loop serve Stop, Pause and UnPause; the paired
// volume plays no part.
void ForEach(const std::vector<AudioManager::SourceVolume>& list, void (engine::AudioSource::*op)()) {
    for (const auto& [source, volume] : list)
        if (source) (source->*op)();
}

// The bike asks for these every frame and step.
struct StoredSfx {
    bool on = true;
    float volume = 0.7f;
};

StoredSfx ReadSfx() { return {PlayerDataPref::SFXIsOn() == 0, PlayerDataPref::SFXVolume()}; }

const StoredSfx& Stored() {
    // Built on the first call and shared by SfxVolume and SfxIsOn, so both answer from the same
    // copy.
    static engine::PrefCopy<StoredSfx> stored(ReadSfx);
    return stored.Get();
}
}  // namespace

void AudioManager::Init() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (reverbZone) reverbZone->SetActive(false);
    // A mixer assigned beforehand is kept; one must exist before the parameters are exposed on it.
    if (!mixer) mixer = std::make_shared<engine::AudioMixer>("AudioMixer");
    mixer->ExposeParameter("SFXVolume", sfxVolume, true);
    mixer->ExposeParameter("MusicVolume", musicVolume, true);
    sfxList = {{carCrash1Source, carCrash1Volume},   {carCrash2Source, carCrash2Volume},
               {carCrash3Source, carCrash3Volume},   {carCrash4Source, carCrash4Volume},
               {carImpact1Source, carImpact1Volume}, {carImpact2Source, carImpact2Volume},
               {carImpact3Source, carImpact3Volume}, {trafficPass1Source, trafficPass1Volume},
               {trafficPass2Source, trafficPass2Volume}, {trafficPass3Source, trafficPass3Volume},
               {carHorn1Source, carHorn1Volume},     {carHorn2Source, carHorn2Volume},
               {busHorn1Source, busHorn1Volume},     {busHorn2Source, busHorn2Volume},
               {truckHorn1Source, truckHorn1Volume}, {truckHorn2Source, truckHorn2Volume},
               {metalScrapeLoopSource, metalScrapeLoopVolume}, {coinLoopSource, coinLoopVolume},
               {explosionSource, explosionVolume},   {hitSource, hitVolume},
               {levelUpSource, levelUpVolume},       {featureUnlockSource, featureUnlockVolume},
               {missionRewardSource, missionRewardVolume},
               {buySourceList.empty() ? nullptr : buySourceList.front(), buyVolume},
               {motorHornSource, motorHornVolume},   {buttonClickSource, buttonClickVolume},
               {wheelieEndSource, wheelieEndVolume}, {rainSource, rainVolume},
               {popup, rainVolume}};
    musicList = {{menuMusicSource, menuMusicVolume}, {gamePlayMusic, menuMusicVolume}};
    // Called for their side effect: each loads its stored volume and sends it to the mixer just
    // set up.
    SfxVolume();
    MusicVolume();
}

void AudioManager::PushToMixer(const char* parameter, float value) {
    if (mixer) mixer->SetFloat(parameter, value);
}

// Read every physics step: the mixer is sent only a value it was not sent last.
float AudioManager::SfxVolume() {
    sfxVolume = Stored().volume;
    // The mixer is compared as well as the value. Before the first send pushedTo_ is empty, so a
    // stored volume of 0 still reaches a new mixer although pushedSfx_ is 0 already.
    if (pushedTo_.lock() != mixer || sfxVolume != pushedSfx_) PushSfxVolume(sfxVolume);
    return sfxVolume;
}

void AudioManager::SetSfxVolume(float value) {
    PlayerDataPref::SetSFXVolume(value);
    sfxVolume = value;
    // Sent without comparing, and remembered, so the next SfxVolume call has nothing to send if
    // the same value reads back.
    PushSfxVolume(value);
}

void AudioManager::PushSfxVolume(float value) {
    PushToMixer("SFXVolume", value);
    pushedSfx_ = value;
    pushedTo_ = mixer;
}

float AudioManager::MusicVolume() {
    // Unlike the effects volume, this reads the preference and sends to the mixer on every call.
    musicVolume = PlayerDataPref::MusicVolume();
    PushToMixer("MusicVolume", musicVolume);
    return musicVolume;
}

void AudioManager::SetMusicVolume(float value) {
    PlayerDataPref::SetMusicVolume(value);
    musicVolume = value;
    PushToMixer("MusicVolume", value);
}

// The stored entries are mute flags: 0 means on.
bool AudioManager::SfxIsOn() { return Stored().on; }
bool AudioManager::MusicIsOn() { return PlayerDataPref::MusicIsOn() == 0; }

void AudioManager::StopAll(bool stopSfx, bool stopMusic) {
    if (stopSfx) ForEach(sfxList, &engine::AudioSource::Stop);
    if (stopMusic) ForEach(musicList, &engine::AudioSource::Stop);
}

void AudioManager::PauseAll(bool stopSfx, bool stopMusic) {
    if (stopSfx) ForEach(sfxList, &engine::AudioSource::Pause);
    if (stopMusic) ForEach(musicList, &engine::AudioSource::Pause);
    // The flags choose only between the two lists: even PauseAll(false, false) pauses the engine
    // loop and the engine-sound kits.
    if (engine::AudioSource* loop = motoAud.get()) loop->Pause();
    PauseEngineSound(true);
}

void AudioManager::UnPauseAll(bool stopSfx, bool stopMusic) {
    if (stopSfx) ForEach(sfxList, &engine::AudioSource::UnPause);
    if (stopMusic) ForEach(musicList, &engine::AudioSource::UnPause);
    // Mirrors PauseAll: the engine loop and the kits resume whatever the flags say.
    if (engine::AudioSource* loop = motoAud.get()) loop->UnPause();
    PauseEngineSound(false);
}

void AudioManager::PauseEngineSound(bool paused) {
    // The kits are looked up afresh on each call, so no list of them has to be kept up to date as
    // they come and go.
    for (engine::EngineSoundKit* kit : engine::GameObject::FindObjectsOfType<engine::EngineSoundKit>()) {
        if (paused)
            kit->Pause();
        else
            kit->UnPause();
    }
}

void AudioManager::SpawnMotoSpeedSfx(const std::string& eventName) {
    const bool known = std::any_of(bikeSounds.begin(), bikeSounds.end(),
                                   [&](const BikeSoundPair& pair) { return pair.eventName == eventName; });
    // The event name only decides whether a loop is spawned, not which one. An unknown name leaves
    // motoAud as it was.
    if (!known || !motoSpeedSfxTemplate) return;
    // The asset's source plays on awake and loops.
    engine::GameObject* loop = motoSpeedSfxTemplate.Instantiate({0, 0, 0}, engine::Quaternion::Identity());
    // Holds just the latest loop, the one PauseAll and UnPauseAll act on.
    motoAud = loop ? loop->GetComponentInChildren<engine::AudioSource>() : nullptr;
}

int AudioManager::Pick(int n) {
    // Unsigned arithmetic wraps at 32 bits, which is well defined and serves as the generator's
    // modulus. The state advances even when n is not positive and the result is 0.
    pickState_ = pickState_ * 1664525u + 1013904223u;
    // The upper half is used because the low bits of such a generator repeat in short cycles. An
    // upper half of 10 with n = 4 gives 2.
    return n > 0 ? static_cast<int>((pickState_ >> 16) % static_cast<std::uint32_t>(n)) : 0;
}

}  // namespace game
