// A string table, as the package ships it or a login's update replaces it.

#include "assets/strings/strings_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vh::LocalizedString::Table table;
    vh::parseStringsFile(vh::fuzz::textOf(data, size), table);
    return 0;
}
