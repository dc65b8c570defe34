/*
 * Checks that signatureOf() gives the digests that apps compute, even for text that is not valid
 * UTF-8. One fixed message is compared with the apps' own hash function. After that,
 * signedAsBefore() serves as a slow but plain model, and random mixes of good and broken byte
 * sequences, then keys of several lengths, must give the same digest both ways.
 */
#include "backend/api/Signature.h"
#include "app/base/Utils.h"
#include "backend/Secrets.h"

#include <QString>
#include <gtest/gtest.h>

#include <random>

namespace backend::testing {
namespace {

/// How the server has always read what apps sign: the bytes as UTF-16, each unit outside ASCII as a question mark.
std::string signedAsBefore(std::string_view key, std::string_view text)
{
    const auto ascii = [](std::string_view utf8) {
        std::string bytes;
        // "k\xC3\xA9y" becomes "k?y". A character beyond 16 bits is two units and gives two
        // question marks, and bytes that fail to decode turn into replacement characters, which
        // end up as question marks too. Qt drops a byte order mark at the very start, so there it
        // gives nothing.
        for (const QChar unit : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
            bytes += unit.unicode() < 0x80 ? static_cast<char>(unit.unicode()) : '?';
        return bytes;
    };
    return hmacSha256Hex(ascii(key), ascii(text));
}

TEST(Signature, SignsEveryBodyAsTheAppsDo)
{
    initSecrets();
    const std::string text = "{\"text\":\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x91\x8B "
                             "\xC3\xB1\xC3\xA3\xE2\x82\xAC\"}";
    EXPECT_EQ(
        signatureOf("k\xC3\xA9y", "rnd", "POST", "http://host/chat", text),
        Utils::CalculateHMACSHA256Hash(QString::fromUtf8("rndPOSThttp://host/chat" + text), "k\u00E9y").toStdString());

    // Well-formed characters of each length, and each way that bytes fail to be one.
    const std::vector<std::string> pieces = {"plain",
                                             "",
                                             "\xC3\xA9",
                                             "\xD0\x96",
                                             "\xE2\x82\xAC",
                                             "\xF0\x9F\x98\x80",
                                             "\xEF\xBB\xBF",
                                             "\xEF\xBF\xBF",
                                             "\xEF\xBF\xBE",
                                             "\xF4\x8F\xBF\xBF",
                                             "\xC3",
                                             "\xE2\x82",
                                             "\xF0\x9F\x98",
                                             "\x80",
                                             "\xBF\x80",
                                             "\xC0\x80",
                                             "\xC1\xBF",
                                             "\xE0\x80\x80",
                                             "\xE0\x9F\xBF",
                                             "\xED\xA0\x80",
                                             "\xED\xBF\xBF",
                                             "\xF0\x80\x80\x80",
                                             "\xF0\x8F\xBF\xBF",
                                             "\xF4\x90\x80\x80",
                                             "\xF5\x80\x80\x80",
                                             "\xF8\x88\x80\x80\x80",
                                             "\xFE",
                                             "\xFF",
                                             std::string(1, '\0')};
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(7);
    for (int round = 0; round < 20'000; ++round) {
        std::string body;
        // Joins up to five pieces, or none. Neighbours can complete each other: "\xC3" followed by
        // "\x80" is a valid character, though neither is one alone.
        for (int count = static_cast<int>(random() % 6); count > 0; --count)
            body += pieces[random() % pieces.size()];
        // This piece opens the signed text, where a byte order mark counts differently, and a
        // sequence cut short here runs into the "P" of "POST".
        const std::string start = pieces[random() % pieces.size()];
        // A failure prints the bytes in hexadecimal, since many of them are not printable text.
        ASSERT_EQ(signatureOf("key", start, "POST", "http://host/logs", body),
                  signedAsBefore("key", start + "POST" + "http://host/logs" + body))
            << QByteArray::fromStdString(start + body).toHex().toStdString();
    }
    // Keys of every length: one longer than a block of SHA-256 is hashed first.
    for (const std::string& key :
         {std::string("\xEF\xBB\xBFk\xC3\xA9y"), std::string(), std::string(64, 'k'), std::string(65, 'k')})
        EXPECT_EQ(signatureOf(key, "r", "GET", "/", ""), signedAsBefore(key, "rGET/")) << key.size();
}

} // namespace
} // namespace backend::testing
