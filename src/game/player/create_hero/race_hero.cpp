/*
 * Drives a hero through an endless round of spells. castNextSpell picks a number, the subclass
 * plays a clip for it, update notices the clip's end and calls the stored callback, and rest
 * stands for a while before the next round. There is one current clip and one callback, so each
 * play replaces both. The pauses are actions on this layer, which is why stopping all actions
 * breaks the round.
 */
#include "game/player/create_hero/race_hero.h"

#include "core/display_util.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "game/player/looks/unit_skeleton_factory.h"

namespace vh {

using namespace engine;

namespace {

constexpr int s_looks[] = {61, 1, 2, 12, 20, 40, 3, 10, 11, 30, 50, 60};
constexpr int kSpellCount = 4;
constexpr int kEffectZ = 5;

/// In fractions of the screen, by race; the room for the description comes on top.
constexpr Vec2 kPlaces[] = {{0.3f, 0.35f}, {0.5f, 0.5f}, {0.7f, 0.35f}};
constexpr Vec2 kDescriptionRoom{117, 0};

}  // namespace

Vec2 RaceHero::pointOf(Race race) {
    const Vec2 place = kPlaces[static_cast<int>(race)];
    // On a screen of 1000 by 600 the orc stands at (500 + 117, 300).
    return pointInSize(Director::get().getVisibleSize(), place.x, place.y) + kDescriptionRoom;
}

bool RaceHero::initRace(Node* stage, Race race, bool flipX) {
    stage->addChild(this);
    race_ = race;
    figure_ = UnitSkeletonFactory::createHeroSkeleton(classOf(race), flipX);
    if (figure_) {
        figure_->setPosition(pointOf(race));
        addChild(figure_);
    }

    // Calls the subclass's putOnLook before the rest of its init has run, so an override must not
    // touch effects that are made later.
    chageLook(0);
    play(SkeletonFactory::kStandAni, {}, true);
    scheduleUpdate();
    return true;
}

void RaceHero::active(bool chosen) {
    // Runs for the chosen hero as well, so choosing the same one again starts afresh with spell 1.
    stopSpell();
    spell_ = 0;

    // The chosen one stands in a halo instead.
    if (figure_) figure_->enableShadowBone(!chosen);

    if (chosen) {
        castNextSpell();
    } else {
        play(SkeletonFactory::kStandAni, {}, true);
    }
}

void RaceHero::update(float dt) {
    if (!playing_ || playing_->advance(dt)) return;

    // Both fields are cleared before the call, because the callback often calls play, which sets
    // them anew.
    playing_ = nullptr;
    std::exchange(onEnded_, {})();
}

// Spells

void RaceHero::castNextSpell() {
    // Runs 1, 2, 3, 4 and then 4 % 4 + 1 = 1 again. The 0 of an idle hero also leads to 1.
    spell_ = spell_ % kSpellCount + 1;
    castSpell(spell_);
}

void RaceHero::stopSpell() {
    stopAllActions();
    for (DemoEffect* effect : effects_) effect->finish();
}

void RaceHero::cast(const char* animation, float pause) {
    play(animation, {this, [this, pause] { rest(pause); }});
}

void RaceHero::play(const char* animation, Callback<void()> onEnded, bool loop) {
    // A clip is made once for each animation name and then reused, with the loop flag of its first
    // use. Map nodes do not move, so the pointer stays valid as more clips are added.
    playing_ = &clips_.try_emplace(animation, figure_.get(), animation, loop).first->second;
    playing_->restart();
    onEnded_ = std::move(onEnded);
}

void RaceHero::rest(float pause) {
    play(SkeletonFactory::kStandAni, {}, true);
    after(pause, {this, &RaceHero::castNextSpell});
}

void RaceHero::after(float seconds, Callback<void()> step) {
    runAction(sequence(delay(seconds), call({this, [step] { step(); }})));
}

DemoEffect* RaceHero::addEffect(const ResourceData& record, Race on, std::string_view animation) {
    auto* effect = create<DemoEffect>(record, animation);
    effect->setPosition(pointOf(on));
    // Being in this list is what lets stopSpell finish the effect.
    effects_.emplace_back(effect);
    addInFront(effect);
    return effect;
}

void RaceHero::addInFront(Node* effect) {
    getParent()->addChild(effect, kEffectZ);
}

// Looks

void RaceHero::chageLook(int index) {
    // From the last of the twelve outfits, index 11, the next is 12 % 12 = 0.
    lookIndex_ = (index == kNextLook ? lookIndex_ + 1 : index) % std::ssize(s_looks);
    putOnLook();
}

int RaceHero::getLookId() const {
    return s_looks[lookIndex_];
}

void RaceHero::putOnLook() {
    wear(getLookId());
}

void RaceHero::wear(int lookId) {
    UnitSkeletonFactory::changeHeroLookByGroup(kindOf(race_), figure_, lookId);
}

void RaceHero::showBones(std::initializer_list<const char*> names, bool shown) {
    if (!figure_) return;

    for (const char* name : names) {
        // A bone that this skeleton lacks is passed over.
        if (Bone* bone = figure_->findBone(name)) bone->setForceNodraw(!shown);
    }
}

}  // namespace vh
