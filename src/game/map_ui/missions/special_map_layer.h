#pragma once

#include <vector>

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ClassType;
struct BossDropsConfig;
struct MapUnit;

/// A boss of the boss rush, and what it can drop.
class BossDropsItem : public MyWidgetLayer {
public:
    static BossDropsItem* create() { return engine::create<BossDropsItem>(); }
    bool init();

    void setData(const ClassType& boss, const BossDropsConfig& drops);

private:
    void showIcons(const std::vector<const ImageData*>& pictures);

    engine::Sprite* portrait_ = nullptr;
    engine::TtfLabel* name_ = nullptr;
    engine::TtfLabel* text_ = nullptr;
};

/// What a special map is about, and what can be won there.
class SpecialMapLayer : public MyWidgetLayer {
public:
    static SpecialMapLayer* create() { return engine::create<SpecialMapLayer>(); }
    bool init();

    void setData(const MapUnit& map);

private:
    engine::TtfLabel* addParagraph(const std::string& text, float size, TextAlignment alignment);
    void addArenaRewards();
    void addBossDrops();
    void adjustItemPosition();

    engine::TtfLabel* title_ = nullptr;
    engine::TtfLabel* description_ = nullptr;
    engine::TtfLabel* dropsTitle_ = nullptr;
    engine::TtfLabel* arenaTitle_ = nullptr;
    Node* drops_ = nullptr;
    Node* arenaRewards_ = nullptr;
};

}  // namespace vh
