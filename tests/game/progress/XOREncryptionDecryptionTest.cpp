#include "game/progress/XOREncryptionDecryption.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "game/progress/StringEncryptor.h"

namespace game {
namespace {

using X = XOREncryptionDecryption;

TEST(XOREncryptionDecryption, AbcGivesSixLettersUnderEachKeyAndRoundTrips) {
    const std::string primary = StringEncryptor::EncryptStr("abc");
    const std::string control = StringEncryptor::EncryptStrControl("abc");
    EXPECT_EQ(primary.size(), 6u);
    EXPECT_EQ(control.size(), 6u);
    EXPECT_NE(primary, control);
    EXPECT_EQ(StringEncryptor::DecryptStr(primary), "abc");
    EXPECT_EQ(StringEncryptor::DecryptStrControl(control), "abc");
    // The wrong key never gives the text back.
    EXPECT_NE(StringEncryptor::DecryptStr(control), "abc");
}

TEST(XOREncryptionDecryption, FollowsTheNibbleLayout) {
    // 'a' (97) under key "A" (65), K = 1: v = 1 + (65 ^ 97) = 33 = 0010 0001,
    // so the letters are at 4*2 + 0 and 4*1 + 1.
    const std::string& alphabet = X::Alphabet();
    std::string expected{alphabet[8], alphabet[5]};
    EXPECT_EQ(X::Encode("a", "A"), expected);
    // The slot of a nibble is its index mod 4, so "aa" shows two different letter pairs.
    std::string twice = X::Encode("aa", "A");
    EXPECT_EQ(twice, expected + alphabet[4 * 2 + 2] + alphabet[4 * 1 + 3]);
}

TEST(XOREncryptionDecryption, RoundTripsEveryAsciiTextItStores) {
    std::string all;
    for (int c = 0; c < 128; ++c) all += static_cast<char>(c);
    for (const std::string& text : {std::string(), std::string("x"), std::string("-2147483647"), all,
                                    std::string("0.699999988"), std::string("Portuguese")}) {
        std::string stored = StringEncryptor::EncryptStr(text);
        EXPECT_EQ(stored.size(), text.size() * 2);
        EXPECT_EQ(stored.find_first_not_of(X::Alphabet().substr(0, 64)), (std::string::npos));
        EXPECT_EQ(StringEncryptor::DecryptStr(stored), text);
        EXPECT_EQ(StringEncryptor::DecryptStrControl(StringEncryptor::EncryptStrControl(text)), text);
    }
}

TEST(XOREncryptionDecryption, DamagedTextDecodesAsNothing) {
    const std::string stored = StringEncryptor::EncryptStr("level");
    const char lastLetter = X::Alphabet()[64];
    const char foreign = '#';  // not in any alphabet the build accepts
    EXPECT_FALSE(StringEncryptor::DecryptStr(stored.substr(0, 3) + lastLetter + stored.substr(4)));
    EXPECT_FALSE(StringEncryptor::DecryptStr(stored + foreign));
    // The first alphabet letter twice is the code 0, below any key length offset.
    EXPECT_FALSE(StringEncryptor::DecryptStr(std::string(2, X::Alphabet()[0])));
    // A letter moved out of its nibble's slot is an edit Encode could never have made.
    std::string shifted = stored;
    shifted[1] = X::Alphabet()[static_cast<size_t>(X::GetNFromB64(stored[1]) ^ 1)];
    EXPECT_FALSE(StringEncryptor::DecryptStr(shifted));
    // A trailing half character is dropped.
    EXPECT_EQ(StringEncryptor::DecryptStr(stored + X::Alphabet()[4 * 3 + stored.size() % 4]), "level");
}

TEST(XOREncryptionDecryption, OverLimitCharacterEnciphersToDamagedText) {
    // 0xFF XOR an ASCII letter is at least 0x85; only keys whose letter lets v pass 255 fail,
    // so search for a byte that overflows under the primary key's first letter.
    const unsigned char k = static_cast<unsigned char>(build_settings::kCipherKey[0]);
    int over = -1;
    for (int c = 128; c < 256 && over < 0; ++c)
        if (9 + (k ^ c) > 255) over = c;
    ASSERT_GE(over, 0);
    std::string text = std::string(1, static_cast<char>(over)) + "ok";
    EXPECT_FALSE(StringEncryptor::DecryptStr(StringEncryptor::EncryptStr(text)));
}

TEST(XOREncryptionDecryption, EveryCharacterWhoseCodeFitsInEightBitsRoundTrips) {
    // At every key position, the characters enciphering to exactly 255 and 254 (the last codes
    // that fit) and to the least code, as the first, middle and last character of the text.
    const std::string key = build_settings::kCipherKey;
    const int offset = static_cast<int>(key.size());
    for (size_t at = 0; at < key.size(); ++at)
        for (int code : {255, 254, offset}) {
            const unsigned char k = static_cast<unsigned char>(key[at]);
            std::string text(key.size(), 'a');
            text[at] = static_cast<char>(k ^ (code - offset));
            const std::string stored = StringEncryptor::EncryptStr(text);
            EXPECT_EQ(stored.find(X::Alphabet()[64]), std::string::npos) << "code " << code << " at " << at;
            EXPECT_EQ(StringEncryptor::DecryptStr(stored), text) << "code " << code << " at " << at;
        }
}

TEST(XOREncryptionDecryption, HelperConversions) {
    EXPECT_EQ(X::DecToBinary(33, 8), "00100001");
    EXPECT_EQ(X::DecToBinary(0, 4), "0000");
    EXPECT_EQ(X::DecToBinary(-5, 4), "0000");
    EXPECT_EQ(X::BinToDec("00100001"), 33);
    EXPECT_EQ(X::GetB64FromN(65), "=");
    EXPECT_EQ(X::GetB64FromN(0), std::string(1, X::Alphabet()[0]));
    EXPECT_EQ(X::GetNFromB64(X::Alphabet()[64]), 64);
    EXPECT_EQ(X::GetNFromB64('#'), -1);
}

}  // namespace
}  // namespace game
