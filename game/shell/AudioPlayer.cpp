/*
 * Plays clips on pooled sources, grouped by channel. A play request finds its channel, applies the
 * conf's stop, ignore and stacking rules to what is already there, then takes an entry that stays
 * in the channel's listCurrentAud until it is released. One-shots come back through a timed wait,
 * faded sounds through their tween's completion, and others through an explicit stop. An entry
 * must leave its channel list whenever it returns to the pool, or two sounds would share it.
 */
#include "game/shell/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/common/DDOL.h"
#include "game/common/DelayCallMaster.h"

namespace game {

namespace {

bool Plays(const Audio* a, const std::string& name) { return a->source->clip && a->source->clip->name() == name; }

}  // namespace

AudioPlayer* AudioPlayer::Ins() {
    if (!IsNull()) return Instance();
    engine::GameObject* object = engine::GameObject::Create("Audio player", DDOL::Instance()->transform());
    return object->AddComponent<AudioPlayer>();
}

void AudioPlayer::Init() { setting = AudioSetting::Load(); }

AudioSetting::AudioType* AudioPlayer::Channel(const std::string& name, const char* prefix) {
    AudioSetting::AudioType* type = setting.Find(name);
    if (!type) engine::Debug::LogError(std::string(prefix) + "CANNOT FIND TYPE: " + name);
    return type;
}

// Reuses the entry released last and adds a source only when none is free. entries_ owns each
// entry through a pointer, so the raw pointers held elsewhere survive its growth.
Audio* AudioPlayer::Take() {
    if (!listAvailableAud.empty()) {
        Audio* a = listAvailableAud.back();
        listAvailableAud.pop_back();
        return a;
    }
    auto entry = std::make_unique<Audio>();
    entry->source = gameObject()->AddComponentWith<engine::AudioSource>([](engine::AudioSource& s) { s.playOnAwake = false; });
    entries_.push_back(std::move(entry));
    return entries_.back().get();
}

void AudioPlayer::Release(Audio* a) {
    // A fade still running would go on lowering the volume of the next sound played on this
    // source.
    engine::Tweens::Kill(a->source);
    if (a->endWait) StopCoroutine(a->endWait);
    a->endWait = {};
    a->isFadingOut = false;
    a->source->Stop();
    a->source->clip = nullptr;
    a->source->outputAudioMixerGroup = nullptr;
    listAvailableAud.push_back(a);
}

void AudioPlayer::Leave(AudioSetting::AudioType& channel, Audio* a) {
    std::erase(channel.listCurrentAud, a);
    Release(a);
}

void AudioPlayer::PlayAudioClip(const engine::AudioClipPtr& clip, const AudCommonConf& conf,
                                std::function<void()> OnComplete) {
    AudioSetting::AudioType* channel = Channel(conf.ChannelType, "AUDIO PLAYER => ");
    if (!channel || !clip) return;
    if (conf.StopAll) {
        // Release rather than Leave, because Leave would erase from the list being walked; the
        // list is cleared in one go afterwards.
        for (Audio* a : channel->listCurrentAud) Release(a);
        channel->listCurrentAud.clear();
    }
    const std::string& name = clip->name();
    if (conf.IgnoreIfPlaying) {
        for (Audio* a : channel->listCurrentAud)
            if (Plays(a, name) && a->source->isPlaying()) return;
    }
    if (!conf.CanStackPlay) {
        // Matches are collected first, since Leave changes the list.
        std::vector<Audio*> same;
        for (Audio* a : channel->listCurrentAud)
            if (Plays(a, name)) same.push_back(a);
        for (Audio* a : same) Leave(*channel, a);
    }
    Audio* entry = Take();
    entry->source->outputAudioMixerGroup = channel->audioMixerGroup;
    entry->isFadingOut = false;
    channel->listCurrentAud.push_back(entry);

    engine::AudioSource* s = entry->source;
    s->clip = clip;
    s->loop = conf.Loop;
    s->volume = conf.Volume;
    s->pitch = conf.Pitch;
    s->Stop();
    s->Play();
    if (conf.Loop) return;
    const std::string channelName = conf.ChannelType;
    // The wait copies conf and OnComplete, so neither has to outlive this call.
    entry->endWait = StartCoroutine(DelayCallMaster::WaitAndDoIE(clip->length(), [=, this] {
        // A fading entry is handed back by its tween, so releasing it here too would put it in the
        // pool twice.
        if (entry->isFadingOut) return;
        // Cleared before Leave, so that Release does not stop the coroutine this code is running
        // in.
        entry->endWait = {};
        if (AudioSetting::AudioType* c = setting.Find(channelName)) Leave(*c, entry);
        if (conf.OnComplete) conf.OnComplete();
        if (OnComplete) OnComplete();
    }));
}

void AudioPlayer::StopAudioClip(const std::string& name, const std::string& channelName) {
    AudioSetting::AudioType* channel = Channel(channelName, "AUDIO PLAYER => ");
    if (!channel) return;
    std::vector<Audio*> same;
    for (Audio* a : channel->listCurrentAud)
        if (Plays(a, name)) same.push_back(a);
    for (Audio* a : same) Leave(*channel, a);
}

void AudioPlayer::StopEaseAudioClip(const std::string& name, const AudCommonConf& conf, engine::Ease ease,
                                    std::function<void()> onFadeComplete) {
    AudioSetting::AudioType* channel = Channel(conf.ChannelType, "AUDIO PLAYER => ");
    if (!channel) return;
    // Takes the first copy not yet fading, so repeated calls fade stacked copies one after
    // another.
    auto it = std::find_if(channel->listCurrentAud.begin(), channel->listCurrentAud.end(),
                           [&](Audio* a) { return Plays(a, name) && !a->isFadingOut; });
    if (it == channel->listCurrentAud.end()) return;
    Audio* entry = *it;
    entry->isFadingOut = true;
    engine::AudioSource* s = entry->source;
    // The fade starts from conf.Volume, not the source's current volume, so a conf other than the
    // one played makes the level jump.
    const std::string channelName = conf.ChannelType;
    // Real time, so a fade started as the game pauses or a scene loads still ends.
    engine::Tweens::To(conf.Volume, 0.0f, 0.75f, [s](float v) { s->volume = v; })
        .SetEase(ease)
        .SetTarget(s)
        .SetUpdate(true)
        .OnComplete([this, entry, channelName, onFadeComplete] {
            if (AudioSetting::AudioType* c = setting.Find(channelName)) Leave(*c, entry);
            if (onFadeComplete) onFadeComplete();
        });
}

void AudioPlayer::ChangeVol(const std::string& typeName, float value) {
    AudioSetting::AudioType* channel = Channel(typeName, "");
    if (!channel) return;
    // Linear level to decibels: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. Zero has no
    // finite logarithm, so it takes -80 dB.
    const float db = value <= 0 ? -80.0f : 20.0f * std::log10(value);
    channel->audioMixer->SetFloat("V_" + typeName, db);
}

}  // namespace game
