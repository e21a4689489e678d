/*
 * Applies one coding with two build-time keys, so text must be decoded by the method that pairs
 * with its encoder. Changing either key leaves items already stored unable to decode to their
 * original text.
 */
#include "game/progress/StringEncryptor.h"

#include "BuildSettings.h"
#include "game/progress/XOREncryptionDecryption.h"

namespace game {

std::string StringEncryptor::EncryptStr(std::string_view text) {
    return XOREncryptionDecryption::Encode(text, build_settings::kCipherKey);
}

std::optional<std::string> StringEncryptor::DecryptStr(std::string_view text) {
    return XOREncryptionDecryption::Decode(text, build_settings::kCipherKey);
}

std::string StringEncryptor::EncryptStrControl(std::string_view text) {
    return XOREncryptionDecryption::Encode(text, build_settings::kCipherControlKey);
}

std::optional<std::string> StringEncryptor::DecryptStrControl(std::string_view text) {
    return XOREncryptionDecryption::Decode(text, build_settings::kCipherControlKey);
}

}  // namespace game
