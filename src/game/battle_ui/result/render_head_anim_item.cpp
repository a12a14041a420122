/*
 * Plays the figure at the head of a fight's result, with the fire or smoke and the scores around
 * it. toBorn starts the entry animation; after that onOver carries the sequence on at each
 * animation's end, through the hits to the standing pose, and tells the dialog to become normal.
 * update has to keep running, for it moves all these animations and brings up a score in the
 * middle of a hit.
 */
#include "game/battle_ui/result/render_head_anim_item.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_factory.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

namespace {

constexpr const char* kHits[] = {"hit_1", "hit_2", "hit_3"};
constexpr const char* kScores[] = {"score1", "score2", "score3"};
constexpr float kHitSpeed = 2;
/// When a hit lands, in the time of its animation.
constexpr float kHitMoment = 0.35f;

}  // namespace

// The clamp keeps hitCount_ within the three hit and score names: a rate of -1 gives no hits, 5
// gives 3, and a defeat has none whatever its rate.
RenderHeadAnimItem::RenderHeadAnimItem(MyWidgetLayer& dialog, bool win, int rate, bool rated)
    : dialog_(dialog),
      win_(win),
      look_(!win    ? Look{"born", "stand"}
            : rated ? Look{"PVPwin", "PVPwinstand"}
                    : Look{"victory", "victorystand"}),
      hitCount_(win ? std::clamp<int>(rate, 0, std::size(kHits)) : 0),
      figure_(engine::create<AnimItem>(win ? spine_ui_war_crazytom : spine_ui_war_losetom)) {
    figure_->setAnimDelegate(this);
    figure_->setUpdateZOrderEnabled(false);
    if (figure_->getSkeleton()) dialog.widget("head")->addChild(figure_->getSkeleton());
}

void RenderHeadAnimItem::toBorn() {
    figure_->changePlayer(look_.entry);

    // Without its figure there would be nothing to wait for.
    if (!figure_->getCurrentPlayer()) dialog_.toNormal();
}

void RenderHeadAnimItem::update(float dt) {
    const bool hitting = figure_->getCurState().starts_with("hit_");
    figure_->update(hitting ? kHitSpeed * dt : dt);

    const AnimationPlayer* player = figure_->getCurrentPlayer();
    if (player && player->getElapsedTime() > kHitMoment) showPumpkinScore();

    for (AnimItem* chimney : chimneys_) chimney->update(dt);
    for (AnimItem* star : stars_) star->update(kHitSpeed * dt);
}

// With hitCount_ 2 the order is: entry over, hit_1 begins; hit_1 over, hit_2 begins; hit_2 over,
// the dialog becomes normal and the figure stands. The end of the standing pose is ignored, or
// toNormal would be called again.
void RenderHeadAnimItem::onOver(const std::string& state) {
    if (state == look_.stand) return;
    if (state == look_.entry) catchFire();

    // A long frame may have passed over the moment of the hit.
    showPumpkinScore();
    if (hitIndex_ < hitCount_) return figure_->changePlayer(kHits[hitIndex_++]);

    dialog_.toNormal();
    figure_->changePlayer(look_.stand);
}

void RenderHeadAnimItem::catchFire() {
    for (const char* where : {"fire1", "fire2"}) {
        chimneys_.push_back(
            addEffect(win_ ? spine_sp_catchfire : spine_ui_sp_blacksmoke, where, true));
    }
}

void RenderHeadAnimItem::showPumpkinScore() {
    // stars_ trails hitIndex_ by one at most, so this adds one score per hit, though update calls
    // it on many frames.
    if (std::ssize(stars_) == hitIndex_) return;

    stars_.push_back(addEffect(spine_war_pk_score, kScores[stars_.size()], false));
}

AnimItem* RenderHeadAnimItem::addEffect(const ResourceData& record, std::string_view where,
                                        bool loop) {
    auto* effect = engine::create<AnimEffectItem>(record, loop);
    effect->setUpdateZOrderEnabled(false);
    effect->changePlayer(AnimItem::kDefaultAni);

    UIHelper::addNodeToCenter(dialog_.widget(where), effect->getSkeleton(), 1);
    return effect;
}

}  // namespace vh
