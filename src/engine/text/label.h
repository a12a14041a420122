#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/quad.h"
#include "engine/scene/node.h"
#include "engine/text/text_alignment.h"

namespace engine {

class Font;
class Texture;

/// What TrueType and bitmap labels share: UTF-8 text in one font and the node's colour, anchored
/// at its centre. The content size is right straight after every change.
class Label : public Node {
public:
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    /// The box that the text is wrapped and aligned in. A side of 0 (or less) follows the text.
    /// Text that is too tall starts at the box's top and runs over its bottom.
    void setDimensions(Size box);
    Size getDimensions() const { return box_; }

    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalAlignment alignment);

    /// Lines break at spaces and around Chinese and Japanese characters, and inside a word that is
    /// wider than the box. With this on, a word that would leave half of its line empty is broken
    /// as well, which suits text that has few spaces.
    void setLineBreakWithoutSpace(bool allowed);

    int getLineCount() const { return lineCount_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    Label();

    bool init(const std::string& text, std::shared_ptr<Font> font, Size box,
              TextAlignment alignment, VerticalAlignment verticalAlignment);
    void setFont(std::shared_ptr<Font> font);

    /// Wraps a label without a box, which stays as wide as its longest line.
    void setWrapWidth(float width);

private:
    void layOut();

    std::string text_;
    std::shared_ptr<Font> font_;
    Size box_;
    float wrapWidth_ = 0;
    TextAlignment alignment_ = TextAlignment::Left;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
    bool breakWithoutSpace_ = false;

    int lineCount_ = 0;
    std::vector<Quad> quads_;
    std::vector<Texture*> textures_;  // One for each quad; the font holds them.
};

}  // namespace engine
