#pragma once

#include <string>

#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/scale_button.h"

namespace vh {

class Hero;
class XpLevel;

/// The board in the top right corner that names the enemy. Each kind adds itself to the screen that
/// it is created for.
class OpponentBoard : public MyWidgetLayer {
protected:
    bool init(MyWidgetLayer& screen, std::string_view layout, int tag);
    void setEnemy(const std::string& name, const std::string& country, int level);

private:
    XpLevel* level_ = nullptr;
};

/// Another player, and what is at stake.
class EnemyInfoBoard : public OpponentBoard {
public:
    static EnemyInfoBoard* create(MyWidgetLayer* screen);
    bool init(MyWidgetLayer& screen);
    void setInfo(const std::string& name, int level, int coins, int winMedals, int loseMedals,
                 const std::string& country);
};

/// The owner of a mine, and how much of its product can be robbed.
class EnemyMineInfoBoard : public OpponentBoard {
public:
    static EnemyMineInfoBoard* create(MyWidgetLayer* screen);
    bool init(MyWidgetLayer& screen);
    void setInfo(const std::string& name, int level, int mineId, int mineType,
                 const std::string& country);
};

/// The enemy hero during the fight: its health and its spells. It goes when the hero falls.
class EnemyHeroInfoBoard : public OpponentBoard {
public:
    static EnemyHeroInfoBoard* create(MyWidgetLayer* screen);
    bool init(MyWidgetLayer& screen);
    /// Without a hero the board hides.
    void setInfo(const Hero* hero, const std::string& name, const std::string& country);
    void update(float dt) override;

private:
    void showSpells(bool markScrolls);

    const Hero* hero_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::Rect fullBar_;
};

/// Asks for another opponent, for coins. The controller gives it its handler.
class ChangePlayerButton : public ScaleButton {
public:
    static ChangePlayerButton* create(MyWidgetLayer* screen);
};

}  // namespace vh
