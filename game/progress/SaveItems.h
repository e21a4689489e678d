#pragma once
#include <span>

#include "game/progress/SaveHelper.h"

namespace game {

// Tables of enciphered items bound to the static fields they fill, so a group's load and save
// walk the same list.
struct SaveItems {
    template <class T>
    struct Item {
        const char* key;
        T* field;
        T defaultValue;
    };
    using Bool = Item<bool>;
    using Int = Item<int>;
    using Float = Item<float>;

    static void Load(std::span<const Bool> items) {
        for (const auto& i : items) *i.field = SaveHelper::LoadBool(i.key, i.defaultValue);
    }
    static void Save(std::span<const Bool> items) {
        for (const auto& i : items) SaveHelper::SaveBool(i.key, *i.field);
    }
    static void Load(std::span<const Int> items) {
        for (const auto& i : items) *i.field = SaveHelper::LoadInt(i.key, i.defaultValue);
    }
    static void Save(std::span<const Int> items) {
        for (const auto& i : items) SaveHelper::SaveInt(i.key, *i.field);
    }
    static void Load(std::span<const Float> items) {
        for (const auto& i : items) *i.field = SaveHelper::LoadFloat(i.key, i.defaultValue);
    }
    static void Save(std::span<const Float> items) {
        for (const auto& i : items) SaveHelper::SaveFloat(i.key, *i.field);
    }

    // An enumeration stored as its number; a number outside its members gives the default.
    template <class E>
    static E LoadEnum(const char* key, E defaultValue, E last) {
        int v = SaveHelper::LoadInt(key, static_cast<int>(defaultValue));
        return v >= 0 && v <= static_cast<int>(last) ? static_cast<E>(v) : defaultValue;
    }

    // A date-time item as local ticks; a missing or unreadable one gives `defaultTicks`.
    static long long LoadDate(const char* key, long long defaultTicks);
    static void SaveDate(const char* key, long long ticks);
};

}  // namespace game
