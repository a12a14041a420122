/*
 * Turns a JSON list of bone and attachment pairs into a skin, in list order, with `kNoAttachment`
 * where "a" is missing.
 */
#include "config/skin_data.h"

#include "util/json_util.h"

namespace vh {

SkinData SkinData::createFromJson(const Json::Value& list, bool activate) {
    SkinData skin;
    skin.activate = activate;
    for (const Json::Value& entry : JsonUtil::elements(list)) {
        skin.entries.push_back(
            {JsonUtil::getInt(entry, "b"), JsonUtil::getInt(entry, "a", kNoAttachment)});
    }
    return skin;
}

}  // namespace vh
