#pragma once

#include <string>

namespace engine {

/// The name of a file that `referrer` names relative to its own folder, without "." and "..", so
/// that every route to one picture gives one cache key.
std::string pathBeside(const std::string& referrer, std::string name);

}  // namespace engine
