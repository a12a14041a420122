#pragma once

#include <vector>

#include "engine/widgets/edit_box.h"
#include "game/hud/my_camp_dialog.h"
#include "ui/lists/item_grid.h"

namespace vh {

class PrepareUI;
class RectTextButton;
class Unit;
class WarController;

/// What the developer's dialogs share: their frame, their plain captions, their boxes.
class SetupDialog : public MyCampDialog, public engine::EditBoxDelegate {
public:
    void toFinish() override;

protected:
    bool init(WarController& controller, PrepareUI& screen);

    engine::EditBox* addBox(engine::Vec2 place, engine::Size size = {219, 40});
    RectTextButton* addCaptioned(const std::string& caption, engine::Vec2 place, Handler handler,
                                 engine::Size size = {100, 50});
    /// 0 for nothing or no number.
    static int numberIn(const engine::EditBox* box);

    WarController* controller_ = nullptr;
    PrepareUI* screen_ = nullptr;

private:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;
};

/// Reshapes a battle before it starts, in the stand-alone mode: a configured formation for either
/// army, the walls' health, and the dialog of one of the own heroes.
class TestDialog : public SetupDialog {
public:
    static constexpr int kTag = 9851;
    static constexpr int kZOrder = 910;

    static TestDialog* create(WarController& controller, PrepareUI& screen) {
        return engine::create<TestDialog>(controller, screen);
    }
    bool init(WarController& controller, PrepareUI& screen);

private:
    void leftFID() { loadFormation(true); }
    void rightFID() { loadFormation(false); }
    void loadFormation(bool isLeft);
    void refreshFormation();
    void leftWall() { setWall(true); }
    void rightWall() { setWall(false); }
    void setWall(bool isLeft);
    void hpShow();
    void leftHero(int index);

    std::vector<Unit*> ownHeroes() const;

    engine::EditBox* leftFormation_ = nullptr;
    engine::EditBox* rightFormation_ = nullptr;
    engine::EditBox* leftWallBox_ = nullptr;
    engine::EditBox* rightWallBox_ = nullptr;
};

/// One line of a hero's attributes or spells.
class TestHeroItem : public engine::Layer {
public:
    bool init(engine::Size size);
    /// Attributes: first the hero's attack and defence, then each attribute of his sheet. Spells:
    /// the row's pair of spell and level, or "nil".
    void setData(const Unit* hero, bool attributes, int row);

private:
    RefPtr<engine::TtfLabel> label_;
};

/// A hero's attributes or spells, one a line.
class TestHeroList : public ItemGridBase {
public:
    static constexpr int kAttributeRows = 93;
    static constexpr int kSpellRows = 8;

    static TestHeroList* create(engine::Size size, bool attributes) {
        return engine::create<TestHeroList>(size, attributes);
    }
    bool init(engine::Size size, bool attributes);

    void setHero(const Unit* hero);

protected:
    engine::Node* makeView() override;
    void fillView(engine::Node& view, int index) override;

private:
    bool attributes_ = true;
    float width_ = 0;
    const Unit* hero_ = nullptr;
};

/// Edits one of the own heroes: its health, its attributes and its spells. After each edit of
/// the attributes or spells the hero is made again, so that the fight sees what was changed.
class TestHeroDialog : public SetupDialog {
public:
    static constexpr int kTag = 9852;
    static constexpr int kLastAttribute = 92;

    static TestHeroDialog* create(WarController& controller, PrepareUI& screen, Unit& hero) {
        return engine::create<TestHeroDialog>(controller, screen, hero);
    }
    bool init(WarController& controller, PrepareUI& screen, Unit& hero);

    Unit* getHero() const { return hero_; }
    TestHeroList* getAttributeList() const { return attributes_; }
    TestHeroList* getSpellList() const { return spells_; }

private:
    void hpSet();
    void attrModify();
    void attrDelete();
    void attrClear();
    void spellModify();
    void spellDelete();
    void spellClear();
    /// A hero reads his sheet when he steps onto the field, so an edited one steps on anew.
    void rebuildHero();

    Unit* hero_ = nullptr;
    engine::EditBox* hp_ = nullptr;
    engine::EditBox* attrKey_ = nullptr;
    engine::EditBox* attrValue_ = nullptr;
    engine::EditBox* spellKey_ = nullptr;
    engine::EditBox* spellValue_ = nullptr;
    RefPtr<TestHeroList> attributes_;
    RefPtr<TestHeroList> spells_;
};

}  // namespace vh
