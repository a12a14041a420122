#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class OutlineContent;
class OutlineItem;

/// The one button that leads to a map, which comes up below the chosen entry.
class OutlineButton : public MyWidgetLayer {
public:
    /// It adds itself to the content.
    static OutlineButton* create(OutlineContent* content);
    bool init(OutlineContent* content);

    void fadeIn(OutlineItem& item);
    void fadeOut();
    /// Whether it shows, and is not folding away.
    bool isUp() const { return isVisible() && getState() != State::FadeOut; }

    /// Sets out for the entry's map.
    void showTipsMessage(OutlineItem& item);

private:
    void bnAttackCallBack();
    void rememberOldMapPoint() const;

    OutlineContent* content_ = nullptr;
    OutlineItem* item_ = nullptr;
};

}  // namespace vh
