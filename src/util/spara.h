#pragma once

/// The short member names of player data, layouts, results and tables. Some share a text: callers
/// name the role.
namespace vh::SPara {

/// Seconds per animation frame, the unit of spell timings.
inline constexpr float kSecPerFrame = 1.0f / 30;

// Armies, formations and heroes.
inline constexpr const char* kScrollPrice = "scroll_price";
inline constexpr const char* kRecruitinfo = "recruit_info";
inline constexpr const char* kFormation = "formation";
inline constexpr const char* kformationid = "formations";
inline constexpr const char* kEx = "ex";
inline constexpr const char* kObjId = "id";
inline constexpr const char* kTypeId = "typeID";
inline constexpr const char* kObjs = "objs";
inline constexpr const char* kData = "data";
inline constexpr const char* kCount = "count";
inline constexpr const char* kUnits = "units";
inline constexpr const char* kLv = "lv";
inline constexpr const char* kRecruitingUnits = "recr";
inline constexpr const char* kGuardUnits = "guard";
inline constexpr const char* kDonatedCarriedUnits = "dn_carried";
inline constexpr const char* kDonatedCampUnits = "dn_camp";
inline constexpr const char* kAvailableCarriedUnits = "av_carried";
inline constexpr const char* kAvailableCampUnits = "av_camp";
inline constexpr const char* kUnlockedSoldier = "unlocked_soldier";
inline constexpr const char* kSkills = "skills";
inline constexpr const char* kEquips = "equips";
inline constexpr const char* kHeroSkill = "hs";
inline constexpr const char* kHeroEquip = "he";

// The socket protocol.
inline constexpr const char* kAll = "all";
inline constexpr const char* kKeys = "keys";
inline constexpr const char* kSSkey = "sskey";
inline constexpr const char* kSkey = "skey";
inline constexpr const char* kPasswd = "passwd";
inline constexpr const char* kUname = "uname";
inline constexpr const char* kUid = "uid";

// Fight results.
inline constexpr const char* kReplay = "replay";
inline constexpr const char* kRate = "rate";
inline constexpr const char* kScore = "score";
inline constexpr const char* kLoss = "loss";
inline constexpr const char* kWin = "win";
inline constexpr const char* kRandomReward = "r_rew";
inline constexpr const char* kReward = "rew";
inline constexpr const char* kSoldiers = "soldiers";
inline constexpr const char* kHeroLevel = "level";
inline constexpr const char* kHeroType = "type";
inline constexpr const char* kArmy = "army";

// Unit and spell tables.
inline constexpr const char* kParamsConfig = "p_conf";
inline constexpr const char* kAtackTiming = "ak_timing";
inline constexpr const char* kAttach = "attach";
inline constexpr const char* kDuration = "dura";
inline constexpr const char* kHeight = "hei";
inline constexpr const char* kWidth = "wid";
inline constexpr const char* kRangeY = "rg_y";
inline constexpr const char* kRangeX = "rg_x";
inline constexpr const char* kSpell = "spell";
inline constexpr const char* kBlue = "blue";
inline constexpr const char* kRed = "red";
inline constexpr const char* kCoolDown = "cd";
inline constexpr const char* kSpeed = "spd";
inline constexpr const char* kCritical = "crtcl";
inline constexpr const char* kOdd = "odd";
inline constexpr const char* kMp = "mp";
inline constexpr const char* kDefenceType = "dt";
inline constexpr const char* kAttackType = "at";
inline constexpr const char* kDefencePoint = "dp";
inline constexpr const char* kAttackPoint = "ap";
inline constexpr const char* kHp = "hp";
inline constexpr const char* kY = "y";
inline constexpr const char* kX = "x";

// The player and the camp.
inline constexpr const char* kEquipType = "equip_t";
inline constexpr const char* kPopuMax = "popm";
inline constexpr const char* kPopu = "popu";
inline constexpr const char* kOpenCost = "oc";
inline constexpr const char* kXp = "xp";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kTime = "time";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kValue = "v";
inline constexpr const char* kID = "id";
inline constexpr const char* kGroupID = "g_id";
inline constexpr const char* kType = "t";
inline constexpr const char* kGve = "hgvg";
inline constexpr const char* kWboss = "wboss";
inline constexpr const char* kWpve = "wpve";
inline constexpr const char* kEquippack = "equip";
inline constexpr const char* kBackpack = "bag";
inline constexpr const char* kItem = "items";
inline constexpr const char* kPos = "pos";
inline constexpr const char* kHero = "hero";
inline constexpr const char* kCamp = "camp";
inline constexpr const char* kRecentVisitors = "rec_v";
inline constexpr const char* kTasks = "task";
inline constexpr const char* kFinance = "finance";
inline constexpr const char* kBase = "base";
inline constexpr const char* kMetal = "metal";
inline constexpr const char* kZeus = "zeus";

// Friends and profiles.
inline constexpr const char* kBlacklist = "blacklist";
inline constexpr const char* kRequestlist = "reqlist";
inline constexpr const char* kUnverified = "unveri";
inline constexpr const char* kVerified = "veri";
inline constexpr const char* kFriends = "friends";
inline constexpr const char* kStatus = "status";
inline constexpr const char* kRegFinished = "reg_f";
inline constexpr const char* kSign = "sign";
inline constexpr const char* kEmail = "email";
inline constexpr const char* kAddress = "addr";
inline constexpr const char* kCountry = "country";
inline constexpr const char* kCountryCode = "cou_c";
inline constexpr const char* kLanguageCode = "lang_c";
inline constexpr const char* kIcon = "icon";
inline constexpr const char* kUserName = "username";
inline constexpr const char* kName = "name";
inline constexpr const char* kKey = "key";

}  // namespace vh::SPara
