#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Easing.h"
#include "game/shell/AudioPlayer.h"

namespace game {

// A channel asset that plays its clips one after another (in order or shuffled), wrapping round.
class PlayListAudioChannelSO {
public:
    std::vector<std::string> Clip;
    std::string TypeChannel;
    bool Shuffle = false;
    float Volume = 1;
    float Pitch = 1;
    AudioPlayer::AudCommonConf Conf;
    std::vector<int> listOrder;
    int current = 0;

    void Play();
    void Stop();
    void StopEase(engine::Ease ease, std::function<void()> onFadeComplete = {});

private:
    void PlayCurrent();
    const std::string* CurrentClip() const;
    // Raised by each new Play or Stop, so the completion of a clip of an older round does nothing.
    unsigned round_ = 0;
};

ENGINE_JSON_RECORD(PlayListAudioChannelSO, Clip, TypeChannel, Shuffle, Volume, Pitch)

}  // namespace game
