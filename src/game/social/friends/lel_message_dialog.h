#pragma once

#include "game/hud/request_union_solider_dialog.h"

namespace vh {

/// A free text for another player: a message to a friend, or the note of a friend application.
class LelMessageDialog : public RequestUnionSoliderDialog {
public:
    enum class State { None = 0, LeaveMessage = 1, ApplyFriend = 2 };

    static LelMessageDialog* create(int id, State state, int session = 0) {
        return engine::create<LelMessageDialog>(id, state, session);
    }
    bool init(int id, State state, int session);

    /// Centred over the running scene, above everything.
    static LelMessageDialog* show(int id, State state, int session = 0);

    void bnOkCallBack() override;
    void toFadeOut() override { CloseButtonDialog::toFadeOut(); }

protected:
    std::string getTitleText() const override;
    std::string getPlaceHolderText() const override;
    int getMaxLength() const override { return 512; }

private:
    int id_ = -1;
    int session_ = 0;
    State state_ = State::None;
    Result text_ = std::make_shared<std::string>();
};

}  // namespace vh
