#include <gmock/gmock.h>

#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/heroes/backpack/pets_spell_item.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/heroes/model/pets/player_pet.h"
#include "support/player_login.h"
#include "support/screen_test.h"

namespace vh::test {
namespace {

using namespace engine;
using Action = BaseSpellItem::ActionState;

constexpr float kPlateEnd = 4;

SCREEN_TEST(PetsSpellItem, SaysWhatThePlayersPetCanDoWithEachSkill) {
    // The veteran's hound is of level 12, past its second grade: its first group of skills is
    // learnt, the second can be, the third not yet. The cinder pet is not his.
    logIn(game);
    Node* stage = game.showEmptyScene();
    PetsManager& pets = *PetsManager::getInstance();
    int taps = 0;
    const auto tapped = MyNodeProtocol::TapHandler::unbound([&taps] { ++taps; });

    const struct {
        int petType;
        int skill;
        Action action;
        const char* caption;
    } kCases[] = {
        {1, 1, Action::CanUpgrade, "can_update"},
        {1, 6, Action::CanLearn, "can_unlock"},
        {1, 11, Action::TooEarlyToLearn, "can_not_unlock_pet_lv_not_enough"},
        {2, 2, Action::TooEarlyToLearn, "unlock_pet_first"},
    };
    float x = 80;
    for (const auto& [petType, skill, action, caption] : kCases) {
        PetsSpellItem* cell = PetsSpellItem::create(tapped);
        cell->setPosition({x, 300});
        stage->addChild(cell);
        x += 140;
        cell->setData(pets.getBasePetWithType(petType), pets.getBasePetSkillWithID(skill));
        EXPECT_EQ(cell->getActionState(), action) << petType << "/" << skill;
        EXPECT_TRUE(game.showsKey(caption, cell)) << petType << "/" << skill;
        // Each caption stays on its plate, the widest picture on the title's place, clear of the
        // plate's rounded ends.
        const Rect words = game.findKey(caption, cell)->getWorldBoundingBox();
        Rect plate;
        for (const Sprite* picture : game.findAll<Sprite>(cell->widget("title"))) {
            const Rect box = picture->getWorldBoundingBox();
            if (box.size.width > plate.size.width) plate = box;
        }
        EXPECT_TRUE(words.minX() >= plate.minX() + kPlateEnd &&
                    words.maxX() <= plate.maxX() - kPlateEnd)
            << caption;
        EXPECT_EQ(cell->getIsLocked(), action != Action::CanUpgrade) << petType << "/" << skill;
    }

    // At its top a skill shows its level alone.
    PlayerPetSkill& learnt = *PetsManager::getPlayerPetWithType(1)->getPlayerPetSkillWithType(16);
    learnt.level = PetsManager::getPlayerPetWithType(1)->getMaxLevelForSkill(16);
    PetsSpellItem* top = PetsSpellItem::create(tapped);
    top->setPosition({x, 300});
    stage->addChild(top);
    top->setData(pets.getBasePetWithType(1), pets.getBasePetSkillWithID(16));
    EXPECT_EQ(top->getActionState(), Action::TopLevel);
    EXPECT_TRUE(game.showsText(std::to_string(learnt.level), top));
    EXPECT_FALSE(game.showsKey("can_update", top));
    game.wait(0.5f);
    game.screenshot("heroes/pet_skill_cells");

    // Only a cell with a pet answers a tap.
    game.tap(top);
    EXPECT_EQ(taps, 1);
    top->setData(nullptr, nullptr);
    EXPECT_TRUE(top->getIsEmpty());
    game.tap(top->convertToWorldSpace(top->getContentSize().center()));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace vh::test
