/*
 * Marks the units of an army that the dragged class would beat or lose to. `initFaceImage` makes a
 * hidden pair of faces for each unit that has a figure, `showFaceEffect` reveals at most one of
 * each pair by comparing attack and defence types, and `hideFaceEffect` hides them all.
 */
#include "game/battle_view/effects/face_effect.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "battle/units/unit.h"
#include "battle/units/unit_army.h"
#include "config/battle_configs.h"
#include "engine/sprites/sprite.h"
#include "game/battle_view/effects/effect_places.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"

namespace vh {

FaceEffect::Relation FaceEffect::ralation(const ClassType* mine, const ClassType* theirs) {
    const BattleConfigs& configs = BattleConfigs::sharedConfigs();
    const ClassConfig* own = configs.getClassConfig(mine, 1);
    const ClassConfig* enemy = configs.getClassConfig(theirs, 1);
    if (!own || !enemy) return Relation::Even;

    const AttackType* attack = own->attackType;
    const DefenceType* defence = own->defenceType;
    // Equipment replaces the hero's types from the config, except in standalone mode.
    if (mine->isHero() && !player().standaloneMode) {
        attack = player().getEquippackData()->getAttackType();
        defence = player().getEquippackData()->getDefenceType();
    }

    // If our attack rates 1.5 against their defence and theirs 1.0 against ours, the score is 0.5
    // and we are stronger. Equal ratings are even.
    const float score = configs.getAttackToDefenceData(attack, enemy->defenceType) -
                        configs.getAttackToDefenceData(enemy->attackType, defence);
    if (score > 0) return Relation::Stronger;
    return score < 0 ? Relation::Weaker : Relation::Even;
}

void FaceEffect::initFaceImage(const UnitArmy& army) {
    clearAndRelease();

    for (const Unit* unit : army.getAllUnits()) {
        const Skeleton* figure = figureOf(*unit);
        if (!figure) continue;

        const auto addFace = [&](const ImageData& picture) {
            Node* face = ResourceDataHelper::createSpirte(picture);
            // The place is read once, so the figures must already be in position; later moves are
            // not followed.
            face->setPosition(figure->getTopPoint());
            addChild(face);
            return face;
        };
        faces_.push_back(
            {unit->getClassType(), addFace(image_restraintface), addFace(image_berestraintface)});
    }
    hideFaceEffect();
}

// This only reveals faces, so those of the previous class stay until `hideFaceEffect` is called.
void FaceEffect::showFaceEffect(const ClassType* dragged) {
    if (dragged->isBufferUnit()) return;

    for (const Faces& faces : faces_) {
        const Relation relation = ralation(dragged, faces.classType);
        // The pair is named from the enemy's side: `restrain` appears where it beats the dragged
        // class.
        if (relation == Relation::Weaker) faces.restrain->setVisible(true);
        if (relation == Relation::Stronger) faces.beRestrained->setVisible(true);
    }
}

void FaceEffect::hideFaceEffect() {
    for (Node* face : getChildren()) face->setVisible(false);
}

void FaceEffect::clearAndRelease() {
    removeAllChildren();
    faces_.clear();
}

}  // namespace vh
