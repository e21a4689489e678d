#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The two ciphers of the save store: the primary one for the stored item, the control one for
// its check copy. Decrypting damaged text gives nothing.
class StringEncryptor {
public:
    static std::string EncryptStr(std::string_view text);
    static std::optional<std::string> DecryptStr(std::string_view text);
    static std::string EncryptStrControl(std::string_view text);
    static std::optional<std::string> DecryptStrControl(std::string_view text);
};

}  // namespace game
