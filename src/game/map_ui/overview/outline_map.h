#pragma once

#include <array>
#include <memory>

#include "engine/widgets/scroll_view.h"

namespace vh {

class FireWorksEffect;
class MiniMap;
class OutlineContent;
class OutlineItem;

/// The scrolling picture of all maps. Its owner hands it the touches, and calls `update`.
class OutlineMap : public engine::ScrollView {
public:
    /// A map opens at most this many others.
    static constexpr int kBranches = 2;

    static OutlineMap* create(engine::Vec2 position, MiniMap* owner);
    OutlineMap();
    ~OutlineMap() override;
    bool init(engine::Vec2 position, MiniMap* owner);

    MiniMap& getMiniMap() const { return *owner_; }
    OutlineContent& getContent() const { return *content_; }

    /// The entry of the map that the player is on; null for a map that has none.
    OutlineItem* getFightItem() const { return fightItem_; }
    void setFightItem(OutlineItem* item);
    void letFightingItemInCenter();

    /// Offers a tap to the entries. False when the world point is outside the view.
    bool checkClick(engine::Vec2 point);

    /// Fireworks over the current map.
    void showWinAnimation();
    /// Points at a map that has just been opened, with an arrow and a flash.
    void attachArrow(OutlineItem& item, int branch);

    void setVisible(bool visible) override;
    void update(float dt) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    struct Pointer;

    void flash(const OutlineItem& item, int branch);

    MiniMap* owner_ = nullptr;
    OutlineContent* content_ = nullptr;
    OutlineItem* fightItem_ = nullptr;
    std::array<std::unique_ptr<Pointer>, kBranches> pointers_;
    std::unique_ptr<FireWorksEffect> fireworks_;
    bool buttonCaptured_ = false;
};

}  // namespace vh
