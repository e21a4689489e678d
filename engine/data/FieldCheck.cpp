/*
 * Words and counts the warnings for rejected values: Report phrases a range failure and passes it
 * to Problem, which puts the asset's name in front.
 */
#include "engine/data/FieldCheck.h"

#include <charconv>

namespace engine {

void FieldCheck::Problem(const std::string& what) {
    ++problems_;
    Debug::LogWarning(asset_ + ": " + what);
}

std::string FieldCheck::Number(float v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string FieldCheck::Number(double v) {
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // the buffer is large enough.
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void FieldCheck::Report(const char* field, const std::string& value, const std::string& range,
                        const std::string& fallback) {
    Problem(std::string(field) + " = " + value + " is outside " + range + "; using " + fallback);
}

}  // namespace engine
