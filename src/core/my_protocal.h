/*
 * Gives the texts by which separate parts of the game name a shared value or an event, so that
 * writer and reader, or poster and listener, meet on one constant. AsynchManager, for one, posts
 * Msg_SyncData through EventUtil when a queued commit is answered. What counts is the text, not
 * the constant's name, and nothing here checks that a new text is still free. Compare entries by
 * their text: == on two of these pointers compares addresses.
 */
#pragma once

/// Blackboard keys and event names. Most names with "Msg" in them are events; two entries with one
/// text are the same key or event.
namespace vh::MyProtocal {

// Scene hand-over and general keys.
inline constexpr const char* kScene = "scene";
inline constexpr const char* kAttach = "attach";
// "index" and "count" are general words. Look for them before adding an entry with a short text,
// since a repeated text means a shared value.
inline constexpr const char* kIndex = "index";
inline constexpr const char* kCount = "count";
inline constexpr const char* kCampPage = "camp_page";
inline constexpr const char* kCampOpenMini = "camp_open_mini";
// A different key from kNoFadeIn, whose text is "no_fade_in". Setting one does not set the other.
inline constexpr const char* kCampuiNoFadeIn = "CampuiNoFadeIn";
inline constexpr const char* kNoFadeIn = "no_fade_in";
inline constexpr const char* kGoHomeInfo = "gohome_info";
// The text is too short to search for. Look for uses by the constant's name.
inline constexpr const char* kEventKey = "e_k";
inline constexpr const char* kMsgErr = "msgerr";
// Here the text keeps the "k" of the name, while kCount is plain "count". No rule leads from a
// name to its text, so look the text up.
inline constexpr const char* kNewEnterGame = "kNewEnterGame";
inline constexpr const char* kIsChickDown = "is_chick_down";
inline constexpr const char* kActionPointCost = "action_point_cost";
inline constexpr const char* kWarReport = "war_report";
inline constexpr const char* kHeroResurrection = "resurrection";
inline constexpr const char* kShowSelfLevelEffect = "showselfleveleffect";
inline constexpr const char* kShowEnemyLevelEffect = "showenemyleveleffect";

// Fight hand-over keys.
inline constexpr const char* kFightType = "fight_type";
inline constexpr const char* kFightData = "fight_data";
inline constexpr const char* kFightLayout = "fight_layout";
inline constexpr const char* kFightLayoutID = "fight_layoutID";
// The entries ending in _temp have texts of their own, so a value kept under one does not
// overwrite what stands under kFightLayout, kFightLayoutID or kAttach.
inline constexpr const char* kFightLayout_temp = "fight_layout_temp";
inline constexpr const char* kFightLayoutID_temp = "fight_layoutID_temp";
inline constexpr const char* kAttach_temp = "attach_temp";
inline constexpr const char* kX_temp = "x_temp";
inline constexpr const char* kY_temp = "y_temp";
inline constexpr const char* kFightKeepFight = "fight_keep_fight";
inline constexpr const char* kFightKeepCount = "fight_keep_count";
inline constexpr const char* kFightWinOrLost = "fight_winorlost";
inline constexpr const char* kFightRate = "fight_rate";
inline constexpr const char* kFightShare = "fight_share";
inline constexpr const char* kFightGainCoin = "fight_gain_coin";
inline constexpr const char* kFightGainExp = "fight_gain_exp";
inline constexpr const char* kFightGainZeus = "fight_gain_zeus";
inline constexpr const char* kFightGainItem = "fight_gain_item";
// This text also begins the next four entries. A search for "fight_Uplevel" finds all five, but
// each is a key of its own.
inline constexpr const char* kFightUpLevel = "fight_Uplevel";
inline constexpr const char* kFightUpLevelCount = "fight_UplevelCount";
inline constexpr const char* kFightUpLevelForGuide = "fight_UplevelForGuide";
inline constexpr const char* kFightUpLevelPet = "fight_Uplevel_pet";
inline constexpr const char* kFightUpLevelPetType = "fight_Uplevel_petType";
inline constexpr const char* kFightGuideUnlock = "fight_guide_unlock";
inline constexpr const char* kFightGuideLetRightLost = "fight_guideLetRightLost";
// This text and the next do not begin with "fight_", although the names say Fight. Anything that
// picks keys by that prefix passes them over.
inline constexpr const char* kFightMapEnemyName = "map_enemy_name";
inline constexpr const char* kFightMapEnemyIsPlayer = "map_enemy_is_player";
inline constexpr const char* kFightMAPPVP = "fight_mapPVP";
inline constexpr const char* kFightMAPPVPNPC = "fight_mapPVPNPC";

// Player-against-player fight keys.
inline constexpr const char* kFightPVPGuide = "fight_pvpguide";
// From here to kFightPVPrevengeRecord the texts leave out the "pvp" that the names have, so a
// search for "fight_pvp" does not find them.
inline constexpr const char* kFightPVPEnemyID = "fight_enemyID";
inline constexpr const char* kFightPVPEnemyName = "fight_enemyName";
// Not the same key as kFightGainCoin, whose text is "fight_gain_coin". A reader of one does not
// see what was stored under the other.
inline constexpr const char* kFightPVPGetCoin = "fight_getCoin";
inline constexpr const char* kFightPVPGetMedal = "fight_getMedal";
inline constexpr const char* kFightPVPLostMedal = "fight_lostMedal";
inline constexpr const char* kFightPVPrevengeType = "fight_revengeType";
inline constexpr const char* kFightPVPrevengeRecord = "fight_revengeRecord";
// The whole of this text begins the next one, "fight_pvp_retryType". Compare full texts to tell
// the two apart.
inline constexpr const char* kFightPVPRetry = "fight_pvp_retry";
inline constexpr const char* kFightPVPRetryType = "fight_pvp_retryType";
inline constexpr const char* kFightPVPRound = "fight_pvp_round";
inline constexpr const char* kFightPVPFirstRound = "fight_pvp_firstround";
// Use the constant rather than typing the text: it is "fight_pvp_conintueinfo", letter for letter.
inline constexpr const char* kFightPVPContinueInfo = "fight_pvp_conintueinfo";
inline constexpr const char* kFightPVPExistCoin = "fight_pvp_existCoin";
inline constexpr const char* kFightPVPExistZeus = "fight_pvp_existZeus";
inline constexpr const char* kFightPVPExistSoul = "fight_pvp_existSoul";
inline constexpr const char* kFightPVPBonusRatio = "fight_pvp_BonusRatio";

// Replay keys.
inline constexpr const char* kFightReplayFromMap = "fight_pvp_map";
// Easily taken for kFightReplayFromReport, whose text is "fight_replay_fromMine". When a text
// turns up in a log or a dump, go by its beginning: "fight_pvp" is this entry, "fight_replay" the
// other.
inline constexpr const char* kFightReplayFromMine = "fight_pvp_from_mine";
inline constexpr const char* kFightReplayRevert = "fight_replay_revert";
inline constexpr const char* kFightReplayFromPVP = "fight_replay_fromPVP";
inline constexpr const char* kFightReplayFromReport = "fight_replay_fromMine";
inline constexpr const char* kFightReplayDeadUnits = "fight_replay_deadUnits";

// Formation and troop keys.
inline constexpr const char* kSimuLayout_IsLook = "pa_btlayout_islook_jo";
inline constexpr const char* kBattleLayout_Look = "pa_btlayout_look_jo";
inline constexpr const char* kBattleLayout_EditJson = "pa_btlayout_edit_jo";
inline constexpr const char* kFetch_UnitType = "pa_fetch_ut";
inline constexpr const char* kRecruit_UnitType = "pa_recruit_ut";
// Has no "pa_" in front and spells out "unit_type", where the fetch and recruit keys above end in
// "ut". The three unit types are stored apart.
inline constexpr const char* kDonate_UnitType = "donate_unit_type";
inline constexpr const char* kRemainBonusUnits = "remain_bonus_units";

// Mines and opponent search.
inline constexpr const char* kMineId = "mine_id";
inline constexpr const char* kMineType = "mine_type";
inline constexpr const char* kMinePage = "mine_page";
inline constexpr const char* kMineColor = "mine_text_color";
inline constexpr const char* kFromMineSearch = "from_mine_search";
inline constexpr const char* kFromMineSuc = "mine_fight_suc";
// Three entries start with this text. Only a comparison of the full text tells this one from the
// two below, which add where the layout was set from.
inline constexpr const char* kFightMineSetLayout = "fight_mine_setlayout";
inline constexpr const char* kFightMineSetLayoutFromGetProduct =
    "fight_mine_setlayout_fromgetproduct";
inline constexpr const char* kFightMineSetLayoutFromVictor = "fight_mine_setlayout_fromVictor";
inline constexpr const char* kReflashAllMine = "reflashAllMine";
inline constexpr const char* kOtherRobYourMine = "otherRobYourMine";
inline constexpr const char* MsgEnterMineFromMap = "enterminesource";
// The mine and the player searches have a text each, so an answer to one is not taken for an
// answer to the other.
inline constexpr const char* kMsg_Mine_Search = "mine_search";
inline constexpr const char* kMsg_PVP_Search = "pvp_search";
inline constexpr const char* kMsg_ReflashPVPInfo = "reflash_pvp_info";

// World map.
inline constexpr const char* kChangeToNewMap = "kChangeToNewMap";
inline constexpr const char* kFromClearMiniMap = "kFromClearMiniMap";
inline constexpr const char* kMiniMapOldPoint = "kMiniMapOldPoint";
inline constexpr const char* MsgOpenMiniMap = "open_minimap";
// A separate entry from MsgOpenMiniMap: "k_open_minimap" against "open_minimap". A listener added
// under one name is not called for the other.
inline constexpr const char* kMsgOpenMiniMap = "k_open_minimap";
inline constexpr const char* MsgEventToMap = "enter_map";
inline constexpr const char* Msg_PickMapReward = "pick_map_reward";
inline constexpr const char* kMsgFadeInResoureUI = "fadein_resourceui";
inline constexpr const char* kMsgBossMapState = "boss_map_states";
inline constexpr const char* kMsgBossLevelUp = "boss_levelup";
inline constexpr const char* kMsgShowBossBoard = "show_boss_board";
inline constexpr const char* Msg_Fail_From_Map = "fail_from_map";

// Guide and tasks.
inline constexpr const char* kGuideUnlockType = "guide_unlock_type";
inline constexpr const char* kGuideUnlockTask = "guideUnlockTask";
inline constexpr const char* kGuideUnlockTaskType = "guideUnlockTaskType";
inline constexpr const char* kGuideTask = "guideTask";
// The name is plural but the text is "task". It is also distinct from "guideTask" above and
// "taskItem" below.
inline constexpr const char* kTasks = "task";
inline constexpr const char* kTaskItem = "taskItem";
// The text has no "Self" in it: "purchaseGuideFid".
inline constexpr const char* kPurchaseGuideSelfFid = "purchaseGuideFid";
inline constexpr const char* kPurchaseGuideIndex = "purchaseGuideIndex";
inline constexpr const char* Msg_RefreshGrowthTask = "refresh_growth_task";
inline constexpr const char* Msg_RefreshDailyTask = "refresh_daily_task";
inline constexpr const char* Msg_OpenDailyTask = "open_daily_task";
inline constexpr const char* MsgPetUnlockFinish = "petunlockfinish";

// Shop, purchases, activities and platform services.
inline constexpr const char* kPurchaseProduactId = "k_purchase_product_id";
// A pack and a product are stored under separate keys, so setting one leaves an earlier value of
// the other in place.
inline constexpr const char* kPurchasePackId = "k_purchase_pack_id";
inline constexpr const char* kIsFirstPurchase = "is_first_purchase";
inline constexpr const char* kViewActivity = "k_view_activity";
// Shares its name with kViewActivity but not its text, "k_view_activity", so the two cannot stand
// in for each other.
inline constexpr const char* Msg_ViewActivity = "msgViewActivity";
inline constexpr const char* kMsgSalesActivity = "sales_activity";
inline constexpr const char* kMsg_Activity_Type = "msg_activity_type";
inline constexpr const char* kMsg_Activity_SubType = "msg_activity_sub_type";
inline constexpr const char* Msg_PurchaseSuccess = "purchase_success";
inline constexpr const char* Msg_OpenStore = "open_store";
inline constexpr const char* kMsg_AsdkUserInfo = "msg_asdk_userinfo";
inline constexpr const char* Msg_Kakao_LoginError = "msg_kakao_relogin";
inline constexpr const char* kPlatFbShare = "kPlatFbShare";

// Notification kinds.
inline constexpr const char* kMineIsOverNotify = "kMineIsOverNotify";
inline constexpr const char* kMineBeenRobbedNotify = "kMineBeenRobbedNotify";
inline constexpr const char* kMineNotify = "kMineNotifiy";
// The same text as kMineNotify, which makes the two one key: whatever is done under either name
// holds for both. Changing one text alone would part them.
inline constexpr const char* kHavePetIdleNotify = "kMineNotifiy";
inline constexpr const char* kArenaNotify = "kArenaNotify";
inline constexpr const char* kBossRushNotify = "kBossRushNotify";
inline constexpr const char* kPvpNotify = "kPvpNotify";

// Panel refresh and dialog events.
inline constexpr const char* Msg_SyncData = "sync_data";
inline constexpr const char* kDialogSynData = "dialogSynData";
// The same text as kDialogSynData, so they are one event: a post under either name calls the
// listeners of both. A listener has to be ready for both occasions.
inline constexpr const char* kMsgChatdialogClose = "dialogSynData";
inline constexpr const char* Msg_CampFadeInUI = "camp_fadein_ui";
inline constexpr const char* Msg_CampFadeOutUI = "camp_fadeout_ui";
// Hero selection has its own pair of fade events, so the camp's pair does not reach its listeners.
inline constexpr const char* Msg_SelectHeroFadeInUI = "selectHero_fadein_ui";
inline constexpr const char* Msg_SelectHeroFadeOutUI = "selectHero_fadeout_ui";
inline constexpr const char* kopenBackpack = "openBackPack";
// The text is "closeBackapckDialog", letter for letter. Code that names the event by a literal
// must match it exactly.
inline constexpr const char* kCloseBackpackDialog = "closeBackapckDialog";
inline constexpr const char* kCloseLegendInfoDialog = "closeLegendInfoDialog";
inline constexpr const char* kCloseItemUpdateDilog = "closeItemUpdateDialog";
inline constexpr const char* kgoToBossRush = "go_to_bossrush";
inline constexpr const char* kgoToPvp = "go_to_pvp";
inline constexpr const char* kEventFlashHeroEquip = "reflash_hero_equip";
inline constexpr const char* Msg_FreshEquipDlg = "equipdlg_fresh";
inline constexpr const char* Msg_ItemResetFresh = "item_reset_fresh";
inline constexpr const char* Msg_LengendItemFresh = "lengend_item_fresh";
inline constexpr const char* Msg_FreeIndentifyEnd = "free_identify_end";
inline constexpr const char* Msg_UpgradeSoldier = "upgrade_soldier";
// Begins with the whole text of Msg_UpgradeSoldier but is a separate event. Listening to one does
// not bring the other.
inline constexpr const char* Msg_UpgradeSoldierFinished = "upgrade_soldier_finished";
inline constexpr const char* Msg_Recruit_Finished = "recruit_finished";
inline constexpr const char* Msg_Recruit_PVP_Finished = "recruit_pvp_finished";
inline constexpr const char* Msg_Donate_Finished = "msg_donate_finished";
// Both this text and that of Msg_Donate_Finished end in "donate_finished". The part in front,
// "fetch" or "msg", tells them apart.
inline constexpr const char* Msg_Fetch_Finished = "fetch_donate_finished";
inline constexpr const char* MsgRankStageChangedEvent = "pvp_rankstagechange_event";
inline constexpr const char* kOnceOpenLeagueWarDg = "msg_onceOpenLeagueWardg";

// Battle control events.
inline constexpr const char* Msg_Start = "start";
// The battle events are mostly bare words such as "end", "reset" and "pause". An event added
// elsewhere with the same word would call the battle's listeners as well.
inline constexpr const char* Msg_WarEnd = "end";
inline constexpr const char* Msg_Reset = "reset";
inline constexpr const char* Msg_Replay = "replay";
inline constexpr const char* Msg_Pause = "pause";
inline constexpr const char* Msg_Resume = "resume";
inline constexpr const char* Msg_Switch = "switch";
inline constexpr const char* Msg_SetLayout = "setLayout";
// "setLayoutIn" and "setLayoutOut" both extend "setLayout", yet the three are separate events and
// each needs its own listener.
inline constexpr const char* Msg_SetLayoutIn = "setLayoutIn";
inline constexpr const char* Msg_SetLayoutOut = "setLayoutOut";
inline constexpr const char* Msg_Quit = "quit";
inline constexpr const char* Msg_HeroSpell_Launch = "spell_launch";
inline constexpr const char* Msg_HeroSpell_Impact = "spell_impact";
// The text is "head_dead", so a search for "hero" among the texts does not find it.
inline constexpr const char* Msg_MyHeroDead = "head_dead";

}  // namespace vh::MyProtocal
