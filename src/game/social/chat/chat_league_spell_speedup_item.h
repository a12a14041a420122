#pragma once

#include <memory>

#include "ui/builder/auto_ui_base_node.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class ChatLeagueSpellSpeedupData;
class ImageNumberPair;
class MyProgress;
class ScaleButton;

/// A member's call to speed the upgrade of a league skill up: the skill, its level, the time
/// left, how many have helped, and the button that helps once a day. It shares its record with the
/// chat, which may drop or replace it while the row still shows it.
class ChatLeagueSpellSpeedupItem : public AutoUiBaseNode {
public:
    static ChatLeagueSpellSpeedupItem* create() {
        return engine::create<ChatLeagueSpellSpeedupItem>();
    }
    bool init();

    /// Every such row is as large as the first.
    static engine::Size getItemContentSize();

    void setData(std::shared_ptr<ChatLeagueSpellSpeedupData> record);
    void update(float dt) override;
    /// The tap is the row's own, whatever it hit.
    bool isTouchOnButtons(engine::Vec2 point);

    ScaleButton* getButton() const { return button_; }
    engine::Sprite* getIcon() const { return icon_; }
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void refreshHelpers();
    void speedupBtnCallback();
    void speedupDialogCallback(int msgId, BoxResult result, bool useZeus);

    std::shared_ptr<ChatLeagueSpellSpeedupData> record_;
    RefPtr<ScaleButton> button_;
    RefPtr<MyLabel> helpers_;
    RefPtr<MyProgress> progress_;
    RefPtr<MyLabel> remaining_;
    RefPtr<ImageNumberPair> level_;
    RefPtr<engine::Sprite> icon_;
};

}  // namespace vh
