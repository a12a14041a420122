#pragma once

#include "ui/dialogs/message_box_base.h"

namespace vh {

/// The toast of a collected achievement: it slides down from the top of the screen, stays a second
/// and goes back up.
class AchievementNotification : public MessageBoxBase {
public:
    static AchievementNotification* notifyAchievement(const std::string& name,
                                                      const std::string& describe);

    bool init(const std::string& name, const std::string& describe);

    void toFadeIn() override;
    void toFadeOut() override;

private:
    WidgetLayout* createRootWidget() override;
    void setContentBackground() override {}
    bool acceptsTouches() const override { return false; }

    engine::Vec2 placeAt(float height) const;
};

}  // namespace vh
