#pragma once
#include <string>

namespace engine {

// A finite number as decimal digits: |value| = 0.d1d2d3... x 10^point. Formatting works on these
// digits so rounding follows the number as it reads (2.675 rounds to 2.68), not its binary form.
class DecimalDigits {
public:
    static DecimalDigits FromInteger(bool negative, unsigned long long magnitude);
    // The shortest digits that read back as the same float / double.
    static DecimalDigits FromFloat(float value);
    static DecimalDigits FromDouble(double value);

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    // Multiplies by 10^power.
    void Shift(int power);
    // Rounds half away from zero to `decimals` digits after the point.
    void RoundToDecimals(int decimals);
    // The integer part's digits, "" when it is zero.
    std::string IntegerDigits() const;
    // Exactly `count` digits after the point (truncated, padded with zeros).
    std::string FractionDigits(int count) const;
    // The significant digits and the exponent of the first one (scientific notation).
    const std::string& Significand() const { return digits_; }
    int Exponent() const { return point_ - 1; }

private:
    static DecimalDigits FromScientific(const char* first, const char* last);
    void TrimTrailingZeros();

    bool negative_ = false;
    std::string digits_;  // no leading or trailing zeros; empty for zero
    int point_ = 0;
};

}  // namespace engine
