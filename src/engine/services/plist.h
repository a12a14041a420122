#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads an XML property list into JSON values: dict, array, string, integer, real, true and false
/// become their like, and data and date their text. A missing or malformed list is logged and
/// gives null.
Json::Value parsePlist(std::string_view text);
Json::Value readPlistFile(const std::string& name);

/// Starts reading and parsing these files on other threads, so that `readPlistFile` finds them
/// parsed. When all of them are read ahead already, that goes on as it is; an empty list stops it.
void prefetchPlistFiles(std::vector<std::string> names);

}  // namespace engine
