/*
 * Builds three boxes that show a price and pass the player's answer to a callback. Each static
 * function goes through `open`, whose `init` lets the base class build and show the board before
 * the named places of the layout are filled. The first and third keep a copy of their parameters,
 * because the OK button reads them again: with `payAnimation` set, it starts `payWithFlight`
 * instead of answering directly. The second draws its price on the button and uses a shared weak
 * pointer to refuse a second box.
 */
#include "ui/dialogs/consume_boxes.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/nine_slice.h"
#include "engine/text/ttf_label.h"
#include "ui/widgets/image_number_pair.h"
#include "ui/widgets/my_label.h"
#include "ui/widgets/rect_text_button.h"

namespace vh {

using namespace engine;

namespace {

ImageNumberPair* createPair(CostLine cost) {
    return ImageNumberPair::create(cost.icon, std::to_string(cost.amount));
}

}  // namespace

ConsumeMessageBox* ConsumeMessageBox::showConfirm(const std::string& title,
                                                  const std::string& content, BoxCallback callback,
                                                  const Terms& terms) {
    return open<ConsumeMessageBox>(title, content, std::move(callback), terms);
}

bool ConsumeMessageBox::init(const std::string& title, const std::string& content,
                             BoxCallback callback, const Terms& terms) {
    // The base goes first, because it builds the layout that each later call looks its widgets up
    // in. If it fails, nothing is filled in.
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;
    // Must be stored before `addPrices` and `addNote`, which read the member and not the argument.
    terms_ = terms;

    addConfirmButton("cancel");
    addLabel("titile", title, 40);
    addContent(terms.richContent);
    addPrices();
    if (!terms.note.empty()) addNote();
    return true;
}

void ConsumeMessageBox::addPrices() {
    const bool hasFirst = terms_.price.amount > 0;
    // A second price needs an icon as well as an amount above 0, so the default `CostLine` leaves
    // this line hidden.
    const bool hasSecond = terms_.secondPrice.icon && terms_.secondPrice.amount > 0;
    Node* firstLine = widget("zeusText");
    Node* secondLine = widget("coinText");

    addLabel("costText", terms_.costTitle.empty() ? tr("cost") : terms_.costTitle, 20,
             Anchor::kRight);
    place("costImage", createPair(terms_.price), Anchor::kLeft);
    if (hasSecond) place("coinImage", createPair(terms_.secondPrice), Anchor::kLeft);

    // A price of 0 is hidden unless `showPriceLine` is set. With a first price of 0 and a second
    // of 50, only the second line shows.
    firstLine->setVisible(hasFirst || terms_.showPriceLine);
    secondLine->setVisible(hasSecond);
    if (!hasSecond) return;

    // The layout keeps the second line to the side, until it is needed.
    UIHelper::moveNode(secondLine, {-200, 0});
    // With two prices the first line gives way to the left too, even when it is itself hidden.
    UIHelper::moveNode(firstLine, {-120, 0});
}

void ConsumeMessageBox::addNote() {
    Node* panel = widget("buttonPanel");
    UIHelper::setBackground(panel, image_ui_setting_bg, {15, 15, 1, 1});

    // The note is laid out 100 narrower than its panel: a panel of 500 leaves 400 for the text.
    const Size room(panel->getWidth() - 100, 0);
    place("buttonPanel", MyLabel::create(terms_.note, ccFontName, 20, room, TextAlignment::Center))
        ->setColor(ccClorWhiteGray);

    // These offsets add to those of `addPrices`, so with a note a visible second line ends 200 to
    // the left of its layout position and 30 above it.
    for (const char* name : {"zeusText", "coinText", "text"}) {
        UIHelper::moveNode(widget(name), {0, 30});
    }
}

void ConsumeMessageBox::bnOkCallBack() {
    if (!terms_.payAnimation) return MessageBoxBase::bnOkCallBack();

    // The address of the first price's icon decides the currency. Any icon other than the coin
    // counts as Zeus, and the second price plays no part.
    payWithFlight(terms_.price.icon == &image_ui_item_coin ? Currency::Coin : Currency::Zeus);
}

ConsumeMessage2Box* ConsumeMessage2Box::showConfirm(const std::string& title,
                                                    const std::string& content,
                                                    BoxCallback callback, CostLine price,
                                                    const std::string& buttonText) {
    // The refused call drops its callback unanswered, so a caller must be ready for null.
    if (_isShow) return nullptr;

    auto* box = open<ConsumeMessage2Box>(title, content, std::move(callback), price, buttonText);
    _isShow = box;
    return box;
}

bool ConsumeMessage2Box::init(const std::string& title, const std::string& content,
                              BoxCallback callback, CostLine price, const std::string& buttonText) {
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    addLabel("title", title, 40);
    addText("content", content, 20);

    Node* board = UIHelper::createBoard(image_ui_button_biger_longboard.name, {61, 27, 1, 1},
                                        widget("comfire")->getContentSize());
    auto* button = RectTextButton::create("", board, RectTextButton::kFontSize);
    // The same widget gives the board its size and the button its place. Registering the button
    // lets `getButtonOk` find it.
    setButtonOk(addButton("comfire", button, {this, &MessageBoxBase::bnOkCallBack}));

    const ImageData* noIcon = nullptr;
    const UIHelper::Nodes caption = {createPair(price),
                                     ImageMyLabelPair::create(noIcon, buttonText, 20)};
    for (Node* node : caption) button->addChild(node, 1);
    UIHelper::setNodesPositionAlign(button, caption, false, UIHelper::Align::Center, 20);
    return true;
}

void ConsumeMessage2Box::toFinish() {
    // Cleared before the base class finishes, because that runs the answer callback, which may
    // want to open the next box of this kind. With the pointer still set, `showConfirm` would
    // return null there.
    _isShow = nullptr;
    MessageBoxBase::toFinish();
}

ConsumeMessage3Box* ConsumeMessage3Box::showConfirm(const PurchaseParam& param) {
    return open<ConsumeMessage3Box>(param);
}

bool ConsumeMessage3Box::init(const PurchaseParam& param) {
    if (!MessageBoxBase::init(param.title, param.content, param.callback)) return false;
    param_ = param;

    addConfirmButton("cancel");
    addLabel("titile", param.title, 40);
    addContent(param.richContent);
    addCosts();
    return true;
}

void ConsumeMessage3Box::addCosts() {
    // The order here is the order on screen, from the bottom up. Coin 100 and soldier soul 5 give
    // two pairs, with the coin below and the soul on top.
    const CostLine costs[] = {
        {param_.coin, &image_ui_item_coin},
        {param_.zeus, &image_ui_item_zeus},
        {param_.material, &image_material_little},
        {param_.soldierSoul, &image_ui_item_soul},
        {param_.spellSoul, &image_ui_item_skill_soul},
        {param_.contribution, &image_member_contribution_little},
    };

    UIHelper::Nodes pairs;
    for (const CostLine& cost : costs) {
        if (cost.amount > 0) pairs.push_back(createPair(cost));
    }
    // With no cost above 0 the box shows a coin price of 0. This also keeps the list from being
    // empty, which `pairs.back()` below relies on.
    if (pairs.empty()) pairs.push_back(createPair({0, &image_ui_item_coin}));

    Node* list = widget("costItems");
    UIHelper::setNodesPositionAlign(list, pairs, true, UIHelper::Align::End, 20);
    for (Node* pair : pairs) {
        list->addChild(pair);
        // Lines the pairs up on the left, 10 from the edge, whatever their widths: one 80 wide has
        // its middle at 50. The height comes from the alignment above, so this must follow it.
        pair->setPosition({pair->getWidth() / 2 + 10, pair->getPosition().y});
    }

    // The list grows upwards, so its last pair is its first line.
    Node* heading = widget("costText");
    addLabel("costText", tr("cost"), 20, Anchor::kRight);
    // Sets the heading by the top pair: with that pair at 100 and a heading 30 high, it goes to
    // 85.
    heading->setPosition(
        {heading->getPosition().x, pairs.back()->getPosition().y - heading->getHeight() / 2});
}

void ConsumeMessage3Box::bnOkCallBack() {
    if (!param_.payAnimation) return MessageBoxBase::bnOkCallBack();

    // One coin is enough to choose the coin flight. A mixed price of 100 coins and 5 Zeus flies as
    // coins, and a price without coins as Zeus.
    payWithFlight(param_.coin >= 1 ? Currency::Coin : Currency::Zeus);
}

}  // namespace vh
