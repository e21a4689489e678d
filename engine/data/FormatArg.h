/*
 * Gives a formatter one argument type for many C++ types. The implicit constructors reduce each
 * value to one of four variant alternatives, with integers split into a sign and an unsigned
 * magnitude so that one form covers signed and unsigned types.
 */
#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument of a composite format: an integer, a float, a double or a text.
class FormatArg {
public:
    struct Integer {
        bool negative;
        unsigned long long magnitude;
    };
    using Value = std::variant<Integer, float, double, std::string>;

    // bool is an integral type, so it is excluded here to reach its own constructor and become
    // "True" or "False".
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T v) : value_(MakeInteger(v)) {}
    FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    // Without this overload a string literal would convert to bool, a built-in conversion that is
    // preferred to building a string. Null becomes an empty text.
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}

    const Value& value() const { return value_; }

private:
    template <class T>
    static Integer MakeInteger(T v) {
        if constexpr (std::signed_integral<T>) {
            // Subtracting in unsigned arithmetic also works for the lowest long long, whose
            // magnitude 9223372036854775808 has no signed counterpart. For -5 the result is 5.
            if (v < 0) return {true, 0ull - static_cast<unsigned long long>(static_cast<long long>(v))};
        }
        return {false, static_cast<unsigned long long>(v)};
    }

    Value value_;
};

}  // namespace engine
