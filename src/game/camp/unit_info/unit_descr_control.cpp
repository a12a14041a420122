/*
 * Shows a title and a text as one scrolling item. For a class, the texts are looked up by keys
 * made from its name, joined into one body and passed down through the `setData` overloads. The
 * item lays itself out first, and its new height then tells the scroll view how much there is to
 * show.
 */
#include "game/camp/unit_info/unit_descr_control.h"

#include "assets/strings/localized_string.h"
#include "config/class_type.h"
#include "ui/layout/my_widget_layer.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

// Width kept free beside the text: in a window 300 wide, the item gets 294.
constexpr float kScrollBarRoom = 6;

}  // namespace

bool UnitDescrItem::init(float width) {
    setContentSize({width, 0});
    setCascadeOpacityEnabled(true);

    title_ = MyLabel::create("", ccFontName, 24, {width, 0}, TextAlignment::Left);
    body_ = MyLabel::create("", ccFontName, 20, {width, 0}, TextAlignment::Left);
    for (TtfLabel* label : {title_.get(), body_.get()}) {
        label->setColor(ccClorWhiteGray);
        label->setAnchorPoint(Anchor::kBottomLeft);
        addChild(label);
    }
    return true;
}

void UnitDescrItem::setData(const std::string& title, const std::string& text) {
    title_->setString(title);
    body_->setString(text);

    // Both labels hang by their bottom left corner, with the body at 0. A body 120 high and a
    // title 30 high put the title at 120 and make the item 150 high. The heights must be read
    // after the strings are set.
    title_->setPositionY(body_->getHeight());
    setContentSize({getWidth(), title_->getHeight() + body_->getHeight()});
}

UnitDescrControl* UnitDescrControl::create(Size size) {
    return engine::create<UnitDescrControl>(size);
}

UnitDescrControl* UnitDescrControl::addTo(MyWidgetLayer& owner, std::string_view where) {
    Node* frame = owner.widget(where);
    UnitDescrControl* control = create(frame->getContentSize());

    frame->addChild(control);
    owner.getInputLayerGroup()->addInputLayer(control->getInputLayer());
    return control;
}

bool UnitDescrControl::init(Size size) {
    initWithViewSize(size);
    setScrolledEnable(false);
    setSuperClassType(SUPERCLASSTYPE::Scroll);

    item_ = engine::create<UnitDescrItem>(size.width - kScrollBarRoom);
    addChild(item_);
    return true;
}

// The class must not be null. One named "x" is looked up under "x", "x_descr", "x_spell" and
// "x_tips".
void UnitDescrControl::setData(const ClassType* unitClass) {
    const auto text = [unitClass](const char* pattern) {
        return tr(HString::format(pattern, unitClass->name()));
    };
    setData(text("%s"), text("%s_descr"), text("%s_spell"), text("%s_tips"));
}

void UnitDescrControl::setData(const std::string& name, const std::string& descr,
                               const std::string& spell, const std::string& tips) {
    // The blank lines are added even when a part is empty.
    setData(name, descr + "\n\n" + spell + "\n\n" + tips);
}

void UnitDescrControl::setData(const std::string& title, const std::string& text) {
    item_->setData(title, text);
    showContentOfHeight(item_->getHeight());

    if (getScrolledVisible()) getScrollBar()->FadeOut(kFadeSeconds);
}

}  // namespace vh
