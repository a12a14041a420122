#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "util/weak_ptr.h"

namespace engine {
class Node;
class Sprite;
class Touch;
}  // namespace engine

namespace vh {

class AnimationPlayer;
class BackpackDialog;
class BpLengendItem;
class GuidLayer;
class GuidTip;
class MapLayer;
class Skeleton;

/// At level 10 the hero tries out a set of legend equipment: two fights against raiders, the set
/// found in the bag between them, and taken back at the end. While that runs, the map hands it
/// every step of its pop-up sequence, so each story that closes or fight that returns moves the
/// lesson on by one.
class PurchaseGuideMgr : public Trackable {
public:
    static PurchaseGuideMgr* SharedManager();

    void clear();
    void reset() { clear(); }
    bool isActive() const { return active_; }

    /// The map hero has gained a level.
    void levelUp();
    void activePurchaseGuide(bool active);
    void maplayerCallBack(MapLayer* mapLayer);
    /// The map has been won; its victory waits for the lesson's end.
    void sendFinisMsg() { mapFinished_ = active_; }
    /// The legend suit whose pieces the bag tour reveals.
    void setBpLengendItem(BpLengendItem* widget);

    /// The bag tour's step, 0 to 3, and whether the pieces are being revealed.
    int getBagStep() const { return bagStep_; }
    bool isRevealing() const { return bagStep_ == kReveal; }

private:
    enum BagStep { kBagButton = 0, kLegendTab = 1, kReveal = 2, kCloseBag = 3 };

    PurchaseGuideMgr() = default;
    ~PurchaseGuideMgr() override = default;

    void tell(std::initializer_list<std::pair<int, const char*>> lines);
    void enterFight(int index);

    void mapLayerBagGuide(int step);
    void update_bag(float dt);
    void followLegendTab();
    void startReveal();
    void updateReveal(float dt);
    void pointAtCloseButton();
    void finish_step0(const engine::Touch& touch);
    void finish_step1(const engine::Touch& touch);
    void finish_step2(const engine::Touch& touch);
    void finishBagCallback();
    /// Takes the tour's widgets away and goes on; `closeBag` when the tour ends before its time.
    void endBagTour(bool closeBag);

    void restoreEquip();
    void update_restore(float dt);
    /// The smoke takes no touch: the player watches.
    void finish_step0_restore(const engine::Touch&) {}
    void endRestore();

    void putFinger(engine::Node* parent, int zOrder);
    void removeWidgets();
    void resumeMap();

    bool active_ = false;
    int calls_ = 0;
    bool mapFinished_ = false;
    WeakPtr<MapLayer> mapLayer_;

    // The bag tour
    int bagStep_ = kBagButton;
    WeakPtr<GuidLayer> mask_;
    WeakPtr<GuidTip> tip_;
    WeakPtr<Skeleton> finger_;
    WeakPtr<AnimationPlayer> fingerPlayer_;
    WeakPtr<engine::Node> bagButtonCopy_;
    WeakPtr<BackpackDialog> backpack_;
    WeakPtr<engine::Node> tabButton_;
    WeakPtr<engine::Sprite> crown_;
    WeakPtr<BpLengendItem> legendWidget_;
    int pieceIndex_ = 0;
    float effectTime_ = 0;
    float effectDuration_ = 0;
    struct Effect {
        WeakPtr<Skeleton> skeleton;
        WeakPtr<AnimationPlayer> player;
    };
    std::vector<Effect> effects_;

    // The set taken back
    bool heroLookChanged_ = false;
    WeakPtr<Skeleton> smoke_;
    WeakPtr<AnimationPlayer> smokePlayer_;
};

}  // namespace vh
