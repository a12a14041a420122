#pragma once

#include <json/forwards.h>

#include <string>

namespace vh {

/// JSON files in the writable directory, where they shadow the package's.
class HttpUtil {
public:
    static HttpUtil* sharedHttpUtil();

    /// Writes a string value as its bare text, anything else as styled JSON. The name comes from
    /// the server, so one that would leave the directory is refused.
    bool writeJsonToFile(const std::string& name, const Json::Value& value, bool encrypt) const;

    /// Reads a plain or enciphered file through the search paths. Failing to ends the login.
    void loadJsonFromFile(const std::string& name, Json::Value& value) const;
};

}  // namespace vh
