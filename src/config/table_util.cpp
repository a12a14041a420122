#include "config/table_util.h"

#include "util/hstring.h"

namespace vh {

std::vector<NumberedMember> numberedMembers(const Json::Value& object) {
    std::vector<NumberedMember> members;
    for (const std::string& name : JsonUtil::memberNames(object)) {
        members.push_back({HString(name).to<int>(), JsonUtil::member(object, name)});
    }
    return members;
}

const Json::Value& numberedMember(const Json::Value& object, int number) {
    return JsonUtil::member(object, std::to_string(number));
}

}  // namespace vh
