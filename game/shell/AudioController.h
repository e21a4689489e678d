#pragma once
#include "engine/data/JsonUtility.h"
#include "game/shell/PlayAudioChannelSO.h"

namespace game {

// The shell's sounds: music and interface clicks, each a channel asset (an empty slot plays
// nothing). Loaded on first use from "resources/AudioController".
class AudioController {
public:
    PlayAudioChannelSO BGM, BGMMenu, clickAud, pop, coin, noMoneySound;

    static AudioController& Ins();

    void PlayBGM() const { Play(BGM); }
    void StopBGM() const { FadeOut(BGM); }
    void PlayBGMMenu() const { Play(BGMMenu); }
    void StopBGMMenu() const { FadeOut(BGMMenu); }
    void PlayClickSound() const { Play(clickAud); }
    void PlayPop() const { Play(pop); }
    void PlayCoin() const { Play(coin); }
    void NoMoneySound() const { Play(noMoneySound); }
    void PlayConveyor() const {}

private:
    static void Play(const PlayAudioChannelSO& slot);
    // Music stops with a short fade rather than a click.
    static void FadeOut(const PlayAudioChannelSO& slot);
};

ENGINE_JSON_RECORD(AudioController, BGM, BGMMenu, clickAud, pop, coin, noMoneySound)

}  // namespace game
