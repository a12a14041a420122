#pragma once

#include "ui/builder/auto_base_message_box.h"

namespace vh {

class ImageNumberPair;

/// How to pay the day's speed-up of the league's skill: in zeus or in coins. It checks that the
/// player can pay, and tells the caller the choice.
class LeagueSpellSpeedupDialog : public AutoBaseMessageBox {
public:
    using Answer = Callback<void(BoxResult, bool useZeus)>;

    static LeagueSpellSpeedupDialog* showDialog(Answer answer);
    bool init(Answer answer);

    bool choosesZeus() const { return useZeus_; }
    void choose(bool useZeus);

private:
    WidgetLayout* createRootWidget() override;

    void fillNumbers();
    void okBtnCallback();
    void answer(bool useZeus);

    Answer answer_;
    bool useZeus_ = true;
};

}  // namespace vh
