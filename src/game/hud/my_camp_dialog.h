#pragma once

#include "game/hud/item_texts.h"
#include "ui/dialogs/close_button_dialog.h"

namespace vh {

class BaseSpellItem;
class ResourcesBarNew;

/// The base of the camp's dialogs. It shows the title if the layout has "titleText" and the
/// player's purse if it has "resourcePanel", and the last one to close brings the camp's menus
/// back.
class MyCampDialog : public CloseButtonDialog {
public:
    /// The camp dialogs that have been made and have not begun to close.
    static inline int CURRENTSHOWCOUNT = 0;
    /// At a change of scene; the old scene's dialogs no longer count.
    static void reset();

    static ItemTexts showMsgItemBase(const ItemBase* item) { return ItemTexts::ofItem(item); }
    static ItemTexts showMsgItemBase(const BaseSpellItem* cell);
    static ItemTexts showMsgItemBase(const ClassType* unitClass, int level) {
        return ItemTexts::ofUnit(unitClass, level);
    }

    MyCampDialog();
    ~MyCampDialog() override;

    bool init();

    // These fill `texts_`; an override calls its base and then shows them.
    virtual void showMsg(const ItemBase* item);
    virtual void showMsg(const BaseSpellItem* cell);

    /// A grid in the dialog has selected this cell.
    virtual void activeItemChanged(MyWidgetLayer* /*cell*/) {}

    /// Rolls the purse to the player's holdings. Also called on "dialogSynData".
    virtual void syncData();

    /// Off for a dialog that closes to make way for another.
    virtual void setFadeInMenu(bool fadeIn) { fadeInMenu_ = fadeIn; }

    MyLabel* getTitleLabel() const { return titleLabel_; }
    ResourcesBarNew* getResourceBar() const { return resourceBar_; }

    void toFadeOut() override;

protected:
    virtual std::string getTitleText() const = 0;

    ItemTexts texts_;

private:
    void addTitle();
    void addResourceBar();
    void leaveCount();

    RefPtr<MyLabel> titleLabel_;
    RefPtr<ResourcesBarNew> resourceBar_;
    bool fadeInMenu_ = true;
    bool counted_ = true;
    int countedInScene_;
};

}  // namespace vh
