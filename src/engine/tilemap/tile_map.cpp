/*
 * Builds a node for each visible layer of a parsed map and draws the tiles in view. A layer's
 * `init` loads the pictures that its tiles use, and `draw` turns the visible rectangle into a
 * range of cells, asks `makeTile` for each and sends runs of quads to the renderer. `textures_`
 * runs parallel to the info's tilesets, so a tileset's distance from `data()` is also the index of
 * its picture.
 */
#include "engine/tilemap/tile_map.h"

#include <algorithm>
#include <array>

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

Rect regionOf(uint32_t gid, const TmxTileset& tileset, const Texture& texture) {
    const int stepX = static_cast<int>(tileset.tileSize.width) + tileset.spacing;
    const int stepY = static_cast<int>(tileset.tileSize.height) + tileset.spacing;
    // The last tile of a row has no spacing after it, so one spacing is added back: a picture 68
    // wide with margin 1, spacing 2 and tiles of 32 gives 68 / 34 = 2 tiles, where 66 / 34 would
    // give 1. The lower limit of 1 keeps the divisions by `perRow` valid for a picture that is too
    // narrow.
    const int usableWidth = texture.getWidth() - 2 * tileset.margin + tileset.spacing;
    const uint32_t perRow = std::max(1, usableWidth / stepX);

    const uint32_t index = gid - tileset.firstGid;
    const Vec2 corner(tileset.margin + index % perRow * stepX,
                      tileset.margin + index / perRow * stepY);

    // Half a pixel in, so that no neighbour in the picture shows as a seam when the map is scaled.
    return {corner + Vec2(0.5f, 0.5f), {tileset.tileSize.width - 1, tileset.tileSize.height - 1}};
}

/// The index of the cell that holds `position`, kept within one step of the `count` there are.
int cellAt(float position, float cellSize, int count) {
    // The limits are applied while the value is still a float, since casting one beyond the range
    // of int is undefined. The results -1 and `count` mean outside the layer, where `gidAt` gives
    // 0.
    return static_cast<int>(std::fmin(std::fmax(std::floor(position / cellSize), -1), count));
}

}  // namespace

bool TileLayer::init(std::shared_ptr<const TmxInfo> map, const TmxLayer& layer) {
    map_ = std::move(map);
    // A plain pointer is enough because `map_` keeps the info alive, so `layer` must be one of
    // that info's own.
    layer_ = &layer;
    setContentSize({layer.columns * map_->tileSize.width, layer.rows * map_->tileSize.height});
    setOpacity(static_cast<uint8_t>(std::lround(layer.opacity * 255)));

    textures_.resize(map_->tilesets.size());
    for (const uint32_t tile : layer.tiles) {
        const TmxTileset* tileset = map_->tilesetForGid(tile);
        if (!tileset) continue;

        RefPtr<Texture>& texture = textures_[tileset - map_->tilesets.data()];
        if (texture) continue;

        texture = TextureCache::instance().addImage(tileset->imageFile);
        if (!texture) return false;

        largestTile_ = {std::max(largestTile_.width, tileset->tileSize.width),
                        std::max(largestTile_.height, tileset->tileSize.height)};
    }
    return true;
}

void TileLayer::setTextureFilter(TextureFilter filter) {
    // The filter belongs to the texture, so anything else that draws with the same texture sees
    // the change.
    for (Texture* texture : textures_) {
        if (texture) texture->setFilter(filter);
    }
}

void TileLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Rect view = toWorld.inverted().apply(renderer.getVisibleRect());
    const Size cell = map_->tileSize;

    // A tile larger than its cell reaches into the view from the left and from below.
    const float left = view.minX() - std::max(0.f, largestTile_.width - cell.width);
    const float bottom = view.minY() - std::max(0.f, largestTile_.height - cell.height);

    const int firstColumn = cellAt(left, cell.width, layer_->columns);
    const int lastColumn = cellAt(view.maxX(), cell.width, layer_->columns);
    // Rows count down from the top while y runs up, so the view's upper edge gives the first row.
    // With 10 rows of 32 pixels and a view from y 0 to 100, these are 9 - 3 = 6 and 9 - 0 = 9.
    const int firstRow = layer_->rows - 1 - cellAt(view.maxY(), cell.height, layer_->rows);
    const int lastRow = layer_->rows - 1 - cellAt(bottom, cell.height, layer_->rows);

    // Neighbours in a row that share a picture go to the renderer together, which then looks for
    // their batch once; a gap or another picture ends the run, so that its bounds stay tight.
    const Color4 color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    std::array<Quad, 64> run;
    size_t count = 0;
    Texture* runTexture = nullptr;
    const auto flush = [&] {
        if (count > 0) renderer.drawQuads({runTexture}, std::span(run).first(count), toWorld);
        count = 0;
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            Quad tile;
            Texture* texture = makeTile(column, row, color, tile);
            // An empty cell comes back as null, which ends the run and adds nothing, so a run
            // under a null texture stays at count 0.
            if (texture != runTexture || count == run.size()) {
                flush();
                runTexture = texture;
            }
            if (texture) run[count++] = tile;
        }
        flush();
    }
}

Texture* TileLayer::makeTile(int column, int row, Color4 color, Quad& quad) const {
    const uint32_t gid = layer_->gidAt(column, row);
    const TmxTileset* tileset = map_->tilesetForGid(gid);
    if (!tileset) return nullptr;

    Texture* texture = textures_[tileset - map_->tilesets.data()];
    const Vec2 corner(column * map_->tileSize.width,
                      (layer_->rows - 1 - row) * map_->tileSize.height);

    quad.setPositions({corner, tileset->tileSize});
    quad.setTexCoords(regionOf(gid, *tileset, *texture), texture->getSize());
    quad.setColor(color);

    // `gidAt` has masked the flip bits off, so the stored value is read again. The index is in
    // range, because a cell outside the layer has gid 0 and has already returned.
    const uint32_t stored = layer_->tiles[row * layer_->columns + column];
    // The diagonal swap must come before the mirrors, as the steps do not commute: a swap and then
    // an X mirror turns the tile a quarter clockwise.
    if (stored & TmxLayer::kFlippedDiagonally) std::swap(quad.topRight.uv, quad.bottomLeft.uv);
    if (stored & TmxLayer::kFlippedX) quad.mirrorTexCoordsX();
    if (stored & TmxLayer::kFlippedY) quad.mirrorTexCoordsY();
    return texture;
}

bool TileMap::init(const std::string& tmxFile) {
    return init(TmxInfo::load(tmxFile));
}

bool TileMap::init(std::shared_ptr<const TmxInfo> info) {
    if (!info) return false;

    info_ = std::move(info);
    setContentSize({info_->columns * info_->tileSize.width, info_->rows * info_->tileSize.height});

    for (const TmxLayer& layer : info_->layers) {
        if (!layer.visible) continue;

        auto* node = create<TileLayer>(info_, layer);
        if (!node) return false;

        // The z counts only the layers shown: with the second of three hidden, the others get 0
        // and 1.
        addChild(node, static_cast<int>(layers_.size()));
        layers_.push_back(node);
    }
    return true;
}

Size TileMap::getMapSize() const {
    return {info_->columns, info_->rows};
}

// Searches the shown layers only, and the first of several with one name wins. For hidden ones,
// ask the info.
TileLayer* TileMap::findLayer(std::string_view name) const {
    for (TileLayer* layer : layers_) {
        if (layer->getInfo().name == name) return layer;
    }
    return nullptr;
}

}  // namespace engine
