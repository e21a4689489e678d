#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/JsonUtility.h"
#include "engine/tween/Easing.h"
#include "game/common/SingletonComponent.h"
#include "game/shell/Audio.h"
#include "game/shell/AudioSetting.h"

namespace game {

// The shell's channel-based sound player: clips play on pooled sources, each routed to the mixer
// group of a named channel. Lives under the persistent root for the whole run of the app.
class AudioPlayer : public SingletonComponent<AudioPlayer> {
public:
    struct AudCommonConf {
        std::string ChannelType;
        bool Loop = false;
        bool StopAll = false;
        bool IgnoreIfPlaying = false;
        bool CanStackPlay = false;
        float Volume = 1;
        float Pitch = 1;
        std::function<void()> OnComplete;
    };

    // The player, created under the persistent root on first use.
    static AudioPlayer* Ins();

    AudioSetting setting;
    std::vector<Audio*> listAvailableAud;

    void PlayAudioClip(const engine::AudioClipPtr& clip, const AudCommonConf& conf,
                       std::function<void()> OnComplete = {});
    void StopAudioClip(const std::string& name, const std::string& channelName);
    void StopEaseAudioClip(const std::string& name, const AudCommonConf& conf, engine::Ease ease,
                           std::function<void()> onFadeComplete = {});
    void ChangeVol(const std::string& typeName, float value);

protected:
    void Init() override;

private:
    AudioSetting::AudioType* Channel(const std::string& name, const char* prefix);
    Audio* Take();
    // Stops the entry, clears it and hands it back to the pool.
    void Release(Audio* entry);
    void Leave(AudioSetting::AudioType& channel, Audio* entry);

    std::vector<std::unique_ptr<Audio>> entries_;
};

ENGINE_JSON_RECORD(AudioPlayer::AudCommonConf, ChannelType, Loop, StopAll, IgnoreIfPlaying, CanStackPlay, Volume, Pitch)

}  // namespace game
