/*
 * Stores small values as plain PlayerPrefs entries. Vectors, quaternions and colours become float
 * arrays that Join turns into one text and Split turns back, with a strict count so that a text of
 * another shape is refused whole. The getters choose what a refused text gives: GetTuple returns
 * the caller's default, GetColor four zeros.
 */
#include "game/progress/PlayerPrefHelper.h"

#include <array>
#include <optional>

#include "game/progress/ValueText.h"

namespace game {

namespace {

template <size_t N>
std::string Join(const std::array<float, N>& values) {
    std::string text;
    for (size_t i = 0; i < N; ++i) text += (i ? "," : "") + ValueText::FromFloat(values[i]);
    return text;
}

// Exactly N comma-separated numbers, or nothing.
template <size_t N>
std::optional<std::array<float, N>> Split(const std::string& text) {
    std::array<float, N> out{};
    size_t start = 0;
    for (size_t i = 0; i < N; ++i) {
        size_t comma = text.find(',', start);
        bool last = i + 1 == N;
        // The last number must have no comma after it and the earlier ones must have one. For N =
        // 2, "1" fails at the first number and "1,2,3" at the second.
        if (last != (comma == std::string::npos)) return std::nullopt;
        auto value = ValueText::ToFloat(std::string_view(text).substr(start, last ? std::string::npos : comma - start));
        if (!value) return std::nullopt;
        out[i] = *value;
        // After the last number comma is npos and this wraps to 0, but the loop ends before start
        // is used again.
        start = comma + 1;
    }
    return out;
}

// A missing entry yields the defaults as joined text, so both cases go through Split; value_or
// covers a text it refuses.
template <size_t N>
std::array<float, N> GetTuple(const std::string& name, const std::array<float, N>& defaults) {
    return Split<N>(engine::PlayerPrefs::GetString(name, Join(defaults))).value_or(defaults);
}

}  // namespace

void PlayerPrefHelper::SetBool(const std::string& name, bool value) { SetInt(name, value ? 1 : 0); }

// Just 1 counts as true: a stored 2 reads as false even when the default is true.
bool PlayerPrefHelper::GetBool(const std::string& name, bool defaultValue) {
    return GetInt(name, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefHelper::SetVector2(const std::string& name, engine::Vector2 v) {
    SetString(name, Join(std::array{v.x, v.y}));
}

engine::Vector2 PlayerPrefHelper::GetVector2(const std::string& name, engine::Vector2 d) {
    auto v = GetTuple(name, std::array{d.x, d.y});
    return {v[0], v[1]};
}

void PlayerPrefHelper::SetVector3(const std::string& name, engine::Vector3 v) {
    SetString(name, Join(std::array{v.x, v.y, v.z}));
}

engine::Vector3 PlayerPrefHelper::GetVector3(const std::string& name, engine::Vector3 d) {
    auto v = GetTuple(name, std::array{d.x, d.y, d.z});
    return {v[0], v[1], v[2]};
}

void PlayerPrefHelper::SetQuaternion(const std::string& name, engine::Quaternion q) {
    SetString(name, Join(std::array{q.x, q.y, q.z, q.w}));
}

engine::Quaternion PlayerPrefHelper::GetQuaternion(const std::string& name, engine::Quaternion d) {
    auto v = GetTuple(name, std::array{d.x, d.y, d.z, d.w});
    return {v[0], v[1], v[2], v[3]};
}

void PlayerPrefHelper::SetColor(const std::string& name, engine::Color c) {
    SetString(name, Join(std::array{c.r, c.g, c.b, c.a}));
}

engine::Color PlayerPrefHelper::GetColor(const std::string& name, engine::Color d) {
    auto v = Split<4>(engine::PlayerPrefs::GetString(name, Join(std::array{d.r, d.g, d.b, d.a})));
    if (!v) return {0, 0, 0, 0};
    return {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

void PlayerPrefHelper::ResetData(const std::string& key) {
    GameLog::CheckPoint("reset data");
    // Without an entry there is nothing to delete, and the flush is skipped.
    if (!engine::PlayerPrefs::HasKey(key)) return;
    engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
}

}  // namespace game
