#pragma once

#include <string>

#include "engine/widgets/edit_box.h"
#include "game/hud/my_camp_dialog.h"

namespace vh {

class PrepareUI;
class RectTextButton;
class WarController;

/// What the developer's dialogs share: their frame, their plain captions, their boxes.
class SetupDialog : public MyCampDialog, public engine::EditBoxDelegate {
public:
    void toFinish() override;

protected:
    bool init(WarController& controller, PrepareUI& screen);

    engine::EditBox* addBox(engine::Vec2 place, engine::Size size = {219, 40});
    RectTextButton* addCaptioned(const std::string& caption, engine::Vec2 place, Handler handler,
                                 engine::Size size = {100, 50});
    /// 0 for nothing or no number.
    static int numberIn(const engine::EditBox* box);

    WarController* controller_ = nullptr;
    PrepareUI* screen_ = nullptr;

private:
    std::string getTitleText() const override;
    WidgetLayout* createRootWidget() override;
};

}  // namespace vh
