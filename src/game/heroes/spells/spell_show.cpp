#include "game/heroes/spells/spell_show.h"

#include <initializer_list>
#include <string_view>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton_clip.h"
#include "config/class_type.h"
#include "config/global_type.h"
#include "engine/render/renderer.h"
#include "game/player/looks/unit_skeleton_factory.h"
#include "game/player/model/data_manager.h"

namespace vh {

using namespace engine;

namespace {

/// The pictures are composed around the middle of a frame this wide. The dialog's frame is
/// narrower, and each picture keeps to the middle of the frame that it has, where the hero stands.
constexpr float kComposedMiddle = 220;
constexpr float kOgreXs[] = {290, 210, 130};
/// The orc stands in his stone look for the spell that turns him to stone.
constexpr int kStoneLook = 99;
/// A figure of the own side is mirrored to face right, and keeps its blue; the enemy's is red.
constexpr bool kOwnSide = true;

}  // namespace

/// A picture of one spell. It is posed once, and never moves.
class SpellPreview : public Layer {
public:
    bool init(Size frame) {
        if (!Layer::init()) return false;
        setContentSize(frame);
        return true;
    }

protected:
    /// Where a spot of the composed picture falls in this frame.
    Vec2 spot(float x, float y) const { return {getWidth() / 2 + x - kComposedMiddle, y}; }

    /// Plays the animation up to `seconds` and leaves the figure there.
    static Skeleton* pose(Layer& layer, const SkeletonClip& clip, float seconds, Vec2 at,
                          int z = 0) {
        clip.addTo(&layer, at, z);
        clip.restart();
        clip.advance(seconds);
        return clip.figure();
    }

    /// The player's hero, turned and dressed as he stands beside the pictures: as the own side.
    Skeleton* hero(const ClassType* heroClass, std::string_view animation, float seconds, Vec2 at) {
        return pose(*this,
                    SkeletonClip(
                        SkeletonFactory::sharedManager()->createSkeletonByType(heroClass, kOwnSide),
                        animation),
                    seconds, at);
    }

    /// A figure that the spell acts on: a target, turned and dressed as the enemy's, unless the
    /// spell helps the own side.
    Skeleton* ogre(Vec2 at, int z, bool side = !kOwnSide) {
        return pose(*this,
                    SkeletonClip(SkeletonFactory::sharedManager()->createSkeletonByType(
                                     ClassType::orge_none, side),
                                 SkeletonFactory::kStandAni),
                    0, at, z);
    }

    Skeleton* effect(const ResourceData& record, std::string_view animation, float seconds, Vec2 at,
                     int z = 0) {
        return pose(*this, SkeletonClip(record, animation), seconds, at, z);
    }

    static void hideBones(Skeleton* figure, std::initializer_list<std::string_view> bones) {
        if (!figure) return;
        for (std::string_view name : bones) {
            if (Bone* bone = figure->findBone(name)) bone->setEnable(false);
        }
    }
};

// The undead

class UndeadSpell_1000 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        hero(ClassType::hero_undead_none, "firesmashattack", 1.0f, spot(120, 50));
        return true;
    }
};

class UndeadSpell_1001 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        constexpr float kHit = 0.7333f;
        for (const float x : kOgreXs) {
            ogre(spot(x, 70), 1);
            effect(spine_war_effect_undeadGraveHit, SkeletonFactory::kDefaultAni, kHit, spot(x, 70),
                   1);
        }
        // The middle ogre is buried deeper than the others.
        effect(spine_war_effect_undeadGraveHit, SkeletonFactory::kDefaultAni, kHit, spot(210, 30),
               2);
        effect(spine_war_effect_undeadGraveHit, SkeletonFactory::kDefaultAni, kHit, spot(210, 120),
               0);
        return true;
    }
};

class UndeadSpell_1002 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        for (const float x : {270.0f, 190.0f, 110.0f}) {
            ogre(spot(x + 20, 70), 0);
            effect(spine_war_effect_undeadBloodHit, "take", 0.7667f, spot(x, 90), 1);
        }
        return true;
    }
};

class UndeadSpell_1003 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        hero(ClassType::hero_undead_none, "shockwaveattack", 0.8333f, spot(120, 50));
        return true;
    }
};

// The orc

class OrcSpell_1103 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        hero(ClassType::hero_orc_none, "throwstone", 0.9333f, spot(220, 30));
        return true;
    }
};

class OrcSpell_1101 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        hero(ClassType::hero_orc_none, "earthshock", 2.2f, spot(220, 30));
        return true;
    }
};

class OrcSpell_1100 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        hero(ClassType::hero_orc_none, "warroar", 0.9667f, spot(220, 30));
        return true;
    }
};

class OrcSpell_1102 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        Skeleton* orc =
            hero(ClassType::hero_orc_none, SkeletonFactory::kStandAni, 0, spot(220, 30));
        if (orc) UnitSkeletonFactory::changeHeroLookByGroup(GlobalType::hero_orc, orc, kStoneLook);
        hideBones(orc, {"weapon", "shield", "r_finger", "hair"});
        return true;
    }
};

// The elf

class elfSpell_1202 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        // At this moment the blast is nearly as tall as the frame, and would reach below it from
        // the ground: it bursts in the frame's middle instead.
        constexpr float kBlastAboveFoot = 20;
        effect(spine_war_effect_skyrock, SkeletonFactory::kDefaultAni, 1.7333f,
               spot(220, getHeight() / 2 - kBlastAboveFoot));
        return true;
    }
};

class elfSpell_1201 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        Skeleton* pig =
            effect(spine_war_effect_pig, SkeletonFactory::kBornAni, 0.8333f, spot(220, 50));
        hideBones(pig, {"bone4", "bone3"});
        return true;
    }
};

class elfSpell_1200 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        // The grove heals friends, so the ogres that it heals are the player's own.
        for (const float x : kOgreXs) {
            ogre(spot(x, 70), 0, kOwnSide);
            effect(spine_war_effect_elfAddHp, SkeletonFactory::kBornAni, 0.6333f, spot(x, 70), 1);
        }
        return true;
    }
};

class elfSpell_1203 : public SpellPreview {
public:
    bool init(Size frame) {
        if (!SpellPreview::init(frame)) return false;
        for (const float x : kOgreXs) {
            ogre(spot(x, 70), 0);
            Skeleton* frost =
                effect(spine_war_effect_frozen, SkeletonFactory::kBornAni, 1.4667f, spot(x, 70), 1);
            if (frost) frost->setScale(0.5f);
        }
        return true;
    }
};

bool SpellShow::init(Node* host) {
    if (!Layer::init()) return false;

    const Size frame = host->getContentSize();
    const ClassType* race = player().getHeroType();
    // The ids and the class numbers of the orc's and the elf's pictures do not agree.
    if (race == ClassType::hero_undead_none) {
        previews_ = {{1000, engine::create<UndeadSpell_1000>(frame)},
                     {1001, engine::create<UndeadSpell_1001>(frame)},
                     {1002, engine::create<UndeadSpell_1002>(frame)},
                     {1003, engine::create<UndeadSpell_1003>(frame)}};
    } else if (race == ClassType::hero_orc_none) {
        previews_ = {{1100, engine::create<OrcSpell_1103>(frame)},
                     {1101, engine::create<OrcSpell_1101>(frame)},
                     {1102, engine::create<OrcSpell_1100>(frame)},
                     {1103, engine::create<OrcSpell_1102>(frame)}};
    } else if (race == ClassType::hero_elf_none) {
        previews_ = {{1200, engine::create<elfSpell_1202>(frame)},
                     {1201, engine::create<elfSpell_1201>(frame)},
                     {1202, engine::create<elfSpell_1200>(frame)},
                     {1203, engine::create<elfSpell_1203>(frame)}};
    }

    setContentSize(frame);
    host->addChild(this);
    for (const auto& [id, preview] : previews_) {
        preview->setVisible(false);
        addChild(preview);
    }
    return true;
}

bool SpellShow::showSpell(int spellId) {
    hideSpell();
    Layer* preview = previewOf(spellId);
    if (preview) preview->setVisible(true);
    return preview != nullptr;
}

void SpellShow::hideSpell() {
    for (const auto& [id, preview] : previews_) preview->setVisible(false);
}

void SpellShow::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;

    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    renderer.pushClip(toWorld.apply(Rect({}, getContentSize())));
    drawWithChildren(renderer, toWorld);
    renderer.popClip();
}

Layer* SpellShow::previewOf(int spellId) const {
    const auto found = previews_.find(spellId);
    return found == previews_.end() ? nullptr : found->second.get();
}

}  // namespace vh
