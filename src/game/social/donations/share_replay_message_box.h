#pragma once

#include "ui/dialogs/message_box_base.h"

namespace vh {

class RectTextButton;

/// Where a war report's replay goes: to the league's chat, or to the world's.
class ShareReplayMessageBox : public MessageBoxBase {
public:
    enum class ShareType { League = 1, World = 2 };

    static ShareReplayMessageBox* showConfirm(int recordId, BoxCallback callback = {});
    bool init(int recordId, BoxCallback callback);

    void shareReplay(ShareType type);
    RectTextButton* getLeagueButton() const { return league_; }
    RectTextButton* getWorldButton() const { return world_; }

private:
    WidgetLayout* createRootWidget() override;

    int recordId_ = -1;
    RefPtr<RectTextButton> league_, world_;
};

}  // namespace vh
