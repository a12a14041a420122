/*
 * Keeps effects alive and advances them once a frame until they finish. Adding an item stores a
 * reference and asks the scheduler for updateItems, which drops the finished items and updates the
 * rest. The skeleton belongs to the scene tree, while the item that drives it is held here.
 */
#include "ui/effects/anim_effect_manager.h"

#include <algorithm>

#include "assets/skeleton/skeleton.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kOverSceneZOrder = 2000;

}  // namespace

AnimEffectManager* AnimEffectManager::Instance() {
    // Never destroyed: at exit the engine may have gone before the figures that this holds.
    static auto* manager = new AnimEffectManager;
    return manager;
}

void AnimEffectManager::addAnimItem(AnimItem* item) {
    // A second entry for the same item would advance it twice a frame.
    if (!item || holds(item)) return;

    items_.push_back(item);
    Scheduler::get().scheduleUpdate(this, {this, &AnimEffectManager::updateItems});
}

AnimEffectItem* AnimEffectManager::addAnimItem(const ResourceData& record, Node* node, Vec2 point,
                                               int zOrder, WeakPtr<AnimDelegate> delegate,
                                               const std::string& animName, bool inRunningScene,
                                               bool loop) {
    auto* item = create<AnimEffectItem>(record, loop);
    item->changePlayer(animName);
    item->setUpdateZOrderEnabled(false);
    item->setAnimDelegate(std::move(delegate));

    // The point is converted through world space while `node` is still the original one, so the
    // effect appears at the same place on the screen. The given z order is replaced. Without a
    // running scene the effect stays a child of `node`.
    if (Scene* scene = Director::get().getRunningScene(); inRunningScene && scene) {
        point = scene->convertToNodeSpace(node->convertToWorldSpace(point));
        node = scene;
        zOrder = kOverSceneZOrder;
    }

    item->setPostion(point);
    if (Skeleton* skeleton = item->getSkeleton()) node->addChild(skeleton, zOrder);

    addAnimItem(item);
    return item;
}

bool AnimEffectManager::holds(const AnimItem* item) const {
    return std::ranges::find(items_, item, &RefPtr<AnimItem>::get) != items_.end();
}

void AnimEffectManager::removeAnimItem(const AnimItem* item) {
    std::erase_if(items_, [item](const AnimItem* held) { return held == item; });
}

void AnimEffectManager::release() {
    // The list is empty before the old items are destroyed, so code that their destruction calls
    // finds no half-cleared list.
    std::exchange(items_, {});
}

void AnimEffectManager::updateItems(float dt) {
    // A delegate may add and remove effects in the middle of the pass.
    advancing_ = items_;

    // The copy keeps each item alive and the loop valid when items_ changes. An item removed
    // earlier in the pass is no longer held and gets no update; one added during it waits for the
    // next pass.
    for (AnimItem* item : advancing_) {
        if (item->getIsFinished()) {
            removeAnimItem(item);
        } else if (holds(item)) {
            item->update(dt);
        }
    }
    advancing_.clear();
}

}  // namespace vh
