#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/quad.h"
#include "engine/scene/node.h"
#include "engine/sprites/sprite_frame.h"

namespace engine {

/// A picture that fills its content size by stretching its middle and keeping its corners. It
/// starts at the picture's size, anchored at its centre. Corners that do not fit are squeezed.
///
/// The cap insets are the stretching middle, in pixels from the untrimmed picture's top left; an
/// empty rectangle means the middle third.
class NineSlice : public Node {
public:
    NineSlice();

    /// Never null: an unknown name logs an error and gives an empty node.
    static NineSlice* createWithFrameName(std::string_view name, const Rect& capInsets = {});

    // A missing file or a null frame fails.
    bool init();
    bool init(SpriteFrame* frame, const Rect& capInsets = {});
    bool init(const std::string& file, const Rect& capInsets = {});
    bool init(const std::string& file, const Rect& rect, const Rect& capInsets);

    /// Keeps the cap insets, and the content size unless that is still zero.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Size getOriginalSize() const;

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// Cuts the picture for `size`, tinted `color`.
    void slice(Size size, Color4 color);

    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;

    // The slices as last cut, in the node's own points. Boards are mostly drawn frame after frame
    // at one size, so they are cut again only when the size, the tint, the picture or the insets
    // change.
    std::array<Quad, 9> slices_;
    size_t sliceCount_ = 0;
    bool slicesStale_ = true;
    Size slicedSize_;
    Color4 slicedColor_;
};

}  // namespace engine
