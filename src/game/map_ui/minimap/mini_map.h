#pragma once

#include <optional>

#include "game/player/model/data_subject.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/esc_helper.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class MapTaskPanel;
class MiniFinger;
class MiniMapBack;
class MiniMapStarsStatis;
class MiniPath;
class MiniTelepLayer;
class MiniUnitsLayer;
class OutlineMap;

enum class SpecialMapType { LeagueWar = 0, WorldBoss = 1, MilitaryCompetition = 2 };

/// The atlas that opens over the world map. Its left page shows a map's missions or a small drawing
/// of the current map, and its right page the overview of all maps.
///
/// It stays in the scene while it is closed; its owner calls `update` every frame.
class MiniMap : public MyWidgetLayer, public DataObserver, public Closable {
public:
    static MiniMap* create() { return engine::create<MiniMap>(); }
    bool init();

    /// In `teleportMode` the player picks where the teleporter `teleporterId` sends the hero.
    /// With `keepMenu` the map's menu stays as it is.
    virtual void show(bool teleportMode, int teleporterId, bool keepMenu = false);
    void hide();
    /// The close button and the back key.
    virtual void menuCloseCallback();
    void closeByBackKey() override { menuCloseCallback(); }
    /// The eye button: turns the left page between the missions and the drawing.
    void changeTaskOrThumbnail();

    /// Marks the current map as cleared.
    void Win();
    /// Scrolls to the top within `seconds`, and selects that map there.
    void selectSpecialMap(SpecialMapType type, float seconds);
    /// Unless the question was closed, travels to that teleporter.
    void onConfirm(BoxResult result, int teleporterId);

    MapTaskPanel* getTaskPanel() const { return taskPanel_; }
    OutlineMap* getOutlineMap() const { return overview_; }
    engine::MenuItem* getCloseButton() const { return closeButton_; }

    /// Whether the map's menu has opened it.
    bool getFromLoginPop() const { return fromLoginPop_; }
    void setFromLoginPop(bool fromMenu) { fromLoginPop_ = fromMenu; }

    void update(float dt) override;
    void onDataChange(DataSubject* subject) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    /// Builds the drawing of the current map; without it the left page always shows missions.
    virtual void initLeftLayers();
    void initLeftPanel();

    /// Starts the opening, with empty pages.
    void openBook();
    /// Has the left page show the missions of the map that the player is on.
    void showCurrentMissions();
    bool isOpening() const;

    // The content shows while the book still opens, and the buttons once it lies flat.
    void showContent();
    virtual void hideContent();
    virtual void showUI();
    void hideUI();
    virtual void showWinAnimation() {}

    /// Has `showWinAnimation` called when the book next lies open.
    bool pendingWin_ = false;

private:
    void addOverview();
    void addTrimmings();
    void addTeleportTip();
    void showLeftPage();
    /// The point is the drawing's.
    void showFinger(engine::Vec2 point);
    void teleportTo(int teleporterId);

    MiniMapBack* back_ = nullptr;
    MapTaskPanel* taskPanel_ = nullptr;
    OutlineMap* overview_ = nullptr;
    MiniMapStarsStatis* stars_ = nullptr;
    engine::MenuItem* closeButton_ = nullptr;
    Node* corner_ = nullptr;
    Node* teleportTip_ = nullptr;

    // Null without the left layers.
    MiniPath* path_ = nullptr;
    MiniTelepLayer* teleporters_ = nullptr;
    MiniUnitsLayer* units_ = nullptr;
    MiniFinger* finger_ = nullptr;
    engine::MenuItem* eyeButton_ = nullptr;

    std::optional<int> specialMapId_;
    bool teleportMode_ = false;
    bool taskMode_ = true;
    bool moved_ = false;
    bool fromLoginPop_ = false;
};

}  // namespace vh
