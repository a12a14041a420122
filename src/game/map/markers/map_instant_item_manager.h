#pragma once

#include <vector>

#include "assets/looks/map_manual_configs.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace Json {
class Value;
}

namespace vh {

class ImageData;
class MapBoard;
class MapInstantItem;
class MapItemForHeroAction;
class PathArrow;

/// Puts the short-lived marks and effects on the board, ticks them, and takes each away when it
/// has finished. All points are the board's.
class MapInstantItemManager : public engine::Ref {
public:
    using Vec2 = engine::Vec2;

    /// From the point given to `showAddEffect` to the effect.
    static constexpr Vec2 kAddEffectOffset{100, 100};

    /// How `showAddEffect` plays.
    struct AddEffectStyle {
        float speed = 1;
        float delay = 0;
        /// Shows the mark of a doubled reward.
        bool doubled = false;
        /// Joins the board at the end of the frame.
        bool async = false;
    };

    bool init(MapBoard* board);
    void update(float dt);

    // The preview of a walk

    void showFootFlag(Vec2 point);
    void showInteractiveFlag(Vec2 point, bool enemy);
    void showFootPoint(Vec2 point);
    void showFootCross(Vec2 point);
    void showBan(Vec2 point);
    /// Takes the flags, the footprints and the boards away.
    void clearFootPath();

    /// Whether a flag took the tap.
    bool onClick(Vec2 point);

    // Information boards; a new one replaces the last of its kind.

    void showEnemyBoard(Vec2 point, const Json::Value& tip);
    void showEnemyBossRushBoard(Vec2 point, const Json::Value& tip);
    void showMapItemDescri(Vec2 point, MapItemForHeroAction* item);
    /// False for a camp that is locked.
    bool showLeagueWarPlayerBoard(Vec2 point, int campId);

    void hideEnemyBoard();
    void hideEnemyBossRushBoard();
    void hideMapItemDescri();
    void hideLeagueWarPlayerBoard();
    /// The league war's does not count.
    bool hasBoardPoped() const;
    bool hasLeagueWarPlayerBoard() const { return leagueWarPlayerBoard_ != nullptr; }

    // Gains

    void showAddEffect(const ImageData& image, Vec2 point, int count, const AddEffectStyle& style);
    void showPickUpEffect(PickupRenderConfig::Effect kind, Vec2 point, int count,
                          bool async = false);

    // Tools

    void showMapBomb(Vec2 point, MapItemForHeroAction* target);
    void showMapLightMagic(Vec2 point, MapItemForHeroAction* target, int toolType);
    void showMapLightedEffect(Vec2 point, MapItemForHeroAction* target);
    void showMapSuperBomb(Vec2 point, float delay);
    void showTarget(Vec2 point);
    void hideTarget();

    // The trail of arrows

    void showMapArrow(Vec2 from, Vec2 to);
    void removeMapArrow();
    /// A footprint has come to the point, or has left it. An arrow hides while one is near.
    void checkArrowVisible(Vec2 point, bool covered);

private:
    MapInstantItem* show(MapInstantItem* item, Vec2 point, bool async = false);
    void showBoard(WeakPtr<MapInstantItem>& slot, MapInstantItem* board, Vec2 point);
    /// Inside the window, and clear of what of the menu stays on screen, of the flag that starts
    /// the action and of the hero.
    void placeBoard(MapInstantItem& board) const;
    void placeWithin(MapInstantItem& board, const engine::Rect& window) const;

    MapBoard* board_ = nullptr;
    // Grows as needed: a fixed array would leave whatever comes past its end on the board for good.
    std::vector<RefPtr<MapInstantItem>> liveItems_;
    std::vector<RefPtr<PathArrow>> arrows_;
    std::vector<WeakPtr<MapInstantItem>> footprints_;
    std::vector<WeakPtr<MapInstantItem>> targets_;

    WeakPtr<MapInstantItem> footFlag_;
    WeakPtr<MapInstantItem> interactiveFlag_;
    WeakPtr<MapInstantItem> enemyBoard_;
    WeakPtr<MapInstantItem> bossRushBoard_;
    WeakPtr<MapInstantItem> leagueWarPlayerBoard_;
    WeakPtr<MapInstantItem> descriptionBoard_;
};

}  // namespace vh
