#pragma once

#include <memory>
#include <string>

#include "engine/text/label.h"
#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class MailData;
class RankIcon;
class RectTextButton;

/// One mail of the mailbox: a friend's request with agree and refuse, a friend's message with a
/// reply, a notice or an activity with its details, or a gift to take. The row shows a mail that
/// the mailbox owns; a tap shows a long text whole.
class MailItem : public MyWidgetLayer {
public:
    static MailItem* create() { return engine::create<MailItem>(); }
    bool init();

    void setData(std::shared_ptr<MailData> mail);
    const std::shared_ptr<MailData>& getData() const { return mail_; }

    /// The longest start of the text that fits one line of `width` with "..." after it, or the
    /// whole text when it fits.
    static std::string cutStringByLabel(const std::string& text, float size, float width);

    void pickOrDetailBtnCallback();
    void onPickTreasureCallback(BoxResult result);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    RectTextButton* getAgreeButton() const { return agree_; }
    RectTextButton* getRefuseButton() const { return refuse_; }
    RectTextButton* getReplyButton() const { return reply_; }
    RectTextButton* getPickButton() const { return pick_; }

private:
    void refresh();
    void hideAll();
    void showFriendRequest();
    void showFriendMessage();
    void showNotice(const std::string& heading, const std::string& content);
    void showGift();
    void fillSender();

    void answerRequest(bool agree);
    void openReply();
    void onReplyAnswered(BoxResult result);
    bool takeGift();
    /// The whole text behind a row, with its label and title; empty when the row has none.
    void showWholeText(engine::Vec2 point);

    engine::Label* label(std::string_view where);

    std::shared_ptr<MailData> mail_;
    std::shared_ptr<std::string> replyText_ = std::make_shared<std::string>();
    RefPtr<RankIcon> avatar_;
    RefPtr<engine::Sprite> kindPicture_;
    RefPtr<engine::Label> name_, league_, addMe_, requestText_, status_, message_;
    RefPtr<engine::Label> heading_, content_, picked_;
    RefPtr<RectTextButton> agree_, refuse_, reply_, pick_;
    engine::Vec2 touchStart_;
    bool pressed_ = false;
};

}  // namespace vh
