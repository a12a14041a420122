// What the lower floors ask of the upper ones.

#include "app/wiring.h"
#include "assets/loading/tmx_resource_unit.h"
#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/net/http_manager.h"
#include "core/scene/scene_manager.h"
#include "core/services/kakao_helper.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/transition_scene.h"
#include "game/battle_view/units/render_unit_helper.h"
#include "game/camp/fights/go_to_map_message_box.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/salary/camp_pumpkin.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/lessons/gem_inlay_lesson.h"
#include "game/guide/lessons/guide_lessons.h"
#include "game/guide/lessons/lesson_kit.h"
#include "game/guide/lessons/purchase_guide_mgr.h"
#include "game/guide/model/achievement_manager.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/model/tasks/daily_task_manager.h"
#include "game/guide/model/tasks/growth_task_manager.h"
#include "game/guide/widgets/guid_layer.h"
#include "game/guide/widgets/guide_pumkin_spine.h"
#include "game/heroes/blacksmith/confirm_boxes.h"
#include "game/heroes/blacksmith/item_update_dlg.h"
#include "game/hud/pop_item.h"
#include "game/hud/unit_info_popup.h"
#include "game/items/kinds/item_gem.h"
#include "game/league/model/league_manager.h"
#include "game/map/model/map_data.h"
#include "game/map/model/map_helper.h"
#include "game/map/scene/map_layer.h"
#include "game/map_ui/menu/pve_map_menu.h"
#include "game/player/model/data_manager.h"
#include "game/shop/boxes/buy_nums_message_box.h"
#include "game/shop/dialog/shop_dialog.h"
#include "game/shop/model/shop_hooks.h"
#include "ui/dialogs/my_message_box.h"
#include "ui/dialogs/network_err_box.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/button_info_popup.h"

namespace vh::app {
namespace {

/// Lifts a box of the request layer over everything else on the screen: itself, not the first box
/// that happens to be open, and over a lesson's mask, which takes every touch that reaches it.
void raiseOverAll(engine::Node* box) {
    constexpr int kTopZOrder = lesson::kMaskOrder + 1;
    constexpr int kTopTouchPriority = GuidLayer::kTouchPriority - 1;

    if (!box) return;
    box->setZOrder(kTopZOrder);
    if (auto* layer = dynamic_cast<engine::Layer*>(box)) layer->setTouchPriority(kTopTouchPriority);
}

/// The request layer's question whether to try again, which stands until the player answers it. A
/// box belongs to the scene that it stands on and goes with it, as when a loading scene replaces
/// the camp; the question is then put again as soon as a scene stands still under it, for as long
/// as the request layer waits for the answer. A box cannot move to the next scene: the one it stood
/// on ends with its children. A transition is such a scene too, while the one that it takes away
/// may slide out of the window with its box: there the question goes on the transition at once, and
/// a transition that waits for the answer, as the airship waits for the new scene's data, waits
/// under a question that the player can answer.
class RetryQuestion : public Trackable {
public:
    static RetryQuestion& get() {
        static RetryQuestion question;
        return question;
    }

    void ask(const std::string& title, const std::string& text, Callback<void(bool)> onAnswer) {
        title_ = title;
        text_ = text;
        onAnswer_ = std::move(onAnswer);
        putUp();
        engine::Scheduler::get().schedule(this, kAskAgain, {this, &RetryQuestion::askAgain});
    }

private:
    static constexpr const char* kAskAgain = "ask again";

    /// Where a box stands still and takes the player's touch: the running scene with no switch
    /// pending, or the transition that runs. Null while a change of scene is about to happen.
    static engine::Scene* stage() {
        const engine::Director& director = engine::Director::get();
        if (director.getNextScene()) return nullptr;

        engine::Scene* running = director.getRunningScene();
        if (dynamic_cast<engine::TransitionScene*>(running)) return running;
        return SceneManager::sharedManager()->hasPendingSwitch() ? nullptr : running;
    }

    static const engine::Node* sceneOf(const engine::Node& node) {
        const engine::Node* top = &node;
        while (top->getParent()) top = top->getParent();
        return top;
    }

    void putUp() {
        if (!stage()) return;

        // Only the box of the question that stands answers it.
        const BoxCallback onAnswer{this, [this, asked = ++asked_](BoxResult result) {
                                       if (asked == asked_) answer(result);
                                   }};
        box_ = NetworkErrBox::showRetryMessage(title_, text_, onAnswer);
        raiseOverAll(box_.get());
    }

    void askAgain(float) {
        engine::Scene* const here = stage();
        if (box_ && box_->isRunning()) {
            if (!here || sceneOf(*box_) == here) return;
            // On the scene that a transition takes away.
            box_->removeFromParent();
        }
        if (!HttpManager::sharedHttpManager()->isAskingToRetry()) return stop();
        putUp();
    }

    void answer(BoxResult result) {
        const Callback<void(bool)> onAnswer = std::exchange(onAnswer_, nullptr);
        stop();
        if (onAnswer) onAnswer(result == BoxResult::Ok);
    }

    void stop() {
        engine::Scheduler::get().unschedule(this, kAskAgain);
        onAnswer_ = nullptr;
        box_.reset();
        ++asked_;
    }

    std::string title_;
    std::string text_;
    Callback<void(bool)> onAnswer_;
    WeakPtr<MessageBoxBase> box_;
    int asked_ = 0;
};

void installNetworkHooks() {
    HttpHooks& hooks = HttpManager::sharedHttpManager()->hooks();

    hooks.hasHero = [] { return player().getHeroType() != nullptr; };
    hooks.showRetryBox = [](auto& title, auto& text, Callback<void(bool)> onAnswer) {
        RetryQuestion::get().ask(title, text, std::move(onAnswer));
    };
    hooks.showMessageBox = [](auto& title, auto& text, Callback<void()> onClosed) {
        raiseOverAll(MyMessageBox::showMessage(title, text, BoxCallback::unbound(onClosed)));
    };
    // A shot on the map earns coins that only the map's next commit tells the server of: a report
    // whose totals count them would show coins that the server has never seen.
    hooks.sendHeldReports = [] { MapData::instance().uploadPending(); };
    KakaoHelper::showErrorBox = [](auto& title, auto& text) {
        KakaoPopMessageBox::showErrors(true, title, text);
    };
}

void quietenCamp() {
    CampScene* camp = CampScene::current();
    if (!camp || SceneManager::sharedManager()->getCurrentSceneType() != SceneType::Camp) return;

    UnitInfoPopup::forceHide();
    ButtonInfoPopup::forceHide();
    if (CampLayer* layer = camp->getCampLayer()) layer->getCampPumpkin()->stopAction();
}

bool isAnyLessonRunning() {
    return NewbieGuideMgr::SharedManager()->isGuiding() ||
           GemInlayLesson::SharedManager()->isGuiding() ||
           PurchaseGuideMgr::SharedManager()->isActive();
}

/// However the server says that the player is out of his league, he is told once and leaves it. One
/// whom the game had in no league, such as a newcomer who opens the league's dialog, is not told.
void tellPutOutOfLeague() {
    if (leagues().isInLeague()) {
        MyMessageBox::showMessage(tr("network_title"), tr("you_are_not_in_this_league"));
    }
    leagues().leaveMyLeague();
}

WaitMascot makeWaitMascot() {
    auto* mascot = GuidePumkinSpine::createSilent(GuidePumkinSpine::Place::BottomLeft);
    return {mascot, [mascot](float dt) { return !mascot->updateAni(dt); }};
}

void installNoticeNames(UiHooks& hooks) {
    hooks.growthTaskName = [](int id) {
        const GrowthTaskData* task = GrowthTaskManager::getInstance()->getGrowthData(id);
        return task ? task->getName() : std::string();
    };
    hooks.dailyTaskName = [](int type) {
        const DailyTaskData* task = DailyTaskManager::getInstance()->getDailyTaskData(type);
        return task ? task->getName() : std::string();
    };
    hooks.achievementName = [](int type) {
        return AchievementManager::getInstance()->getAchievementName(
            static_cast<AchieveType>(type));
    };
}

void installUiHooks() {
    UiHooks& hooks = uiHooks();

    hooks.onDialogOpening = quietenCamp;
    hooks.onDialogClosing = PopItemBtns::fadeOut;
    hooks.onWaitTimedOut = [] {
        HttpManager::sharedHttpManager()->showErrorMsg(tr("network_conten"));
    };

    hooks.isGuiding = isAnyLessonRunning;
    hooks.makeWaitMascot = makeWaitMascot;
    installNoticeNames(hooks);
    GoToMapMessageBox::listenForQuestions();
    EventUtil::addListener(tellPutOutOfLeague, LeagueManager::kPutOutEvent);
}

ModalLayer* showCampSale(SaleKind kind) {
    CampUI* hud = CampUI::current();
    if (!hud) return nullptr;

    if (kind == SaleKind::Suit) return hud->startLimitedSuitSales();
    if (kind == SaleKind::Troops) return hud->startLimitedTroopSales();
    return hud->startGiftpackGemOrMaterial();
}

ModalLayer* showMapSale(PvEMapMenu& menu, SaleKind kind) {
    if (kind == SaleKind::GiftPack) return menu.startGiftpackGemOrMaterial();
    return kind == SaleKind::Suit ? menu.startLimitedSuitSales() : menu.startLimitedTroopSales();
}

void installShopHooks() {
    shopHooks().campInterface = CampUI::current;
    shopHooks().showSale = [](SaleKind kind, const std::string&) {
        return PvEMapMenu::current() ? showMapSale(*PvEMapMenu::current(), kind)
                                     : showCampSale(kind);
    };
    shopHooks().nextPopUp = [] {
        if (CampScene* camp = CampScene::current()) camp->pushPopDialog();
        if (MapLayer::_currentInstance) MapLayer::_currentInstance->pushPopDialog();
    };
    shopHooks().askQuantity = [](QuantityPrice price, const std::string& title,
                                 const std::string& content, BoxCallback callback, NumsInfoPtr nums,
                                 std::optional<std::string> label) {
        if (price == QuantityPrice::Contribution) {
            BuyNumsMessageBoxWithContribution::showComfirm(title, content, std::move(callback),
                                                           std::move(nums));
            return;
        }
        BuyNumsMessageBox* box =
            BuyNumsMessageBox::showComfirm(title, content, std::move(callback), std::move(nums));
        if (label) box->setStuffnumLabel(*label);
    };
    shopHooks().openZeusShop = [](int zOrder) {
        ShopDialog::openOverScene(ShopDialog::ShopType::Full, zOrder);
    };
    shopHooks().showSmithBox = [](SmithWork work, std::shared_ptr<ItemEquip> equip,
                                  BoxCallback callback) {
        switch (work) {
            case SmithWork::Identify:
                IdentifyMessageBox::showConfirm(std::move(callback), std::move(equip));
                break;
            case SmithWork::Recycle:
                RecycleMessageBox::showConfirm(std::move(callback), std::move(equip));
                break;
            case SmithWork::ComposeEquip:
                ComposeEquipMessageBox::showConfirm(std::move(callback), std::move(equip));
                break;
        }
    };
    shopHooks().showGemCompose = [](const std::string& title, std::shared_ptr<ItemGem> gem,
                                    bool toTop, BoxCallback callback) {
        // The dialog confirms its gem once, and that answer is the price check's.
        ItemUpdateDlg::showMessage(
            {.title = title,
             .onConfirmed = Callback<void()>::unbound([callback] { callback(BoxResult::Ok); }),
             .item = std::move(gem),
             .kind = ItemsUpdateParam::Kind::Gem,
             .toTop = toTop});
    };
}

void installAssetHooks() {
    TmxResourceUnit::setMapConfigReceiver(&MapHelper::loadSideFile);
    SkeletonFactory::sharedManager()->setEffectOddsLoader(&MangoOddData::initiate);
}

}  // namespace

void installHooks() {
    installSceneHooks();
    installNetworkHooks();
    installAssetHooks();
    installUiHooks();
    installShopHooks();
    installConfigurationHooks();
    installGuideLessons();
}

}  // namespace vh::app
