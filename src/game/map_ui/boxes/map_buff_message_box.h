#pragma once

#include "ui/builder/auto_base_message_box.h"

namespace vh {

/// Hands over the timed buff that an advertisement box held, doubled if the player watches a video.
/// The map takes no touches while it is open.
class MapBuffMessageBox : public AutoBaseMessageBox {
public:
    /// `buffId` is 1 to 4.
    static MapBuffMessageBox* showMessage(int buffId, int seconds, BoxCallback callback = {});
    bool init(int buffId, int seconds, BoxCallback callback);

    void onExit() override;

private:
    WidgetLayout* createRootWidget() override;

    void claimBuff(bool doubled);
    void afterGetBuff(bool doubled);

    int buffId_ = 0;
    int seconds_ = 0;
};

}  // namespace vh
