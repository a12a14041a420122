#pragma once

#include <string>

#include "assets/skeleton/skeleton_clip.h"
#include "engine/scene/node.h"
#include "game/map/model/map_records.h"

namespace engine {
class Sprite;
}

namespace vh {

class GuidePumkinSpine;
class GuidLayer;
class MiniMapLabel;
class MiniMapStars;
class OutlineContent;

/// One map on the overview: its lock or its boss, its stars, and the hero if he is there.
class OutlineItem : public engine::Node {
public:
    static constexpr int kBossDoneTag = 993;
    static constexpr int kBossNoticeTag = 994;
    static constexpr int kBadgeTag = 995;
    static constexpr int kIconTag = 996;
    static constexpr int kLockTag = 1001;
    static constexpr int kHeroTag = 1010;

    /// Whether the map of that name may be entered now; a box tells the player why not.
    static bool filterSpecialMaps(const std::string& name);
    /// Whether the special map of that name has something new.
    static bool filterSpecialMapsNoMessage(const std::string& name);
    /// The frame of a boss's head.
    static const char* getBossNameFromType(int bossType);

    static OutlineItem* create(OutlineContent* content, const MapUnit& map);
    bool init(OutlineContent* content, const MapUnit& map);

    int getMapId() const { return id_; }
    const std::string& getMapName() const { return name_; }
    MapState getState() const { return state_; }
    bool getIsHaveBoss() const { return bossType_ > 0; }
    engine::Vec2 getWorldPosition() const { return convertToWorldSpace({}); }

    // Looks

    /// Shows the hero here.
    void fight();
    void showNotify();
    /// Adds the map's name: with its stars, or alone for a special map.
    void addCaption();
    /// Adds a line to a special map's name.
    void setCaptionSuffix(const std::string& suffix);
    /// How high above the entry's point its name reaches; 0 without one.
    float getCaptionTop() const;

    // Choosing it

    /// The point is the content's. False when the tap has missed.
    bool checkClick(engine::Vec2 point);
    /// Shows the map's missions, and the button that leads there.
    void showInfo();
    /// Has the mission panel show this map.
    void setMapTaskData();
    bool isSelected() const { return selected_; }
    void select();
    void unselect();
    void changeMap();

    // Winning it

    bool getIsMapClearMiniMap() const { return afterClear_; }
    void setIsMapClearMiniMap(bool afterClear) { afterClear_ = afterClear; }
    /// On the entry of the map that the player is on.
    void setFirstClear(bool notClearedBefore) { firstClear_ = notClearedBefore; }
    /// Records the win, and opens the maps that follow.
    void capture();

    void update(float dt) override;

private:
    enum class BossProgress { None = 0, MapCleared = 1, Done = 2 };

    BossProgress readBossProgress() const;
    void initMiniPoints();
    void showBossHead(BossProgress progress);
    void locked();
    void unlock();
    void showCapture();
    void attachNode(Node* caption, engine::Vec2 anchor, float gap);
    void setTaskStarsData();
    void keepBadgeClearOfCaption();

    bool needsNextMapHint() const;
    void showNextMapHint();
    void closeNextMapHint();

    OutlineContent* content_ = nullptr;
    int id_ = 0;
    std::string name_;
    MapState state_ = MapState::Locked;
    int bossType_ = 0;

    /// Null for the league war, whose picture is part of the land.
    engine::Sprite* icon_ = nullptr;
    MiniMapStars* stars_ = nullptr;
    MiniMapLabel* label_ = nullptr;
    SkeletonClip glow_;
    WeakPtr<GuidLayer> hintMask_;
    WeakPtr<GuidePumkinSpine> hintMascot_;

    bool infoShown_ = false;
    bool selected_ = false;
    bool afterClear_ = false;
    bool firstClear_ = false;
};

}  // namespace vh
