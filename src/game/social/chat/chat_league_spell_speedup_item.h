#pragma once

#include "ui/builder/auto_ui_base_node.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class ChatLeagueSpellSpeedupData;
class ImageNumberPair;
class MyProgress;
class ScaleButton;

/// A member's call to speed the upgrade of a league skill up: the skill, its level, the time
/// left, how many have helped, and the button that helps once a day.
class ChatLeagueSpellSpeedupItem : public AutoUiBaseNode {
public:
    static ChatLeagueSpellSpeedupItem* create() {
        return engine::create<ChatLeagueSpellSpeedupItem>();
    }
    bool init();

    /// Every such row is as large as the first.
    static engine::Size getItemContentSize();

    void setData(ChatLeagueSpellSpeedupData* record);
    void update(float dt) override;
    /// The tap is the row's own, whatever it hit.
    bool isTouchOnButtons(engine::Vec2 point);

    ScaleButton* getButton() const { return button_; }
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void refreshHelpers();
    void speedupBtnCallback();
    void speedupDialogCallback(BoxResult result, bool useZeus);

    ChatLeagueSpellSpeedupData* record_ = nullptr;
    RefPtr<ScaleButton> button_;
    RefPtr<MyLabel> helpers_;
    RefPtr<MyProgress> progress_;
    RefPtr<MyLabel> remaining_;
    RefPtr<MyNumber> level_;
    RefPtr<engine::Sprite> icon_;
};

}  // namespace vh
