#pragma once
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

// Checks the numbers of one authored asset against their documented ranges. A value outside its
// range is logged with the asset and the field ("ui/hud: floatingTexts = 2147483647 is outside 0
// to 32; using 6") and replaced by the fallback, so bad data never reaches the game.
class FieldCheck {
public:
    explicit FieldCheck(std::string asset) : asset_(std::move(asset)) {}

    // True when `value` was within [min, max] (NaN never is).
    template <class T>
    bool Within(const char* field, T& value, T min, T max, T fallback) {
        if (value >= min && value <= max) return true;
        Report(field, Text(value), Text(min) + " to " + Text(max), Text(fallback));
        value = fallback;
        return false;
    }
    // Logs a problem that is not a single range ("MinEngineRPM must be below MaxEngineRPM").
    void Problem(const std::string& what);

    int problems() const { return problems_; }

private:
    template <class T>
    static std::string Text(T v) {
        if constexpr (std::is_floating_point_v<T>) return Number(v);
        else return std::to_string(v);
    }
    // Shortest digits of the value's own type: 1e+30, not 1.0000000150474662e+30.
    static std::string Number(float v);
    static std::string Number(double v);
    void Report(const char* field, const std::string& value, const std::string& range, const std::string& fallback);

    std::string asset_;
    int problems_ = 0;
};

}  // namespace engine
