/*
 * Checks how the core writes, finds and deciphers local files, using the fixture's writable
 * directory and its count of logouts.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/core_fixture.h"
#include "core/image_cipher.h"
#include "core/my_protocal.h"
#include "core/net/http_util.h"
#include "core/shared_map_manager.h"
#include "util/file_cipher.h"
#include "util/files.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

class LocalFiles : public CoreTest {
protected:
    const HttpUtil& util = *HttpUtil::sharedHttpUtil();
};

TEST_F(LocalFiles, AnUpdateShadowsAFileThatWasReadBefore) {
    const std::string name = "configs/version.conf";
    for (const bool encrypt : {true, false}) {
        ASSERT_TRUE(util.writeJsonToFile(name, "[1, 2]", encrypt));
        // The bytes on disk differ from the text exactly when encryption was asked for, yet
        // loading needs no hint about which kind it reads.
        EXPECT_EQ(readWholeFile(files.path() + "/" + name) != "[1, 2]", encrypt);

        Json::Value value;
        util.loadJsonFromFile(name, value);
        EXPECT_EQ(value, JsonUtil::array(1, 2));
    }
    EXPECT_EQ(logouts, 0);
}

TEST_F(LocalFiles, NamesThatLeaveTheDirectoryAreRefused) {
    for (const char* name : {"../x", "configs/../../x", "/x", ""}) {
        EXPECT_FALSE(util.writeJsonToFile(name, "[1]", false)) << name;
    }
    // Dots inside a name are fine. What is refused is a whole path part of two dots, a leading
    // slash or an empty name.
    EXPECT_TRUE(util.writeJsonToFile("a..b/..c", "[1]", false));
}

TEST_F(LocalFiles, AnUnreadableFileEndsTheLogin) {
    Json::Value value;
    util.loadJsonFromFile("missing.conf", value);

    // A failed load releases the player's data, which the fixture counts, and leaves the file's
    // name as the pending error.
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(blackboard().getValue<std::string>(MyProtocal::kMsgErr), "missing.conf");
}

TEST_F(LocalFiles, SwitchingTheImageCipherOffAffectsOneThreadForOneScope) {
    const std::string enciphered = FileCipher::encipher("picture");
    std::string here = enciphered;
    std::string onLoader = enciphered;
    {
        const PlainImageScope downloaded;
        imageDecrypt(here);
        // Joined inside the scope, so the other thread surely works while the cipher is off here.
        // It still deciphers, which shows that the switch belongs to one thread.
        std::thread([&] { imageDecrypt(onLoader); }).join();
    }
    EXPECT_EQ(here, enciphered);
    EXPECT_EQ(onLoader, "picture");

    imageDecrypt(here);
    EXPECT_EQ(here, "picture");
}

}  // namespace
}  // namespace vh::test
