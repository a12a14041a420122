#pragma once

#include <memory>

#include "game/heroes/blacksmith/blacksmith_box.h"

namespace vh {

class ItemLengendEquip;
class RectTextButton;

/// A legend piece and its fragments: in the compose form, whether the fragments held make the
/// piece; in the exchange form, what a number of fragments turns into. It answers OK only from
/// its button that leads to more fragments.
class LegendComposeMessageBox : public BlacksmithBox {
public:
    /// A `fragments` of 0 or less is the piece's whole need.
    static LegendComposeMessageBox* showConfirm(BoxCallback callback,
                                                std::shared_ptr<ItemLengendEquip> part,
                                                bool composeForm, int fragments);

    LegendComposeMessageBox() : BlacksmithBox("ms_legend_compose") {}
    bool init(BoxCallback callback, std::shared_ptr<ItemLengendEquip> part, bool composeForm,
              int fragments);

    RectTextButton* getTipButton() const { return tipButton_; }

private:
    void showComposeForm();
    void showExchangeForm(int fragments);

    std::shared_ptr<ItemLengendEquip> part_;
    ItemPtr fragment_;
    ItemPtr normal_;
    ItemPtr core_;
    RefPtr<RectTextButton> tipButton_;
    RefPtr<engine::TtfLabel> tip_;
    RefPtr<engine::Sprite> plus_;
};

}  // namespace vh
