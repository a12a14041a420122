#pragma once

#include "engine/sprites/nine_slice.h"
#include "engine/widgets/table_view.h"

namespace vh {

class InputLayer;

using engine::ScrollDirection;

/// The thin bar that shows which part of a scroll view's content is in sight.
class ScrollBar : public engine::NineSlice {
public:
    enum class Direction { Vertical = 0, Horizontal = 1 };
    static constexpr int kTag = 10;

    /// The bar adds itself to the view.
    static ScrollBar* create(engine::ScrollView* view, Direction direction);
    bool init(engine::ScrollView* view, Direction direction);

    void Refresh();
    void RefreshBarSize();
    void RefreshPosition();

    void FadeIn(float seconds);
    void FadeOut(float seconds);

private:
    float lengthOf(engine::Size size) const;

    WeakPtr<engine::ScrollView> view_;
    Direction direction_ = Direction::Vertical;
};

/// A window on free content, with a bar that fades in while the finger is down.
class BaseScrollView : public engine::TableView, public engine::ScrollViewDelegate {
public:
    /// Whose touch handling is used.
    enum class SUPERCLASSTYPE { Table = 0, Scroll = 1 };

    BaseScrollView();
    ~BaseScrollView() override;

    bool initWithViewSize(engine::Size size, engine::Node* container = nullptr);

    /// For the owner's input layer group.
    InputLayer* getInputLayer() const { return inputLayer_; }

    ScrollBar* getScrollBar() const { return bar_; }
    void setScrollBarVisible(bool visible);
    /// Whether the bar can be seen.
    bool getScrolledVisible() const;

    /// While off, the view has no bar and takes no touches.
    void setScrolledEnable(bool enabled);
    void setFadeInFadeOut(bool fades) { fades_ = fades; }

    SUPERCLASSTYPE getSuperClassType() const { return superClassType_; }
    void setSuperClassType(SUPERCLASSTYPE type) { superClassType_ = type; }

    void scrollViewDidScroll(engine::ScrollView* view) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    static constexpr float kFadeSeconds = 1;

    /// Gives the content that height and shows its top. It scrolls only if it does not fit.
    void showContentOfHeight(float height);
    void didScroll() override;

private:
    bool actsAsTable() const { return superClassType_ == SUPERCLASSTYPE::Table; }

    RefPtr<ScrollBar> bar_;
    RefPtr<InputLayer> inputLayer_;
    SUPERCLASSTYPE superClassType_ = SUPERCLASSTYPE::Table;
    bool scrolledEnable_ = true;
    bool fades_ = true;
};

}  // namespace vh
