#include "game/analytics/NetConfigsSO.h"

#include "engine/data/Assets.h"
#include "game/common/ResourceSOManager.h"

namespace game {

namespace {
std::string TextOr(const std::string& text, const char* shipped) {
    return text.empty() ? engine::Assets::LoadText(shipped).value_or("") : text;
}
}  // namespace

NetConfigsSO& NetConfigsSO::Ins() { return ResourceSOManager<NetConfigsSO>::Instance(); }

std::string NetConfigsSO::DataNetworkDefault() const { return TextOr(dataNetworkAndroid, "config/data_network.json"); }
std::string NetConfigsSO::AdsConfigsDefault() const { return TextOr(adsConfigsAndroid, "config/ads_config.json"); }
std::string NetConfigsSO::CustomConfigsDefault() const { return TextOr(customConfigsAndroid, "config/custom_config.json"); }

}  // namespace game
