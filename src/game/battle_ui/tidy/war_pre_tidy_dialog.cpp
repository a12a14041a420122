#include "game/battle_ui/tidy/war_pre_tidy_dialog.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "battle/units/unit.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/asynch_manager.h"
#include "engine/text/ttf_label.h"
#include "game/battle_ui/tidy/change_spell_item.h"
#include "game/battle_view/render_army.h"
#include "game/battle_view/war_helper.h"
#include "game/player/model/data_manager.h"
#include "ui/style.h"
#include "ui/widgets/my_toggle_tab.h"

namespace vh {

using namespace engine;

namespace {

constexpr Size kActiveHead{118, 72};
constexpr Size kInactiveHead{109, 63};
constexpr float kActiveScale = 0.8f;
constexpr float kInactiveScale = 0.5f;

/// The tab bar centres a page by its anchor.
void anchorAtCentre(Node* page) {
    page->setIgnoreAnchorPointForPosition(false);
    page->setAnchorPoint(Anchor::kCenter);
}

RenderArmy* renderArmy() {
    return WarHelper::getRenderArmy();
}

bool isEditingFormation() {
    const RenderArmy* army = renderArmy();
    return army && army->getControllerType() == ControllerType::SetLayout;
}

}  // namespace

bool TransferUnitItem::init() {
    if (!MyWidgetLayer::init()) return false;

    setRootLayout("pre_war_transfer");
    addTransferWidgets(*this, widget("content"));
    return true;
}

WarPreTidyDialog::WarPreTidyDialog() {
    s_opened = true;
}

WarPreTidyDialog::~WarPreTidyDialog() {
    s_opened = false;
}

bool WarPreTidyDialog::init() {
    if (!MyCampDialog::init()) return false;

    const bool editing = isEditingFormation();
    if (editing) {
        addText("tipLabel", tr("setLayout_spellTips"), 20)->setColor(ccClorWhiteGray);
    }

    WidgetLayout* content = widget("content");
    tabs_ = MyToggleTab::create(content->getContentSize(), false);
    tabs_->setHeadActiveSize(kActiveHead);
    tabs_->setHeadInActiveSize(kInactiveHead);
    tabs_->setActiveScale(kActiveScale);
    tabs_->setInActiveScale(kInactiveScale);
    place("content", tabs_);
    // Asked before the pages, so that a head is tapped even while the transfer panel holds them.
    addInput(tabs_);

    spells_ = ChangeSpellItem::create();
    anchorAtCentre(spells_);
    tabs_->addTab(image_ui_button_spellchange, {}, spells_);
    tabs_->addInputLayerSet({addInput(spells_)});
    if (!editing) {
        transfer_ = TransferUnitItem::create();
        anchorAtCentre(transfer_);
        tabs_->addTab(image_ui_barrackbutton_transfer, {}, transfer_);
        tabs_->addInputLayerSet({addInput(transfer_)});
    }
    tabs_->setActivatedIndex(0);
    // A spell slot or a transfer bought here is paid from the purse, and the dialog's own bar
    // shows it.
    EventUtil::addListener(this, &WarPreTidyDialog::syncData, MyProtocal::Msg_SyncData);
    return true;
}

std::string WarPreTidyDialog::getTitleText() const {
    return tr("pre_war_tidy");
}

WidgetLayout* WarPreTidyDialog::createRootWidget() {
    return loadLayout(json_pre_war_tidy_dialog);
}

void WarPreTidyDialog::toFadeOut() {
    // The battle has no camp interface to bring back.
    setFadeInMenu(false);
    MyCampDialog::toFadeOut();

    // The spells go out now, and the hero on the grid is dressed in them.
    AsynchManager::Instance()->flush();
    rebuildHero();
}

void WarPreTidyDialog::rebuildHero() {
    if (RenderArmy* army = renderArmy()) army->rebuildSelfHero();
}

}  // namespace vh
