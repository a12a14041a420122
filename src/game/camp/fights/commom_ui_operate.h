#pragma once

#include "util/weak_ptr.h"

namespace vh {

enum class BoxResult;

/// The one way into a fight against another player's defence, wherever it is asked for: it drops
/// the player's own protection on request, checks the day's attempts, charges the search and
/// enters the fight. From the camp the airship searches on its way; elsewhere the search comes
/// first.
class CommomUIOperate : public Trackable {
public:
    static CommomUIOperate* getInstance();

    void pvpBtnCallback();
    void confirmToCancelPvpProtectCallback(BoxResult result);
    void confirmToPVPCallback(BoxResult result);

    /// Set by the fight chooser that the world map has opened.
    bool startedFromMap = false;

private:
    void onPVPSearchCompelte();
};

}  // namespace vh
