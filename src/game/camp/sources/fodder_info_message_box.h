#pragma once

#include "ui/builder/auto_base_message_box.h"

namespace vh {

class ItemBase;

enum class FodderKind {
    SoldierSouls = 0,
    SkillSouls = 1,
    Material = 2,
    CoreMaterial = 3,
    LegendFragment = 4,
    PetFood = 5,
};

/// Says what a material is for and where it is found, and takes the player there.
class FodderInfoMessageBox : public AutoBaseMessageBox {
public:
    /// `fragment` is the item that `LegendFragment` shows.
    static FodderInfoMessageBox* showMessage(FodderKind kind, BoxCallback callback = {},
                                             const ItemBase* fragment = nullptr);
    bool init(FodderKind kind, BoxCallback callback, const ItemBase* fragment);

private:
    WidgetLayout* createRootWidget() override { return loadDocument("mg_solder_update_info"); }

    void showTexts(int itemType);
    /// Without a count, the way has no limit.
    void showWay(const ImageData& picture, Handler handler, const std::string& count = {});
    void showFragment(const ItemBase* fragment);
    void showMines();

    void goToPvp();
    void goToMine();
    void goToShop();
    void openBackpack();
};

}  // namespace vh
