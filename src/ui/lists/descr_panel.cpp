/*
 * Lays out a title, subtitle and body by measuring them, and shows the result in a scrolling
 * window. The panel fills its item first, then sizes the content to the height that came out. The
 * item's width is fixed at init, while its height changes with the text.
 */
#include "ui/lists/descr_panel.h"

#include "ui/layout/ui_helper.h"
#include "ui/layout/widget_json_storage.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kSubtitleGap = 25;
constexpr Size kItemMargin{32, 10};

}  // namespace

bool DescrItem::init(Size size) {
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    setCascadeOpacityEnabled(true);

    title_ = MyLabel::create("", ccFontName, 24);
    subtitle_ = MyLabel::create("", ccFontName, 20);
    body_ = MyLabel::create("", ccFontName, 20, {size.width, 0}, TextAlignment::Left);
    body_->setColor(ccClorBlack);

    title_->setAlignment(TextAlignment::Left);
    for (TtfLabel* label : {title_.get(), subtitle_.get(), body_.get()}) {
        label->setAnchorPoint(Anchor::kBottomLeft);
        addChild(label);
    }
    return true;
}

void DescrItem::showDescr(const std::string& title, const std::string& left,
                          const std::string& right, const std::string& body, Color3 color) {
    // Drops the wrapping of an earlier call, so that the width measured next is that of the
    // unwrapped title.
    title_->setDimensions({});
    title_->setString(title);
    // A name wider than the whole item wraps rather than being cut.
    if (title_->getWidth() > getWidth()) title_->setDimensions({getWidth(), 0});
    title_->setColor(color);
    subtitle_->setString(left + "   " + right);
    body_->setString(body);

    // In a width of 300, a title of 180 and a subtitle of 120 need 180 + 25 + 120 = 325 and are
    // stacked; a title of 150 needs 295 and keeps the subtitle beside it.
    const Vec2 besideTitle(title_->getWidth() + kSubtitleGap,
                           (title_->getHeight() - subtitle_->getHeight()) / 2);
    // A long name in a narrow panel leaves no room beside it: the subtitle goes under it then.
    if (besideTitle.x + subtitle_->getWidth() > getWidth()) {
        // Counted from the bottom: with body 100, subtitle 24 and title 30 high, they start at 0,
        // 100 and 124, and the item is 154 high.
        subtitle_->setPosition(0, body_->getHeight());
        title_->setPosition(0, body_->getHeight() + subtitle_->getHeight());
        setContentSize(
            {getWidth(), title_->getHeight() + subtitle_->getHeight() + body_->getHeight()});
        return;
    }

    title_->setPosition(0, body_->getHeight());
    subtitle_->setPosition(title_->getPosition() + besideTitle);
    setContentSize({getWidth(), title_->getHeight() + body_->getHeight()});
}

bool DescrPanel::init() {
    // The layout documents must be loaded by now; an unknown widget gives a zero size and so a
    // window height of -10.
    const Size size = WidgetJsonStorage::shareLayoutStorage()->getWidgetSize("descri_view");
    return init({size.width, size.height - kItemMargin.height});
}

bool DescrPanel::init(Size viewSize) {
    initWithViewSize(viewSize);
    setScrolledEnable(false);
    // initWithViewSize gives the table no data source, so touches go to the plain scroll handling.
    setSuperClassType(SUPERCLASSTYPE::Scroll);

    item_ = DescrItem::create(
        {viewSize.width - kItemMargin.width, viewSize.height - kItemMargin.height});
    item_->setAnchorPoint(Anchor::kBottomLeft);
    addChild(item_);
    return true;
}

void DescrPanel::showDescr(const std::string& title, const std::string& left,
                           const std::string& right, const std::string& body, Color3 color) {
    item_->showDescr(title, left, right, body, color);
    showContentOfHeight(item_->getHeight());
    UIHelper::setNodeToCenter(getContainer(), item_, false);

    if (getScrollBar() && getScrollBar()->isVisible()) getScrollBar()->FadeOut(kFadeSeconds);
}

}  // namespace vh
