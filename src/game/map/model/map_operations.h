#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <vector>

#include "core/net_ops.h"
// What the player did on the map, as reported in "CommitMapOps". The actor changes the model,
// fills one of these and hands its JSON to `MapData::addOpList`.

namespace vh {

/// The soldiers that a level-up gives.
struct BonusSoldiers {
    static constexpr int kNone = -1;

    int classId = 0;
    int count = kNone;
};

/// An action with nothing to tell but its code, its time and its object.
class Operation {
public:
    static constexpr int kUnset = -1;

    /// Takes the time now.
    explicit Operation(MapOp op, int objId = kUnset);
    virtual ~Operation() = default;

    /// The picked item was sold at once, leaving the player with `money` and `zeus`.
    void setSell(int num, int cost, int money, int zeus);

    Json::Value toJsonValue() const;

    MapOp op;
    std::string commitTime;
    int objId;

protected:
    virtual void write(Json::Value&) const {}

private:
    std::optional<Json::Value> sale_;
};

/// An action that changes the bag.
class BottleOperation : public Operation {
public:
    using Operation::Operation;

    std::vector<Json::Value> itemOps;

protected:
    void write(Json::Value& json) const override;
};

class pickOperation : public BottleOperation {
public:
    using BottleOperation::BottleOperation;

    int itemType = 0;
    int num = 0;

protected:
    void write(Json::Value& json) const override;
};

class pickSpellOperation : public BottleOperation {
public:
    using BottleOperation::BottleOperation;

    int spellId = 0;
    int num = 0;

protected:
    void write(Json::Value& json) const override;
};

class equipmentOperation : public BottleOperation {
public:
    using BottleOperation::BottleOperation;

    std::string itemId;

protected:
    void write(Json::Value& json) const override;
};

/// A purchase in a map shop. What is left unset is not sent.
class shopOperation : public BottleOperation {
public:
    using BottleOperation::BottleOperation;

    int playerMoney = kUnset;
    int playerZeus = kUnset;
    int moneyPrice = kUnset;
    int lookId = kUnset;
    int itemType = kUnset;
    std::string itemId;
    int cost = kUnset;
    int index = kUnset;

protected:
    void write(Json::Value& json) const override;
};

/// What an action earned, and the player's totals after it.
struct MapEarnings {
    int addMoney = 0;
    int addZeus = 0;
    int addExp = 0;
    int playerMoney = 0;
    int playerZeus = 0;
    int playerExp = 0;
    int playerLevel = 0;
    BonusSoldiers bonusSoldiers;
    /// The population that is still free.
    int selfPopu = 0;
};

class shotCannonOperation : public BottleOperation {
public:
    using BottleOperation::BottleOperation;

    int itemType = 0;
    int leftHp = 0;
    int addGvgMedal = 0;
    MapEarnings earnings;
    /// What the pet in battle learns: the whole gain, before the hero's level rule cuts it.
    int petExp = 0;

protected:
    void write(Json::Value& json) const override;
};

class MoneyOperation : public Operation {
public:
    using Operation::Operation;

    int pickup = 0;
    int playerMoney = 0;
    int playerZeus = 0;

protected:
    void write(Json::Value& json) const override;
};

class walkEndOperation : public Operation {
public:
    /// `count` is the whole action points that the walk used.
    explicit walkEndOperation(int count) : Operation(MapOp::WalkEnd), count(count) {}

    int count;

protected:
    void write(Json::Value& json) const override;
};

class barrackOperation : public Operation {
public:
    explicit barrackOperation(int barrackId) : Operation(MapOp::HireTroops, barrackId) {}

    int moneyPrice = 0;
    Json::Value soldiers;
    int playerMoney = 0;
    int playerZeus = 0;

protected:
    void write(Json::Value& json) const override;
};

class MapClearOperation : public Operation {
public:
    MapClearOperation() : Operation(MapOp::MapCleared) {}

    MapEarnings earnings;

protected:
    void write(Json::Value& json) const override;
};

}  // namespace vh
