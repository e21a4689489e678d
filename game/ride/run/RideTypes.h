#pragma once

// Enumerations shared by the ride. Their numeric values are stored and transmitted: never renumber.
namespace game {

enum class GameMode { Career = 0, Endless = 1, TimeTrial = 2, Relax = 3 };
enum class DifficultyMode { OneWay = 0, TwoWay = 1 };
enum class Location { Highway = 0, Desert = 1, City = 2, Winter = 3 };
enum class TimeOfDay { Noon = 0, Evening = 1, Night = 2 };
enum class GameState { Running = 0, Finished = 1 };
enum class MotorState { Blinking = 0, Going = 1 };
enum class ScoreBoostState { None = 0, One = 1, Two = 2, Wheelie = 3 };
enum class WheelieState { Preparing = 0, Charging = 1, Charged = 2, Wheeling = 3 };
enum class HitLocation { Left = 0, Right = 1, Back = 2 };
enum class SpeedUnit { Kmh = 0, Mph = 1 };
enum class GraphicsQuality { High = 0, Medium = 1, Low = 2 };
enum class UILocation { Left = 0, Right = 1, Center = 2 };

// Member names as the analytics tags and ad placements spell them.
constexpr const char* ToString(GameMode m) {
    switch (m) {
        case GameMode::Career: return "Career";
        case GameMode::Endless: return "Endless";
        case GameMode::TimeTrial: return "TimeTrial";
        case GameMode::Relax: return "Relax";
    }
    return "";
}

}  // namespace game
