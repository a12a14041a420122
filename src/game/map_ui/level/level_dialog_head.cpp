/*
 * Runs the mascot as a chain of animations: `toBorn` starts the first, and `onOver` picks the next
 * as each one ends. `update` drives the head and the effects, and shows a pumpkin in the middle of
 * a hit. `hitIndex_` links the two: `update` raises it when a hit lands, and `onOver` reads it to
 * choose the next hit or the stand.
 */
#include "game/map_ui/level/level_dialog_head.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

using namespace engine;

namespace {

constexpr const char* kBorn = "levlup";
constexpr const char* kStand = "levelupstand";
constexpr std::array<const char*, 3> kHits{"hit_1", "hit_2", "hit_3"};

/// The share of a hit after which its pumpkin shows.
constexpr float kHitLands = 0.4f;
constexpr float kChimneyScale = 0.9f;

}  // namespace

LevelDialogRenderHeadAnimItem::LevelDialogRenderHeadAnimItem(const ResourceData& figure,
                                                             bool withHits, int hitCount,
                                                             MyWidgetLayer& dialog)
    : dialog_(dialog),
      head_(create<AnimItem>(figure)),
      withHits_(withHits),
      hitCount_(withHits ? std::min<int>(hitCount, kHits.size()) : 0) {
    head_->setAnimDelegate(this);
    if (!head_->getSkeleton()) return;

    head_->setPostion({dialog.getWidth() / 2, dialog.widget("head_Clone")->getPositionY()});
    dialog.getRootWidget()->addChild(head_->getSkeleton(), 1);
}

void LevelDialogRenderHeadAnimItem::toBorn() {
    head_->changePlayer(kBorn);
}

// With two hits the order is birth, "hit_1", "hit_2", stand. The end of the stand changes nothing.
void LevelDialogRenderHeadAnimItem::onOver(const std::string& state) {
    if (state == kStand) return;
    if (state == kBorn) catchFire();

    if (hitIndex_ < hitCount_) return head_->setToNextState(kHits[hitIndex_]);

    // Only a dialog that is still fading in becomes normal; one that has been closed meanwhile is
    // left to go.
    if (dialog_.getState() == MyWidgetLayer::State::FadeIn) dialog_.toNormal();
    head_->setToNextState(kStand);
}

void LevelDialogRenderHeadAnimItem::catchFire() {
    for (const char* chimney : {"fire1_Clone", "fire2_Clone"}) {
        AnimItem* fire = create<AnimItem>(withHits_ ? spine_sp_catchfire : spine_ui_sp_blacksmoke);
        if (addEffect(fire, chimney)) fire->getSkeleton()->setScale(kChimneyScale);
    }
}

// `index` counts from 0 and the places from 1, so 0 goes to "score1".
void LevelDialogRenderHeadAnimItem::showPumpkinScore(int index) {
    addEffect(create<AnimItem>(spine_war_pk_score), "score" + std::to_string(index + 1));
}

// Returns null, and keeps nothing, if the effect has no skeleton. Otherwise `effects_` holds it,
// so that `update` can drive it.
AnimItem* LevelDialogRenderHeadAnimItem::addEffect(AnimItem* effect, const std::string& where) {
    if (!effect->getSkeleton()) return nullptr;

    Node* place = dialog_.widget(where);
    place->addChild(effect->getSkeleton());
    effect->setPostion(place->getContentSize().center());
    effect->changePlayer(AnimItem::kDefaultAni);
    return effects_.emplace_back(effect);
}

void LevelDialogRenderHeadAnimItem::update(float dt) {
    head_->update(dt);

    const bool isHitting = hitIndex_ < hitCount_ && head_->getCurState() == kHits[hitIndex_];
    if (isHitting && head_->getCurrentPlayer()->getPercent() > kHitLands) {
        // Raising the index here shows the pumpkin once: the head is still in "hit_1", but the
        // next frame compares it with "hit_2".
        showPumpkinScore(hitIndex_++);
    }
    for (const RefPtr<AnimItem>& effect : effects_) effect->update(dt);
}

}  // namespace vh
