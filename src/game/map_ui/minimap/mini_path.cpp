/*
 * Draws the map's roads as one sprite per tile, chosen by the tile's passages, and adds to them as
 * fog clears. `init` checks every tile once; after that each change in the fog leads through
 * `onDataChange` to `checkPathFlag` for the one tile it touches. The class also converts board
 * positions to the drawing and lends its rectangle to layers that lie over it.
 */
#include "game/map_ui/minimap/mini_path.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/sprite.h"
#include "game/map/board/map_ground.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_geo.h"
#include "game/map/model/war_fog_data.h"
#include "ui/layout/ui_helper.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

// The four low bits are the passages: 3 is the lower pair and 12 the upper pair, so each of these
// makes a straight road.
constexpr uint8_t kPassageBits = 15;
constexpr uint8_t kUpAndDown = 3;
constexpr uint8_t kLeftAndRight = 12;

/// Of a tile's four.
constexpr int kClearCellsNeeded = 3;

// 12 gives "minimap_12_0" or "minimap_12_1" by chance, while 5 gives just "minimap_5".
std::string frameOf(int passages) {
    // Straight pieces come in two looks, so that a long road does not look ruled.
    const bool straight = passages == kUpAndDown || passages == kLeftAndRight;
    return straight ? HString::format("minimap_%d_%d", passages, randomInt(2) % 2)
                    : HString::format("minimap_%d", passages);
}

// Adding a half before cutting off rounds to the nearest multiple, for values from zero up: with
// step 40, 95 becomes 80 and 100 becomes 120.
float snapTo(float step, float value) {
    return std::trunc(value / step + 0.5f) * step;
}

}  // namespace

bool MiniPath::init() {
    SpriteBatch::init(ResourceDataHelper::getTexture2D(image_map_mini));

    geo_ = MapData::instance().getGeo();
    if (MapBoard::_currentGround && MapBoard::_currentGround->getWarFog()) {
        fog_ = MapData::instance().getFogData();
        fog_->addObserver(this);
    }

    // One road piece sets the cell size by which the drawing and all its tiles are laid out.
    cell_ = ResourceDataHelper::createSpirte(image_minimap_1)->getContentSize();
    tiles_.resize(geo_->getTileCount());
    setContentSize(
        {geo_->getMapSize().width * cell_.width, geo_->getMapSize().height * cell_.height});
    setAnchorPoint(Anchor::kCenter);

    for (int y = 0; y < geo_->getRows(); ++y) {
        for (int x = 0; x < geo_->getColumns(); ++x) checkPathFlag(x, y);
    }
    return true;
}

// The fog's grid is twice as fine as the tiles: tile (3, 5) covers columns 6 and 7 in rows 10 and
// 11. Three of these four cells must be clear.
uint8_t MiniPath::getPathFlagInFog(int x, int y) const {
    if (fog_) {
        int clearCells = 0;
        for (const int row : {2 * y, 2 * y + 1}) {
            for (const int column : {2 * x, 2 * x + 1}) {
                clearCells += fog_->getFlag(column, row) == WarFogData::kClear;
            }
        }
        if (clearCells < kClearCellsNeeded) return 0;
    }
    return geo_->getPathFlag(x, y).bits() & kPassageBits;
}

void MiniPath::checkPathFlag(int x, int y) {
    if (!geo_->contains({x, y})) return;

    const uint8_t shown = tiles_[geo_->indexOf({x, y})].shownFlags;
    // Passages are only ever added, so a road once shown stays even if fog returns. Tiles without
    // news keep their sprite, and with it the look drawn by chance.
    const uint8_t flags = shown | getPathFlagInFog(x, y);
    if (flags != shown) loadTile(x, y, flags);
}

void MiniPath::loadTile(int x, int y, uint8_t flags) {
    Tile& tile = tiles_[geo_->indexOf({x, y})];
    if (tile.sprite) tile.sprite->removeFromParent();

    tile = {Sprite::createWithFrameName(frameOf(flags)), flags};
    tile.sprite->setAnchorPoint(Anchor::kBottomLeft);
    tile.sprite->setPosition(x * cell_.width, y * cell_.height);
    addChild(tile.sprite, 1);
}

void MiniPath::onDataChange(DataSubject* /*subject*/) {
    const WarFogData::Change& change = fog_->getLastChange();
    // Halving leads from a fog cell back to its tile: column 7 belongs to tile 3.
    checkPathFlag(change.column / 2, change.row / 2);
}

Vec2 MiniPath::posBig2Mini(Vec2 point, bool snap) const {
    if (snap) {
        const Size tile = geo_->getTileSize();
        point = {snapTo(tile.width / 2, point.x), snapTo(tile.height / 2, point.y)};
    }

    const Size board = geo_->getContentSize();
    // Scales by the ratio of the two sizes: x 300 on a board 1200 wide lands at 60 in a drawing
    // 240 wide.
    return {point.x * getWidth() / board.width, point.y * getHeight() / board.height};
}

// Copies the values as they are now, so the drawing must be placed and scaled before a node is
// laid over it.
void MiniPath::copyRectTo(Node* node, bool withScale) const {
    node->setPosition(getPosition());
    node->setAnchorPoint(getAnchorPoint());
    node->setContentSize(withScale ? getContentSize() : getContentSize() * getScale());
    if (withScale) node->setScale(getScale());
}

}  // namespace vh
