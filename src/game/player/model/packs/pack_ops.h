#pragma once

#include <string>

#include "core/net_ops.h"
#include "util/hstring.h"
#include "util/json_util.h"

// The packs change the model at once and describe the change to the server afterwards, as
// operation objects. An operation's number is unique only within its request.

namespace vh {

class ItemBase;

/// In the order in which the server must apply them.
using OpList = std::vector<Json::Value>;

namespace pack_ops {

/// The members, and the "commit_time" of now.
Json::Value stamped(JsonUtil::Members members);

// The changes of single items that travel inside operations.
Json::Value inserted(const ItemBase& item);
Json::Value updated(const ItemBase& stack);
Json::Value deleted();

/// Names an item under `key`, a member that ends in "_guid". The server names what the client has
/// placed itself, but the client learns those names only at its next login, and until then knows
/// each such item by the empty GUID, however many it holds: for one of them the operation also
/// tells the `grid` where it lies, under the same key ending in "_grid".
void name(Json::Value& op, const std::string& key, const ItemBase& item, int grid);

/// The text as it may stand between the quotes of a JSON string.
std::string escaped(const std::string& text);

/// Fills a pattern and parses it into `op`. `text`, if given, receives the filled pattern.
template <class... Args>
void fromPattern(Json::Value& op, std::string* text, const char* pattern, const Args&... args) {
    const std::string filled = HString::format(pattern, args...);
    op = JsonUtil::GetJsonFromString(filled);
    if (text) *text = filled;
}

}  // namespace pack_ops
}  // namespace vh
