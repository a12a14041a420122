// The expected cipher texts come from `openssl enc` and `gzip`.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/paths.h"
#include "util/aes.h"
#include "util/buf_lib.h"
#include "util/des.h"
#include "util/file_cipher.h"
#include "util/files.h"
#include "util/gzip.h"
#include "util/json_util.h"
#include "util/md5.h"

namespace vh {
namespace {

using KtLib::BufLib;

TEST(BufLib, EncodesAndDecodes) {
    EXPECT_EQ(BufLib::strHex("\x0f\xa0", false), "0FA0");
    EXPECT_EQ(BufLib::strBinary("\x05"), "00000101");
    EXPECT_EQ(BufLib::strBase64("ab"), "YWI=");
    // Surrounding blanks and the "0x" are skipped, and an odd number of digits is read as if a
    // zero stood in front: ABC becomes 0A BC.
    EXPECT_EQ(BufLib::hex2bin(" 0xABC "), "\x0a\xbc");

    std::string out = ".....";
    // Output that does not fit is refused whole: "ABC" needs two bytes and has room for one, so
    // the count is 0 and nothing is written. Without a buffer, as in the last check, the result is
    // the size needed, whatever room is claimed.
    EXPECT_EQ(BufLib::readHex(out.data(), 1, "ABC"), 0u);
    EXPECT_EQ(BufLib::readBase64(out.data(), 1, "YWI="), 1u);
    EXPECT_EQ(out, "a....");
    EXPECT_EQ(BufLib::readBase64(out.data(), 5, "YWJj\r\nYWI="), 5u);
    EXPECT_EQ(BufLib::readBinary(out.data(), 1, "1000001"), 1u);
    EXPECT_EQ(out, "Abcab");
    EXPECT_EQ(BufLib::readBase64(nullptr, 99, "YWJjYQ"), 4u);
}

TEST(BufLib, DumpsAlignedLines) {
    std::ostringstream dump;
    BufLib::printHex(dump, "abc", {.perLine = 0});
    BufLib::printHex(dump, "ab\ncz", {.lowercase = false, .perLine = 4});

    EXPECT_EQ(dump.str(),
              "00000000 61 62  0A 63  \t|\ta b . c \n"
              "00000001 7A           \t|\tz \n");
}

TEST(Md5, DigestsBytesAndFiles) {
    const test::TempDir folder;
    const std::string path = folder.path() + "/abc";
    EXPECT_FALSE(md5_file(path));
    writeFileAtomically(path, "abc");

    EXPECT_EQ(md5_file(path), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5_str(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Des, MatchesTheStandardAndRejectsImpossibleInput) {
    const DesCipher cipher("12345678", "abcdefgh");
    const std::string known = BufLib::hex2bin("f950f1d75d0977e6c2dd2b4db96e91ca06ea09d231c1f149");

    // The 17 characters are padded to 24 bytes. Text that already fills its blocks gets a whole
    // block of padding, so 8 bytes become 16.
    EXPECT_EQ(cipher.encipher("Hello, Varnhollow"), known);
    EXPECT_EQ(cipher.decipher(known), "Hello, Varnhollow");
    EXPECT_EQ(cipher.encipher("8 bytes!").size(), 16u);

    EXPECT_FALSE(cipher.decipher(""));
    EXPECT_FALSE(cipher.decipher(known.substr(1)));
    EXPECT_FALSE(cipher.decipher(known.substr(0, 8))) << "its last byte, 'V', is no pad count";
}

TEST(Aes, MatchesTheStandardAndChainsAcrossCalls) {
    const std::string known =
        BufLib::hex2bin("54b0f7bb77db16e6fb7395c987d84e7944c31e72f3c4437097c3d463780c388d");

    AesEncoder encoder(false);
    encoder.initKey16("sixteen byte key");
    // Without padding, the encoder gives out whole blocks only: of these 27 bytes, 16 are
    // enciphered and 11 dropped. The second text continues the chain, and as sixteen bytes of
    // value 16 it is exactly a padding block, which the padding decoder below removes again.
    std::string first = "0123456789abcdef and a rest";
    std::string second(16, '\x10');
    encoder.filter(first);
    encoder.filter(second);
    EXPECT_EQ(first + second, known);

    AesDecoder decoder(true);
    decoder.initKey16("sixteen byte key");
    std::string bytes = known;
    EXPECT_TRUE(decoder.filter(bytes));
    EXPECT_EQ(bytes, "0123456789abcdef");

    // Setting the key again restarts the chain, which the previous call had moved on.
    decoder.initKey16("sixteen byte key");
    EXPECT_FALSE(decoder.filter(first)) << "its last byte, 'f', is no pad count";
}

TEST(Gzip, WritesTheFixedHeaderAndReadsAnyMember) {
    const std::string abc = BufLib::hex2bin("1f8b080000000000000b4b4c4a0600c241243503000000");
    const std::string named =
        BufLib::hex2bin("1f8b0808e6b02f6b00036e6d004b4c4a0600c241243503000000");
    const std::string large(100000, 'x');

    EXPECT_EQ(CA2GZIPT("abc"), abc);
    // Ten bytes of header, two of empty deflate data and eight of trailer.
    EXPECT_EQ(CA2GZIPT("").size(), 20u);
    EXPECT_EQ(CGZIP2AT(named + CA2GZIPT(large)), "abc" + large);
    EXPECT_EQ(CGZIP2AT("plain"), "plain");

    std::string damaged = abc;
    // Byte 16 lies in the checksum, which follows the 10-byte header and 5 bytes of data; the data
    // itself still inflates. Cutting at 14 ends inside the data instead.
    damaged[16] ^= 1;
    EXPECT_FALSE(CGZIP2AT(damaged));
    EXPECT_FALSE(CGZIP2AT(abc.substr(0, 14)));
}

TEST(FileCipher, ParsesPlainOrEncipheredJson) {
    FileCipher::setKey("12345678", "abcdefgh");
    const std::string enciphered = FileCipher::encipher("[4]");

    Json::Value value;
    EXPECT_TRUE(FileCipher::parseJson("[3]", value) && value[0] == 3);
    EXPECT_TRUE(FileCipher::parseJson(enciphered, value) && value[0] == 4);
    // An empty object is valid JSON, yet it is reported as a failure.
    EXPECT_FALSE(FileCipher::parseJson("{}", value));

    FileCipher::setKey("otherkey", "abcdefgh");
    EXPECT_FALSE(FileCipher::parseJson(enciphered, value));
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
    const test::TempDir folder;
    const std::string path = folder.path() + "/new/folder/file";
    ASSERT_TRUE(writeFileAtomically(path, "old"));

    // Writing to /dev/full fails as on a full disk. The link takes the place of the temporary
    // file, so the write breaks before the old file would be replaced.
    std::filesystem::create_symlink("/dev/full", path + std::string(kUnfinishedWriteSuffix));
    EXPECT_FALSE(writeFileAtomically(path, "new"));
    EXPECT_EQ(readWholeFile(path), "old");
}

}  // namespace
}  // namespace vh
