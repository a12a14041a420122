#pragma once

#include "ui/builder/auto_ui_base_node.h"

namespace vh {

class ActivityBase;

/// The page of one activity in the activities dialog. It keeps its activity weakly, and greys
/// itself out once the activity has ended.
class ActivityBaseItem : public AutoUiBaseNode {
public:
    /// Builds the page from its document.
    bool init(ActivityBase* activity, std::string_view document);

    /// Selects the activity.
    void active() override;
    /// Unselects it and leaves the dialog.
    virtual void deActive();
    /// Shows that the activity has ended.
    virtual void disable() {}

    ActivityBase* getActivity() const { return activity_.get(); }
    /// While it is set, the dialog neither closes nor changes page.
    bool getIsWaitOperation() const { return isWaitOperation_; }
    bool getIsActive() const { return isActive_; }

    void update(float dt) override;

protected:
    void setIsWaitOperation(bool waits) { isWaitOperation_ = waits; }

private:
    WeakPtr<ActivityBase> activity_;
    bool isWaitOperation_ = false;
    bool isActive_ = true;
};

}  // namespace vh
