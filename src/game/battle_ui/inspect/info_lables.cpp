/*
 * Fills and places the pop-up panels that point at a fighter, be it a troop, a hero or a pet. Each
 * show method fills named rectangles of a layout and ends with appear, which sets the panel beside
 * the point, keeps it on the screen and fades it in. A panel serves one fighter after another, so
 * rectangles are emptied before they are filled again. The init of a panel has to run first, as it
 * loads the layout and makes the pointer that appear moves.
 */
#include "game/battle_ui/inspect/info_lables.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "battle/pets/war_pet.h"
#include "config/battle_configs.h"
#include "config/combat_types.h"
#include "engine/sprites/sprite.h"
#include "engine/text/ttf_label.h"
#include "game/battle_view/effects/face_effect.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "ui/lists/item_grid.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kPointerLength = 26;
/// Between the pointer's tip and the middle of the fighter.
constexpr float kFighterRoom = 30;
constexpr float kScreenMargin = 5;
constexpr float kNameSize = 20;
constexpr float kLevelSize = 24;

/// A class's portrait in a list.
class UnitItem : public Node {
public:
    bool init() {
        setContentSize({45, 45});
        setAnchorPoint(Anchor::kCenter);
        return true;
    }

    void setData(const ClassType* type) {
        removeAllChildren();

        Sprite* portrait = ResourceDataHelper::createUnitClassSprite(type);
        UIHelper::setScaleAsWidaget(this, portrait);
        UIHelper::addNodeToCenter(this, portrait);
    }
};

// Of the ids below nightmare_none, those that end in 0 count: 30 would pass and 31 would not.
bool isBaseClass(const ClassType* type) {
    return type->id() < ClassType::nightmare_none->id() && type->id() % 10 == 0;
}

/// An attack or a defence, as the hero's panel shows it.
template <class Type>
struct TypeLook {
    const Type* type;
    const ImageData* icon;
    const char* tipKey;
};

/// The first that passes the test, or else the last.
template <class Looks, class Test>
auto pick(const Looks& looks, Test test) {
    // The search stops one short of the end, and the iterator it returns on failure is the last
    // entry. That entry is never tested, and the table must not be empty.
    return *std::find_if(std::begin(looks), std::end(looks) - 1,
                         [&](const auto& look) { return test(look.type); });
}

// A factor of exactly 1 is an even match and does not count.
bool beats(const AttackType* attack, const DefenceType* defence) {
    return BattleConfigs::sharedConfigs().getAttackToDefenceData(attack, defence) > 1;
}

constexpr const char* kActiveCell = "active";
constexpr const char* kWallCell = "wall";
constexpr const char* kPassiveCells[] = {"passive1", "passive2", "passive3", "passive4",
                                         "passive5"};

}  // namespace

// All panels

bool InfoLable::init(std::string_view layout) {
    setRootLayout(layout);
    UIHelper::setBackground(getRootWidget(), image_ui_clickunitboardnew9, {32, 39, 1, 1});

    pointer_ = ResourceDataHelper::createSpirte(image_ui_clickunitboardtri2);
    addChild(pointer_, -1);

    // appear works out where the middle of the panel goes, so the position must count from the
    // anchor point and not from a corner.
    setIgnoreAnchorPointForPosition(false);
    setScale(0);
    return true;
}

void InfoLable::appear(Vec2 point, Side side) {
    // From the fighter to the panel.
    const Vec2 way = side == Side::Above ? Vec2(0, 1) : Vec2(side == Side::Left ? -1 : 1, 0);
    const Vec2 half(getWidth() / 2, getHeight() / 2);
    const Vec2 toEdge(way.x * half.x, way.y * half.y);

    // The pointer sits on the edge that faces the fighter and sticks out by a third of its length.
    // On a 200 by 100 panel to the left of a fighter it lands at about (208.7, 50), and on one
    // above at (100, -8.7).
    pointer_->setPosition(half - toEdge - way * (kPointerLength / 3));
    pointer_->setRotation(way.x * 90);

    // The near edge stays 26 + 30 = 56 away from the point, so a panel 200 wide on the left has
    // its centre 156 left of it.
    const Vec2 wanted = point + toEdge + way * (kPointerLength + kFighterRoom);
    // Near a border the panel shifts while the pointer keeps its place on the edge. std::clamp
    // needs its lower bound not to exceed the upper, so the panel must be narrower than the screen
    // by at least the margin, and no taller than it.
    setPosition(std::clamp(wanted.x, half.x + kScreenMargin, UIHelper::getVisibleWidth() - half.x),
                std::clamp(wanted.y, half.y, UIHelper::getVisibleHeight() - half.y));

    showing_ = true;
    // A fade-out from disappear may still be running and would hide the panel again.
    stopAllActions();
    UIHelper::nodeFadeIn(this, 1, 0.1f);
}

void InfoLable::disappear() {
    // The exchange lets a second call pass without starting another fade, so panels may be closed
    // without asking whether they show.
    if (std::exchange(showing_, false)) UIHelper::nodeFadeOut(this, 0.1f);
}

// Does not empty the rectangle: callers do so first, or stack on purpose, as a level number over
// its icon.
void InfoLable::showIcon(std::string_view where, const ImageData* image) {
    UIHelper::setScaleAsWidaget(widget(where),
                                place(where, ResourceDataHelper::createSpirte(image)));
}

void InfoLable::showFace(std::string_view where, const ImageData& face) {
    // On the field it hovers over a head, so it is drawn at the top of a tall picture.
    Sprite* picture = addImage(where, face);
    // A picture 40 wide and 100 high moves down by 30, which brings the middle of its top 40 by 40
    // to where the middle of the whole picture was.
    UIHelper::moveNode(picture, {0, (picture->getWidth() - picture->getHeight()) / 2});
}

void InfoLable::showLine(std::string_view where, const std::string& text, float size) {
    clear(where);
    addText(where, text, size, TextAlignment::Left)->setColor(ccClorGray);
}

void InfoLable::showHeading(const std::string& name, int level) {
    showLine("name", name, kNameSize);

    // Emptied once for both, since the number has to lie on top of the icon.
    clear("level");
    showIcon("level", &image_icon_unit_level);
    addNumber("level", std::to_string(level), kLevelSize);
}

void InfoLable::showLevelOn(std::string_view where, int level) {
    place(where, ImageNumberPair::create(&image_spell_spelllv, std::to_string(level), 18),
          Anchor::kBottom);
}

// A troop

bool EnemyInfoLable::init() {
    InfoLable::init("enemy_info");
    enableTouch(true);

    showLine("victim_title", tr("fight_enemey_berestraint"));
    showFace("victim_face", image_restraintface);
    // The lists are tied to the two vectors here, while these are still empty; showUnit fills them
    // and sets the counts later.
    victimList_ = addList("victims", victims_);

    showLine("counter_title", tr("fight_enemey_restraint"));
    showFace("counter_face", image_berestraintface);
    counterList_ = addList("counters", counters_);
    return true;
}

ItemGridBase* EnemyInfoLable::addList(std::string_view where, const Classes& classes) {
    // Holds a reference to the vector, not a copy, so cells show what it contains when they are
    // filled. The vector must therefore be a member that lives as long as the panel.
    const auto fill = [&classes](UnitItem& item, int index) { item.setData(classes[index]); };
    return ItemGrid<UnitItem>::addTo(*this, where, {this, fill},
                                     {.direction = ScrollDirection::Horizontal, .gap = 4});
}

void EnemyInfoLable::showUnit(const Unit& unit, Vec2 point) {
    const ClassType* type = unit.getClassType();
    showHeading(tr(type->name()), unit.getLevel());
    showGem(unit.getInfo().spSkillId);

    const UnitOpenConfig* open = ItemConfigs::sharedConfigs().getUnitOpenConfig(type);
    // A class without an unlock entry is given as open from level 1.
    std::string unlock = std::to_string(open ? open->getUnlockLevel() : 1) + tr("fight_lock_info");
    if (type->isMonster()) unlock += tr("new_monster_info");
    showLine("unlock", unlock, kNameSize);

    // The vectors must be rebuilt before the counts are set, because the cells index into them.
    compareWithOwnClasses(type);
    counterList_->setCount(counters_.size());
    victimList_->setCount(victims_.size());

    appear(point, Side::Left);
}

void EnemyInfoLable::compareWithOwnClasses(const ClassType* type) {
    counters_.clear();
    victims_.clear();
    // Such a unit gets two empty lists, since those of the previous troop are already cleared.
    if (type->isBufferUnit()) return;

    for (const UnitOpenConfig& open : ItemConfigs::sharedConfigs().getUnitOpenConfigs()) {
        const ClassType* own = open.getClassType();
        // Base classes are compared with base classes only, and the others only with others.
        if (!own || isBaseClass(own) != isBaseClass(type)) continue;
        if (open.getUnlockLevel() > DataManager::getMaxLevel()) continue;

        // The relation is seen from the shown troop: Stronger means that it beats the player's
        // class, which then joins the victims. Any other outcome leaves the class out of both
        // lists.
        const FaceEffect::Relation relation = FaceEffect::ralation(type, own);
        if (relation == FaceEffect::Relation::Stronger) victims_.push_back(own);
        if (relation == FaceEffect::Relation::Weaker) counters_.push_back(own);
    }
}

void EnemyInfoLable::showGem(int gem) {
    constexpr int kFirstKind = 21;
    constexpr int kLastKind = 24;

    clear("gem");
    // The id holds the kind in front and the level in its last two digits: 2103 is kind 21 at
    // level 3. The picture depends on the kind alone, here gem_item_2105.
    const int kind = gem / 100;
    // An id outside these kinds, 0 included, leaves the rectangle empty.
    if (kind < kFirstKind || kind > kLastKind) return;

    Sprite* icon = Sprite::createWithFrameName("gem_item_" + std::to_string(kind) + "05");
    UIHelper::setScaleAsWidaget(widget("gem"), place("gem", icon));
    showLevelOn("gem", gem % 100);
}

bool EnemyInfoLable::onTouchBegan(const Touch& touch) {
    // A touch beside the panel, or while it is hidden, is not claimed.
    if (!isHit(touch.getLocation())) return false;

    InfoLable::onTouchBegan(touch);
    return true;
}

// A hero

bool EnemyHeroInfoLable::init() {
    InfoLable::init("enemy_hero_info");

    showFace("attack_face", image_restraintface);
    showFace("defence_face", image_berestraintface);
    return true;
}

void EnemyHeroInfoLable::showHero(const AttackType* attack, const DefenceType* defence,
                                  Vec2 point) {
    const TypeLook<AttackType> attacks[] = {
        {AttackType::at_sword, &image_at_sword, "hero_attack_sword_tip"},
        {AttackType::at_explode, &image_at_explode, "hero_attack_explode_tip"},
        {AttackType::at_energy, &image_at_energy, "hero_attack_energy_tip"}};
    const TypeLook<DefenceType> defences[] = {
        {DefenceType::dt_fur, &image_dt_fur, "hero_defence_fur_tip"},
        {DefenceType::dt_metal, &image_dt_metal, "hero_defence_metal_tip"},
        {DefenceType::dt_element, &image_dt_element, "hero_defence_element_tip"}};

    const auto showPair = [this](const std::string& line, const auto& own, const auto& other) {
        // Only the icons need this, as showLine empties its own rectangle.
        for (const char* part : {"_own", "_other"}) clear(line + part);

        showLine(line + "_tip", tr(own.tipKey));
        showIcon(line + "_own", own.icon);
        showIcon(line + "_other", other.icon);
    };

    // The hero's own type is found by identity, its counterpart by the first entry that wins the
    // comparison. Where nothing fits, pick falls back to the last row, so an attack missing from
    // the table shows as energy.
    showPair("attack", pick(attacks, [&](auto* each) { return each == attack; }),
             pick(defences, [&](auto* each) { return beats(attack, each); }));
    // The roles swap here: the defence stays fixed and the attacks are tried against it.
    showPair("defence", pick(defences, [&](auto* each) { return each == defence; }),
             pick(attacks, [&](auto* each) { return beats(each, defence); }));

    appear(point, Side::Above);
}

// A pet

void WarPetInfoLable::showWarPet(const WarPet& pet, Vec2 point) {
    const WarPetInfo& info = pet.getWarPetInfo();
    const Pet* kind = PetsManager::getInstance()->getBasePetWithType(info.petType);
    showHeading(kind ? kind->name : "", info.petLevel);

    // Has to come before the loop, which draws the skills on top of the fresh boards.
    clearSpellGrid();
    size_t passives = 0;
    for (const auto& [id, level] : info.spells) {
        if (PetSkill::isWarActiveSpell(id)) showSpell(kActiveCell, id, level);
        if (PetSkill::isWarWallSpell(id)) showSpell(kWallCell, id, level);
        // Passive skills fill their cells in the order of the list, and those beyond the fifth are
        // not shown.
        if (PetSkill::isWarPassiveSpell(id) && passives < std::size(kPassiveCells)) {
            showSpell(kPassiveCells[passives++], id, level);
        }
    }

    // The panel opens towards the middle of the field: to the right of a pet on the left, and the
    // other way round.
    appear(point, pet.isLeft() ? Side::Right : Side::Left);
}

void WarPetInfoLable::clearSpellGrid() {
    // Each cell gets an empty board, so that a slot without a skill still shows as a slot.
    const auto reset = [this](const char* cell) {
        clear(cell);
        showIcon(cell, &image_ui_skillboard);
    };

    reset(kActiveCell);
    reset(kWallCell);
    std::ranges::for_each(kPassiveCells, reset);
}

void WarPetInfoLable::showSpell(std::string_view where, int skillId, int level) {
    const PetSkill* skill = PetsManager::getInstance()->getBasePetSkillWithID(skillId);
    // A skill without an entry leaves the bare board in place.
    if (!skill) return;

    showIcon(where, skill->icon);
    showLevelOn(where, level);
}

}  // namespace vh
