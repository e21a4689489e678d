/*
 * Turns integers and floating-point values into a digit string plus a decimal point position, then
 * shifts, rounds and slices that string. The factories end by trimming trailing zeros, and zero is
 * held as an empty string, which is what IsZero tests. Callers shift and round first and then read
 * the integer and fraction digits, because reading fraction digits only truncates.
 */
#include "engine/data/DecimalDigits.h"

#include <charconv>
#include <cstdlib>

namespace engine {

DecimalDigits DecimalDigits::FromInteger(bool negative, unsigned long long magnitude) {
    DecimalDigits d;
    d.negative_ = negative;
    // 1200 starts as "1200" with the point at 4, and trimming leaves "12" with the point still at
    // 4: 0.12 x 10^4.
    d.digits_ = magnitude == 0 ? "" : std::to_string(magnitude);
    d.point_ = static_cast<int>(d.digits_.size());
    d.TrimTrailingZeros();
    return d;
}

// The float goes to to_chars unwidened: 0.1f gives the single digit 1, while the same value as a
// double would give 0.10000000149011612.
DecimalDigits DecimalDigits::FromFloat(float value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(buf, res.ptr);
}

DecimalDigits DecimalDigits::FromDouble(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(buf, res.ptr);
}

// Reads to_chars' "-d.ddde+XX".
DecimalDigits DecimalDigits::FromScientific(const char* first, const char* last) {
    DecimalDigits d;
    if (first < last && *first == '-') {
        d.negative_ = true;
        ++first;
    }
    const char* p = first;
    for (; p < last && *p != 'e'; ++p)
        if (*p != '.') d.digits_ += *p;
    int exponent = 0;
    if (p < last) {
        ++p;
        // from_chars accepts a minus sign but not a plus, so the plus must be skipped.
        if (p < last && *p == '+') ++p;
        std::from_chars(p, last, exponent);
    }
    const auto lead = d.digits_.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits_.clear();
    } else {
        d.digits_.erase(0, lead);
        exponent -= static_cast<int>(lead);
    }
    // The exponent belongs to a form with one digit before the point, while point_ counts from
    // before the first digit. "2.675e+00" gives the digits "2675" and point 1.
    d.point_ = exponent + 1;
    d.TrimTrailingZeros();
    return d;
}

void DecimalDigits::TrimTrailingZeros() {
    const auto last = digits_.find_last_not_of('0');
    digits_.erase(last == std::string::npos ? 0 : last + 1);
}

void DecimalDigits::Shift(int power) {
    if (!IsZero()) point_ += power;
}

// `keep` is how many leading digits survive, and the first dropped digit decides the direction.
// For 2.675 to 2 decimals, keep is 1 + 2 = 3, the dropped digit is 5, and "267" becomes "268".
void DecimalDigits::RoundToDecimals(int decimals) {
    const long keep = static_cast<long>(point_) + decimals;
    if (keep >= static_cast<long>(digits_.size())) return;
    // Even the first digit lies beyond the place next to the last kept one, so the result is zero:
    // 0.004 to 1 decimal has point -2 and keep -1.
    if (keep < 0) {
        digits_.clear();
        return;
    }
    const bool up = digits_[static_cast<std::size_t>(keep)] >= '5';
    digits_.resize(static_cast<std::size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && digits_[static_cast<std::size_t>(i)] == '9') digits_[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits_[static_cast<std::size_t>(i)];
        } else {
            // The carry ran past the first digit, or no digit was kept. 9.99 to 1 decimal goes
            // from "99" to "00" to "100" with the point moved to 2, which is 10.
            digits_.insert(digits_.begin(), '1');
            ++point_;
        }
    }
    TrimTrailingZeros();
}

std::string DecimalDigits::IntegerDigits() const {
    if (IsZero() || point_ <= 0) return "";
    const auto n = static_cast<std::size_t>(point_);
    if (n <= digits_.size()) return digits_.substr(0, n);
    return digits_ + std::string(n - digits_.size(), '0');
}

std::string DecimalDigits::FractionDigits(int count) const {
    std::string out;
    out.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        // A negative index is a zero between the point and the first digit: 0.05 has the digit "5"
        // and point -1, so two decimals read "05".
        const long index = static_cast<long>(point_) + i;
        out += (index >= 0 && index < static_cast<long>(digits_.size())) ? digits_[static_cast<std::size_t>(index)]
                                                                         : '0';
    }
    return out;
}

}  // namespace engine
