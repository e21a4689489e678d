/*
 * Enciphers text with a key and reads it back. Encode takes each byte through the XOR and offset
 * to 8 bits and then two letters; Decode reverses those steps and gives up at the first letter or
 * code that does not fit. Both walk the key cyclically from its start, so they need the same key
 * and the whole text.
 */
#include "game/progress/XOREncryptionDecryption.h"

#include "BuildSettings.h"

namespace game {

namespace {

constexpr int kAlphabetLength = sizeof(build_settings::kCipherAlphabet) - 1;
static_assert(kAlphabetLength == 65, "the cipher alphabet has 65 letters");
// 16 nibble values times 4 slots use letters 0 to 63; letter 64 is left as the damage mark.
constexpr int kEmittedLetters = 64;

}  // namespace

const std::string& XOREncryptionDecryption::Alphabet() {
    static const std::string alphabet = build_settings::kCipherAlphabet;
    return alphabet;
}

std::string XOREncryptionDecryption::GetB64FromN(int n) {
    if (n < 0 || n >= kAlphabetLength) return "=";
    return std::string(1, Alphabet()[n]);
}

int XOREncryptionDecryption::GetNFromB64(char c) {
    auto pos = Alphabet().find(c);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

std::string XOREncryptionDecryption::DecToBinary(int value, int length) {
    std::string bits(static_cast<size_t>(length), '0');
    // Fills from the right: 6 in 4 places gives 0110. Higher bits that do not fit are dropped.
    for (int i = length - 1; i >= 0 && value > 0; --i, value >>= 1)
        if (value & 1) bits[static_cast<size_t>(i)] = '1';
    return bits;
}

int XOREncryptionDecryption::BinToDec(std::string_view binary) {
    int value = 0;
    for (char c : binary) value = value * 2 + (c == '1' ? 1 : 0);
    return value;
}

std::string XOREncryptionDecryption::Encode(std::string_view data, std::string_view key) {
    const int keyLength = static_cast<int>(key.size());
    if (keyLength == 0) return {};
    std::string out;
    size_t j = 0;
    for (unsigned char c : data) {
        // With a 3-character key starting with 'A' (65) and data 'B' (66), the XOR is 3 and v is
        // 6, or 00000110. Its nibbles 0 and 6 become letters 4*0+0 = 0 and 4*6+1 = 25.
        int v = keyLength + (static_cast<unsigned char>(key[j]) ^ c);
        j = (j + 1) % key.size();
        if (v > 255) {
            // Two letters, as for any other character, keep the slot count in step for what
            // follows.
            out.append(2, Alphabet()[kEmittedLetters]);
            continue;
        }
        std::string bits = DecToBinary(v, 8);
        // A nibble's letter depends on its index t in the output: slot t mod 4 of its group of four.
        for (size_t half = 0; half < 2; ++half) {
            int n = BinToDec(std::string_view(bits).substr(half * 4, 4));
            out += Alphabet()[static_cast<size_t>(4 * n) + out.size() % 4];
        }
    }
    return out;
}

std::optional<std::string> XOREncryptionDecryption::Decode(std::string_view data, std::string_view key) {
    const int keyLength = static_cast<int>(key.size());
    if (keyLength == 0) return std::nullopt;
    std::string bits;
    for (size_t t = 0; t < data.size(); ++t) {
        int p = GetNFromB64(data[t]);
        // Encode puts nibble t in slot t mod 4 of its group; a letter in another slot was edited.
        if (p < 0 || p >= kEmittedLetters || p % 4 != static_cast<int>(t % 4)) return std::nullopt;
        // Undoes the slot: letter 25 at t = 1 gives (25 - 1) / 4 = 6, or 0110.
        bits += DecToBinary((p - static_cast<int>(t % 4)) / 4, 4);
    }
    std::string out;
    size_t j = 0;
    // A trailing incomplete group is half a character and is dropped.
    for (size_t g = 0; g + 8 <= bits.size(); g += 8) {
        int b = BinToDec(std::string_view(bits).substr(g, 8));
        // Encode adds the key length to a value of at least 0, so a smaller code cannot have come
        // from it.
        if (b < keyLength) return std::nullopt;
        out += static_cast<char>(static_cast<unsigned char>(key[j]) ^ (b - keyLength));
        j = (j + 1) % key.size();
    }
    return out;
}

}  // namespace game
