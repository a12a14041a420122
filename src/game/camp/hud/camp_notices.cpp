/*
 * Decides which red marks the camp shows by asking the game's managers afresh on every call;
 * nothing is cached here. Marks on pages and their buttons come from one table, whose rows tie a
 * page and button to a condition, so a button and its page normally agree. The marks for mail,
 * backpack, tasks and fights stand outside the table and each join several conditions.
 */
#include "game/camp/hud/camp_notices.h"

#include <algorithm>

#include "game/camp/ground/camp_page.h"
#include "game/camp/model/unit_level_manager.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/heroes/model/identify_manager.h"
#include "game/league/model/league_manager.h"
#include "game/league/skills/league_spell_dialog.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/packs/back_pack_data.h"
#include "game/player/model/packs/equip_pack_data.h"
#include "game/player/model/packs/lengend_pack_data.h"
#include "game/player/model/play_info_data.h"
#include "game/shop/model/slots/slots_manager.h"
#include "game/social/model/mail/war_report_manager.h"
#include "game/social/model/server_notify_manager.h"

namespace vh::camp_notice {
namespace {

constexpr int kAnyClass = -1;

bool hasNewRecruit() {
    return LocalServer::Instance()->needNotifyRecruit(kAnyClass);
}

// While an upgrade is running nothing is reported, even if another unit could be unlocked.
bool canImproveTroops() {
    const UnitLevelManager& levels = *UnitLevelManager::getInstance();
    return levels.getCurrentUpgradeId() == UnitLevelManager::kNoUpgrade &&
           (levels.canUnlockUnit() || levels.canUpgradeUnit());
}

bool offersFirstPurchase() {
    return gPumpkinShowFirstPurchase && player().getPlayInfoData()->getFirstPurchaseRemain() > 0;
}

// Silent once the spell dialog has set its flag. Membership is tested before getMyLeague is used;
// after that either a skill that can be boosted or a donation below the maximum is enough.
bool hasLeagueBusiness() {
    return !LeagueSpellDialog::_hasShowOnce && leagues().isInLeague() &&
           (leagues().getMyLeague().canBoostSkill ||
            player().getLeagueDonateSilve() < player().getLeagueDonateSilverMax());
}

struct Notice {
    int page;
    int button;
    bool (*isDue)();
    // When false, the row marks its button but does not count for the page.
    bool marksPage = true;
};

// Buttons count from the information button at 0, which has no row and so never gets a mark. A new
// condition needs only a row here, and its lambda must capture nothing to fit the function
// pointer.
constexpr Notice kNotices[] = {
    {CampPage::kBarracks, 1, hasNewRecruit},
    {CampPage::kBarracks, 3, canImproveTroops},
    {CampPage::kSalary, 1, offersFirstPurchase},
    {CampPage::kSalary, 2, [] { return SlotsManager::getInstance()->isFreeAtPoolIndex(0); }},
    {CampPage::kSalary, 3, [] { return player().getRefreshEquipPrice() <= 0; }},
    {CampPage::kBlacksmith, 1, [] { return IdentifyManager::getInstance()->hasUnFetchedEquip(); }},
    {CampPage::kBlacksmith, 2, [] { return IdentifyManager::getInstance()->hasUnFetchedGem(); }},
    {CampPage::kArmy, 1, [] { return player().getEquippackData()->hasUpgradeableEquip(); }, false},
    {CampPage::kArmy, 2, [] { return player().canUpgradeSpell(); }},
    {CampPage::kLeague, 2, hasLeagueBusiness},
};

// The pumpkin's page stays quiet until his first stage has been revealed, even if one of its
// conditions is due.
bool shows(const Notice& notice) {
    const bool isClosed =
        notice.page == CampPage::kSalary && LocalServer::Instance()->getPumpkinShowState() < 1;
    return !isClosed && notice.isDue();
}

}  // namespace

bool onPageButton(int page, int button) {
    return std::ranges::any_of(kNotices, [=](const Notice& notice) {
        return notice.page == page && notice.button == button && shows(notice);
    });
}

// If upgradeable equipment is all that waits on the army page, onPageButton(kArmy, 1) is true but
// this is false, so no shortcut leads there.
bool onPage(int page) {
    return std::ranges::any_of(kNotices, [=](const Notice& notice) {
        return notice.page == page && notice.marksPage && shows(notice);
    });
}

bool onMail() {
    const ServerNotifyManager& notices = *ServerNotifyManager::SharedManager();
    return WarReportManager::getInstance()->hasNewMails() ||
           notices.hasUndealedNotify(ServerNotifyManager::kServiceReplies) ||
           notices.hasUndealedNotify(ServerNotifyManager::kAnnouncements);
}

bool onBackpack() {
    // Asks for the first purchase directly and not through its table row, so this mark does not
    // wait for the pumpkin to appear.
    return offersFirstPurchase() || player().getLengendpackData()->hasLegendCanLevelup() ||
           player().getBackpackData()->canOpenLevelBox();
}

bool onTasks() {
    return GrowthTaskManager::getInstance()->hasUnFetchedReward() ||
           DailyTaskManager::getInstance()->hasUnFetchedReward() ||
           AchievementManager::getInstance()->hasUnFetchedReward();
}

bool onFights() {
    return player().showArenaNotify() || player().showBossNotify() || player().showMineNotify() ||
           player().showPvpNotify();
}

}  // namespace vh::camp_notice
