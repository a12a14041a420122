#pragma once

#include <memory>

#include "engine/widgets/edit_box.h"
#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class ChatDailog;
class ChatMessageList;
class Reply;
class ScaleButton;

/// The league's chat: its lines, the league's banner, the call for soldiers with its cooldown,
/// and the line of input.
class ChatTabItem : public MyWidgetLayer, public engine::EditBoxDelegate {
public:
    static ChatTabItem* create(ChatDailog* dialog) { return engine::create<ChatTabItem>(dialog); }
    ChatTabItem();
    ~ChatTabItem() override;
    virtual bool init(ChatDailog* dialog);

    void active() override {}
    virtual void refresh();
    virtual void sendBtnCallback();
    virtual bool canChat() const;
    InputLayer* getInputLayer() const { return inputLayer_; }
    ChatMessageList& getList() const { return *list_; }
    engine::EditBox* getEditBox() const { return editBox_; }
    ScaleButton* getSendButton() const { return send_; }
    /// The call for soldiers, or the world's wait.
    ScaleButton* getSideButton() const { return sideButton_; }

    void update(float dt) override;

    void editBoxReturn(engine::EditBox* box) override;

protected:
    /// What the two kinds of tab put into the shared layout.
    void build(ChatDailog* dialog, std::unique_ptr<ChatMessageList> list);
    void showSendable(bool sendable);
    /// The text, unless it is blank.
    std::string typedText() const;

    std::unique_ptr<ChatMessageList> list_;
    RefPtr<engine::EditBox> editBox_;
    RefPtr<ScaleButton> send_;
    RefPtr<ScaleButton> sideButton_;
    RefPtr<MyLabel> sideNumber_;
    RefPtr<InputLayer> inputLayer_;

private:
    void askDonateBtnCallback();
    void viewLeagueInfoBtnCallback();
};

/// The world's chat, where a line costs a wait, which diamonds can cut short.
class ChatTabWorldItem : public ChatTabItem {
public:
    static ChatTabWorldItem* create(ChatDailog* dialog) {
        return engine::create<ChatTabWorldItem>(dialog);
    }
    bool init(ChatDailog* dialog) override;

    void refresh() override;
    void sendBtnCallback() override;
    bool canChat() const override;
    bool isCooling() const { return cooling_; }

    void update(float dt) override;

private:
    void askOpenLimitChatBtnCallback();
    void comfireOpenLimitChatBtnCallback(BoxResult result);
    void onRequestCompleted(const Reply& reply);

    bool cooling_ = false;
    int paidZeus_ = 0;
};

}  // namespace vh
