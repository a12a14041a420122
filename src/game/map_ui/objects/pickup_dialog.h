#pragma once

#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class AnimEffectItem;

/// Shows what the hero has just found. As it closes, the picture flies to where it is kept.
class PickupDialog : public CloseButtonDialog {
public:
    // The kinds that are not a quality.
    static constexpr int kTool = -10;
    static constexpr int kMissionItem = -100;

    // The types of `setOther` that have a text of their own.
    static constexpr int kOtherScroll = 1;
    static constexpr int kOtherByItemType = 6;

    /// `point` is the screen's; nothing flies to (0, 0). `kind` is a quality, or one of the above.
    static PickupDialog* create(const ImageData* image, const std::string& name, engine::Vec2 point,
                                int kind, int typeId);
    bool init(const ImageData* image, const std::string& name, engine::Vec2 point, int kind,
              int typeId);

    /// Shows a count. With any type but 0 the picture does not fly.
    void setOther(int type, int count);
    void setPickMapTaskItem();
    std::string getTypeIDDescr(int typeId, int kind) const;

    void toFadeOut() override;

private:
    WidgetLayout* createRootWidget() override;

    void addName(const std::string& name, int kind);
    void addDescription(int kind);
    void addPicture(int kind);
    void flyBack();

    const ImageData* image_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::TtfLabel* description_ = nullptr;
    WeakPtr<AnimEffectItem> light_;
    engine::Vec2 point_;
    int typeId_ = 0;
    int otherType_ = 0;
    bool isMissionItem_ = false;
};

}  // namespace vh
