/*
 * Turns the server's JSON for one mail into the payload that fits the mail's type, with texts
 * ready to show. MailData::fromJson picks the payload by the type given at construction. A notice
 * first takes the texts sent with it; if its gift names an occasion, describeBonus then translates
 * them or replaces them with local wording found by the occasion's number. Numbers that the table
 * does not cover keep the server's texts.
 */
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
    // Brings its own texts; row 0 of kWordings is empty and only keeps the numbering in step.
    Custom = 0,
    PvpRank = 3,
    MineProduct = 28,
    FirstPurchaseLocked = 41,
    // Lies just past the last row of kWordings, so describeBonus has to deal with it before the
    // range check.
    Kakao = 45,
};

// A row is found by its position alone. Inserting one in the middle would shift the wording of
// each later occasion, so new rows belong at the end.
struct Wording {
    const char* title;
    const char* content;
};

/// By bonus kind: the keys of the title and of the content's pattern.
constexpr Wording kWordings[] = {
    /*  0 */ {"", ""},
    /*  1 */ {"weekly_pve_title", "weekly_pve_content"},
    /*  2 */ {"pvp_map_title", "pvp_map_content"},
    /*  3 */ {"pvp_rank_title", "pvp_rank_content"},
    /*  4 */ {"league_rank_title", "league_rank_content"},
    /*  5 */ {"reset_map_title", "reset_map_content"},
    /*  6 */ {"unlock_soldier_title", "unlock_soldier_content"},
    /*  7 */ {"bundle_sales_title", "bundle_sales_content"},
    /*  8 */ {"first_purchase_title_mail", "first_purchase_content_mail"},
    /*  9 */ {"accumulate_purchase_title", "accumulate_purchase_content"},
    /* 10 */ {"accumulate_consume_title", "accumulate_consume_content"},
    /* 11 */ {"gift_from_gvg_rank_title", "gift_from_gvg_rank_content"},
    /* 12 */ {"gift_from_month_card_firstday_title", "gift_from_month_card_firstday_content"},
    /* 13 */ {"gift_from_month_card_title", "gift_from_month_card_content"},
    /* 14 */ {"gift_pet_title", "gift_pet_content"},
    /* 15 */ {"gift_pack_pvp_attack_title", "gift_pack_pvp_attack_content"},
    /* 16 */ {"gift_pack_pvp_defence_title", "gift_pack_pvp_defence_content"},
    /* 17 */ {"gift_pack_pve_defeated_title", "gift_pack_pve_defeated_content"},
    /* 18 */ {"gift_pack_limit1_title", "gift_pack_limit1_content"},
    /* 19 */ {"gift_pack_limit2_title", "gift_pack_limit2_content"},
    /* 20 */ {"gift_pack_gem_title", "gift_pack_gem_content"},
    /* 21 */ {"gift_pack_material_title", "gift_pack_material_content"},
    /* 22 */ {"gift_pack_extra_suit_title", "gift_pack_extra_suit_content"},
    /* 23 */ {"gift_pack_soldier_soul_title", "gift_pack_soldier_soul_content"},
    /* 24 */ {"gift_pack_spell_soul_title", "gift_pack_spell_soul_content"},
    /* 25 */ {"gift_pack_pet_skill_soul_title", "gift_pack_pet_skill_soul_content"},
    /* 26 */ {"gift_pack_material2_title", "gift_pack_material2_content"},
    /* 27 */ {"email_healer_point_title", "email_healer_point_content"},
    /* 28 */ {"mail_mine_product_title", "mail_mine_product_content"},
    /* 29 */ {"gift_pack_soldier_soul1_title", "gift_pack_soldier_soul1_content"},
    /* 30 */ {"gift_pack_spell_soul1_title", "gift_pack_spell_soul1_content"},
    /* 31 */ {"gift_pack_pet_skill_soul1_title", "gift_pack_pet_skill_soul1_content"},
    /* 32 */ {"gift_pack_material21_title", "gift_pack_material21_content"},
    /* 33 */ {"gift_pack_soldier_soul2_title", "gift_pack_soldier_soul2_content"},
    /* 34 */ {"gift_pack_spell_soul2_title", "gift_pack_spell_soul2_content"},
    /* 35 */ {"gift_pack_pet_skill_soul2_title", "gift_pack_pet_skill_soul2_content"},
    /* 36 */ {"gift_pack_material22_title", "gift_pack_material22_content"},
    /* 37 */ {"gift_pack_soldier_gem_title", "gift_pack_soldier_gem_content"},
    /* 38 */ {"gift_pack_any_res_title", "gift_pack_any_res_content"},
    /* 39 */ {"gift_pack_any_res1_title", "gift_pack_any_res1_content"},
    /* 40 */ {"gift_pack_league_war_title", "gift_pack_league_war_content"},
    /* 41 */ {"first_purchase_locked_title", "first_purchase_locked_content"},
    /* 42 */ {"gift_pack_money_title", "gift_pack_money_content"},
    /* 43 */ {"gift_pack_money1_title", "gift_pack_money1_content"},
    /* 44 */ {"gift_pack_money2_title", "gift_pack_money2_content"},
};

std::string translateIfKey(const std::string& text) {
    // A text that is no key comes back unchanged, so a plain sentence from the server passes
    // through.
    return LocalizedString::Instance()->getLocalStringOrKey(text);
}

std::string ownedPetName(int petType) {
    // A pet that the player does not own, or one without base data, gives an empty name, and the
    // notice still gets its wording.
    const auto pet = PetsManager::getPlayerPetWithType(petType);
    return pet && pet->getBasePet() ? pet->getBasePet()->name : "";
}

std::string describeOccasion(BonusKind kind, const std::string& pattern, const Json::Value& extra) {
    const int index = JsonUtil::getInt(extra, "index");
    // The default of -1 marks a gift without a stage, which keeps 0 usable as a real stage.
    const int stage = JsonUtil::getInt(extra, "stage", -1);

    // Returned without formatting, so a placeholder in this text would be shown as it is.
    if (kind == BonusKind::FirstPurchaseLocked) return pattern;
    if (kind == BonusKind::MineProduct) {
        return HString::format(pattern, ownedPetName(JsonUtil::getInt(extra, "pet_type")));
    }
    // With stage 3 and index 12 the cup's name is looked up under "cups_3", and the special
    // pattern receives that name and 12. Without a stage the gift falls through to the common
    // rule.
    if (kind == BonusKind::PvpRank && stage != -1) {
        const std::string cup = translateIfKey(HString::format("cups_%d", stage));
        return HString::format(tr("pvp_rank_content_new"), cup, index);
    }
    // The common rule: the pattern receives the index as its one argument.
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
    // Has to follow the reading of title and content: describeBonus translates or replaces them,
    // and reading them afterwards would undo its wording.
    if (JsonUtil::has(bonus, "extra")) describeBonus(bonus["extra"]);
    accepted = JsonUtil::getInt(bonus, "accepted");
    // The bonus has a "content" of its own, which lists the gift's items and is unrelated to the
    // notice's text of the same name.
    rewardItems = ItemTreasure::getTreasureItemsFromJson(JsonUtil::member(bonus, "content"));
}

void NoticeData::describeBonus(const Json::Value& extra) {
    const int number = JsonUtil::getInt(extra, "type");
    // A scoped enum can hold any int, so a number without an enumerator is valid here and goes on
    // to the table lookup.
    const BonusKind kind{number};

    // The server's own texts may be keys, but are never patterns.
    if (kind == BonusKind::Custom || kind == BonusKind::Kakao) {
        // A Kakao gift ignores the title that was sent and uses a fixed key, while a custom one
        // keeps its own. The content is the server's in both cases.
        noticeTitle = translateIfKey(kind == BonusKind::Kakao ? "kakao_gift" : noticeTitle);
        noticeContent = translateIfKey(noticeContent);
        return;
    }
    // The table has 45 rows, so 0 to 44 pass. A number such as -1 or 46 returns here and leaves
    // the title and content as fromJson read them.
    if (number < 0 || number >= std::ssize(kWordings)) return;

    const Wording& wording = kWordings[number];
    noticeTitle = tr(wording.title);
    // Only the content depends on the details in extra; the title is the same for each gift of one
    // kind.
    noticeContent = describeOccasion(kind, tr(wording.content), extra);
}

void OldActivityData::fromJson(const Json::Value& json) {
    // The id arrives as text, and atoi gives 0 for text that does not begin with a number.
    activityId = std::atoi(JsonUtil::getString(json, "id").c_str());
    activityType = JsonUtil::getString(json, "type");
    // The type is text as well, so the mark for "no type" is the string "0" and not a number.
    hasType = activityType != "0";
    typeParam = JsonUtil::getString(json, "type_param");

    activityTitle = JsonUtil::getString(json, "title");
    activityContent = JsonUtil::getString(json, "content");
    startTime = getLocalTimeString(JsonUtil::getString(json, "start_dt"));
    endTime = getLocalTimeString(JsonUtil::getString(json, "end_dt"));
}

void MailData::fromJson(const Json::Value& json) {
    elapsedSeconds = JsonUtil::getInt(json, "elapsed");

    // mailType alone decides how the JSON is read, and it is const, so the caller must settle the
    // type before constructing the mail. Requests and messages of friends share one payload, as do
    // notices and gifts; readers can test which optional is filled.
    switch (mailType) {
        case Type::FriendRequest:
        case Type::FriendMessage: friendMail.emplace(json); break;
        case Type::Notice:
        // emplace starts from a fresh payload, so reading a mail a second time leaves nothing of
        // the first.
        case Type::Gift: notice.emplace().fromJson(json); break;
        case Type::Activity: activity.emplace().fromJson(json); break;
    }
}

}  // namespace vh
