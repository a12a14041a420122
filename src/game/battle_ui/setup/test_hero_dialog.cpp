/*
 * Edits one hero through his record and shows the result in two lists. The attribute and spell
 * handlers share one path: read the boxes, change a copy of the record's data, hand it back
 * through the setter, then call rebuildHero. That replaces the Unit on the field and points the
 * dialog and both lists at the new one, so a Unit pointer taken before an edit must not be used
 * after it. Health alone is set directly on the standing unit.
 */
#include "game/battle_ui/setup/test_hero_dialog.h"

#include "assets/strings/localized_string.h"
#include "battle/battle_manager.h"
#include "battle/heroes/equip_attr.h"
#include "battle/records/hero_info.h"
#include "battle/units/unit.h"
#include "battle/units/unit_creator.h"
#include "config/battle_configs.h"
#include "config/spell_config.h"
#include "config/table_util.h"
#include "engine/text/ttf_label.h"
#include "game/battle_ui/prepare/prepare_ui.h"
#include "game/fight/controllers/war_controller.h"
#include "game/items/equipment/equip_data.h"
#include "game/player/model/data_manager.h"
#include "ui/style.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

/// The positive spells go first in a hero's list.
bool isPositiveSpell(int spellId) {
    // A spell without a configuration counts as not positive and so goes to the end of the list.
    const SpellConfig* config = BattleConfigs::sharedConfigs().getSpellConfig(spellId);
    return config && config->isPositive();
}

}  // namespace

bool TestHeroDialog::init(WarController& controller, PrepareUI& screen, Unit& hero) {
    hero_ = &hero;
    if (!SetupDialog::init(controller, screen)) return false;

    hp_ = addBox({50, 480});
    hp_->setPlaceHolder(std::to_string(static_cast<int>(hero.getHp_Orginal())));
    addCaptioned("set", {300, 480}, {this, &TestHeroDialog::hpSet});

    attrKey_ = addBox({50, 80}, {100, 40});
    attrValue_ = addBox({170, 80});
    addCaptioned("modify", {50, 20}, {this, &TestHeroDialog::attrModify});
    addCaptioned("delete", {160, 20}, {this, &TestHeroDialog::attrDelete});
    addCaptioned("clear", {270, 20}, {this, &TestHeroDialog::attrClear});

    spellKey_ = addBox({450, 80}, {100, 40});
    spellValue_ = addBox({570, 80});
    addCaptioned("modify", {450, 20}, {this, &TestHeroDialog::spellModify});
    addCaptioned("delete", {560, 20}, {this, &TestHeroDialog::spellDelete});
    addCaptioned("clear", {670, 20}, {this, &TestHeroDialog::spellClear});

    // Each tuple holds the member to fill, whether it lists attributes, its left edge and its
    // width, so one pass builds both lists.
    for (auto [list, attributes, x, width] : {std::tuple{&attributes_, true, 0.0f, 450.0f},
                                              std::tuple{&spells_, false, 500.0f, 400.0f}}) {
        *list = TestHeroList::create({width, 350}, attributes);
        auto* frame = engine::create<Node>();
        frame->setContentSize({width, 350});
        frame->setPosition(x, 125);
        getRootWidget()->addChild(frame, 100);
        (*list)->attachTo(*this, frame);
        (*list)->setHero(hero_);
    }
    return true;
}

void TestHeroDialog::hpSet() {
    // Health lives on the unit and not in the edited record, so no rebuild is needed; 0 or an
    // empty box does nothing.
    if (const int health = numberIn(hp_)) hero_->setHP(static_cast<float>(health));
}

void TestHeroDialog::attrModify() {
    const int key = numberIn(attrKey_);
    // Read as a fraction, unlike the other boxes: "0.25" stays 0.25, where numberIn would give 0.
    // A value of 0 is refused here, as zeroing is the task of attrDelete.
    const float value = static_cast<float>(std::atof(attrValue_->getText().c_str()));
    if (key < 0 || key > kLastAttribute || value == 0 || !hero_->getInfo().isHero()) return;

    auto& info = static_cast<HeroInfo&>(hero_->getInfo());
    std::map<int, float> attributes = info.equipAttrs;
    attributes[key] = value;
    info.setEquipAttr(std::move(attributes));
    rebuildHero();
}

void TestHeroDialog::attrDelete() {
    const int key = numberIn(attrKey_);
    if (key < 0 || key > kLastAttribute || !hero_->getInfo().isHero()) return;

    auto& info = static_cast<HeroInfo&>(hero_->getInfo());
    std::map<int, float> attributes = info.equipAttrs;
    // The key stays in the map with the value 0 instead of being erased.
    attributes[key] = 0;
    info.setEquipAttr(std::move(attributes));
    rebuildHero();
}

void TestHeroDialog::attrClear() {
    if (!hero_->getInfo().isHero()) return;
    static_cast<HeroInfo&>(hero_->getInfo()).setEquipAttr({});
    rebuildHero();
}

void TestHeroDialog::spellModify() {
    const int id = numberIn(spellKey_);
    const int level = numberIn(spellValue_);
    if (id == 0 || level == 0 || level > DataManager::getMaxLevel()) return;
    if (!hero_->getInfo().isHero()) return;

    auto& info = static_cast<HeroInfo&>(hero_->getInfo());
    // Spells lie flat as id, level, id, level. With {101, 3, 205, 1}, setting 205 to level 4 gives
    // {101, 3, 205, 4}; adding a positive 300 at level 2 then gives {300, 2, 101, 3, 205, 4}.
    std::vector<int> pairs = info.getHeroSpells();
    bool found = false;
    for (std::size_t index = 0; index + 1 < pairs.size(); index += 2) {
        if (pairs[index] == id) {
            pairs[index + 1] = level;
            found = true;
        }
    }
    if (!found) {
        // A new positive spell goes before even the earlier positive ones, any other behind the
        // whole list.
        const auto where = isPositiveSpell(id) ? pairs.begin() : pairs.end();
        pairs.insert(where, {id, level});
    }
    info.setSpellTypes(std::move(pairs));
    rebuildHero();
}

void TestHeroDialog::spellDelete() {
    const int id = numberIn(spellKey_);
    if (!hero_->getInfo().isHero()) return;

    auto& info = static_cast<HeroInfo&>(hero_->getInfo());
    std::vector<int> pairs;
    const std::vector<int>& old = info.getHeroSpells();
    // Copies each pair but those of the given id, so repeated entries go together. An id that
    // isn't worn leaves the pairs alike, yet the hero is still rebuilt.
    for (std::size_t index = 0; index + 1 < old.size(); index += 2) {
        if (old[index] != id) pairs.insert(pairs.end(), {old[index], old[index + 1]});
    }
    info.setSpellTypes(std::move(pairs));
    rebuildHero();
}

void TestHeroDialog::spellClear() {
    if (!hero_->getInfo().isHero()) return;
    static_cast<HeroInfo&>(hero_->getInfo()).setSpellTypes({});
    rebuildHero();
}

void TestHeroDialog::rebuildHero() {
    // Health, record and side are read before the unit leaves the battle, since the old unit isn't
    // to be touched afterwards. The shared pointer keeps the edited record alive in between.
    // Health passes through an int, so 350.7 comes back as 350.
    const int health = static_cast<int>(hero_->getHp_Orginal());
    const std::shared_ptr<UnitInfo> info = hero_->getUnitInfo();
    const bool isLeft = hero_->isLeft();
    hero_->removeFromBattle();

    Unit* rebuilt = UnitCreator(*controller_->getBattleManager()).createUnit(info, isLeft);
    if (!rebuilt || !rebuilt->init()) {
        // Without its hero the army has nothing left to edit here.
        hero_ = nullptr;
        return toFadeOut();
    }
    // Carries the old health over, so a value set through hpSet outlasts later edits of attributes
    // or spells.
    rebuilt->setHP(static_cast<float>(health));
    hero_ = rebuilt;
    // The lists hold plain pointers to the unit and must be moved to the new one, which also
    // redraws their rows.
    attributes_->setHero(hero_);
    spells_->setHero(hero_);
}

// The lists

bool TestHeroItem::init(Size size) {
    if (!Layer::init()) return false;

    setContentSize(size);
    label_ = MyLabel::create("", ccFontName, 24);
    label_->setColor(ccClorWhiteGray);
    label_->setAnchorPoint(Anchor::kBottom);
    label_->setPosition(size.width / 2, 0);
    addChild(label_);
    return true;
}

void TestHeroItem::setData(const Unit* hero, bool attributes, int row) {
    const auto* info =
        hero && hero->getInfo().isHero() ? &static_cast<const HeroInfo&>(hero->getInfo()) : nullptr;
    // With no hero the text is emptied, so a line that was filled before shows nothing stale.
    if (!info) return label_->setString("");

    if (attributes) {
        // The first two rows are what the hero fights with, his sheet's and his gear's together.
        const int id = row < 2 ? equip_attr::kAttack + row : row - 2;
        // Rows 0 and 1 take their values from the unit's base data, the others from the record's
        // map, shifted by two: row 2 shows attribute 0 and row 10 attribute 8.
        const UnitBattleData& base = hero->getBaseData();
        const float value = row == 0   ? base.attack
                            : row == 1 ? base.defence
                                       : entryOr(info->equipAttrs, id);
        return label_->setString(
            HString::format("%d-%0.2f-%s", id, value, EquipData::getEffectName(id).c_str()));
    }

    const std::vector<int>& pairs = info->getHeroSpells();
    // Row 2 reads entries 4 and 5, so it needs at least six numbers in the list; a row past the
    // end reads "nil".
    const std::size_t at = static_cast<std::size_t>(row) * 2;
    if (at + 1 >= pairs.size()) return label_->setString("nil");

    const int id = pairs[at];
    label_->setString(HString::format("%d level %d %s", id, pairs[at + 1],
                                      tr(std::to_string(id) + "_name").c_str()));
}

bool TestHeroList::init(Size size, bool attributes) {
    // Both fields are set before the grid is set up, because makeView needs the width and fillView
    // the kind of list. The hero is still null then, which setData accepts.
    attributes_ = attributes;
    width_ = size.width;
    if (!ItemGridBase::init(size, {.gap = 0})) return false;
    setCount(attributes ? kAttributeRows : kSpellRows);
    return true;
}

void TestHeroList::setHero(const Unit* hero) {
    hero_ = hero;
    refresh();
}

Node* TestHeroList::makeView() {
    return engine::create<TestHeroItem>(Size(width_, 40));
}

void TestHeroList::fillView(Node& view, int index) {
    // The cast relies on makeView producing nothing but TestHeroItem.
    static_cast<TestHeroItem&>(view).setData(hero_, attributes_, index);
}

}  // namespace vh
