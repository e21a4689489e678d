#pragma once
#include <string>
#include <vector>

#include "engine/audio/EngineSoundKit.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ride/run/RideTypes.h"

namespace engine {
class Animator;
class GameObject;
class Light;
class TextMesh;
class Transform;
class Collider;
class MeshRenderer;
}

namespace game {

class AudioManager;
struct MotorProperties;
struct TrafficSegment;
class TrafficMover;

// The player's bike. MotorMover.cpp holds the frame order, the read-outs and the keyboard;
// MotorMover_Drivetrain.cpp the longitudinal model (speed, automatic gearbox, engine rpm and
// torque). Steering and lanes, wheelie and collisions each get their own MotorMover_*.cpp and
// plug into the frame order at the steps marked in Update.
class MotorMover : public engine::Component {
public:
    // --- Engine and drivetrain. Speeds in the internal unit (km/h = x 2.5).
    float curSpeed = 8;
    float baseSpeed = 8;
    float maxSpeed = 40;
    float maxAcceleration = 40;
    float handling = 100;
    float braking = 40;
    int curGear = 2;  // 1 is neutral, 2 the first driving gear
    float curRpm = 1000;
    float prevRpm = 0;
    bool isRevLimiterActive = false;
    float revLimiterTimer = 0;
    bool hasRevLimiter = true;
    float revLimiterVolumeCoeff = 0.7f;
    float revLimiterPitchCoeff = 0.95f;
    float revLimiterRpmCoeff = 0.8f;
    bool changingGear = false;
    bool handlingChangingGear = false;
    float minLoad = 0.44f, maxLoad = 0.56f;
    float curLoad = 0.44f;
    float curTiltEffectOnSpeed = 0;
    float vertical = 0;
    std::vector<float> GearRatio;
    float MaxEngineRPM = 12000;
    float MinEngineRPM = 1000;
    float MinSoundRPM = 1000;
    float MaxEngineTorque = 120;
    float EngineTorqueConstant = 30;
    float EngineInertia = 0.5f;
    float EngineFriction = 0.2f;
    float FinalGearRatio = 5.5f;
    float GearRpmRatio = 0.5f;
    float mEngineInertialTorque = 0;
    float mEngineDampingTorque = 0;
    float mEngineEngineRadDiff = 0;
    float mEngineProducedTorque = 0;
    float mRpmForInternalUsage = 0;
    bool mClutchEffect = false;
    bool mClutchRpmSmooth = false;
    float mSpeedTorqueCoeff = 1.7e-4f;
    float rpmForRevLimiter = 0;

    // --- Steering, lanes and lean.
    engine::Transform* wheeliePos = nullptr;  // rear contact point; may be absent
    float curStrafe = 0;
    int laneId = 0;
    bool isOnOppositeLane = false;
    float curMotorRotation = 0;
    float motorRotationDamping = 10;
    float halfWidth = 2;
    float frontLength = 17;
    bool rotateHandleAroundZ = false;
    engine::Transform* handleWheelTrans = nullptr;
    float handleRotateAmount = 0;
    float quarterWidth = 1;  // halfWidth x 0.5, set at creation
    engine::Vector3 lastLocalPos{};

    // --- Wheelie.
    float wheelieCamHeightCoeff = 0;
    float wheelieCamStrafeCoeff = 0;
    WheelieState wheelieState = WheelieState::Charging;
    bool isWheelingRight = false;
    float curWheelieValue = 0;
    float curWheelieCharge = 0;
    float maxWheelieValue = 0;
    float elapsedWheelieTime = 0;
    float elapsedWheelieFallTime = 0;
    float targetRpmSoundForWheelie = 0;
    float curRpmSoundForWheelie = 0;

    // --- Collisions, scraping and crash.
    bool isCrashed = false;
    bool canPlayHit = true;
    bool hasHitVehicle = false;
    HitLocation vehicleHitLocation = HitLocation::Back;
    float vehicleHitTimer = 0;
    bool isScrapingLeft = false, isScrapingRight = false;

    // --- Engine sound values (sent to the engine-sound module) and horn.
    std::string eventName = "V1000A";
    float maxEngineVolume = 1;
    float curMaxEngineVolume = 1;
    float minEngineVolume = 0;
    float engineVolumeSmooth = 2.5f;
    float targetEngineVolume = 0;
    float curEngineVolume = 0;
    float engineSoundPitch = 1;
    bool isRpmLimiterSoundLow = true;
    bool isHorning = false;
    engine::EngineSoundKit* engineSound = nullptr;  // the engine-sound module, added at start
    engine::EngineSoundKit::Voice* engineVoice = nullptr;  // its voice for eventName, once started
    // MotorMover_Sound.cpp. At start: the module's voice and the board's engine loop.
    void StartEngineSound();
    void HornPressed();
    void HornReleased();
    void CapEngineVolume();  // every physics step, first
    void HandleEngineLoad(float dt);
    void HandleEngineSound(float dt);
    // A crashed or stopped bike only lets its engine sound die away.
    void WindDownEngineSound(float dt);
    void SendEngineSoundPitch();
    // Engine rpm → the rpm the module gets (MinSoundRPM at idle, MaxEngineRPM at the redline).
    float SoundRpm(float rpm) const;
    // --- End of engine sound.

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Top speed, acceleration, handling and braking from the bike's catalogue ratings.
    void ApplyStats(const MotorProperties& stats);

    float GetSpeedKmh() const;
    float GetSpeedMs() const { return curSpeed; }
    float GetMaxSpeed() const { return maxSpeed; }
    float GetMaxSpeedKmh() const;
    float GetRpm() const { return curRpm; }
    float GetMaxRpm() const { return MaxEngineRPM; }
    float GetMinRpm() const { return MinEngineRPM; }
    int GetGear() const { return curGear - 1; }
    float GetWheelRPM() const;
    float GetVertical() const { return vertical; }
    static float RpmToRds(float rpm) { return rpm * 0.1047197f; }
    static float RdsToRpm(float rds) { return rds * 9.5493f; }
    engine::Vector3 GetPosition() const;
    float GetPosX() const { return GetPosition().x; }
    float GetPosZ() const { return GetPosition().z; }
    float GetHalfWidth() const { return halfWidth; }
    float GetFrontLength() const { return frontLength; }

    void ShiftGear(int gear);
    void GearUp() { ShiftGear(curGear + 1); }
    void GearDown() { ShiftGear(curGear - 1); }
    // Back on the road after a crash, a stall or a continue. This holds the drivetrain part;
    // a resumed ride keeps its speed and gear.
    void ResetMotor(bool isResuming);
    void ResetDrivetrain();

    // Drivetrain steps of the frame, in frame order (dt = frame time).
    void HandleSpeed(float dt);
    void HandleGear();
    void HandleEngineSimulation(float dt);
    float GetEngineRPM(float dt);
    float CalculateEngineTorque();

    // --- Steering, wheelie and collisions (MotorMover_Steering/_Wheelie/_Collision.cpp).
    std::vector<engine::MeshRenderer*> allRenderers;  // found on first use
    engine::RoutineHandle wheeliePreparation;
    engine::RoutineHandle blinking;

    void OnTriggerEnter(engine::Collider* other) override;
    // Frame steps, in frame order. HandleBorders is true when the bike crashed into a border.
    bool HandleBorders();
    void HandleVehicleHitTimer(float dt);
    void HandleSteering(float dt);
    void HandleWheelie(float dt);
    void HandleLeanAngles();
    void HandleHandlebar(float dt);
    void HandleStall();
    // Physics step: the lane and side of the road the bike is on.
    void HandleLaneAndSide();
    static void FindLane(const TrafficSegment& layout, float x, bool driveOnLeft, int& laneId,
                         bool& isOnOppositeLane);
    // The trigger box and kinematic body that report vehicle contacts.
    void AddContactVolume();

    // Instruments of the rider's view (authored per bike; the cockpit art sets the objects).
    bool hasAnalogSpeedIndicator = false;
    engine::Transform* analogSpeedIndicator = nullptr;
    float maxAnalogSpeedIndicatorValue = 360;
    float analogSpeedIndicatorAngleAtZero = 135, analogSpeedIndicatorAngleAtMax = -135;
    bool isAnalogSpeedIndicatorMph = false;
    bool hasAnalogRpmIndicator = false;
    engine::Transform* analogRpmIndicator = nullptr;
    float maxAnalogRpmIndicatorValue = 16000;
    float analogRpmIndicatorAngleAtZero = 135, analogRpmIndicatorAngleAtMax = -135;
    bool hasDigitalSpeedIndicator = false;
    engine::TextMesh* digitalSpeedIndicatorText = nullptr;
    bool hasDigitalRpmIndicator = false;
    engine::TextMesh* digitalRpmIndicatorText = nullptr;
    bool hasDigitalGearIndicator = false;
    engine::TextMesh* digitalGearIndicatorText = nullptr;
    // Physics step: needles and read-outs follow speed, rpm and gear.
    void HandleInstruments();

    // --- Lights, gloves, hands and wheels (MotorMover_Lights.cpp; the cockpit art sets the objects).
    enum class SpotLightState { Closed = 0, LongInLight = 1, ShortInDark = 2, LongInDark = 3, ShortInTunnel = 4, LongInTunnel = 5 };
    bool hasSpotlight = true;
    engine::GameObject* spotLight = nullptr;  // the headlight, with its spot light
    float shortSpotLightIntensityInDark = 4.2f;
    float longSpotLightIntensityInLight = 0.8f, longSpotLightIntensityInDark = 4.5f;
    float shortSpotLightIntensityInTunnel = 1.5f, longSpotLightIntensityInTunnel = 1.7f;
    SpotLightState spotLightState = SpotLightState::Closed, oldSpotLightState = SpotLightState::Closed;
    engine::Color digitalIndicatorColorDay{0, 0, 0, 1}, digitalIndicatorColorNight{0, 0, 0, 1};
    engine::Light* directionalLight = nullptr;  // the scene's sun, found at start
    engine::Color orjAmbientColor{}, orjDirectionalColor{};
    engine::GameObject* leftHandMesh = nullptr;
    engine::GameObject* rightHandMesh = nullptr;
    engine::Animator* leftHandAnimator = nullptr;
    engine::Animator* rightHandAnimator = nullptr;
    int clutchAnimationId = 0, throttleAnimationId = 0, brakeAnimationId = 0;  // hashed at creation
    bool oldGasPressed = false, oldBrakePressed = false;
    bool wheelRotate = false;
    std::vector<engine::Transform*> objWheel;
    float rotateRatio = 50, wheelAngel = 0.5f;
    // At creation: the headlight intensities, the selected gloves on both hands and the hands'
    // animation ids.
    void PrepareLightsAndGloves();
    // At start: headlight, read-out colours and sun for the time of day; the ambient colour saved.
    void SetUpLights();
    // Physics step: the hands follow throttle and brake, the wheels spin with the speed.
    void HandleHands();
    void HandleWheels(float dt);
    // --- End of lights, gloves, hands and wheels.

    void StartWheelie();
    void EndWheelie();
    void Crash();
    void HitTrafficSlowly(TrafficMover* tm, float speedLossKmh);
    void BlinkMotor();
    void ResetStrafeSpeed() {}
    float GetHorizontal() const;

private:
    bool HitBorder(float edgeX);
    engine::Routine PrepareWheelie();
    engine::Routine Blink();
    void SetRenderersVisible(bool visible);
    // --- End of steering, wheelie and collisions.
    bool IsWheeling() const { return wheelieState == WheelieState::Wheeling; }
    int GearCount() const { return static_cast<int>(GearRatio.size()); }
    float RatioOf(int gear) const;
    void SetRevLimiter(bool active);
    bool HandleFinishedRun(float dt);
    void HandleTiltEffectOnSpeed();
    void HandleKeyboardShortcuts();
    void HandleCameraShake(float dt);
    engine::Routine GearChangeRoutine();

    // The sound board, asked for every frame; found again only once it is gone.
    AudioManager* Audio();
    engine::Ref<AudioManager> audio_;
    float brakingShake_ = 0;  // added to the km/h of the speed shake while braking
    bool resumeHeldWheelie_ = false;  // a reset ended the wheelie the held W key asks for
};

}  // namespace game
