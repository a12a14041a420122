#pragma once

#include <memory>
#include <vector>

#include "game/camp/mine/mine_net_operate.h"
#include "ui/effects/anim_item.h"

namespace engine {
class Node;
class Sprite;
class Touch;
}  // namespace engine

namespace vh {

class CampGround;
class CampUnit;
class ClassType;
class MineGuardMan;
class MineOverDelegate;
class MineResRender;
class MineStumpBoard;

/// What the player sees of one mine, on its page of the mine scene: the heaps of what it yields,
/// or its ruins, the defenders beside them, the guards pacing before them and the stump board.
/// Its pictures are the ground's children; the site is rebuilt whole whenever its record may have
/// changed.
class MineResource : public Trackable, public AnimDelegate, public MineNetOperate::Site {
public:
    static constexpr int kStandLimit = 3;
    /// The mine layer's child that is the information bubble.
    static constexpr int kPopDialogTag = 3;
    static constexpr float kSearchEffectDelay = 1;

    MineResource(CampGround& ground, int page);
    ~MineResource() override;

    CampGround* getCampGround() const { return ground_.get(); }
    int getPage() const { return page_; }
    MineNetOperate& getNetOperate() { return *operate_; }

    void initResSkeleton() override;
    void initGuardMan();
    void initStandUnits();
    void resetAll();

    void update(float dt);
    void onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);

    void setHaveProductToReceive(bool have, std::shared_ptr<ItemBase> item) override;
    void showPopDilag();
    void scheduleSearchEffect() override;
    void startSearchTeleportEffect();

    void onMineOver();
    void startAnotherExplosionAnima(int stage);
    /// The key point of one explosion of that round.
    void onExplosion(int stage);

    void onKeyPoint(const std::string& state) override;
    void onOver(const std::string& /*state*/) override {}

    engine::Vec2 getCurrentMinePageCenter(int page) const;
    void setSkeletonClor(CampUnit& unit) const;
    static engine::Sprite* getHeroStoneImage(const ClassType* heroKind);

    // What it shows, for those who look at it.
    const std::vector<RefPtr<CampUnit>>& getUnits() const { return units_; }
    std::vector<MineGuardMan*> getGuards() const;
    const std::vector<RefPtr<MineResRender>>& getHeaps() const { return heaps_; }
    engine::Sprite* getHeroStone() const { return heroStone_; }
    MineStumpBoard* getStumpBoard() const { return stumpBoard_; }

private:
    void addHeap(const ResourceData& record, engine::Size touchSize, engine::Vec2 position);
    void placeHeaps();
    std::unique_ptr<MineGuardMan> makeGuard(const std::vector<int>& kinds);
    std::unique_ptr<MineGuardMan> makePetGuard();
    void addStumpBoard();
    bool tapUnit(CampUnit& unit);

    WeakPtr<CampGround> ground_;
    int page_ = 0;
    std::unique_ptr<MineNetOperate> operate_;

    std::vector<RefPtr<CampUnit>> units_;
    std::vector<RefPtr<MineResRender>> heaps_;
    engine::Vec2 heapSpots_[3];
    int mainKind_ = 0;
    int heapCount_ = 0;

    std::unique_ptr<MineGuardMan> guard1_;
    std::unique_ptr<MineGuardMan> guard2_;
    RefPtr<MineStumpBoard> stumpBoard_;
    RefPtr<engine::Sprite> heroStone_;
    WeakPtr<MineResRender> tappedHeap_;

    bool moved_ = false;
    std::vector<std::unique_ptr<MineOverDelegate>> explosionDelegates_;
    bool firstExplosion_ = false;
    bool secondExplosion_ = false;
};

}  // namespace vh
