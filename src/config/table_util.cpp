/*
 * Reads JSON objects whose member names are numbers, either all members as a list or one by its
 * decimal name.
 */
#include "config/table_util.h"

#include "util/hstring.h"

namespace vh {

// The entries refer into `object`, which must outlive them. Anything but an object gives an empty
// list.
std::vector<NumberedMember> numberedMembers(const Json::Value& object) {
    std::vector<NumberedMember> members;
    if (!object.isObject()) return members;

    members.reserve(object.size());
    for (auto member = object.begin(); member != object.end(); ++member) {
        const char* end = nullptr;
        const char* name = member.memberName(&end);
        members.push_back({HString::toWhole(std::string_view(name, end), 0), *member});
    }
    return members;
}

const Json::Value& numberedMember(const Json::Value& object, int number) {
    return JsonUtil::member(object, std::to_string(number));
}

}  // namespace vh
