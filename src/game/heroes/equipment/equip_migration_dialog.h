#pragma once

#include "game/heroes/equipment/hero_equip_dialog.h"
#include "game/heroes/model/equip_migration.h"
#include "ui/dialogs/message_box_base.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class HeroPutOnItem;
class MyLabel;

/// The equipment dialog in which a worn piece borrows the look of another: a worn place chooses
/// the target, the grid lists the bag's pieces that can lend it their look, and a borrowed look
/// can be given back for nothing.
class EquipMigrationDiallog : public HeroEquipDialog {
public:
    static EquipMigrationDiallog* create() { return engine::create<EquipMigrationDiallog>(); }
    bool init() override;

    void setActiveItem(BaseItemGrid* cell) override;
    void showPopBtns(BaseItemGrid* cell) override;
    bool isMigration() const override { return true; }

    void filterTemplete();
    void migrationShow();
    void restore();
    /// The confirmation's answer: only OK has been paid for.
    void migration(BoxResult result);

    /// Whether the template list shows.
    bool isChoosingTemplate() const;
    HeroPutOnItem* getTarget() const { return target_.get(); }

protected:
    std::string getTitleText() const override;

private:
    void leaveTemplateChoice();
    void redress(BaseItemGrid* cell);
    void showEffect();

    WeakPtr<HeroPutOnItem> target_;
    std::shared_ptr<ItemEquip> targetEquip_;
    std::shared_ptr<ItemEquip> look_;
    RefPtr<MyLabel> hint_;
    RefPtr<engine::TtfLabel> info_;
};

/// Asks before a look is moved, with its price in coins and materials, and pays it: what the
/// player lacks is offered in zeus first.
class MigrationPopupDlg : public MessageBoxBase {
public:
    using EquipPtr = std::shared_ptr<ItemEquip>;

    static MigrationPopupDlg* showMessage(const std::string& title, EquipPtr target, EquipPtr look,
                                          BoxCallback callback);
    bool init(const std::string& title, EquipPtr target, EquipPtr look, BoxCallback callback);
    ~MigrationPopupDlg() override;

    const equip_migration::Cost& getCost() const { return cost_; }

    /// Asks the price check first; the box answers OK only once the price is paid.
    void bnOkCallBack() override;
    void confirmToUpgradeCallback(BoxResult result);

private:
    WidgetLayout* createRootWidget() override;

    EquipPtr target_;
    EquipPtr look_;
    equip_migration::Cost cost_;
};

}  // namespace vh
