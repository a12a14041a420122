/*
 * Copies a JSON value for logging by walking its members recursively, replacing the whole value of
 * a member with a telltale name.
 */
#include "core/net/secrets.h"

#include <algorithm>

#include "util/hstring.h"

namespace vh {
namespace {

bool isSecret(std::string name) {
    HString::doLowerImpl(name);
    // Matched as substrings of the lower-cased name, so "passw" catches "Password" as well.
    const auto words = {"auth_info",   "session",   "token", "receipt",
                        "certificate", "signature", "passw"};
    return std::ranges::any_of(words,
                               [&](const char* word) { return name.find(word) != name.npos; });
}

}  // namespace

Json::Value withoutSecrets(Json::Value value) {
    for (auto child = value.begin(); child != value.end(); ++child) {
        *child = isSecret(child.name()) ? Json::Value("***") : withoutSecrets(std::move(*child));
    }
    return value;
}

}  // namespace vh
