#include "ui/widgets/super_label_ttf.h"

#include "ui/layout/ui_helper.h"
#include "ui/widgets/bm_label.h"

namespace vh {

using namespace engine;

namespace {

void stackOn(Node* base, Node* copy, Color3 color, Vec2 offset, int z = 0) {
    copy->setColor(color);
    UIHelper::addNodeToCenter(base, copy, z);
    UIHelper::moveNode(copy, offset);
}

/// With `base` as the outline's left side, adds the other three and then the face.
template <class MakeCopy>
void outlineFromLeft(Node* base, MakeCopy makeCopy, Color3 color, float width, Color3 outline) {
    for (const Vec2 offset : {Vec2(2 * width, 0), Vec2(width, width), Vec2(width, -width)}) {
        stackOn(base, makeCopy(), outline, offset);
    }
    stackOn(base, makeCopy(), color, {width, 0});
}

TtfLabel* createShadow(const std::string& text, const std::string& font, float size,
                       uint8_t opacity) {
    auto* shadow = create<TtfLabel>(text, font, size);
    shadow->setColor(kBlack);
    shadow->setOpacity(opacity);
    return shadow;
}

/// A label with four copies behind it, which follow its text.
class OutlinedLabel : public TtfLabel {
public:
    void addOutline(Color3 color, float width, TextAlignment alignment,
                    VerticalAlignment vertical) {
        setCascadeOpacityEnabled(true);

        int z = 0;
        for (const Vec2 offset :
             {Vec2(-width, 0), Vec2(width, 0), Vec2(0, width), Vec2(0, -width)}) {
            auto* copy = create<TtfLabel>(getString(), getFontName(), getFontSize(),
                                          getDimensions(), alignment, vertical);
            stackOn(this, copy, color, offset, --z);
            copies_.push_back({copy, offset});
        }
    }

    void setString(const std::string& text) override {
        TtfLabel::setString(text);

        for (const auto& [label, offset] : copies_) {
            label->setString(text);
            label->setPosition(getContentSize().center() + offset);
        }
    }

private:
    struct Copy {
        RefPtr<TtfLabel> label;
        Vec2 offset;
    };

    std::vector<Copy> copies_;
};

}  // namespace

TtfLabel* SuperLabelTTF::textAddOutline(const std::string& text, const std::string& font,
                                        float size, Color3 color, float width, Color3 outline,
                                        Size box, TextAlignment alignment,
                                        VerticalAlignment vertical) {
    auto* label = create<OutlinedLabel>(text, font, size, box, alignment, vertical);
    label->setColor(color);
    label->addOutline(outline, width, alignment, vertical);
    return label;
}

Node* SuperLabelTTF::textAddOutlineBMFont(const std::string& text, Color3 color, float width,
                                          Color3 outline) {
    const auto makeCopy = [&] { return BmLabelNode::create(text); };

    Node* base = makeCopy();
    base->setColor(outline);
    outlineFromLeft(base, makeCopy, color, width, outline);
    return base;
}

TtfLabel* SuperLabelTTF::textAddShadow(const std::string& text, const std::string& font, float size,
                                       Color3 color, float offset, uint8_t opacity) {
    TtfLabel* shadow = createShadow(text, font, size, opacity);
    stackOn(shadow, create<TtfLabel>(text, font, size), color, {-offset, offset});
    return shadow;
}

TtfLabel* SuperLabelTTF::textAddOutlineAndShadow(const std::string& text, const std::string& font,
                                                 float size, Color3 color, float width,
                                                 float offset, uint8_t opacity) {
    const auto makeCopy = [&] { return create<TtfLabel>(text, font, size); };

    TtfLabel* shadow = createShadow(text, font, size, opacity);
    TtfLabel* base = makeCopy();
    stackOn(shadow, base, kBlack, {-offset, offset});
    outlineFromLeft(base, makeCopy, color, width, kBlack);
    return shadow;
}

}  // namespace vh
