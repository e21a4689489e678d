#pragma once
#include <string>
#include <typeinfo>

namespace game {

// The unqualified class name of a type ("game::Morrel::Master" → "Master"); objects and
// resources are named after their component or record type.
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = UnqualifiedTypeName(typeid(T));
    return name;
}

}  // namespace game
