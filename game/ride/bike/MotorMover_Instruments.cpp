/*
 * Shows the bike's speed, rpm and gear on whichever analog and digital instruments it has, reading
 * the current drivetrain state on each call.
 */
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/Globals.h"
#include "game/ride/run/Utility.h"

namespace game {

namespace {
void SetNeedle(engine::Transform* needle, float value, float maxValue, float angleAtZero, float angleAtMax) {
    // A maximum of zero would divide by zero below.
    if (!needle || maxValue == 0) return;
    // Linear and not clamped, so a value over maxValue swings past the end mark. With 120 degrees
    // at zero, -120 at a maximum of 200 and a value of 50, the needle stands at 60.
    needle->SetLocalEulerAngles({0, 0, angleAtZero + value * (angleAtMax - angleAtZero) / maxValue});
}
}  // namespace

void MotorMover::HandleInstruments() {
    const float kmh = GetSpeedKmh();
    if (hasAnalogSpeedIndicator) {
        // The dial's own unit, whatever the player's setting.
        const float value = isAnalogSpeedIndicatorMph ? Utility::KmhToMph(kmh) : kmh;
        SetNeedle(analogSpeedIndicator, value, maxAnalogSpeedIndicatorValue, analogSpeedIndicatorAngleAtZero,
                  analogSpeedIndicatorAngleAtMax);
    }
    if (hasAnalogRpmIndicator)
        SetNeedle(analogRpmIndicator, curRpm, maxAnalogRpmIndicatorValue, analogRpmIndicatorAngleAtZero,
                  analogRpmIndicatorAngleAtMax);
    if (hasDigitalSpeedIndicator && digitalSpeedIndicatorText) {
        const float shown = Globals::speedUnit == SpeedUnit::Mph ? Utility::KmhToMph(kmh) : kmh;
        // The cast drops the fraction, so 99.9 shows as 99.
        digitalSpeedIndicatorText->text = std::to_string(static_cast<int>(shown));
    }
    if (hasDigitalRpmIndicator && digitalRpmIndicatorText)
        digitalRpmIndicatorText->text = std::to_string(static_cast<int>(curRpm));
    // Drive gears start at index 2, which the rider sees as gear 1.
    if (hasDigitalGearIndicator && digitalGearIndicatorText)
        digitalGearIndicatorText->text = std::to_string(curGear - 1);
}

}  // namespace game
