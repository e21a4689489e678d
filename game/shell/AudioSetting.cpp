#include "game/shell/AudioSetting.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "game/ride/bike/AudioManager.h"
#include "game/scenes/SoundBoardBuilder.h"

namespace game {

namespace {

struct ChannelSpec {
    std::string name, bus;
};

std::vector<ChannelSpec> ReadChannels() {
    const nlohmann::json json = engine::Assets::LoadJson("resources/Audio setting");
    std::vector<ChannelSpec> specs;
    const auto list = json.is_object() ? json.find("channels") : json.end();
    if (list != json.end() && list->is_array()) {
        for (const auto& c : *list) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string() || c["name"].get<std::string>().empty())
                continue;
            specs.push_back({c["name"].get<std::string>(), c.value("bus", std::string())});
        }
    }
    if (specs.empty()) {
        engine::Debug::LogWarning("resource resources/Audio setting has no usable channels, using the built-in ones");
        specs = {{"BGM", "Music"}, {"UI", "SFX"}};
    }
    return specs;
}

}  // namespace

AudioSetting AudioSetting::Load() {
    AudioSetting setting;
    setting.mixer_ = std::make_shared<engine::AudioMixer>("ChannelMixer");
    engine::AudioMixer* board = SoundBoardBuilder::Ensure()->mixer.get();
    for (const ChannelSpec& spec : ReadChannels()) {
        if (setting.Find(spec.name)) continue;
        const std::string level = "V_" + spec.name;
        setting.mixer_->ExposeParameter(level, 0);
        engine::AudioMixerGroup* group = setting.mixer_->AddGroup(spec.name);
        group->volumeParameter = level;
        group->parent = board && !spec.bus.empty() ? board->FindGroup(spec.bus) : nullptr;
        setting.listAudioTypes.push_back({spec.name, setting.mixer_, group, {}});
    }
    return setting;
}

AudioSetting::AudioType* AudioSetting::Find(const std::string& name) {
    for (AudioType& t : listAudioTypes)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace game
