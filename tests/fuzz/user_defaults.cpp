// The user-defaults journal, as a kill in mid-write or a damaged disk may leave it.

#include "engine/services/user_defaults.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path =
        vh::fuzz::writeScratchFile("user_defaults.dat", vh::fuzz::textOf(data, size));

    engine::UserDefaults defaults(path);
    // Keys of each kind that the game stores, read as each kind.
    for (const char* key : {"music_on", "action_point", "last_map", "device_id", "a"}) {
        (void)defaults.getBool(key);
        (void)defaults.getInt(key);
        (void)defaults.getFloat(key);
        (void)defaults.getDouble(key);
        (void)defaults.getString(key);
    }
    // A change goes on after whatever the journal ended with.
    defaults.setString("a", "b\tc\nd\\");
    return 0;
}
