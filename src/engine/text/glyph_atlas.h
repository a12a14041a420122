#pragma once

#include "engine/render/texture.h"

namespace engine {

/// Packs the glyphs of all TrueType fonts into shared pages, so that labels merge into one draw
/// call. A full page lives on for as long as a font has glyphs on it.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;

    struct Slot {
        Texture* page;
        Rect region;
    };

    /// The picture must fit on a page.
    Slot add(Image picture);

private:
    RefPtr<Texture> page_;
    int x_ = 0;
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
