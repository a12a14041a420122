/*
 * Checks file lookup and the key-value store against real files in temporary directories. The
 * lookup tests add files between calls to one shared FileUtils, which shows what it remembers. The
 * store tests read back through a new UserDefaults on the same path, so the values must come from
 * the disk.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/services/file_utils.h"
#include "engine/services/user_defaults.h"
#include "support/expected_error.h"
#include "support/writable_directory.h"
#include "util/files.h"

namespace engine {
namespace {

using namespace vh::test;

TEST(FileUtils, TheWritableDirectoryShadowsThePackageOnceTheLookupIsForgotten) {
    const TempDir package;
    const WritableDirectory writable;
    FileUtils& files = FileUtils::instance();
    files.setPackageRoot(package.path());
    vh::writeFileAtomically(package.path() + "/strings/en", "packaged");

    EXPECT_EQ(files.readFile("strings/en"), "packaged");
    vh::writeFileAtomically(writable.path() + "/strings/en", "updated");
    // The first read tied the name to the package's file, so the newer one in the writable
    // directory stays unseen until the cache is cleared.
    EXPECT_EQ(files.readFile("strings/en"), "packaged");
    files.clearLookupCache();
    EXPECT_EQ(files.readFile("strings/en"), "updated");
}

TEST(FileUtils, AMissComesBackUnchangedAndIsNotRemembered) {
    const WritableDirectory writable;
    FileUtils& files = FileUtils::instance();

    EXPECT_EQ(files.fullPathForFilename("fb/1.jpg"), "fb/1.jpg");
    vh::writeFileAtomically(writable.path() + "/fb/1.jpg", "");
    EXPECT_EQ(files.fullPathForFilename("fb/1.jpg"), writable.path() + "/fb/1.jpg");
    EXPECT_EQ(files.readFile("fb/1.jpg"), "");
    EXPECT_FALSE(files.readFile("fb"));
    EXPECT_FALSE(files.isFileExist(""));
}

TEST(UserDefaults, EveryKindOfValueIsOnDiskWithoutAFlush) {
    const TempDir directory;
    const std::string path = directory.path() + "/store";
    // The explicit length of 24 keeps the nul and the dot after it; without it the string would
    // end after 22 characters.
    const std::string awkward("tab\t line\n slash\\n nul\0.", 24);

    UserDefaults written(path);
    written.setBool("music", false);
    written.setInt("time", -2147483647);
    written.setFloat("power", 0.1f);
    written.setDouble("day", 1.0 / 3);
    written.setString(awkward, awkward);

    const UserDefaults read(path);
    EXPECT_FALSE(read.getBool("music", true));
    EXPECT_EQ(read.getInt("time"), -2147483647);
    EXPECT_EQ(read.getFloat("power"), 0.1f);
    EXPECT_EQ(read.getDouble("day"), 1.0 / 3);
    EXPECT_EQ(read.getString(awkward), awkward);
    EXPECT_EQ(read.getInt("absent", 7), 7);
}

TEST(UserDefaults, AKillAtAnyByteOfAChangeLeavesTheOldValue) {
    const TempDir directory;
    const std::string path = directory.path() + "/store";

    UserDefaults store(path);
    store.setInt("coins", 111);
    const size_t before = std::filesystem::file_size(path);
    store.setInt("coins", 22222);
    const std::string whole = *vh::readWholeFile(path);

    // Each cut, from the old size to one byte short of the whole, stands for a write broken off
    // there. The full length is left out, because 22222 would be right for it.
    for (size_t length = before; length < whole.size(); ++length) {
        vh::writeFileAtomically(path, whole.substr(0, length));
        // Writing another key onto the cut file shows that a broken tail does not spoil the next
        // change either.
        UserDefaults(path).setInt("later", 5);

        const UserDefaults survivor(path);
        EXPECT_EQ(survivor.getInt("coins"), 111) << length;
        EXPECT_EQ(survivor.getInt("later"), 5) << length;
    }
}

TEST(UserDefaults, ALongWalkDoesNotGrowTheFileForEver) {
    const TempDir directory;
    const std::string path = directory.path() + "/store";

    UserDefaults store(path);
    for (int frame = 1; frame <= 30000; ++frame) store.setInt("power", frame);

    // For 30000 changes, 65536 bytes is about two bytes each, less than the key's five letters, so
    // superseded values must be dropped on the way.
    EXPECT_LT(std::filesystem::file_size(path), 64 * 1024u);
    EXPECT_EQ(UserDefaults(path).getInt("power"), 30000);
}

TEST(UserDefaults, FlushMakesUpForAFailedWrite) {
    const TempDir directory;
    const std::string path = directory.path() + "/later/store";
    const ExpectedError error("cannot write");

    UserDefaults store(path);
    // The folder is missing, so this write fails, but the value stays in memory for flush to write
    // once the folder exists.
    store.setInt("coins", 3);
    std::filesystem::create_directory(directory.path() + "/later");
    store.flush();

    EXPECT_EQ(UserDefaults(path).getInt("coins"), 3);
}

}  // namespace
}  // namespace engine
