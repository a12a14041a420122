/*
 * Fills one message box for six kinds of material. The texts and the picture come from a table,
 * and the kind then decides the picture, the handler and the count of the main button. A legend
 * fragment goes through a step of its own first, and then shares the boss rush button with the
 * skill souls. A tap ends in one of the handlers below or in `goToBossRush`, which test whether
 * the player may go and otherwise warn him.
 */
#include "game/camp/sources/fodder_info_message_box.h"

#include "assets/catalogue/catalogue.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/scene/scene_manager.h"
#include "core/shared_map_manager.h"
#include "game/camp/fights/commom_ui_operate.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/camp/sources/boss_rush_way.h"
#include "game/heroes/backpack/backpack_dialog.h"
#include "game/items/item_base.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/last_pvp_info_data.h"
#include "ui/notices/toast.h"
#include "util/hstring.h"

namespace vh {

using namespace engine;

namespace {

constexpr int kMapThatOpensPvp = 4;
constexpr int kMapThatOpensMines = 7;

struct Fodder {
    int itemType;
    const ImageData* picture;
};

// By `FodderKind`.
const Fodder kFodders[] = {
    {1901, &image_ui_item_soul_big}, {1905, &image_ui_item_skill_soul_big},
    {1902, &image_material_big},     {1903, &image_material_adv_big},
    {1951, &image_material_big},     {1906, &image_ui_pet_food_big},
};

SceneType currentScene() {
    return SceneManager::sharedManager()->getCurrentSceneType();
}

// The record holds the attempts that remain, while the text shows those that are used: with 5 in
// all and 2 remaining, it reads "3/5".
std::string pvpAttemptsText() {
    const int total = LastPvpInfoData::getPvpTotalCount();
    return HString::format("%d/%d", total - player().getPvpInfoData()->remainPlayTimes, total);
}

}  // namespace

FodderInfoMessageBox* FodderInfoMessageBox::showMessage(FodderKind kind, BoxCallback callback,
                                                        const ItemBase* fragment) {
    return open<FodderInfoMessageBox>(kind, std::move(callback), fragment);
}

bool FodderInfoMessageBox::init(FodderKind kind, BoxCallback callback, const ItemBase* fragment) {
    if (!AutoBaseMessageBox::init(std::move(callback))) return false;

    // The enum's value is the row number, so the table must keep the order of the enum:
    // `LegendFragment` is 4 and takes the fifth row, the one with 1951.
    const Fodder& fodder = kFodders[static_cast<int>(kind)];
    showTexts(fodder.itemType);
    setImage("fodder_image", *fodder.picture);
    // The document cannot hide a button: only a legend fragment is also sold in the black market.
    setShown("shopBtn", kind == FodderKind::LegendFragment);

    switch (kind) {
        case FodderKind::SoldierSouls:
            showWay(image_ui_campbutton_pvp, {this, &FodderInfoMessageBox::goToPvp},
                    pvpAttemptsText());
            break;
        // The fragment's own icon replaces the table's picture, so this step has to come after the
        // `setImage` above.
        case FodderKind::LegendFragment: showFragment(fragment); [[fallthrough]];
        case FodderKind::SkillSouls:
            showWay(image_ui_bossrush, goToBossRush, bossRushEntriesText());
            break;
        case FodderKind::Material:
        case FodderKind::CoreMaterial:
            showWay(image_ui_bag, {this, &FodderInfoMessageBox::openBackpack});
            break;
        case FodderKind::PetFood: showMines(); break;
    }
    return true;
}

// The item type is the prefix of the string keys: 1901 reads `1901_title`, `1901_useful` and
// `1901_get_way`. A new kind needs all three strings.
void FodderInfoMessageBox::showTexts(int itemType) {
    setText("title", tr(HString::format("%d_title", itemType)));
    setText("use", tr(HString::format("%d_useful", itemType)));
    setText("get_way", tr(HString::format("%d_get_way", itemType)));
}

void FodderInfoMessageBox::showWay(const ImageData& picture, Handler handler,
                                   const std::string& count) {
    ScaleButton* button = bindButton("vsBtn", std::move(handler));
    setButtonOk(button);

    Sprite* face = setImage("image_content", picture);
    // Fits the picture to the button's width less 10: on a button 110 wide, a picture of 200 is
    // scaled by 0.5.
    face->setScale((button->getWidth() - 10) / face->getWidth());
    setText("num_limit", count)->setVisible(!count.empty());
}

void FodderInfoMessageBox::showFragment(const ItemBase* fragment) {
    if (fragment && fragment->iconImage) setImage("fodder_image", *fragment->iconImage);

    setShown("fodder_frame", true);
    bindButton("shopBtn", {this, &FodderInfoMessageBox::goToShop});
}

void FodderInfoMessageBox::showMines() {
    showWay(image_enter_mine, {this, &FodderInfoMessageBox::goToMine});

    // Without mines, the box tells only what the food is for, as the way and its title are hidden
    // too. During a fight, a player who has mines still reads about the way, but gets no button to
    // leave by.
    const bool hasMines = player().getHasMine();
    const bool canGo = hasMines && currentScene() != SceneType::Fight;
    setShown("vsBtn", canGo);
    setShown("getnow", canGo);
    setShown("get_way_title", hasMines);
    setShown("get_way", hasMines);
}

// The ways

void FodderInfoMessageBox::goToPvp() {
    // The win on map 4 is tested before the scene, so a player who lacks it gets this warning even
    // in the middle of a fight.
    if (!MapHelper::isWinforID(kMapThatOpensPvp)) return Toast::showWarning(tr("open_win_map_4"));

    // The only battlefield outside these scenes is the defence page's, which holds nobody up.
    if (currentScene() == SceneType::Fight || currentScene() == SceneType::Replay) {
        return Toast::showWarning(tr("failed_soul_tip"));
    }

    CommomUIOperate::getInstance()->pvpBtnCallback();
}

void FodderInfoMessageBox::goToMine() {
    if (!MapHelper::isWinforID(kMapThatOpensMines)) {
        return Toast::showWarning(tr("mine_locked_before_you_win_map7"));
    }

    // The mines then lead back to the map instead of the camp.
    if (currentScene() == SceneType::Map)
        blackboard().putValue(MyProtocal::MsgEnterMineFromMap, true);
    SceneManager::sharedManager()->runScene(SceneType::Mine, TransitionType::AirShip);
}

void FodderInfoMessageBox::goToShop() {
    // The shop is opened by whoever runs the current scene: the camp's UI in the camp, or else the
    // map layer, which is tested because it can be null.
    if (currentScene() == SceneType::Camp) {
        CampScene::current()->getCampLayer()->getCampUI()->startRefreshedShop();
    } else if (MapLayer* map = MapLayer::_currentInstance.get()) {
        map->startRefreshedShop();
    }
    toFadeOut();
}

void FodderInfoMessageBox::openBackpack() {
    // While a backpack is open, the tap only warns and this box stays, so no second backpack is
    // laid over the first.
    if (BackpackDialog::s_backpackDlg) return Toast::showWarning(tr("opened_backpack"));
    EventUtil::postEvent(MyProtocal::kCloseItemUpdateDilog);
    toFadeOut();
    openDialog(BackpackDialog::create(), {.zOrder = 1001, .tag = 10});
}

}  // namespace vh
