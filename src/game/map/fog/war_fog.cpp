/*
 * Keeps one textured quad for each fogged cell of the map and draws those in view. WarFogData
 * holds the truth: `init` loads every cell from it and then observes it, and each change it
 * reports rebuilds a single quad. The scope works on top of this: timed actions clear the fog
 * through the data in growing steps, widen and later close the sight circle of an invisible eye
 * entity, and steer the sparks. EyeShotCover picks up the eye's scale by itself each frame.
 */
#include "game/map/fog/war_fog.h"

#include <array>

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/actions/actions.h"
#include "engine/render/renderer.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "game/guide/model/missions/map_task_manager.h"
#include "game/map/board/map_board.h"
#include "game/map/fog/eye_shot_cover.h"
#include "game/map/fog/scope_effect.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/map_helper.h"
#include "game/map/model/war_fog_data.h"
#include "game/map_ui/menu/map_menu.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

// Describes the picture for one pattern of clear corners. Mirroring lets a few pictures serve all
// the patterns, and the variants keep neighbours from looking alike.
struct CellLook {
    /// How many of its corners are clear.
    int kind = 0;
    bool mirrorX = false;
    bool mirrorY = false;
    int firstVariant = 0;
    int variants = 1;
};

/// By the corners that are clear; a cell with all four has no picture.
constexpr std::array<CellLook, WarFogData::kClear> kCellLooks = {{
    {0, false, false},
    {1, false, false},
    {1, true, false},
    {2, false, false, 0, 3},
    {1, true, true},
    {2, false, false, 6},
    {2, true, false, 3, 3},
    {3, true, false},
    {1, false, true},
    {2, false, false, 3, 3},
    {2, true, false, 6},
    {3, false, false},
    {2, false, true, 0, 3},
    {3, false, true},
    {3, true, true},
}};

/// The variants of unbroken fog, each as often as it is to be drawn.
constexpr std::array kThickFogDice = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3};

constexpr int kScopeSteps = 5;
constexpr float kScopeStepTime = 0.05f;
// Equals five steps of 0.05 seconds, so the sparks reach the rim as the circle finishes opening.
// Change the three together.
constexpr float kScopeSpreadTime = 0.25f;
/// The sight scale that each step adds, for a scope of the usual radius.
constexpr float kSightPerStep = 0.4f;
constexpr float kUsualScopeRadius = 255;

int pickVariant(const CellLook& look) {
    // Unbroken fog ignores the look's own range. Of the 20 dice entries ten are 0, five are 1,
    // four are 2 and one is 3, so half of these cells get variant 0.
    if (look.kind == 0) return kThickFogDice[SystemRandom::next() % kThickFogDice.size()];
    // A look with first variant 3 and three variants yields 3, 4 or 5.
    return look.firstVariant + (look.variants > 1 ? SystemRandom::next() % look.variants : 0);
}

}  // namespace

bool WarFog::init(MapBoard* board) {
    data_ = MapData::instance().getFogData();
    scopeEffect_ = create<ScopeEffect>();
    if (!scopeEffect_ || !SpriteBatch::init(ResourceDataHelper::getTexture2D(image_map_elements))) {
        return false;
    }
    getTexture()->setFilter(TextureFilter::Nearest);
    setContentSize(board->getContentSize());

    // Must have its full size before `loadTile` writes into it by index, row after row.
    cells_.resize(data_->getColumns() * data_->getRows());
    for (int row = 0; row < data_->getRows(); ++row) {
        for (int column = 0; column < data_->getColumns(); ++column) {
            loadTile(column, row, data_->getFlag(column, row));
        }
    }
    // Joins the observers once the cells are filled, so each later notice finds its cell.
    data_->addObserver(this);

    // The sparks are a child of the board and not of the fog, which lets them be sorted at the
    // sight cover's level.
    board->addChild(scopeEffect_, board_order::kSightCover);
    scopeEye_ = create<ScopeEyeShot>();
    // The eye is not put on the board; it serves only as a target for the cover, which the board
    // must already have.
    board->getEyeShotCover()->addEyeShotTo(scopeEye_);
    return true;
}

bool WarFog::isInFog(Vec2 point) const {
    return data_->isInFog(point);
}

void WarFog::spread(Vec2 point, float radius) {
    data_->spread(point, radius);
}

// The cells

void WarFog::onDataChange(DataSubject*) {
    // The data remembers just its last change, so each notice stands for one cell.
    const WarFogData::Change& change = data_->getLastChange();
    loadTile(change.column, change.row, change.flags);
    dirty_ = true;
}

void WarFog::loadTile(int column, int row, uint8_t flags) {
    std::optional<Quad>& cell = cells_[row * data_->getColumns() + column];
    // Emptied first, so that a cell which is now clear, or whose picture is missing, draws
    // nothing.
    cell.reset();

    // Other bits of the flags are masked off, as the rest is an index into the table.
    const int corners = flags & WarFogData::kClear;
    // This return also guards the table, which has no entry for four clear corners.
    if (corners == WarFogData::kClear) return;

    // Corner bits 5, for example, select kind 2 with variant 6, which is the frame fog_2_6.png
    // unmirrored.
    const CellLook& look = kCellLooks[corners];
    const SpriteFrame* frame = SpriteFrameCache::instance().require(
        HString::format("fog_%d_%d.png", look.kind, pickVariant(look)));
    if (!frame) return;

    // The outermost pixels are left out, so that nothing beside the picture bleeds into it.
    const Rect& whole = frame->getRect();
    // A frame 66 wide gives a picture of 64, and the quad below takes that size too, so texels are
    // not stretched.
    const Rect picture(whole.origin + Vec2(1, 1), {whole.size.width - 2, whole.size.height - 2});
    const Size cellSize = data_->getCellSize();

    cell.emplace();
    cell->setPositions({{column * cellSize.width, row * cellSize.height}, picture.size});
    cell->setTexCoords(picture, getTexture()->getSize(), frame->isRotated());
    if (look.mirrorX) cell->mirrorTexCoordsX();
    if (look.mirrorY) cell->mirrorTexCoordsY();
}

void WarFog::draw(Renderer& renderer, const Affine& toWorld) {
    // Brings the visible area into the fog's own space to find the cells under it. The clamping
    // keeps the indices inside the map, and if the view misses the map altogether the loops do not
    // run.
    const Rect view = toWorld.inverted().apply(renderer.getVisibleRect());
    const Size cellSize = data_->getCellSize();
    const int left = std::max(gridCellOf(view.minX(), cellSize.width), 0);
    const int right = std::min(gridCellOf(view.maxX(), cellSize.width), data_->getColumns() - 1);
    const int bottom = std::max(gridCellOf(view.minY(), cellSize.height), 0);
    const int top = std::min(gridCellOf(view.maxY(), cellSize.height), data_->getRows() - 1);

    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            const std::optional<Quad>& cell = cells_[row * data_->getColumns() + column];
            if (cell) renderer.drawQuad({getTexture()}, *cell, toWorld);
        }
    }
}

// The scope

void WarFog::scopeSpread(Vec2 point, float seconds, float radius) {
    SoundManager::sharedManager()->playMapSfx(MapSfx::Bioscope);
    scopeCenter_ = point;
    scopeRadius_ = radius;
    // A scope that was cut short may have left the count part-way. Its remaining steps are dropped
    // below, before the new ones are queued.
    scopeStep_ = 0;
    scopeActive_ = true;

    scopeEffect_->startSpread(point, kScopeSpreadTime, static_cast<int>(radius));
    scopeEye_->setPosition(point);

    // A scope that is still open gives way to this one.
    stopAllActions();
    // Builds five rounds of one step and a pause, 0.25 seconds in all.
    const auto stepThenPause = [this](void (WarFog::*step)()) {
        return repeat(sequence(call({this, step}), delay(kScopeStepTime)), kScopeSteps);
    };
    runAction(stepThenPause(&WarFog::expandScope));
    // Runs alongside the opening, so `seconds` counts from the start: with 5, the closing begins
    // at 5 and `endScope` comes at 5.25. It has to be longer than the 0.25 seconds of opening, or
    // the two would change the step count in turns.
    runAction(sequence(delay(seconds), stepThenPause(&WarFog::shrinkScope),
                       call({this, &WarFog::endScope})));
}

void WarFog::expandScope() {
    const auto steps = static_cast<float>(++scopeStep_);
    // For radius 255 the scale goes 0.4, 0.8, 1.2, 1.6, 2; twice the radius doubles each.
    scopeEye_->setSightScale(scopeRadius_ / kUsualScopeRadius * steps * kSightPerStep);
    // The cleared radius grows evenly to the full one: 51, 102, 153, 204 and 255 for a radius of
    // 255.
    data_->startScopeSpread(scopeCenter_, scopeRadius_ * steps / kScopeSteps);
}

void WarFog::shrinkScope() {
    // Tested before the count goes down, so the sparks turn back once, at the first closing step.
    if (scopeStep_ == kScopeSteps) scopeEffect_->startShreak();
    // The fifth step brings the count to 0 and with it the circle's scale.
    scopeEye_->setSightScale(static_cast<float>(--scopeStep_) * kSightPerStep);
}

void WarFog::endScope() {
    scopeActive_ = false;
    // Exploration missions are brought up to date here, once per scope, and not at each step that
    // clears fog.
    MapTaskManager::getInstance()->syncChangedMapTaskData(MapHelper::fightingID,
                                                          MapTaskType::ExploreAll);

    // The scope runs on a timer, so the menu may be gone by the time it ends.
    if (MapMenu* menu = MapMenu::_currentMapMenu.get()) {
        if (menu->isMapBagOpen()) menu->heroStand();
        menu->setActiveState(MapMenu::e_active::None);
    }
}

void WarFog::finishScopeSpread() {
    if (!scopeActive_) return;

    // At scale 0 the cover hides the circle and repaints the shade over it.
    scopeEye_->setSightScale(0);
    scopeEffect_->setVisible(false);
}

}  // namespace vh
