/*
 * Builds the shell's channels from a JSON resource, or from two built-in entries when none is
 * usable. Each channel gets a group in one shared mixer, with its own level parameter and, where a
 * bus is named, a parent group on the sound board.
 */
#include "game/shell/AudioSetting.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "game/ride/bike/AudioManager.h"
#include "game/scenes/SoundBoardBuilder.h"

namespace game {

namespace {

struct ChannelEntry {
    std::string name, bus;
};

std::vector<ChannelEntry> ReadChannels() {
    const nlohmann::json json = engine::Assets::LoadJson("resources/Audio setting");
    std::vector<ChannelEntry> channels;
    // Anything but an object yields end(), so one check covers both a wrong root and an absent
    // key.
    const auto list = json.is_object() ? json.find("channels") : json.end();
    if (list != json.end() && list->is_array()) {
        for (const auto& c : *list) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty())
                continue;
            channels.push_back({c["name"].get<std::string>(), c.value("bus", std::string())});
        }
    }
    if (channels.empty()) {
        engine::Debug::LogWarning("resource resources/Audio setting has no usable channels, using the built-in ones");
        channels = {{"BGM", "Music"}, {"UI", "SFX"}};
    }
    return channels;
}

}  // namespace

AudioSetting AudioSetting::Load() {
    AudioSetting setting;
    setting.mixer_ = std::make_shared<engine::AudioMixer>("ChannelMixer");
    engine::AudioMixer* board = SoundBoardBuilder::Ensure()->mixer.get();
    for (const ChannelEntry& entry : ReadChannels()) {
        // The first entry of a name wins; later duplicates are dropped before they add a group.
        if (setting.Find(entry.name)) continue;
        const std::string level = "V_" + entry.name;
        // Levels are in decibels, so 0 leaves the channel unchanged.
        setting.mixer_->ExposeParameter(level, 0);
        engine::AudioMixerGroup* group = setting.mixer_->AddGroup(entry.name);
        group->volumeParameter = level;
        group->parent = board && !entry.bus.empty() ? board->FindGroup(entry.bus) : nullptr;
        setting.listAudioTypes.push_back({entry.name, setting.mixer_, group, {}});
    }
    return setting;
}

// The pointer refers into listAudioTypes, so it is invalid once that list grows or is copied over.
AudioSetting::AudioType* AudioSetting::Find(const std::string& name) {
    for (AudioType& t : listAudioTypes)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace game
