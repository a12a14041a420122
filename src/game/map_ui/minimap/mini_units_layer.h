#pragma once

#include "engine/scene/node.h"
#include "game/player/model/data_subject.h"

namespace vh {

class MapItemForHeroAction;
class MiniPath;

/// The hero and the places that he has found, over the small drawing of the map.
class MiniUnitsLayer : public engine::Node, public DataObserver {
public:
    static constexpr int kEnemyCampTag = 97;
    static constexpr int kBossHeadTag = 98;
    static constexpr int kCampTag = 99;
    static constexpr int kTipBubbleTag = 100;
    static constexpr int kUpgradeBadgeTag = 101;

    static MiniUnitsLayer* create(MiniPath* path) { return engine::create<MiniUnitsLayer>(path); }
    bool init(MiniPath* path);

    void addExplored(const MapItemForHeroAction& item);
    /// Shows over the two camps what waits there.
    void showTip();
    void resetHeroPos();
    engine::Vec2 getHeroIconPosition() const { return hero_->getPosition(); }

    void onDataChange(DataSubject* subject) override;

private:
    void showCampNews(engine::Vec2 camp);
    void showUpgradeBadge(engine::Vec2 camp);
    void showBoss();

    RefPtr<MiniPath> path_;
    Node* hero_ = nullptr;
};

}  // namespace vh
