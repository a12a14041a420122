#include "game/social/model/mail/mail_data.h"

#include <cstdlib>

#include "assets/strings/localized_string.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/kinds/item_treasure.h"
#include "util/hstring.h"
#include "util/time_util.h"

namespace vh {
namespace {

/// The occasions of a gift whose wording does not follow the common rule.
enum class BonusKind {
    Custom = 0,
    PvpRank = 3,
    FirstPurchase = 8,
    MineProduct = 28,
    FirstPurchaseLocked = 41,
    Kakao = 45,
};

/// By bonus kind: what the keys "..._title" and "..._content" start with.
// clang-format off
constexpr const char* kKeyStems[] = {
    /*  0 */ "", "weekly_pve", "pvp_map", "pvp_rank", "league_rank",
    /*  5 */ "reset_map", "unlock_soldier", "bundle_sales", "first_purchase", "accumulate_purchase",
    /* 10 */ "accumulate_consume", "gift_from_gvg_rank", "gift_from_month_card_firstday",
    /* 13 */ "gift_from_month_card", "gift_pet", "gift_pack_pvp_attack", "gift_pack_pvp_defence",
    /* 17 */ "gift_pack_pve_defeated", "gift_pack_limit1", "gift_pack_limit2", "gift_pack_gem",
    /* 21 */ "gift_pack_material", "gift_pack_extra_suit", "gift_pack_soldier_soul",
    /* 24 */ "gift_pack_spell_soul", "gift_pack_pet_skill_soul", "gift_pack_material2",
    /* 27 */ "email_healer_point", "mail_mine_product", "gift_pack_soldier_soul1",
    /* 30 */ "gift_pack_spell_soul1", "gift_pack_pet_skill_soul1", "gift_pack_material21",
    /* 33 */ "gift_pack_soldier_soul2", "gift_pack_spell_soul2", "gift_pack_pet_skill_soul2",
    /* 36 */ "gift_pack_material22", "gift_pack_soldier_gem", "gift_pack_any_res",
    /* 39 */ "gift_pack_any_res1", "gift_pack_league_war", "first_purchase_locked",
    /* 42 */ "gift_pack_money", "gift_pack_money1", "gift_pack_money2",
};
// clang-format on

std::string translateIfKey(const std::string& text) {
    return LocalizedString::Instance()->getLocalStringOrKey(text);
}

std::string ownedPetName(int petType) {
    const auto pet = PetsManager::getPlayerPetWithType(petType);
    return pet && pet->getBasePet() ? pet->getBasePet()->name : "";
}

std::string describeOccasion(BonusKind kind, const std::string& pattern, const Json::Value& extra) {
    const int index = JsonUtil::getInt(extra, "index");
    const int stage = JsonUtil::getInt(extra, "stage", -1);

    if (kind == BonusKind::FirstPurchaseLocked) return pattern;
    if (kind == BonusKind::MineProduct) {
        return HString::format(pattern, ownedPetName(JsonUtil::getInt(extra, "pet_type")));
    }
    if (kind == BonusKind::PvpRank && stage != -1) {
        const std::string cup = translateIfKey(HString::format("cups_%d", stage));
        return HString::format(tr("pvp_rank_content_new"), cup, index);
    }
    return HString::format(pattern, index);
}

}  // namespace

void NoticeData::fromJson(const Json::Value& json) {
    noticeSerial = JsonUtil::getInt(json, "serial");
    idFrom = JsonUtil::getInt(json, "id_from", -1);
    idTo = JsonUtil::getInt(json, "id_to", -1);
    noticeState = JsonUtil::getInt(json, "state", -1);
    sentTime = JsonUtil::getString(json, "dt");
    noticeTitle = JsonUtil::getString(json, "title");
    noticeContent = JsonUtil::getString(json, "content");

    const Json::Value& bonus = JsonUtil::member(json, "bonus");
    if (JsonUtil::has(bonus, "extra")) describeBonus(bonus["extra"]);
    accepted = JsonUtil::getInt(bonus, "accepted");
    rewardItems = ItemTreasure::getTreasureItemsFromJson(JsonUtil::member(bonus, "content"));
}

void NoticeData::describeBonus(const Json::Value& extra) {
    const int number = JsonUtil::getInt(extra, "type");
    const BonusKind kind{number};

    // The server's own texts may be keys, but are never patterns.
    if (kind == BonusKind::Custom || kind == BonusKind::Kakao) {
        noticeTitle = translateIfKey(kind == BonusKind::Kakao ? "kakao_gift" : noticeTitle);
        noticeContent = translateIfKey(noticeContent);
        return;
    }
    if (number < 0 || number >= std::ssize(kKeyStems)) return;

    const std::string stem = kKeyStems[number];
    const std::string suffix = kind == BonusKind::FirstPurchase ? "_mail" : "";
    noticeTitle = tr(stem + "_title" + suffix);
    noticeContent = describeOccasion(kind, tr(stem + "_content" + suffix), extra);
}

void OldActivityData::fromJson(const Json::Value& json) {
    activityId = std::atoi(JsonUtil::getString(json, "id").c_str());
    activityType = JsonUtil::getString(json, "type");
    hasType = activityType != "0";
    typeParam = JsonUtil::getString(json, "type_param");

    activityTitle = JsonUtil::getString(json, "title");
    activityContent = JsonUtil::getString(json, "content");
    startTime = getLocalTimeString(JsonUtil::getString(json, "start_dt"));
    endTime = getLocalTimeString(JsonUtil::getString(json, "end_dt"));
}

void MailData::fromJson(const Json::Value& json) {
    elapsedSeconds = JsonUtil::getInt(json, "elapsed");

    switch (mailType) {
        case Type::FriendRequest:
        case Type::FriendMessage: friendMail.emplace(json); break;
        case Type::Notice:
        case Type::Gift: notice.emplace().fromJson(json); break;
        case Type::Activity: activity.emplace().fromJson(json); break;
    }
}

}  // namespace vh
