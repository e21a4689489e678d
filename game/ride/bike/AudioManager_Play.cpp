// The board's single sounds. Every source may be missing: then nothing plays.
#include <array>

#include "engine/audio/AudioSource.h"
#include "game/ride/bike/AudioManager.h"

namespace game {

namespace {
// Holds the null test for the single sounds, so callers can pass the board's fields straight in.
void Play(engine::AudioSource* s) {
    if (s) s->Play();
}
void Stop(engine::AudioSource* s) {
    if (s) s->Stop();
}
// Under the jingles and the clock tick, not over them.
constexpr float kResultsMusicLevel = 0.45f;
}  // namespace

void AudioManager::PlayCarCrash() {
    const std::array sources = {carCrash1Source, carCrash2Source, carCrash3Source, carCrash4Source};
    // Pick's argument must match the array length. A missing variant makes its draw silent; no
    // other is tried in its place.
    Play(sources[static_cast<size_t>(Pick(4))]);
}

void AudioManager::PlayCarImpact() {
    const std::array sources = {carImpact1Source, carImpact2Source, carImpact3Source};
    Play(sources[static_cast<size_t>(Pick(3))]);
}

void AudioManager::PlayTrafficPass() {
    const std::array sources = {trafficPass1Source, trafficPass2Source, trafficPass3Source};
    Play(sources[static_cast<size_t>(Pick(3))]);
}

void AudioManager::PlayHorn(HornType hornType) {
    switch (hornType) {
        case HornType::Car: PlayCarHorn(); break;
        case HornType::Bus: PlayBusHorn(); break;
        case HornType::Truck: PlayTruckHorn(); break;
    }
}

// An even draw between two variants; the bus and truck horns below work the same way.
void AudioManager::PlayCarHorn() { Play(Pick(2) == 0 ? carHorn1Source : carHorn2Source); }
void AudioManager::PlayBusHorn() { Play(Pick(2) == 0 ? busHorn1Source : busHorn2Source); }
void AudioManager::PlayTruckHorn() { Play(Pick(2) == 0 ? truckHorn1Source : truckHorn2Source); }

// Called every frame while scraping: a restart would stutter.
void AudioManager::PlayMetalScrapeLoop() {
    if (metalScrapeLoopSource && !metalScrapeLoopSource->isPlaying()) metalScrapeLoopSource->Play();
}

void AudioManager::StopMetalScrapeLoop() {
    if (metalScrapeLoopSource && metalScrapeLoopSource->isPlaying()) metalScrapeLoopSource->Stop();
}

void AudioManager::PlayMotorHorn() { Play(motorHornSource); }
void AudioManager::StopMotorHorn() { Stop(motorHornSource); }
void AudioManager::PlayFinish() { Play(finishAud); }
void AudioManager::PlayGameOver() { Play(gameoverAud); }
void AudioManager::PlayCoinCounter() { Play(coinLoopSource); }
void AudioManager::PlayLevelUp() { Play(levelUpSource); }
void AudioManager::PlayFeatureUnlock() { Play(featureUnlockSource); }
void AudioManager::PlayMissionReward() { Play(missionRewardSource); }
void AudioManager::PlayButtonClick() { Play(buttonClickSource); }
void AudioManager::PlayAudPopup() { Play(popup); }

void AudioManager::PlayBuy() {
    if (buySourceList.empty()) return;
    const int n = static_cast<int>(buySourceList.size());
    // buySourceIndex is a public field and the list can change size, so the index is brought into
    // range first: with three sources, 7 becomes 1 and -1 becomes 2.
    buySourceIndex = (buySourceIndex % n + n) % n;
    Play(buySourceList[static_cast<size_t>(buySourceIndex)]);
    // Moving on each time lets a quick second purchase sound on another source when there are
    // several, without restarting the first.
    buySourceIndex = (buySourceIndex + 1) % n;
}

void AudioManager::PlayClockTick() { Play(clockTickSource); }
void AudioManager::StopClockTick() { Stop(clockTickSource); }

void AudioManager::SetClockTickVolume(float v) {
    // Uses the sfxVolume field as last refreshed and does not read the stored one. With 0.7, v =
    // 0.5 and a clockTickVolume of 1 the result is 0.35; with effects off the source is set to 0
    // but not stopped.
    if (clockTickSource) clockTickSource->volume = SfxIsOn() ? sfxVolume * v * clockTickVolume : 0.0f;
}

void AudioManager::PlayMenuMusic() {
    // PlayResultsMusic lowers this same source, so the full level has to be restored before
    // playing.
    if (menuMusicSource) menuMusicSource->volume = menuMusicVolume;
    Play(menuMusicSource);
}

void AudioManager::PlayResultsMusic() {
    if (!menuMusicSource) return;
    // Set before the playing test, so music already running drops to the lower level without
    // starting over. A menuMusicVolume of 1 gives 0.45.
    menuMusicSource->volume = menuMusicVolume * kResultsMusicLevel;
    if (!menuMusicSource->isPlaying()) Play(menuMusicSource);
}
void AudioManager::StopMenuMusic() { Stop(menuMusicSource); }

void AudioManager::PlayHit() {
    if (!hitSource) return;
    // Pick(1001) gives 0 to 1000, so the pitch runs from 0.7 to 1.3 and a draw of 500 gives 1.0.
    // It is set before Play so that this hit starts with it.
    hitSource->pitch = 0.7f + 0.6f * static_cast<float>(Pick(1001)) / 1000.0f;
    hitSource->Play();
}

void AudioManager::PlayExplosion() { Play(explosionSource); }
void AudioManager::PlayWheelieEnd() { Play(wheelieEndSource); }
void AudioManager::PlayRain() { Play(rainSource); }
void AudioManager::StopRain() { Stop(rainSource); }

}  // namespace game
