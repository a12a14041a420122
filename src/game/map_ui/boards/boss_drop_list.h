#pragma once

#include "game/map_ui/boards/enemy_list.h"

namespace vh {

struct BossDropsConfig;

/// One thing that a boss may drop.
class BossDropItem : public PortraitCell {
public:
    /// Five fragments of his suit, his boxes, his gems and the skill soul.
    static int countDrops(const BossDropsConfig& drops);

    bool init();
    void setData(const BossDropsConfig& drops, int index);

private:
    engine::Sprite* fragment_ = nullptr;
};

/// All that a boss may drop, as a strip that scrolls sideways.
class BossDropList : public ItemGridBase {
public:
    /// Fills the rectangle `where` of the owner's layout.
    static BossDropList* addTo(MyWidgetLayer& owner, std::string_view where);

    /// A boss without drops changes nothing.
    void setData(const ClassType* boss);

private:
    Node* makeView() override { return engine::create<BossDropItem>(); }
    void fillView(Node& view, int index) override;

    const BossDropsConfig* drops_ = nullptr;
};

}  // namespace vh
