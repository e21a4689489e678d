#include "game/ride/bike/BikeTemplate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/ColorUtility.h"
#include "engine/render/TextMesh.h"
#include "game/progress/MotorManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/scenes/art/BikeArt.h"

namespace game {

namespace {
// Where the bike's side meets a border it scrapes: ahead of the rider, so the sparks show.
constexpr engine::Vector3 kScrapePos{1.1f, 0.15f, 3.2f};

void ReadFloat(const nlohmann::json& j, const char* key, float& field) {
    if (auto it = j.find(key); it != j.end() && it->is_number()) field = it->get<float>();
}
void ReadBool(const nlohmann::json& j, const char* key, bool& field) {
    if (auto it = j.find(key); it != j.end() && it->is_boolean()) field = it->get<bool>();
}
// A scale's end must be above zero, or a needle could not be placed on it.
void ReadPositive(const nlohmann::json& j, const char* key, float& field) {
    float v = 0;
    ReadFloat(j, key, v);
    if (v > 0) field = v;
    else if (j.contains(key)) engine::Debug::LogWarning(std::string("ride template: ") + key + " must be above 0");
}
void ReadColor(const nlohmann::json& j, const char* key, engine::Color& field) {
    engine::Color c;
    if (auto it = j.find(key); it != j.end() && it->is_string() && engine::ColorUtility::TryParseHtmlString(*it, c))
        field = c;
}
// The dials are printed on the needles' own scales; the rpm dial turns red at the engine's limit.
CockpitStyle StyleFor(const MotorMover& bike, const nlohmann::json& j, const std::string& modelName) {
    CockpitStyle style;
    style.speedDial = {bike.maxAnalogSpeedIndicatorValue, bike.analogSpeedIndicatorAngleAtZero,
                       bike.analogSpeedIndicatorAngleAtMax};
    style.isMph = bike.isAnalogSpeedIndicatorMph;
    style.rpmDial = {bike.maxAnalogRpmIndicatorValue, bike.analogRpmIndicatorAngleAtZero,
                     bike.analogRpmIndicatorAngleAtMax};
    style.redlineRpm = bike.MaxEngineRPM;
    auto it = j.is_object() ? j.find("cockpit") : j.end();
    if (it != j.end() && it->is_object()) {
        ReadColor(*it, "paint", style.paint);
        ReadColor(*it, "dialFace", style.dialFace);
        ReadColor(*it, "needle", style.needle);
        ReadColor(*it, "readout", style.readout);
    }
    // The tank and cowl wear the paint the rider chose for this bike in the garage.
    const MotorProperties& chosen = MotorManager::Instance()->GetCurrentMotoDataIndex();
    const auto index = static_cast<std::size_t>(chosen.currentColorIndex);
    engine::Color paint;
    if (chosen.modelName == modelName && index < chosen.listColorByMoto.size() &&
        engine::ColorUtility::TryParseHtmlString(chosen.listColorByMoto[index], paint))
        style.paint = paint;
    return style;
}
// Index 0 is unused and 1 is neutral, so a usable list has at least one driving gear.
std::vector<float> ReadGearRatio(const nlohmann::json& j) {
    std::vector<float> ratios;
    auto it = j.find("GearRatio");
    if (it == j.end() || !it->is_array()) return ratios;
    for (const auto& r : *it) {
        if (!r.is_number()) return {};
        ratios.push_back(r.get<float>());
    }
    return ratios.size() >= 3 ? ratios : std::vector<float>{};
}
}  // namespace

engine::Prefab BikeTemplate::Load(const std::string& modelName) {
    nlohmann::json data = engine::Assets::LoadJson(kFolder + modelName);
    if (!data.is_object()) engine::Debug::LogWarning("no ride template for bike model '" + modelName + "'");
    return engine::Prefab(modelName, [data, modelName](engine::GameObject& root) {
        root.SetName(modelName);
        root.SetTag("Motor");
        MotorMover* bike = root.AddComponentWith<MotorMover>([&](MotorMover& b) { Configure(b, data); });
        bike->AddContactVolume();
        engine::GameObject::Create("ScrapePos", root.transform())->transform()->SetLocalPosition(kScrapePos);
        const CockpitParts cockpit = BikeArt::Dress(root, StyleFor(*bike, data, modelName));
        WireInstruments(*bike, cockpit);
        WireLights(*bike, cockpit);
    });
}

void BikeTemplate::WireInstruments(MotorMover& bike, const CockpitParts& cockpit) {
    bike.hasAnalogSpeedIndicator = (bike.analogSpeedIndicator = cockpit.speedNeedle) != nullptr;
    bike.hasAnalogRpmIndicator = (bike.analogRpmIndicator = cockpit.rpmNeedle) != nullptr;
    bike.hasDigitalSpeedIndicator = (bike.digitalSpeedIndicatorText = cockpit.speedText) != nullptr;
    bike.hasDigitalRpmIndicator = (bike.digitalRpmIndicatorText = cockpit.rpmText) != nullptr;
    bike.hasDigitalGearIndicator = (bike.digitalGearIndicatorText = cockpit.gearText) != nullptr;
}

void BikeTemplate::WireLights(MotorMover& bike, const CockpitParts& cockpit) {
    bike.spotLight = cockpit.headlight;
    bike.hasSpotlight = cockpit.headlight != nullptr;
    bike.leftHandMesh = cockpit.leftHand;
    bike.rightHandMesh = cockpit.rightHand;
    bike.leftHandAnimator = cockpit.leftHandAnimator;
    bike.rightHandAnimator = cockpit.rightHandAnimator;
    if (cockpit.speedText) bike.digitalIndicatorColorDay = bike.digitalIndicatorColorNight = cockpit.speedText->color;
}

void BikeTemplate::Configure(MotorMover& bike, const nlohmann::json& j) {
    bike.GearRatio = j.is_object() ? ReadGearRatio(j) : std::vector<float>{};
    if (bike.GearRatio.empty()) {
        if (j.is_object()) engine::Debug::LogWarning("ride template has no usable GearRatio; using built-in gears");
        bike.GearRatio = kFallbackGearRatio;
    }
    if (!j.is_object()) return;
    ReadFloat(j, "MaxEngineRPM", bike.MaxEngineRPM);
    ReadFloat(j, "MinEngineRPM", bike.MinEngineRPM);
    ReadFloat(j, "MinSoundRPM", bike.MinSoundRPM);
    ReadFloat(j, "MaxEngineTorque", bike.MaxEngineTorque);
    ReadFloat(j, "FinalGearRatio", bike.FinalGearRatio);
    ReadFloat(j, "GearRpmRatio", bike.GearRpmRatio);
    ReadBool(j, "hasRevLimiter", bike.hasRevLimiter);
    ReadFloat(j, "revLimiterVolumeCoeff", bike.revLimiterVolumeCoeff);
    ReadFloat(j, "revLimiterPitchCoeff", bike.revLimiterPitchCoeff);
    ReadFloat(j, "revLimiterRpmCoeff", bike.revLimiterRpmCoeff);
    ReadFloat(j, "engineSoundPitch", bike.engineSoundPitch);
    ReadFloat(j, "halfWidth", bike.halfWidth);
    ReadFloat(j, "frontLength", bike.frontLength);
    ReadFloat(j, "wheelieCamHeightCoeff", bike.wheelieCamHeightCoeff);
    ReadFloat(j, "wheelieCamStrafeCoeff", bike.wheelieCamStrafeCoeff);
    ReadBool(j, "rotateHandleAroundZ", bike.rotateHandleAroundZ);
    ReadPositive(j, "maxAnalogSpeedIndicatorValue", bike.maxAnalogSpeedIndicatorValue);
    ReadFloat(j, "analogSpeedIndicatorAngleAtZero", bike.analogSpeedIndicatorAngleAtZero);
    ReadFloat(j, "analogSpeedIndicatorAngleAtMax", bike.analogSpeedIndicatorAngleAtMax);
    ReadBool(j, "isAnalogSpeedIndicatorMph", bike.isAnalogSpeedIndicatorMph);
    ReadPositive(j, "maxAnalogRpmIndicatorValue", bike.maxAnalogRpmIndicatorValue);
    ReadFloat(j, "analogRpmIndicatorAngleAtZero", bike.analogRpmIndicatorAngleAtZero);
    ReadFloat(j, "analogRpmIndicatorAngleAtMax", bike.analogRpmIndicatorAngleAtMax);
}

}  // namespace game
