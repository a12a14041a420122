#pragma once

#include <array>

#include "game/camp/unit_info/troop_card.h"

namespace vh {

class PriceLine;
class UnitLevelStatus;

/// The card of one upgrade line: the class that is worked on next, and what its next step takes.
class UnlockUpdateItem : public TroopCard {
public:
    static UnlockUpdateItem* create() { return engine::create<UnlockUpdateItem>(); }
    bool init();

    /// Null for a line without a class.
    void setData(const UnitLevelStatus* status);
    const UnitLevelStatus* getData() const { return status_; }

    engine::Sprite* getBottomArrow() const { return bottomArrow_; }
    bool getIsActive() const { return active_; }
    void setIsActive(bool pressed);

    void update(float dt) override;

private:
    bool isUpgrading() const;
    void showHeader();

    const UnitLevelStatus* status_ = nullptr;
    bool active_ = false;

    RefPtr<PriceLine> header_;
    RefPtr<ImageNumberPair> time_;
    RefPtr<engine::Sprite> bottomArrow_;
    RefPtr<engine::Node> arrowUp_;
};

/// A family, as a column of its three upgrade lines. A tap on one opens its class.
class UnlockUpdateGroupItem : public MyWidgetLayer {
public:
    static constexpr int kLineCount = 3;

    /// The line's lowest class that is not at its top level, or else its highest. Lines count from
    /// 1; null for one without a class.
    static const UnitLevelStatus* getShownUnitStatus(int category, int group);

    bool init();
    void setData(int category);
    UnlockUpdateItem* getItem(int group) const { return items_.at(group - 1); }

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    std::array<RefPtr<UnlockUpdateItem>, kLineCount> items_;
    WeakPtr<UnlockUpdateItem> pressed_;
    engine::Vec2 pressPoint_;
};

}  // namespace vh
