#pragma once

// Traffic enumerations. Their numeric values are authored in the vehicle templates: never renumber.
namespace game {

enum class TrafficState { GoingForward = 0, ChangingLane = 1 };
enum class HornType { Car = 0, Bus = 1, Truck = 2 };

}  // namespace game
