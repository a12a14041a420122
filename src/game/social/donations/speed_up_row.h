#pragma once

#include "game/heroes/blacksmith/identifying_item.h"

namespace vh {

class ChatDataBase;
class ChatSpeedUpData;

/// The smithy's work slot of a member who asks for help, with the help button in place of the
/// slot's own.
class ChatIdentifyingItem : public IdentifyingItem {
public:
    static ChatIdentifyingItem* create() { return engine::create<ChatIdentifyingItem>(); }
    bool init();

    void setData(ChatSpeedUpData* record);
    void setFinishState();
    void reflashSpeedUpBtn();
    void update(float dt) override;
    MyLabel* getStatusLabel() const { return status_; }

private:
    void helpBtnCallback();

    ChatSpeedUpData* record_ = nullptr;
    RefPtr<MyLabel> status_;
};

/// A call for help at the smithy, in the chat: the slot, and who has helped.
class SpeedUpItem : public MyWidgetLayer {
public:
    static SpeedUpItem* create() { return engine::create<SpeedUpItem>(); }
    bool init();

    /// The row's size for a record, without a row.
    static engine::Size getContentSizeByData(const ChatDataBase& record);

    void setData(ChatSpeedUpData* record);
    void adjustContentSize();
    /// Whether the tap is the row's own, so the chat row opens no menu for it.
    bool isTouchSpeedButton(engine::Vec2 point) const;
    void update(float dt) override;

    ChatIdentifyingItem* getCell() const { return cell_; }
    MyLabel* getHelpers() const { return helpers_; }

private:
    static std::string helpersText(const ChatSpeedUpData& record);
    void followWork(float dt);

    ChatSpeedUpData* record_ = nullptr;
    RefPtr<ChatIdentifyingItem> cell_;
    RefPtr<MyLabel> helpers_;
};

}  // namespace vh
