/*
 * Shows one mail's title and whole text in a box for reading only. The base keeps both strings,
 * init builds the labels in the layout's places, and resizeContent then fills them, so the labels
 * have to exist before it runs.
 */
#include "game/social/mail/mail_content_message_box.h"

#include "engine/text/ttf_label.h"
#include "ui/lists/scroll_label.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

MailContentMessageBox* MailContentMessageBox::showMessage(const std::string& content,
                                                          const std::string& title,
                                                          BoxCallback callback) {
    return open<MailContentMessageBox>(content, title, std::move(callback));
}

bool MailContentMessageBox::init(const std::string& content, const std::string& title,
                                 BoxCallback callback) {
    // The base takes the title before the content, the reverse of this class's own order. Both are
    // strings, so a swap would compile without a warning.
    if (!MessageBoxBase::init(title, content, std::move(callback))) return false;

    // The boards of the boxes are dark, so the mail reads in the light text colour.
    const Size room = widget("titile")->getContentSize();
    titleLabel_ = place("titile", MyLabel::create("", ccFontName, 28, room, TextAlignment::Center,
                                                  VerticalAlignment::Center));
    titleLabel_->setColor(ccClorWhiteGray);

    Node* area = widget("text");
    text_ = ScrollLabel::create(area->getContentSize(), ScrollDirection::Vertical, 20,
                                TextAlignment::Left);
    text_->getContent()->setColor(ccClorWhiteGray);
    area->addChild(text_);
    // The scrolling text has an input layer of its own, which joins the box's group so that it
    // takes part in the box's touches.
    getInputLayerGroup()->addInputLayer(text_->getInputLayer());

    resizeContent();
    return true;
}

void MailContentMessageBox::resizeContent() {
    text_->setString(content_);
    titleLabel_->setString(title_);
    // There is nothing to confirm, so the close button is the one left showing. Either button may
    // be missing.
    if (MenuItem* close = getCloseBtn()) close->setVisible(true);
    if (MenuItem* ok = getButtonOk()) ok->setVisible(false);
    centerOnScreen();
}

}  // namespace vh
