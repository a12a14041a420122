#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/map/board/board_layer.h"
#include "game/map/model/map_geo.h"

namespace vh {

class ImageData;
class ItemBase;
class MapGround;
class MapGuideFingers;
class MapHero;
class MapMenu;
class MiniMap;
class NewClearMap;

/// Whoever rewards the player for rating the game.
class RateDelegate {
public:
    virtual void rateCompelet() = 0;

protected:
    ~RateDelegate() = default;
};

/// The world map on screen: the ground under the menu, and the dialogs over both.
///
/// On arrival it runs the *entry sequence*, which shows whatever is due, one thing after another,
/// and only then lets the player touch the map. Whatever a step shows must call `pushPopDialog`
/// exactly once, when it closes.
class MapLayer : public BoardLayer, public RateDelegate {
public:
    static constexpr int kStoryOrder = 3;
    static constexpr int kMenuOrder = 11;
    static constexpr int kMiniMapOrder = 13;
    static constexpr int kClearMapOrder = 14;
    static constexpr int kDialogOrder = 1000;

    /// While a child has this tag, the end of a gesture does not bring the menu back.
    static constexpr int kKeepsMenuAwayTag = 8888;

    static inline WeakPtr<MapLayer> _currentInstance;

    MapLayer();
    ~MapLayer() override;

    bool init(const std::string& tmxPath);

    MapGround* getMapGround() const { return ground_; }
    MapHero* getMapHero() const;
    MapMenu* getMapMenu() const { return menu_; }
    MiniMap* getMiniMap() const { return miniMap_; }
    NewClearMap* getClearMap() const { return clearMap_; }

    void fadeMenuIn();
    void fadeMenuOut();
    /// For the layer and its menu together.
    void setMapTouchEnabled(bool enabled);

    /// A story or a box is open; it unlocks the map when it closes.
    bool isLocked() const override { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    /// The boss-rush notice board is open; meanwhile the end of a gesture leaves the menu away.
    bool isBossrushInfoOpen() const { return bossrushInfoOpen_; }
    void setBossrushInfoOpen(bool open) { bossrushInfoOpen_ = open; }

    void shake(float duration, float amplitude, float delay);

    // The entry sequence

    void startEnterPopSequence();
    /// Does the next step in the next frame.
    void pushPopDialog();
    void popDialog();
    bool isEntrySequenceOver() const { return step_ >= Step::Idle && step_ != Step::LevelBox; }
    /// Leaves out the steps still to come, for a victory that is shown at once.
    void endEntrySequence() { step_ = Step::Idle; }

    /// The dialog of the map's targets, outside the entry sequence; a lesson has the last word.
    void showMissionTargets();
    /// Tells the story that belongs to a tile, the first time that the hero comes there.
    void checkMapTrigger(MapTile tile);
    void openPurchaseGuideDialog(int dialogId);
    /// The story dialog has closed.
    void onStoryTold();
    void checkLevel();
    /// Whether the lesson on newly unlocked troops has yet to have its turn.
    bool canTeachUnlock() const {
        return step_ == Step::UnitUnlockGuide || step_ == Step::ArmsOffer;
    }

    /// Has the player make room for `MapData::leftoverItems`. False when there are none.
    bool checkArrangePackage();
    /// With `sellWhenFull`, what still finds no room is sold.
    void backPackCallback(bool sellWhenFull);
    /// The next `popDialog` calls `afterRearrange`, and the sequence ends there.
    void setLevelBoxArrangeCallBack(Callback<void()> afterRearrange);

    // Winning

    /// Pays the map's reward, and goes on to its result.
    void finishCurrentMap();
    void showWin();
    /// The level dialog of a level that finishing the map has brought, and then `showWin`.
    void showLevelAfterMap();

    // For entities, guides and shops

    void barrackOpened(int objId);
    int getCurrentMap1GuidIndex() const;
    void showMap2ShopMapGuid();
    void map2shopOpened();
    void startRefreshedShop();
    void delayAddAdsBox();
    void rateCompelet() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    void onTouchDrag(engine::Vec2 delta) override;
    void onTouchClick(engine::Vec2 windowPoint) override;
    bool onGestureMoved() override;
    void onGestureEnded() override;
    void onGestureCancelled() override;

private:
    /// The step that `popDialog` does next.
    enum class Step {
        OpeningStory,
        LevelUp,
        UnitUnlockGuide,
        LevelGifts,
        EndingStory,
        Leftovers,
        AfterLeftovers,
        InlayGuide,
        ArmsOffer,
        CardGame,
        Win,
        MissionTargets,
        BossLevelUp,
        Invisibility,
        HandOver,
        AfterHandOver,
        Idle,
        LevelBox,
    };

    struct Shake {
        float delay = 0;
        float remaining = 0;
        float amplitude = 0;
        std::optional<engine::Vec2> home;
    };

    // Each step answers whether it has shown something that will continue the sequence.
    bool runStep(Step step);
    bool checkOpenDialog();
    bool checkLevelUps();
    bool checkUnitUnlockGuide();
    bool checkLevelGifts();
    void showLevelGift(const std::shared_ptr<ItemBase>& gift);
    bool checkEndDialog();
    bool checkLeftovers();
    bool checkInlayGuide();
    bool checkArmsOffer();
    bool checkCardGame();
    bool checkWin();
    bool checkMapTaskTargetDialog();
    bool checkBossLevelUp();
    void showInvisibility();
    void handOverToPlayer();

    void arrangeMissionRewards();
    void tellStory(int dialogId, bool endsMap);
    void finishMapTaskTargetDialog();
    bool isCoveredByMiniMap() const;

    void arrive();
    void showTele();
    void showArmyAdd();
    void showFightReward();
    void showGain(const ImageData& image, int count, float wait);
    void forgetFoughtEntity();
    void addPetReshedFog();
    void addAdsBox();
    void updateShake(float dt);
    void checkGroupBossFallen();

    MapGround* ground_ = nullptr;
    MapMenu* menu_ = nullptr;
    MiniMap* miniMap_ = nullptr;
    NewClearMap* clearMap_ = nullptr;
    std::unique_ptr<MapGuideFingers> fingers_;

    Step step_ = Step::OpeningStory;
    bool locked_ = false;
    bool bossrushInfoOpen_ = false;
    bool tapWasMenus_ = false;
    bool inlayGuideDue_ = false;
    /// On the group-boss map, which is won once for all the allies.
    bool hasShownWin_ = false;
    Callback<void()> afterRearrange_;
    Shake shake_;
};

}  // namespace vh
