/*
 * Builds a rideable bike from its JSON template and keeps unusable values out of it. `Load` reads
 * the template once and returns a prefab whose builder does the rest: `Configure` fills the
 * MotorMover, `StyleFor` combines those values with the rider's garage choice, `BikeArt::Dress`
 * makes the cockpit, and the two Wire methods hand its parts to the bike. The order matters,
 * because the contact volume and the dials are taken from configured values. A number that is
 * missing or rejected leaves the MotorMover default in place, while the gear list and the engine's
 * rpm limits have fallbacks here.
 */
#include "game/ride/bike/BikeTemplate.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/ColorUtility.h"
#include "engine/data/FieldCheck.h"
#include "engine/render/TextMesh.h"
#include "game/progress/MotorManager.h"
#include "game/ride/bike/MotorMover.h"
#include "game/scenes/art/BikeArt.h"
#include "game/scenes/art/DecalArt.h"

namespace game {

namespace {
// Where the bike's side meets a border it scrapes: ahead of the rider, so the sparks show.
constexpr engine::Vector3 kScrapePos{1.1f, 0.15f, 3.2f};

// Strict about the type: 0, 1 or a quoted "true" is not a JSON boolean and leaves the field as it
// was, as does a missing key.
void ReadBool(const nlohmann::json& j, const char* key, bool& field) {
    if (auto it = j.find(key); it != j.end() && it->is_boolean()) field = it->get<bool>();
}
// A number within its documented range, else the field keeps its value (logged with the asset).
void ReadFloat(const nlohmann::json& j, const char* key, float& field, float min, float max,
               engine::FieldCheck& check) {
    auto it = j.find(key);
    // An absent key ends here, before the range check, so a template need only list what differs
    // from the defaults.
    if (it == j.end() || !it->is_number()) return;
    double v = it->get<double>();
    // The range is tested on the double, and the value is narrowed to float only once it is known
    // to fit.
    if (check.Within(key, v, double{min}, double{max}, double{field})) field = static_cast<float>(v);
}
void ReadColor(const nlohmann::json& j, const char* key, engine::Color& field) {
    engine::Color c;
    // Parsing goes into a local colour, so a string that fails to parse cannot disturb the field.
    if (auto it = j.find(key); it != j.end() && it->is_string() && engine::ColorUtility::TryParseHtmlString(*it, c))
        field = c;
}
// The dials are printed on the needles' own scales; the rpm dial turns red at the engine's limit.
CockpitStyle StyleFor(const MotorMover& bike, const nlohmann::json& j, const std::string& modelName) {
    // The dial values come from the bike and not from `j`, so they are the ones left after the
    // range checks. `Configure` must therefore have run first.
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
    // A negative index wraps to a huge unsigned number, so it fails the size test below just like
    // one past the end of the list; the template's paint then stays.
    const auto index = static_cast<std::size_t>(chosen.currentColorIndex);
    engine::Color paint;
    if (chosen.modelName == modelName && index < chosen.listColorByMoto.size() &&
        engine::ColorUtility::TryParseHtmlString(chosen.listColorByMoto[index], paint))
        style.paint = paint;
    // And the decal it wears there, once it owns one.
    if (chosen.modelName == modelName && !chosen.decalOwned.empty()) style.decal = DecalArt::Texture(chosen.currentDecalIndex);
    return style;
}
// Index 0 is unused and 1 is neutral, so a usable list has at least one driving gear.
std::vector<float> ReadGearRatio(const nlohmann::json& j) {
    std::vector<float> ratios;
    auto it = j.find("GearRatio");
    if (it == j.end() || !it->is_array()) return ratios;
    for (const auto& r : *it) {
        // One bad entry discards the whole list, since leaving it out would shift the gears after
        // it. The range is tested in negated form so that a NaN, for which both comparisons are
        // false, is rejected too.
        if (!r.is_number() || !(r.get<double>() >= 0 && r.get<double>() <= BikeTemplate::kMaxGearRatio)) return {};
        ratios.push_back(r.get<float>());
    }
    // The two leading entries are not driving gears, so 3 to 18 entries mean 1 to 16 of them. An
    // empty result tells `Configure` to use the fallback.
    return ratios.size() >= 3 && ratios.size() <= BikeTemplate::kMaxGears + 2 ? ratios : std::vector<float>{};
}
}  // namespace

engine::Prefab BikeTemplate::Load(const std::string& modelName) {
    nlohmann::json data = engine::Assets::LoadJson(kFolder + modelName);
    if (!data.is_object()) engine::Debug::LogWarning("no ride template for bike model '" + modelName + "'");
    // The builder holds its own copies of the JSON and the name, so it does not depend on this
    // call's locals. The garage's colour and decal are looked up when it runs, not when the
    // template is loaded.
    return engine::Prefab(modelName, [data, modelName](engine::GameObject& root) {
        root.SetName(modelName);
        root.SetTag("Motor");
        // Configuring happens in the set-up callback because `Awake` derives state from these
        // fields: `curRpm` from `MinEngineRPM` and `quarterWidth` from `halfWidth`. Set later,
        // they would leave the bike with values derived from the defaults.
        MotorMover* bike =
            root.AddComponentWith<MotorMover>([&](MotorMover& b) { Configure(b, data, kFolder + modelName); });
        bike->AddContactVolume();
        engine::GameObject::Create("ScrapePos", root.transform())->transform()->SetLocalPosition(kScrapePos);
        const CockpitParts cockpit = BikeArt::Dress(root, StyleFor(*bike, data, modelName));
        WireInstruments(*bike, cockpit);
        WireLights(*bike, cockpit);
    });
}

void BikeTemplate::WireInstruments(MotorMover& bike, const CockpitParts& cockpit) {
    // Each line stores a part and derives its flag from the same pointer, so the two cannot
    // disagree: a cockpit without that part turns the instrument off.
    bike.hasAnalogSpeedIndicator = (bike.analogSpeedIndicator = cockpit.speedNeedle) != nullptr;
    bike.hasAnalogRpmIndicator = (bike.analogRpmIndicator = cockpit.rpmNeedle) != nullptr;
    bike.hasDigitalSpeedIndicator = (bike.digitalSpeedIndicatorText = cockpit.speedText) != nullptr;
    bike.hasDigitalRpmIndicator = (bike.digitalRpmIndicatorText = cockpit.rpmText) != nullptr;
    bike.hasDigitalGearIndicator = (bike.digitalGearIndicatorText = cockpit.gearText) != nullptr;
}

void BikeTemplate::WireLights(MotorMover& bike, const CockpitParts& cockpit) {
    bike.spotLight = cockpit.headlight;
    // The flag starts out true in MotorMover, so it has to be cleared here for a cockpit without a
    // headlight.
    bike.hasSpotlight = cockpit.headlight != nullptr;
    bike.leftHandMesh = cockpit.leftHand;
    bike.rightHandMesh = cockpit.rightHand;
    bike.leftHandAnimator = cockpit.leftHandAnimator;
    bike.rightHandAnimator = cockpit.rightHandAnimator;
    // The speed read-out alone supplies both colours. Without one, they stay at the default opaque
    // black.
    if (cockpit.speedText) bike.digitalIndicatorColorDay = bike.digitalIndicatorColorNight = cockpit.speedText->color;
}

void BikeTemplate::Configure(MotorMover& bike, const nlohmann::json& j, const std::string& asset) {
    engine::FieldCheck check(asset);
    bike.GearRatio = j.is_object() ? ReadGearRatio(j) : std::vector<float>{};
    // This comes before the return for a non-object, so a bike without a template still gets
    // gears; `GearRatio` starts out empty in MotorMover. The problem is reported only for a
    // template that exists, as `Load` has already warned about a missing one.
    if (bike.GearRatio.empty()) {
        if (j.is_object()) check.Problem("GearRatio needs 1 to 16 driving gears of 0 to 100; using built-in gears");
        bike.GearRatio = kFallbackGearRatio;
    }
    if (!j.is_object()) return;
    struct Range {
        const char* key;
        float MotorMover::*field;
        float min, max;
    };
    // The documented ranges: wide enough for any real bike, narrow enough that nothing downstream
    // (top speed, dial ticks, sound pitch) runs away.
    static constexpr Range kRanges[] = {
        {"MaxEngineRPM", &MotorMover::MaxEngineRPM, 1000, 30000},
        {"MinEngineRPM", &MotorMover::MinEngineRPM, 100, 10000},
        {"MinSoundRPM", &MotorMover::MinSoundRPM, 0, 30000},
        {"MaxEngineTorque", &MotorMover::MaxEngineTorque, 1, 2000},
        {"FinalGearRatio", &MotorMover::FinalGearRatio, 0.5f, 50},
        {"GearRpmRatio", &MotorMover::GearRpmRatio, 0.01f, 10},
        {"revLimiterVolumeCoeff", &MotorMover::revLimiterVolumeCoeff, 0, 2},
        {"revLimiterPitchCoeff", &MotorMover::revLimiterPitchCoeff, 0, 2},
        {"revLimiterRpmCoeff", &MotorMover::revLimiterRpmCoeff, 0, 2},
        {"engineSoundPitch", &MotorMover::engineSoundPitch, 0.1f, 4},
        {"halfWidth", &MotorMover::halfWidth, 0.1f, 5},
        {"frontLength", &MotorMover::frontLength, 0.1f, 20},
        {"wheelieCamHeightCoeff", &MotorMover::wheelieCamHeightCoeff, -10, 10},
        {"wheelieCamStrafeCoeff", &MotorMover::wheelieCamStrafeCoeff, -10, 10},
        {"maxAnalogSpeedIndicatorValue", &MotorMover::maxAnalogSpeedIndicatorValue, 10, 1000},
        {"analogSpeedIndicatorAngleAtZero", &MotorMover::analogSpeedIndicatorAngleAtZero, -360, 360},
        {"analogSpeedIndicatorAngleAtMax", &MotorMover::analogSpeedIndicatorAngleAtMax, -360, 360},
        {"maxAnalogRpmIndicatorValue", &MotorMover::maxAnalogRpmIndicatorValue, 1000, 40000},
        {"analogRpmIndicatorAngleAtZero", &MotorMover::analogRpmIndicatorAngleAtZero, -360, 360},
        {"analogRpmIndicatorAngleAtMax", &MotorMover::analogRpmIndicatorAngleAtMax, -360, 360},
    };
    // Each row is handled alone: a `MaxEngineRPM` of 45000 is outside 1000 to 30000 and leaves
    // 12000 in place, while 11000 is taken.
    for (const Range& r : kRanges) ReadFloat(j, r.key, bike.*r.field, r.min, r.max, check);
    // The separate ranges overlap, so both values can pass and still contradict each other, such
    // as a minimum of 9000 with a maximum of 8000. Both are then replaced, as changing just one
    // might not restore the order.
    if (bike.MinEngineRPM >= bike.MaxEngineRPM) {
        check.Problem("MinEngineRPM must be below MaxEngineRPM; using 1000 to 12000");
        bike.MinEngineRPM = 1000;
        bike.MaxEngineRPM = 12000;
    }
    ReadBool(j, "hasRevLimiter", bike.hasRevLimiter);
    ReadBool(j, "rotateHandleAroundZ", bike.rotateHandleAroundZ);
    ReadBool(j, "isAnalogSpeedIndicatorMph", bike.isAnalogSpeedIndicatorMph);
}

}  // namespace game
