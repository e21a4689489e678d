#include "game/common/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Only the outer name counts: template arguments may carry their own "::".
    const size_t args = full.find('<');
    const size_t sep = full.rfind("::", args);
    return sep == std::string::npos ? full : full.substr(sep + 2);
}

}  // namespace game
