/*
 * Creates the persistent sound board on the first request and hands back the existing one
 * afterwards. Ensure makes the object and passes its AudioManager to Configure, which sets up two
 * mixer groups and then hangs the clip sources under the board, each routed to one of them. The
 * groups come first because the sources store pointers to them. DefineEngineSound then adds an
 * engine event for each catalogue bike that names one, with the pairing kept on the board and the
 * tuning in EngineSoundKit. Looping, fades and volumes are set here; starting a sound is left to
 * the board's users.
 */
#include "game/scenes/SoundBoardBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundKit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "game/progress/MotorManager.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/bike/BikeTemplate.h"
#include "game/scenes/art/ArtLibrary.h"

namespace game {

namespace {

using engine::AudioSource;
using engine::GameObject;

// Loops that carry the scene (rain, wind, music) come and go slowly; the rest only lose
// their clicks.
constexpr float kBedFadeIn = 0.3f, kBedFadeOut = 0.8f;

// The clip name does double duty: it is the key looked up in ArtLibrary and, with "Source" added,
// the name of the child object, so carHorn1 gives carHorn1Source. playOnAwake is off so that
// building the board makes no sound.
AudioSource* Source(GameObject* board, const std::string& clip, bool loop, engine::AudioMixerGroup* group,
                    float volume = 1) {
    return GameObject::Create(clip + "Source", board->transform())->AddComponentWith<AudioSource>([&](AudioSource& s) {
        s.clip = ArtLibrary::Sound(clip);
        s.playOnAwake = false;
        s.loop = loop;
        s.volume = volume;
        s.outputAudioMixerGroup = group;
    });
}

AudioSource* Bed(AudioSource* s) {
    s->fadeInSeconds = kBedFadeIn;
    s->fadeOutSeconds = kBedFadeOut;
    return s;
}

// The checks run in this order so that the const lookup never meets a missing key, which
// nlohmann::json leaves undefined. A document that is not an object, an absent key and a value
// that is not a number all give the fallback.
float Read(const nlohmann::json& j, const char* key, float fallback) {
    return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<float>() : fallback;
}

// One engine event per bike, pitched over the rpm range its ride template sends. The catalogue
// is read here: the scene is still being built, so the bike manager may not have woken yet.
void DefineEngineSound(AudioManager& board) {
    for (const MotorProperties& bike : MotorManager::ReadCatalogue()) {
        // A bike without an event name gets neither a bikeSounds entry nor an engine event, and
        // its template is not loaded.
        if (bike.soundEventName.empty()) continue;
        board.bikeSounds.push_back({bike.soundEventName, bike.modelName});
        const nlohmann::json j = engine::Assets::LoadJson(BikeTemplate::kFolder + bike.modelName);
        engine::EngineSoundEvent sound;
        sound.clip = ArtLibrary::Sound("engineLoop");
        // Full throttle sits under a crash or a close pass rather than on top of them.
        sound.level = 0.5f;
        sound.idleRpm = Read(j, "MinSoundRPM", 1000);
        // Has to be set before the pitch line that uses it: a redline of 12000 leaves the default
        // pitch as it is, 9000 multiplies it by sqrt(0.75), about 0.87, and anything under 1000
        // counts as 1000, so the root never gets a negative number.
        sound.redlineRpm = Read(j, "MaxEngineRPM", 12000);
        // A higher-revving engine screams a little higher at its redline.
        sound.redlinePitch *= std::sqrt(std::max(sound.redlineRpm, 1000.0f) / 12000.0f);
        sound.loadLow = Read(j, "minLoad", 0.44f);
        sound.loadHigh = Read(j, "maxLoad", 0.56f);
        engine::EngineSoundKit::Define(bike.soundEventName, sound);
    }
}

void Configure(AudioManager& b, GameObject* board) {
    b.mixer = std::make_shared<engine::AudioMixer>("AudioMixer");
    auto* sfx = b.mixer->AddGroup("SFX");
    sfx->volumeParameter = "SFXVolume";
    auto* music = b.mixer->AddGroup("Music");
    music->volumeParameter = "MusicVolume";

    b.menuMusicSource = Bed(Source(board, "menuMusic", true, music));
    b.carCrash1Source = Source(board, "carCrash1", false, sfx);
    b.carCrash2Source = Source(board, "carCrash2", false, sfx);
    b.carCrash3Source = Source(board, "carCrash3", false, sfx);
    b.carCrash4Source = Source(board, "carCrash4", false, sfx);
    b.carImpact1Source = Source(board, "carImpact1", false, sfx);
    b.carImpact2Source = Source(board, "carImpact2", false, sfx);
    b.carImpact3Source = Source(board, "carImpact3", false, sfx);
    b.trafficPass1Source = Source(board, "trafficPass1", false, sfx);
    b.trafficPass2Source = Source(board, "trafficPass2", false, sfx);
    b.trafficPass3Source = Source(board, "trafficPass3", false, sfx);
    b.carHorn1Source = Source(board, "carHorn1", false, sfx);
    b.carHorn2Source = Source(board, "carHorn2", false, sfx);
    b.busHorn1Source = Source(board, "busHorn1", false, sfx);
    b.busHorn2Source = Source(board, "busHorn2", false, sfx);
    b.truckHorn1Source = Source(board, "truckHorn1", false, sfx);
    b.truckHorn2Source = Source(board, "truckHorn2", false, sfx);
    // The volume comes from the board's own field, so that field has to hold its value before
    // Configure runs.
    b.metalScrapeLoopSource = Source(board, "metalScrapeLoop", true, sfx, b.metalScrapeLoopVolume);
    b.metalScrapeLoopSource->fadeOutSeconds = 0.15f;
    // The coin counter runs once per results screen, not for as long as it stays open.
    b.coinLoopSource = Source(board, "coinLoop", false, sfx);
    b.explosionSource = Source(board, "explosion", false, sfx);
    b.hitSource = Source(board, "hit", false, sfx);
    b.levelUpSource = Source(board, "levelUp", false, sfx);
    b.featureUnlockSource = Source(board, "featureUnlock", false, sfx);
    b.missionRewardSource = Source(board, "missionReward", false, sfx);
    b.buySourceList = {Source(board, "buy1", false, sfx, b.buyVolume), Source(board, "buy2", false, sfx, b.buyVolume)};
    b.clockTickSource = Source(board, "clockTick", true, sfx);
    b.buttonClickSource = Source(board, "buttonClick", false, sfx, b.buttonClickVolume);
    b.motorHornSource = Source(board, "motorHorn", true, sfx);
    b.wheelieEndSource = Source(board, "wheelieEnd", false, sfx);
    b.rainSource = Bed(Source(board, "rain", true, sfx, SoundBoardBuilder::kRainVolume));
    b.gameoverAud = Source(board, "gameover", false, sfx);
    b.finishAud = Source(board, "finish", false, sfx);
    b.popup = Source(board, "popup", false, sfx, b.rainVolume);
    b.reverbZone = GameObject::Create("ReverbZone", board->transform());
    DefineEngineSound(b);
    // The prefab keeps this lambda, which can run after Configure has returned, so it copies the
    // group pointer instead of referring to the local variable.
    b.motoSpeedSfxTemplate = engine::Prefab("MotoSpeedSfx", [sfx](GameObject& root) {
        root.AddComponentWith<AudioSource>([&](AudioSource& s) {
            s.clip = ArtLibrary::Sound("roadRushLoop");
            s.loop = true;
            s.volume = SoundBoardBuilder::kRoadRushVolume;
            s.outputAudioMixerGroup = sfx;
            s.fadeInSeconds = kBedFadeIn;
            s.fadeOutSeconds = kBedFadeOut;
        });
    });
}

}  // namespace

AudioManager* SoundBoardBuilder::Ensure() {
    if (!AudioManager::IsNull()) return AudioManager::Instance();
    // The batch lasts until the function returns, so it spans the board's creation and the whole
    // of Configure.
    engine::Engine::AwakeBatch batch;
    GameObject* board = GameObject::Create("AudioManager");
    return board->AddComponentWith<AudioManager>([&](AudioManager& b) { Configure(b, board); });
}

}  // namespace game
