#pragma once

#include <string>
#include <vector>

#include "ui/layout/my_widget_layer.h"

namespace vh {

class AttackType;
class ClassType;
class DefenceType;
class ItemGridBase;
class Unit;
class WarPet;

/// A panel that pops up beside a fighter and points at it.
class InfoLable : public MyWidgetLayer {
public:
    bool isShowing() const { return showing_; }
    bool isHit(engine::Vec2 point) const { return showing_ && UIHelper::hitTest(point, this); }
    void disappear();

protected:
    enum class Side { Left, Right, Above };

    bool init(std::string_view layout);
    /// On that side of the point, as far as the screen has room.
    void appear(engine::Vec2 point, Side side);
    /// Empties a rectangle of the layout, to be filled again.
    void clear(std::string_view where) { widget(where)->removeAllChildren(); }
    void showIcon(std::string_view where, const ImageData* image);
    void showFace(std::string_view where, const ImageData& face);
    void showLine(std::string_view where, const std::string& text, float size = 18);
    void showHeading(const std::string& name, int level);
    void showLevelOn(std::string_view where, int level);

private:
    engine::Sprite* pointer_ = nullptr;
    bool showing_ = false;
};

/// An enemy troop, with the player's classes that beat it and those that it beats.
class EnemyInfoLable : public InfoLable {
public:
    using Classes = std::vector<const ClassType*>;

    bool init();
    void showUnit(const Unit& unit, engine::Vec2 point);

    const Classes& getCounters() const { return counters_; }
    const Classes& getVictims() const { return victims_; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    ItemGridBase* addList(std::string_view where, const Classes& classes);
    void compareWithOwnClasses(const ClassType* type);
    void showGem(int gem);

    Classes counters_;
    Classes victims_;
    ItemGridBase* counterList_ = nullptr;
    ItemGridBase* victimList_ = nullptr;
};

/// What a hero's attack beats, and what beats its defence.
class EnemyHeroInfoLable : public InfoLable {
public:
    bool init();
    void showHero(const AttackType* attack, const DefenceType* defence, engine::Vec2 point);
};

/// A pet and its skills for battle.
class WarPetInfoLable : public InfoLable {
public:
    bool init() { return InfoLable::init("war_pet_info"); }
    void showWarPet(const WarPet& pet, engine::Vec2 point);

private:
    void clearSpellGrid();
    void showSpell(std::string_view where, int skillId, int level);
};

}  // namespace vh
