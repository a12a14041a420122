#pragma once

#include <vector>

#include "ui/layout/touch_groups.h"
#include "ui/widgets/my_tab_btn.h"

namespace vh {

/// A row of tabs above a framed area that shows the active tab's view. Its owner hands it touches,
/// with `addInput`.
class MyToggleTab : public engine::Layer {
public:
    using Handler = MyTabBtn::Handler;
    static constexpr int kNoTab = -1;

    /// `size` includes the row, which is higher for text tabs than for icons.
    static MyToggleTab* create(engine::Size size, bool textTabs = true);
    ~MyToggleTab() override;
    bool init(engine::Size size, bool textTabs);

    // A view that has no parent yet is centred in the frame and hidden.
    MyTabBtn* addTab(const std::string& text, Handler handler = {}, Node* view = nullptr);
    MyTabBtn* addTab(const ImageData& image, Handler handler = {}, Node* view = nullptr);
    MyTabBtn* addTab(engine::Sprite* icon, Handler handler = {}, Node* view = nullptr);
    void addTabInternal(MyTabBtn* tab, Node* view);
    /// The input layers that are on only while their tab is active; one call for each tab, in
    /// order.
    void addInputLayerSet(InputLayerGroup::InputLayers layers);

    int getActivatedIndex() const { return activatedIndex_; }
    /// Calls the tab's handler, even if it was active already.
    void setActivatedIndex(int index);
    /// A hidden tab takes no room.
    void setTabVisible(int index, bool visible);

    const std::vector<RefPtr<MyTabBtn>>& getMyTabBtnsArray() const { return tabs_; }
    Node* getContentNode() const { return content_; }
    engine::Size getContentNodeSize() const { return content_->getContentSize(); }

    // The look of the tabs that are added afterwards. An empty size is the usual one.
    engine::Size getHeadActiveSize() const { return headActiveSize_; }
    void setHeadActiveSize(engine::Size size) { headActiveSize_ = size; }
    engine::Size getHeadInActiveSize() const { return headInActiveSize_; }
    void setHeadInActiveSize(engine::Size size) { headInActiveSize_ = size; }
    float getActiveScale() const { return activeScale_; }
    void setActiveScale(float scale) { activeScale_ = scale; }
    float getInActiveScale() const { return inActiveScale_; }
    void setInActiveScale(float scale) { inActiveScale_ = scale; }
    float getIconOffsetY() const { return iconOffsetY_; }
    void setIconOffsetY(float offset) { iconOffsetY_ = offset; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    bool hasTab(int index) const { return index >= 0 && index < std::ssize(tabs_); }
    void showTab(int index, bool active);
    void layOutTabs();

    RefPtr<Node> content_;
    std::vector<RefPtr<MyTabBtn>> tabs_;
    std::vector<WeakPtr<Node>> views_;
    std::vector<InputLayerGroup::InputLayers> inputLayerSets_;
    int activatedIndex_ = kNoTab;

    engine::Size headActiveSize_;
    engine::Size headInActiveSize_;
    float activeScale_ = 1;
    float inActiveScale_ = 0.7f;
    float iconOffsetY_ = 0;
    bool sharpensFrame_ = false;
};

}  // namespace vh
