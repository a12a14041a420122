/*
 * Runs a row of tab heads above one framed content node. A tab, its view and its set of input
 * layers belong together by index. A touch looks for the head it hit, and `setActivatedIndex`
 * turns the old tab off and the new one on, lays out the row and calls the handler last. No tab is
 * active until that method first runs. All bars share one counter, by which the first stores the
 * sampling of the frame's sheet and the last to go restores it.
 */
#include "ui/widgets/my_toggle_tab.h"

#include "assets/catalogue/catalogue.h"
#include "assets/sound/sound_manager.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/sprites/sprite.h"
#include "ui/layout/ui_helper.h"

namespace vh {

using namespace engine;

namespace {

// Inactive tabs lie one below the content and the active one lies one above it, so the frame
// covers the feet of the inactive tabs while the active tab overlaps the frame.
constexpr int kContentZ = 2;
constexpr float kTabGap = 4;
/// How far the tabs reach down into the frame.
constexpr float kTabOverlap = 10;

/// The frame is sampled sharp while a tab bar shows it. It shares its sheet with much of the
/// interface, which gets its own sampling back once the last tab bar has gone.
struct SharpFrame {
    int users = 0;
    TextureFilter before = TextureFilter::Linear;
};

SharpFrame sharpFrame;

void sharpenFrame() {
    Texture* sheet = ResourceDataHelper::getTexture2D(image_ui_board_tab9back2);
    // Only the first user stores the filter, since a later one would read the sharp setting and
    // `releaseFrame` would then restore that.
    if (sharpFrame.users++ == 0 && sheet) sharpFrame.before = sheet->getParams().filter;
    ResourceDataHelper::activeTextureAntiAlias(image_ui_board_tab9back2, false);
}

void releaseFrame() {
    if (--sharpFrame.users > 0) return;

    // A sheet unloaded meanwhile comes back with its own sampling anyway.
    const std::string file = image_ui_board_tab9back2.filePath();
    if (Texture* sheet = TextureCache::instance().find(file)) sheet->setFilter(sharpFrame.before);
}

}  // namespace

MyToggleTab::~MyToggleTab() {
    // The flag is set just after `sharpenFrame`, so a bar whose `init` never ran does not give
    // back a use it never counted.
    if (sharpensFrame_) releaseFrame();
}

MyToggleTab* MyToggleTab::create(Size size, bool textTabs) {
    return engine::create<MyToggleTab>(size, textTabs);
}

bool MyToggleTab::init(Size size, bool textTabs) {
    setContentSize(size);
    setCascadeOpacityEnabled(true);

    content_ = engine::create<Layer>();
    // The row takes the height of the usual active board, 77 for texts or 66 for icons: a text bar
    // 400 high leaves 323 for the content. This is fixed here and does not follow a later
    // `setHeadActiveSize`.
    content_->setContentSize({size.width, size.height - (textTabs ? 77 : 66)});
    content_->setCascadeOpacityEnabled(true);
    addChild(content_, kContentZ);

    sharpenFrame();
    sharpensFrame_ = true;
    UIHelper::setBackground(content_, image_ui_board_tab9back2, {12, 12, 2, 2});
    return true;
}

MyTabBtn* MyToggleTab::addTab(const std::string& text, Handler handler, Node* view) {
    auto* tab = engine::create<MyTabBtn>(this, text, std::move(handler));
    addTabInternal(tab, view);
    return tab;
}

MyTabBtn* MyToggleTab::addTab(const ImageData& image, Handler handler, Node* view) {
    return addTab(ResourceDataHelper::createSpirte(image), std::move(handler), view);
}

MyTabBtn* MyToggleTab::addTab(Sprite* icon, Handler handler, Node* view) {
    auto* tab = engine::create<MyTabBtn>(this, icon, std::move(handler));
    addTabInternal(tab, view);
    return tab;
}

void MyToggleTab::addTabInternal(MyTabBtn* tab, Node* view) {
    const float width = tab->getWidth();
    tab->setAnchorPoint(Anchor::kBottom);
    // A first place, reckoned as if all earlier tabs had this tab's width: the third tab, 178
    // wide, gets 2 * 182 + 6 + 89 = 459. `layOutTabs` sets x again from the real widths, but the
    // height is set only here.
    tab->setPosition(tabs_.size() * (width + kTabGap) + 6 + width / 2,
                     content_->getHeight() - kTabOverlap);
    addChild(tab, kContentZ - 1);

    tabs_.push_back(tab);
    // A null view is stored too, which keeps the indices of `views_` and `tabs_` equal.
    views_.push_back(view);
    // A view that already has a parent keeps its place and its visibility for now, but `showTab`
    // still shows and hides it with its tab.
    if (!view || view->getParent()) return;

    const bool centred =
        !view->isIgnoreAnchorPointForPosition() && view->getAnchorPoint() == Anchor::kCenter;
    UIHelper::addNodeToCenter(content_, view, 0, centred);
    view->setVisible(false);
}

// The number of sets stored so far is the index of the tab that this set belongs to, so a tab
// without input layers needs an empty set if a later tab has some.
void MyToggleTab::addInputLayerSet(InputLayerGroup::InputLayers layers) {
    // A tab that was never opened keeps its content hidden, and its touches off with it: else a
    // hidden box of its own takes the taps meant for what the active tab shows in its place.
    const bool active = std::ssize(inputLayerSets_) == activatedIndex_;
    for (InputLayer* layer : layers) layer->settouchEnable(active);
    inputLayerSets_.push_back(std::move(layers));
}

void MyToggleTab::setActivatedIndex(int index) {
    if (!hasTab(index)) return;

    if (hasTab(activatedIndex_)) showTab(activatedIndex_, false);
    activatedIndex_ = index;
    showTab(index, true);

    // Must follow both calls of `showTab`, as these change the widths. The handler comes after it
    // and so finds the new index, views and layout in place.
    layOutTabs();
    tabs_[index]->getSelector()(this);
}

void MyToggleTab::showTab(int index, bool active) {
    tabs_[index]->setActivated(active);
    tabs_[index]->setZOrder(active ? kContentZ + 1 : kContentZ - 1);
    if (views_[index]) views_[index]->setVisible(active);

    // There may be fewer sets than tabs, and a tab beyond the last set has no layers to switch.
    if (index >= std::ssize(inputLayerSets_)) return;
    for (InputLayer* layer : inputLayerSets_[index]) layer->settouchEnable(active);
}

// Hiding a tab leaves the active index and the views alone, even if it is the active tab.
void MyToggleTab::setTabVisible(int index, bool visible) {
    if (!hasTab(index)) return;

    tabs_[index]->setVisible(visible);
    tabs_[index]->setScale(visible ? 1 : 0);
    layOutTabs();
}

// Places each tab by its middle: an active tab of 181 followed by one of 178 gets 10 + 90.5 =
// 100.5, and the next 195 + 89 = 284.
void MyToggleTab::layOutTabs() {
    float left = 10;

    for (MyTabBtn* tab : tabs_) {
        const float width = tab->isVisible() ? tab->getWidth() : 0;
        tab->setPositionX(left + width / 2);
        left += width + kTabGap;
    }
}

bool MyToggleTab::onTouchBegan(const Touch& touch) {
    const auto hit = std::ranges::find_if(tabs_, [&](const MyTabBtn* tab) {
        return tab->isVisibleInTree() && tab->hitTest(touch.getLocation());
    });
    if (hit == tabs_.end()) return false;

    // A tap on the active tab is taken, but neither calls its handler nor plays the sound, unlike
    // a direct call of `setActivatedIndex`.
    if (const int index = static_cast<int>(hit - tabs_.begin()); index != activatedIndex_) {
        setActivatedIndex(index);
        SoundManager::sharedManager()->playCampSfx(CampSfx::Press);
    }
    return true;
}

}  // namespace vh
