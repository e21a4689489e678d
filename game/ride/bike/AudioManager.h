#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/common/SingletonComponent.h"
#include "game/ride/bike/BikeSoundPair.h"
#include "game/ride/traffic/TrafficTypes.h"

namespace engine {
class AudioSource;
}

namespace game {

// The game's one sound board. It survives scene loads; a scene builder gives it its sources
// (null sources are skipped everywhere). AudioManager.cpp holds set-up, volumes and the group
// operations, AudioManager_Play.cpp the single sounds.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    using SourceVolume = std::pair<engine::AudioSource*, float>;

    engine::AudioSource* menuMusicSource = nullptr;
    float menuMusicVolume = 1;
    engine::AudioSource* gamePlayMusic = nullptr;
    std::vector<BikeSoundPair> bikeSounds;
    engine::GameObject* reverbZone = nullptr;
    engine::AudioSource* carCrash1Source = nullptr;
    engine::AudioSource* carCrash2Source = nullptr;
    engine::AudioSource* carCrash3Source = nullptr;
    engine::AudioSource* carCrash4Source = nullptr;
    float carCrash1Volume = 0.7f, carCrash2Volume = 0.6f, carCrash3Volume = 0.6f, carCrash4Volume = 0.6f;
    engine::AudioSource* carImpact1Source = nullptr;
    engine::AudioSource* carImpact2Source = nullptr;
    engine::AudioSource* carImpact3Source = nullptr;
    float carImpact1Volume = 1, carImpact2Volume = 1, carImpact3Volume = 1;
    engine::AudioSource* trafficPass1Source = nullptr;
    engine::AudioSource* trafficPass2Source = nullptr;
    engine::AudioSource* trafficPass3Source = nullptr;
    float trafficPass1Volume = 1, trafficPass2Volume = 1, trafficPass3Volume = 1;
    engine::AudioSource* carHorn1Source = nullptr;
    engine::AudioSource* carHorn2Source = nullptr;
    engine::AudioSource* busHorn1Source = nullptr;
    engine::AudioSource* busHorn2Source = nullptr;
    engine::AudioSource* truckHorn1Source = nullptr;
    engine::AudioSource* truckHorn2Source = nullptr;
    float carHorn1Volume = 1, carHorn2Volume = 1, busHorn1Volume = 1, busHorn2Volume = 1, truckHorn1Volume = 1,
          truckHorn2Volume = 1;
    engine::AudioSource* metalScrapeLoopSource = nullptr;
    float metalScrapeLoopVolume = 0.4f;
    engine::AudioSource* coinLoopSource = nullptr;
    engine::AudioSource* explosionSource = nullptr;
    engine::AudioSource* hitSource = nullptr;
    engine::AudioSource* levelUpSource = nullptr;
    engine::AudioSource* featureUnlockSource = nullptr;
    engine::AudioSource* missionRewardSource = nullptr;
    float coinLoopVolume = 1, explosionVolume = 1, hitVolume = 1, levelUpVolume = 1, featureUnlockVolume = 1,
          missionRewardVolume = 1;
    std::vector<engine::AudioSource*> buySourceList;
    int buySourceIndex = 0;
    float buyVolume = 0.8f;
    engine::AudioSource* clockTickSource = nullptr;
    float clockTickVolume = 1;
    engine::AudioSource* buttonClickSource = nullptr;
    float buttonClickVolume = 0.5f;
    engine::AudioSource* motorHornSource = nullptr;
    float motorHornVolume = 1;
    engine::AudioSource* wheelieEndSource = nullptr;
    float wheelieEndVolume = 1;
    engine::AudioSource* rainSource = nullptr;
    float rainVolume = 1;
    float sfxVolume = 0.7f;
    engine::AudioSource* gameoverAud = nullptr;
    engine::AudioSource* finishAud = nullptr;
    float musicVolume = 0.7f;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::vector<SourceVolume> sfxList;
    std::vector<SourceVolume> musicList;
    engine::Ref<engine::AudioSource> motoAud;
    engine::AudioSource* popup = nullptr;
    // The engine-loop object of a ride (the same for every bike).
    engine::Prefab motoSpeedSfxTemplate;

    // Stored volumes (0 … 1): reading refreshes the field and the mixer, writing stores too.
    float SfxVolume();
    void SetSfxVolume(float value);
    float MusicVolume();
    void SetMusicVolume(float value);
    static bool SfxIsOn();
    static bool MusicIsOn();

    void PlayCarCrash();
    void PlayCarImpact();
    void PlayTrafficPass();
    void PlayHorn(HornType hornType);
    void PlayCarHorn();
    void PlayBusHorn();
    void PlayTruckHorn();
    void PlayMetalScrapeLoop();
    void StopMetalScrapeLoop();
    void PlayMotorHorn();
    void StopMotorHorn();
    void PlayFinish();
    void PlayGameOver();
    void PlayCoinCounter();
    void PlayLevelUp();
    void PlayFeatureUnlock();
    void PlayMissionReward();
    void PlayButtonClick();
    void PlayAudPopup();
    void PlayBuy();
    void PlayClockTick();
    void StopClockTick();
    void SetClockTickVolume(float v);
    void PlayMenuMusic();
    void StopMenuMusic();
    // The menu music, quieter, as the bed under the end of a ride: the continue offer, the
    // banners and the results. Keeps playing if it already is.
    void PlayResultsMusic();
    void PlayHit();
    void PlayExplosion();
    void PlayWheelieEnd();
    void PlayRain();
    void StopRain();
    void PlayGamePlayMusic() {}
    void StopGamePlayMusic() {}
    void StopInGameMusic() {}

    void StopAll(bool stopSfx = true, bool stopMusic = true);
    void PauseAll(bool stopSfx = true, bool stopMusic = true);
    void UnPauseAll(bool stopSfx = true, bool stopMusic = true);
    // The ride's engine loop, when a BikeSoundPair names the bike's event.
    void SpawnMotoSpeedSfx(const std::string& eventName);

protected:
    void Init() override;

private:
    // Index in [0, n) for the random choice among variants. Its own generator: the game's shared
    // random source must not depend on which sounds played, or a seeded ride would not replay.
    int Pick(int n);
    void PushToMixer(const char* parameter, float value);
    void PushSfxVolume(float value);
    // The ride's engine-sound voices follow the board's pause.
    static void PauseEngineSound(bool paused);

    std::uint32_t pickState_ = 0x9E3779B9u;
    // What the mixer was last sent for the effects, and which mixer (none yet: expired).
    float pushedSfx_ = 0;
    std::weak_ptr<engine::AudioMixer> pushedTo_;
};

}  // namespace game
