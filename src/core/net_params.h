/*
 * Names the texts that requests, replies and player data use as request codes and JSON member
 * names, so that callers share one spelling. A constant can be renamed freely, but its text has to
 * match the server's letter for letter, case included. Several constants are named differently
 * from their texts, so search a captured message by the text, not by the constant. The request
 * names go into "req_code", and nearly everything after them is a member key.
 */
#pragma once

/// The vocabulary of the game server. The texts are the protocol, misspellings included.
namespace vh::NetParams {

// Request names, the values of "req_code".
inline constexpr const char* kAccountLogin = "AccountLogin";
// The hero id that goes with the creation of a hero has its own key, "create_hero_id", apart from
// the "hero_id" of player data.
inline constexpr const char* kCreateHero = "CreateHero";
inline constexpr const char* kAccountDelete = "AccountDelete";
inline constexpr const char* kEnterMap = "EnterMap";
inline constexpr const char* kPickUpMoney = "PickUpMoney";
inline constexpr const char* kGetSalary = "GetSalary";
// The request names begin with a capital and have no underscores between words, while the member
// keys are lower case with underscores. That tells the two kinds apart in a log.
inline constexpr const char* kExchangeMoney = "ExchangeMoney";
inline constexpr const char* kPurchaseSoldier = "PurchaseSoldier";
inline constexpr const char* kOpenLevelBox = "OpenLevelBox";
inline constexpr const char* kBuyZeus = "BuyZeus";
inline constexpr const char* kBuySpell = "BuySpell";
inline constexpr const char* kBuyShopBox = "BuyShopBox";
// Carries "operations" whose "op" is a `ShopOp`. The numbers overlap with other requests: 3 is
// `ShopOp::ZeusGoods` here but `BagOp::Sell` in "CommitBagOps".
inline constexpr const char* kCommitShopOps = "CommitShopOps";
inline constexpr const char* kRefreshShopEquips = "RefreshShopEquips";
// The text is shorter than the constant: it has no "Equips", unlike "RefreshShopEquips" above.
inline constexpr const char* kRefreshLeagueShopEquips = "RefreshLeagueShop";
// Its operations are numbered by `BagOp`, which also covers gems, mail and rewards, so those
// changes travel under this name too.
inline constexpr const char* kCommitBagOps = "CommitBagOps";
// Takes `EquipOp` numbers, for instance 8 to 11 for the four ways to migrate a look.
inline constexpr const char* kCommitEquipOps = "CommitEquipOps";
// Takes `SpellOp` numbers, where the formation has its own three, 5 to 7, beside Put, Replace and
// TakeOut.
inline constexpr const char* kCommitSpellOps = "CommitSpellOps";
inline constexpr const char* kSellSpellScroll = "SellSpellScroll";
// Takes `RecruitOp` numbers, 0 to 3.
inline constexpr const char* kCommitRecruitOps = "CommitRecruitOps";
// The code says "identify" where the protocol says "evaluation". Its operations are numbered by
// `EvaluationOp`, which includes recycling, composing and upgrades besides identifying.
inline constexpr const char* kIdentifyOps = "CommitEvaluationOps";
// Belongs to the "evaluation" vocabulary too; its text shares the "Ensure" prefix of the two
// requests below.
inline constexpr const char* kIdentifySyn = "EnsureEvaluation";
inline constexpr const char* kEnsureDismantle = "EnsureDismantle";
inline constexpr const char* kEnsureEquipCompose = "EnsureEquipCompose";
inline constexpr const char* kShareSpeedup = "ShareSpeedup";
inline constexpr const char* kSoldierUnlock = "SoldierUnlock";
inline constexpr const char* kSoldierTransfer = "SoldierTransfer";
inline constexpr const char* kAchievementReward = "AchievementReward";
// As a value of "req_code" this stays readable in the log, since `withoutSecrets` looks at member
// names and not at their values.
inline constexpr const char* kUpdateSignature = "UpdateSignature";
inline constexpr const char* kUpdateEmail = "UpdateEmail";
inline constexpr const char* kViewPlayerInfo = "ViewPlayerInfo";
// The texts mix "PVP" and "Pvp" (compare "PvpRanking"), and the member keys use "pvp". A
// comparison that respects case needs the exact form.
inline constexpr const char* kPVPRevenge = "PVPRevenge";
inline constexpr const char* kLeaveMsg = "LeaveMsg";
inline constexpr const char* kWorldChat = "WorldChat";
inline constexpr const char* kGetPVPRecordInfo = "GetPVPRecordInfo";
inline constexpr const char* kLBRecord = "LBRecord";
inline constexpr const char* kSharePVPRecord = "SharePVPRecord";
inline constexpr const char* kLikePVPRecord = "LikePVPRecord";
inline constexpr const char* kHelpMember = "HelpMember";
inline constexpr const char* kPvpRanking = "PvpRanking";
inline constexpr const char* kLeagueRanking = "LeagueRanking";
// A request name of its own, not "LeagueRanking" with a parameter for the week.
inline constexpr const char* kLeagueRankingLastWeek = "LeagueRankingLastWeek";
inline constexpr const char* kGetNewMail = "GetNewMail";
inline constexpr const char* kLoadSystemMails = "LoadSystemMails";
// Takes `MailOp` numbers. Taking mail into the bag is `BagOp::TakeMail` and goes under
// "CommitBagOps" instead.
inline constexpr const char* kHandleMailOps = "HandleMailOps";
// The suffix "_GM" is part of the text that is sent, here and in the next one.
inline constexpr const char* kGetCommonMail_GM = "GetCommonMail_GM";
inline constexpr const char* kSendCommonMail_GM = "SendCommonMail_GM";
inline constexpr const char* kCreateLeague = "CreateLeague";
inline constexpr const char* kJoinLeague = "JoinLeague";
inline constexpr const char* kLeaveLeague = "LeaveLeague";
inline constexpr const char* kQueryRandomLeague = "QueryRandomLeague";
inline constexpr const char* kShowLeagueInfo = "ShowLeagueInfo";
inline constexpr const char* kViewLeagueInfo = "ViewLeagueInfo";
inline constexpr const char* kSetLeagueNotice = "SetLeagueNotice";
inline constexpr const char* kSetLeagueLogo = "SetLeagueLogo";
inline constexpr const char* kChangeLeagueTitle = "ChangeLeagueTitle";
inline constexpr const char* kKickOffLeagueMember = "KickOffLeagueMember";
inline constexpr const char* kDonateSoldier = "DonateSoldier";
inline constexpr const char* kApplySoldier = "ApplySoldier";
inline constexpr const char* kShowApplySoldierInfo = "ShowApplySoldierInfo";

// Members of the request envelope and of the login and update exchanges.
inline constexpr const char* kReqCode = "req_code";
// The reply's counterpart in form to "req_code"; the two differ only in their first letters.
inline constexpr const char* kAckCode = "ack_code";
// `Request` puts this into each body except an anonymous one. `withoutSecrets` masks it, as its
// name is on the list there.
inline constexpr const char* kAuthInfo = "auth_info";
inline constexpr const char* kPlayerId = "player_id";
// Added by `Request::stamp` or by the commit queue, so a caller that goes through the queue need
// not set it.
inline constexpr const char* kCommitTime = "commit_time";
// The array that `Request::addOperation` appends to. Each element names its action with "op".
inline constexpr const char* kOperations = "operations";
// The message head has a field with this same text, which `getHead` reads from the header lines
// and not from the JSON body.
inline constexpr const char* kTimeStamp = "timestamp";
inline constexpr const char* kResTimeStamp = "res_timestamp";
inline constexpr const char* kDeviceId = "device_id";
// Masked in the log by `withoutSecrets`, whatever the value holds.
inline constexpr const char* kCertificate = "certificate";
inline constexpr const char* kIp = "ip";
inline constexpr const char* kAppVersion = "app_version";
inline constexpr const char* kIosVersion = "ios_version";
inline constexpr const char* kDeviceModel = "device_model";
inline constexpr const char* kChannelInfo = "channel_info";
// The spelling "curruent" is the key itself. Correcting it would make the lookup miss the member.
inline constexpr const char* kCurrentAppVersion = "curruent_app_version";
inline constexpr const char* kResUpdate = "res_update";
inline constexpr const char* kUrl = "url";
// The constant speaks of a new resource body, but the key is the general word "content".
inline constexpr const char* kNewResBody = "content";
inline constexpr const char* kCreateHeroId = "create_hero_id";
inline constexpr const char* kSave = "save";

// Members of the operations (`core/net_ops.h` has their numbers) and of the totals that most
// reports carry (`addTotals`).
inline constexpr const char* kOp = "op";
inline constexpr const char* kSoldierId = "soldier_id";
inline constexpr const char* kQueueId = "queue_id";
inline constexpr const char* kNum = "num";
// The "cost_" and "add_" keys are distinct from the "player_" keys below, so a change and a total
// can stand in one body without clashing.
inline constexpr const char* kCostMoney = "cost_money";
inline constexpr const char* kCostZeus = "cost_zeus";
inline constexpr const char* kAddMoney = "add_money";
inline constexpr const char* kAddZeus = "add_zeus";
// Not interchangeable with "money", the key in player data.
inline constexpr const char* kPlayerMoney = "player_money";
inline constexpr const char* kPlayerZeus = "player_zeus";

// Members of player data, items and mails.
inline constexpr const char* kPlayerInfo = "player_info";
inline constexpr const char* kName = "name";
inline constexpr const char* kCountry = "country";
inline constexpr const char* kMoney = "money";
inline constexpr const char* kMoneyMax = "money_max";
// The constant is spelled differently from its key, which is "zeus" as in "cost_zeus" and
// "player_zeus".
inline constexpr const char* kZenus = "zeus";
inline constexpr const char* kArmy = "army";
inline constexpr const char* kAvCamp = "av_camp";
inline constexpr const char* kHero = "hero";
inline constexpr const char* kHeroID = "hero_id";
// The key has no "hero" prefix, and neither have "level" and the two population keys, so it is
// clear only inside its enclosing object.
inline constexpr const char* kHeroExp = "exp";
inline constexpr const char* kHeroLevel = "level";
// The maximum has the bare key "population"; the current figure is the one with a suffix.
inline constexpr const char* kHeroPopuMax = "population";
inline constexpr const char* kHeroPopuCur = "population_cur";
inline constexpr const char* kItems = "items";
inline constexpr const char* kEquip = "equip";
inline constexpr const char* kEquipGuid = "equip_guid";
inline constexpr const char* kHeroEquip = "hero_equip";
inline constexpr const char* kHeroSuit = "hero_suit";
inline constexpr const char* kSuit = "suit";
inline constexpr const char* kBag = "bag";
inline constexpr const char* kBagNum = "bag_num";
inline constexpr const char* kSpells = "spells";
// The key has the singular "spell_scrolls", so it is not "spells" plus a suffix.
inline constexpr const char* kSpells_Scrolls = "spell_scrolls";
// One letter from "spells" above; a mix-up compiles and simply finds another member or none.
inline constexpr const char* kSpell = "spell";
inline constexpr const char* kSoldier = "soldier";
inline constexpr const char* kState = "state";
inline constexpr const char* kEvaluationNum = "evaluation_num";
inline constexpr const char* kIdentify = "identify";
inline constexpr const char* kMedal = "medal";
inline constexpr const char* kMap = "map";
inline constexpr const char* kMapFinish = "map_finished";
// The constant says power, the key action points, and the key's name ends in "list".
inline constexpr const char* kBuyPower = "buy_actionpoint_list";
inline constexpr const char* kInventory = "inventory";
inline constexpr const char* kShopEquips = "shop_equips";
inline constexpr const char* kShopRefreshTime = "shop_refresh_time";
inline constexpr const char* kTaskFinished = "task_finished";
inline constexpr const char* kAchievement = "achievement";
inline constexpr const char* kSalaryLastTime = "salary_last_time";
// Contains a word on the list of `isSecret`, so a player's signature shows as "***" in a masked
// log.
inline constexpr const char* kSignature = "signature";
inline constexpr const char* kMails = "mails";
inline constexpr const char* kPvpAttack = "pvp_attack";
inline constexpr const char* kPvpDefend = "pvp_defend";
inline constexpr const char* kActivity = "activity";

// League members.
inline constexpr const char* kLeague = "league";
inline constexpr const char* kLeagueId = "league_id";
inline constexpr const char* kLeagueName = "league_name";
// The key is "logo", the word that "SetLeagueLogo" uses too.
inline constexpr const char* kBanner = "logo";
inline constexpr const char* kNotice = "notice";
inline constexpr const char* kMember = "member";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kLeader = "leader";
inline constexpr const char* kKeyword = "keyword";
inline constexpr const char* kCount = "count";
// Given is "out" and received is "in", as seen from the member.
inline constexpr const char* kGiveSoldier = "soldier_out_total";
inline constexpr const char* kGetSoldier = "soldier_in_total";
// The word order is reversed from "league_id" and "league_name", and "soldiers" is plural.
inline constexpr const char* kLeagueSoldier = "soldiers_league";
inline constexpr const char* kApplyMsg = "apply_msg";
// The key is "visitor", which a search for "neighbors" would not find.
inline constexpr const char* kNeighbors = "visitor";

// Other texts (kFailMap serves as a blackboard key).
inline constexpr const char* kFailMap = "failmap";
inline constexpr const char* kSelf = "self";
inline constexpr const char* kInfo = "info";

}  // namespace vh::NetParams
