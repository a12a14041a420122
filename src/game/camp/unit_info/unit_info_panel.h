#pragma once

#include <map>

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ClassType;
class HeroInfoItem;
struct ClassConfig;

/// The numbers of a troop class, as a column of rows that explain themselves when tapped. Set the
/// class and the level, then call `syncData`.
class UnitInfoPanel : public MyWidgetLayer {
public:
    /// From the top down.
    enum class Stat { Health, Attack, Range, Defence, Population, Speed, Space, Time, Cost };
    static constexpr int kPlayersLevel = -1;

    static UnitInfoPanel* create() { return engine::create<UnitInfoPanel>(); }
    bool init() { return initRows(Stat::Space); }

    const ClassType* getClassType() const { return classType_; }
    void setClassType(const ClassType* type) { classType_ = type; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }

    // What a `UnitInfoUnlockPanel` compares with.
    const ClassType* getFromClassType() const { return fromClassType_; }
    void setFromClassType(const ClassType* type) { fromClassType_ = type; }
    int getFromLevel() const { return fromLevel_; }
    void setFromLevel(int level) { fromLevel_ = level; }

    virtual void syncData();
    void showPopDesc(Stat stat);

    HeroInfoItem* getRow(Stat stat) const { return rows_.at(stat); }
    void setBackgroud(const ImageData* image, const engine::Rect& capInsets = {7, 7, 1, 1});
    /// For the owner's input group.
    InputLayer* getInputLayer() const { return inputLayer_; }

protected:
    bool initRows(Stat last);

    /// Null without a class.
    const ClassConfig* findStats();
    /// Shows the numbers of `before`, each with its change to `after`.
    void showChange(const ClassConfig& before, const ClassConfig& after);

private:
    void showAttack(const ClassConfig& before, const ClassConfig& after);
    void showNumber(Stat stat, float before, float after);

    const ClassType* classType_ = nullptr;
    int level_ = kPlayersLevel;
    const ClassType* fromClassType_ = nullptr;
    int fromLevel_ = 1;

    std::map<Stat, RefPtr<HeroInfoItem>> rows_;
    RefPtr<InputLayer> inputLayer_;
};

/// Adds the time and the price of recruiting, and shows what an unlock or an upgrade would change.
class UnitInfoUnlockPanel : public UnitInfoPanel {
public:
    static UnitInfoUnlockPanel* create() { return engine::create<UnitInfoUnlockPanel>(); }
    bool init() { return initRows(Stat::Cost); }

    void syncData() override;
};

}  // namespace vh
