#pragma once

#include "game/battle_ui/setup/setup_dialog.h"
#include "ui/lists/item_grid.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class Unit;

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
