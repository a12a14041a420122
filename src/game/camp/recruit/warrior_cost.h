#pragma once

#include "game/camp/unit_info/troop_card.h"

namespace vh {

class RectButton;
class UnitRecruitConfig;
class WarriorsCostGrid;

/// The card of a class that can be recruited or bought, with its price and an information button.
class WarriorCost : public TroopCard {
public:
    static WarriorCost* create(WarriorsCostGrid* grid) { return engine::create<WarriorCost>(grid); }
    bool init(WarriorsCostGrid* grid);
    ~WarriorCost() override;

    void setData(const UnitRecruitConfig* config);
    /// Null on an empty card.
    const UnitRecruitConfig* getData() const { return config_; }
    const ClassType* getClassType() const;

    void toLock();
    void toUnLock();
    void toEmpty();

    // Every fifth press tells the player that a card can be held.
    void showInfo();
    void hideInfo();
    void update(float dt) override;

    RectButton* getInfoButton() const { return infoButton_; }
    bool isTouchOnInfoBtn(engine::Vec2 point) const;

private:
    enum class Tip { None, Pressed, Shown };

    void showHeader(bool withPrice);
    void openUnitInfo();

    WeakPtr<WarriorsCostGrid> grid_;
    bool pricedInZeus_ = false;
    const UnitRecruitConfig* config_ = nullptr;

    RefPtr<engine::Sprite> currency_;
    RefPtr<MyNumber> price_;
    RefPtr<MyLabel> comingSoon_;
    RefPtr<RectButton> infoButton_;

    int touchCount_ = 0;
    Tip tip_ = Tip::None;
    float tipSeconds_ = 0;
};

}  // namespace vh
