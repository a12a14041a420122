#pragma once

#include <string>

#include "util/hstring.h"
#include "util/json_util.h"

// The packs change the model at once and describe the change to the server afterwards, as
// operation objects. An operation's number is unique only within its request.

namespace vh {

class ItemBase;

/// "CommitBagOps".
enum class BagOp {
    Move = 0,
    Exchange = 1,
    Sort = 2,
    Sell = 3,
    OpenGrids = 4,
    OpenTreasure = 6,
    TakeMail = 7,
    PlaceOverflow = 8,
    PlaceLevelBonus = 11,
    TakeAdsBox = 16,
    ComposeGem = 17,
    SetGem = 18,
    SetLegendGem = 19,
    SetSoldierGem = 20,
    RemoveGem = 21,
    RemoveLegendGem = 22,
    RemoveSoldierGem = 23,
    ReplaceGem = 24,
    ReplaceLegendGem = 25,
    ReplaceSoldierGem = 26,
    TakeLevelReward = 29,
    TakeMapReward = 30,
};

/// "CommitEvaluationOps": the blacksmith's work, and upgrades.
enum class EvaluationOp {
    Identify = 0,
    CancelIdentify = 1,
    FinishIdentify = 2,
    UnlockSlot = 3,
    Recycle = 19,
    CancelRecycle = 20,
    FinishRecycle = 21,
    UpgradeLegend = 34,
    Compose = 35,
    CancelCompose = 36,
    FinishCompose = 37,
    PickUpIdentified = 46,
    UpgradeEquip = 48,
    ResetEquip = 49,
    ResetLegend = 50,
};

/// "CommitEquipOps".
enum class EquipOp {
    PutOn = 0,
    TakeOff = 1,
    Exchange = 2,
    MoveRing = 3,
    ExchangeRings = 4,
    PutOnLegend = 5,
    TakeOffLegend = 6,
    ExchangeLegendRings = 7,
};

/// "CommitSpellOps".
enum class SpellOp {
    Put = 0,
    Replace = 1,
    Upgrade = 2,
    TakeOut = 3,
    UnlockSlot = 4,
    PutInFormation = 5,
    ReplaceInFormation = 6,
    TakeOutOfFormation = 7,
};

/// The one operation of "CommitMapOps" that the bag builds.
inline constexpr int kMapTaskRewardOp = 23;

/// In the order in which the server must apply them.
using OpList = std::vector<Json::Value>;

namespace pack_ops {

/// The members, and the "commit_time" of now.
Json::Value stamped(JsonUtil::Members members);
/// Adds "player_money" and "player_zeus" as they are now.
void addTotals(Json::Value& op);

// The changes of single items that travel inside operations.
Json::Value inserted(const ItemBase& item);
Json::Value updated(const ItemBase& stack);
Json::Value deleted();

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
