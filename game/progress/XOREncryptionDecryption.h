#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The save store's cipher: each character is XORed with the key, offset by the key length and
// written as two alphabet letters, one per nibble, the letter also depending on the nibble's
// position so equal nibbles do not show as equal letters.
class XOREncryptionDecryption {
public:
    // A character whose enciphered code would not fit in 8 bits is written as the alphabet's
    // last letter, which Encode never emits otherwise, so that text deciphers as damaged.
    static std::string Encode(std::string_view data, std::string_view key);
    // Empty when the text holds a letter outside the alphabet's first 64 or a code no key
    // could have produced (damaged or edited data).
    static std::optional<std::string> Decode(std::string_view data, std::string_view key);

    static std::string GetB64FromN(int n);
    static int GetNFromB64(char c);
    static std::string DecToBinary(int value, int length);
    static int BinToDec(std::string_view binary);

    static const std::string& Alphabet();
};

}  // namespace game
