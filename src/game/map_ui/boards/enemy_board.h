#pragma once

#include <vector>

#include "game/map/model/enemy_item_data.h"
#include "ui/layout/my_widget_layer.h"

// The boards that hang over a tapped enemy, and tell what fighting him would bring and cost.

namespace vh {

class BossDropList;
class EnemyList;

/// The wood, and the captions of the rewards and the cost. It takes every touch that falls on it.
class FightPreviewBoard : public MyWidgetLayer {
public:
    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    bool init(std::string_view layout, float fontSize);
    engine::TtfLabel* addCaption(std::string_view where, const std::string& text);

private:
    float fontSize_ = 0;
};

/// Of a creep, a camp or a hero.
class EnemyBoard : public FightPreviewBoard {
public:
    bool init();
    void setData(std::vector<EnemyItemData> entries);

private:
    void addRewardPictures();

    EnemyList* list_ = nullptr;
};

/// Of a boss of the boss rush.
class EnemyBossRushBoard : public FightPreviewBoard {
public:
    bool init();
    /// Shows the first boss among the object's class ids.
    void setData(const Json::Value& army);

private:
    void showBoss(const ClassType& boss);

    engine::TtfLabel* rule_ = nullptr;
    engine::TtfLabel* name_ = nullptr;
    engine::Sprite* portrait_ = nullptr;
    BossDropList* drops_ = nullptr;
};

}  // namespace vh
