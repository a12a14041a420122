#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace engine {

GlyphAtlas::Slot GlyphAtlas::add(Image picture) {
    const int width = picture.getWidth();
    const int height = picture.getHeight();

    if (x_ + width > kPageSide) {
        shelfTop_ += shelfHeight_;
        x_ = shelfHeight_ = 0;
    }
    if (!page_ || shelfTop_ + height > kPageSide) {
        page_ = create<Texture>(kPageSide, kPageSide);
        page_->setFilter(TextureFilter::Mipmapped);
        x_ = shelfTop_ = shelfHeight_ = 0;
    }

    const Slot slot{page_, {x_, shelfTop_, width, height}};
    page_->write(x_, shelfTop_, std::move(picture));

    // Far enough apart that smoothing reaches no neighbour, even in text that is scaled down.
    constexpr int kGap = 4;
    x_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGap);
    return slot;
}

}  // namespace engine
