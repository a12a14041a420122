#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/tilemap/tmx_info.h"

namespace engine {

struct Quad;

/// One tile layer of a `TileMap`. It draws only the tiles in view.
class TileLayer : public Node {
public:
    bool init(std::shared_ptr<const TmxInfo> map, const TmxLayer& layer);

    const TmxLayer& getInfo() const { return *layer_; }

    void setTextureFilter(TextureFilter filter);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// Fills `quad` with the tile in that cell, tinted `color`, and returns its picture; null for
    /// an empty cell.
    Texture* makeTile(int column, int row, Color4 color, Quad& quad) const;

    std::shared_ptr<const TmxInfo> map_;
    const TmxLayer* layer_ = nullptr;
    std::vector<RefPtr<Texture>> textures_;  // One for each tileset; null for those not used.
    Size largestTile_;
};

/// Shows a TMX map. Each visible tile layer becomes a child, at z 0, 1, 2... in file order; hidden
/// layers are only in the info. The content size is the map's size in pixels.
class TileMap : public Node {
public:
    /// Fails when the map or the picture of a shown tile cannot be read.
    bool init(const std::string& tmxFile);
    bool init(std::shared_ptr<const TmxInfo> info);

    const TmxInfo& getInfo() const { return *info_; }
    Size getTileSize() const { return info_->tileSize; }

    /// In tiles.
    Size getMapSize() const;

    const std::vector<RefPtr<TileLayer>>& getLayers() const { return layers_; }
    TileLayer* findLayer(std::string_view name) const;

private:
    std::shared_ptr<const TmxInfo> info_;
    std::vector<RefPtr<TileLayer>> layers_;
};

}  // namespace engine
