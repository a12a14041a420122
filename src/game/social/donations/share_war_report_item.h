#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ChatDataBase;
class ChatHealerData;
class ChatShareWarReportData;
class RectTextButton;
class ScaleButton;

/// A replay that someone shared in the chat: a button that plays it, one that likes it, and the
/// names of those who liked it.
class ShareWarReportItem : public MyWidgetLayer {
public:
    static ShareWarReportItem* create() { return engine::create<ShareWarReportItem>(); }
    bool init();

    /// The row's size for a record, without a row.
    static engine::Size getContentSizeByData(const ChatDataBase& record);

    virtual void setData(ChatDataBase* record);
    virtual void adjustContentSize();
    /// Whether the tap is the row's own, so the chat row opens no menu for it.
    virtual bool isTouchOnButtons(engine::Vec2 point) const;

    RectTextButton* getButton() const { return button_; }
    ScaleButton* getReplayButton() const { return replay_; }
    MyLabel* getLabel() const { return label_; }

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    /// Measured on the first row built: one line of text, the layout, the buttons' strip.
    struct Measures {
        int labelHeight = 0;
        engine::Size row, symbols;
    };
    static const Measures& measures();
    static engine::Size sizeFor(int lines);
    /// Lays the text out above `lines` lines and takes the height.
    void layOut(const std::string& text, int lines);

    RefPtr<ScaleButton> replay_;
    RefPtr<RectTextButton> button_;
    RefPtr<MyLabel> label_;

private:
    void replayBtnCallback();
    void likeBtnCallback();

    ChatShareWarReportData* record_ = nullptr;
};

/// Healer points that someone shared: a button that takes a share, and who took theirs.
class ShareHealerItem : public ShareWarReportItem {
public:
    static ShareHealerItem* create() { return engine::create<ShareHealerItem>(); }
    bool init();

    static engine::Size getContentSizeByData(const ChatDataBase& record);

    void setData(ChatDataBase* record) override;
    void adjustContentSize() override;
    bool isTouchOnButtons(engine::Vec2 point) const override;

private:
    void claimBtnCallback();

    ChatHealerData* healer_ = nullptr;
    int lastClaimed_ = -1;
};

}  // namespace vh
