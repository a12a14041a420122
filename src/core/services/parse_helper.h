#pragma once

#include <cstdint>
#include <string>

namespace vh {

/// The shell's push and analytics service: the fields of this installation's record, the push
/// subscription, and what the device says about itself.
class ParseHelper {
public:
    /// The user default that holds the player's notification switch.
    static constexpr const char* kEnabledKey = "isEnableParse";

    static void putParseString(const std::string& key, const std::string& value);
    static void putParseInt(const std::string& key, int32_t value);

    /// The record's numbers are 32 bits wide, like a long on the phones.
    static void putParseLong(const std::string& key, int64_t value);
    static void saveInBackground();

    static std::string getCountry();
    static std::string getLanguage();
    static std::string getSystemVersion();

    /// Both store the switch, whether or not the shell has the service.
    static void subScribe();
    static void unSubScribe();
};

}  // namespace vh
