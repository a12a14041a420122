/*
 * Runs the pumpkin who pays the salary: he stands, plays or sleeps until pay is due, then holds
 * out a gift. A click on the gift starts the money's flight and the `kGiftGone` animation; the key
 * point within that animation collects the salary and starts his spoken account of it. The account
 * is a chain of actions on his skeleton, so `stopAction` can cut it short. `PumpkinNPC` is the
 * figure that is clicked, while `RenderPumpkinNPC` decides what he does and hears from his
 * animations. A board above his head shows when the wallet is full.
 */
#include "game/camp/salary/render_pumpkin_npc.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sound/sound_manager.h"
#include "assets/strings/localized_string.h"
#include "engine/actions/actions.h"
#include "engine/sprites/nine_slice.h"
#include "engine/sprites/sprite.h"
#include "game/camp/ground/bone_groups.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/ground/money_figure.h"
#include "game/camp/model/salary.h"
#include "game/camp/scene/camp_layer.h"
#include "game/hud/unit_info_popup.h"
#include "game/items/tables/item_configs.h"
#include "game/map/model/map_helper.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/player/model/play_info_data.h"
#include "ui/widgets/my_label.h"
#include "util/hstring.h"
#include "util/math_utils.h"

namespace vh {

using namespace engine;

namespace {

/// When, in `kGiftGone`, the bag leaves his hands.
constexpr float kHandOverSeconds = 0.7f;
constexpr float kSecondsPerPart = 1.5f;
constexpr float kZeusDelay = 0.5f;
/// He stands for so many rounds before he gets bored.
constexpr int kPatience = 5;
/// Winning this map gives him a head to play with.
constexpr int kHeadMap = 2;
constexpr int kRaidedBag = 2;

// From his feet, except the flight's start, which is from his middle.
constexpr Vec2 kCoinFigureOffset{-174, 182};
constexpr Vec2 kZeusFigureOffset{-164, 152};
constexpr Vec2 kFlightOffset{-103, 70};

constexpr Size kBoardSize{321, 106};
constexpr Rect kBoardInsets{32, 39, 1, 1};
constexpr Vec2 kBoardPointer{160, 12};
constexpr Color3 kBoardTextColor{125, 98, 87};

std::string describeGain(SalaryType type, int coin, int zeus) {
    constexpr const char* kKeys[] = {"salary_daily", "salary_league", "salary_rank"};
    // The type's number picks the key, so the order here must match the enum. Index 1 with some
    // zeus reads `salary_league_with_zeus`, which takes both amounts.
    const std::string key = kKeys[static_cast<int>(type)];

    return zeus == 0 ? HString::format(tr(key), coin)
                     : HString::format(tr(key + "_with_zeus"), coin, zeus);
}

Node* createWalletFullBoard() {
    Node* board = UIHelper::createBoard("ui_clickunitboardnew9", kBoardInsets, kBoardSize);
    board->setAnchorPoint(Anchor::kBottom);

    Sprite* pointer = Sprite::createWithFrameName("ui_clickunitboardtri2");
    pointer->setAnchorPoint(Anchor::kTop);
    pointer->setPosition(kBoardPointer);
    board->addChild(pointer);

    // The text gets 10 units of margin on either side: 321 - 20 leaves 301 to wrap in.
    const Size room(kBoardSize.width - 20, kBoardSize.height);
    TtfLabel* text = MyLabel::create(tr("wallet_is_full"), ccFontName, 20, room,
                                     TextAlignment::Center, VerticalAlignment::Center);
    text->setColor(kBoardTextColor);
    UIHelper::addNodeToCenter(board, text);
    return board;
}

}  // namespace

// PumpkinNPC

bool PumpkinNPC::init(RenderPumpkinNPC* mind) {
    if (!CampUnit::init(spine_camp_npc_pumpkin, ClassType::pumpkin_none->id())) return false;

    mind_ = mind;
    setAnimDelegate(mind);
    ItemConfigs::sharedConfigs().getPumpkinConfig().attachSkin(getSkeleton());
    return true;
}

const ClassType* PumpkinNPC::getClassType() const {
    return ClassType::pumpkin_none;
}

bool PumpkinNPC::canClick() const {
    return getCurState() != RenderPumpkinNPC::kGiftGone &&
           getCurState() != RenderPumpkinNPC::kSleep;
}

bool PumpkinNPC::onClick() {
    // When the mind has dealt with the click, the ordinary click response is skipped, since it
    // would replace the animation just started.
    return mind_ && mind_->customClickResponse() ? isInClickState() : CampUnit::onClick();
}

// RenderPumpkinNPC

RenderPumpkinNPC::RenderPumpkinNPC(CampGround& ground, const CampPage& page)
    : ground_(ground), npc_(create<PumpkinNPC>(this)) {
    // Set before the first animation plays; `onKeyPoint` depends on it to collect the salary.
    setKeyPointTime(kHandOverSeconds);
    setKeyPointEnabled(true);

    npc_->setPostion(page.pointAt(0.5f, 0.4f));
    ground.addUnit(npc_);

    if (player().canGainSalary()) {
        holdGift();
    } else {
        // The head is won but not yet shown: with map 2 won he plays with it at show state 1, and
        // at state 2 he sleeps.
        const bool expectsHead =
            MapHelper::isWinforID(kHeadMap) && LocalServer::Instance()->getPumpkinShowState() <= 1;
        play(expectsHead ? kPlayHead : kSleep);
    }
    refresh();
}

void RenderPumpkinNPC::refresh() {
    const int state = LocalServer::Instance()->getPumpkinShowState();

    // At state 0 he is hidden, at 1 he appears without head and tie, and from 2 on he is complete.
    npc_->setVisible(state >= 1);
    for (const char* bone : {"head", "headoff", "tie"}) {
        showBones(*npc_->getSkeleton(), bone, state >= 2);
    }
    showWalletFullInfo();
}

void RenderPumpkinNPC::update(float dt) {
    if (npc_->getCurState() == CampUnit::kStand) passTime();
    npc_->update(dt);
}

void RenderPumpkinNPC::passTime() {
    // Boredom is tested before the salary, so pay that falls due in his last round of standing
    // waits until he has played and stands again.
    if (npc_->getCurStateCount() >= kPatience) {
        const bool usesHead = MathUtils::randomBoolean() && MapHelper::isWinforID(kHeadMap);
        play(usesHead ? kPlayHead : kPlay);
    } else if (player().canGainSalary()) {
        holdGift();
    }
}

void RenderPumpkinNPC::play(const char* state) {
    npc_->getSkeleton()->resetSkin();
    npc_->changePlayer(state);
}

void RenderPumpkinNPC::playOnce(const char* state) {
    play(state);
    // Queues the return to standing. For `kClick` this is the only way back, as `onOver` does not
    // handle it.
    npc_->setToNextState(CampUnit::kStand);
}

void RenderPumpkinNPC::holdGift() {
    play(kHoldGift);

    const bool wasRaided = player().getPlayInfoData()->getSalaryDelta() != 0;
    // The bag is chosen after `play`, which resets the skin. Any nonzero salary delta picks the
    // raided bag.
    Bone* bag = npc_->getSkeleton()->findBone("holdstuff");
    if (bag) bag->setAttachIndex(wasRaided ? kRaidedBag : 0);
}

void RenderPumpkinNPC::onOver(const std::string& state) {
    if (state == kGiftGone || state == kPlay || state == kPlayHead) play(CampUnit::kStand);
}

void RenderPumpkinNPC::stopAction() {
    // Ends the chain of the account and also a zeus figure still waiting for its delay, as both
    // run on the skeleton.
    npc_->getSkeleton()->stopAllActions();
}

// Paying

bool RenderPumpkinNPC::customClickResponse() {
    if (player().canGainSalary()) {
        // The salary stays due until the key point, so a click in between is swallowed; otherwise
        // the money would fly twice.
        if (npc_->getCurState() == kGiftGone) return true;

        const Salary salary = Salary::due();
        // This is only the show. Nothing is collected until the key point, 0.7 seconds into the
        // animation started below.
        showStuffFly(salary.getCoinTaken(), salary.getZeus());
        playOnce(kGiftGone);
        SoundManager::sharedManager()->playCampSfx(CampSfx::Pumpkin2);
        return true;
    }

    // Any state but sleep is left to the ordinary click response of `CampUnit`.
    if (npc_->getCurState() != kSleep) return false;

    playOnce(CampUnit::kClick);
    SoundManager::sharedManager()->playCampSfx(CampSfx::Pumpkin1);
    return true;
}

void RenderPumpkinNPC::showStuffFly(int coin, int zeus) {
    // His position is at his feet. For a height of 120 the middle is 60 up, and the flight starts
    // 130 above his feet and 103 to the left.
    const Vec2 middle = npc_->getPosition() + Vec2(0, npc_->getSize().height / 2);
    const Vec2 start = ground_.convertToWorldSpace(middle + kFlightOffset);

    if (coin > 0) flyMoneyToBar(start, MoneyKind::Coin);
    if (zeus > 0) flyMoneyToBar(start, MoneyKind::Zeus);
}

void RenderPumpkinNPC::onKeyPoint(const std::string& state) {
    if (state != kGiftGone) return;

    const Salary salary = Salary::due();
    // Only the account depends on the page in view; the salary is collected on any page.
    if (ground_.getCurPage() == CampPage::kSalary) accountFor(salary);
    salary.collect();
    // The pay may just have filled the wallet, so the board is checked again.
    showWalletFullInfo();
}

/// He names the salary's parts one after another.
void RenderPumpkinNPC::accountFor(const Salary& salary) {
    // Coins that a full purse has no room for are lost, so the pay names only those that it took;
    // what raiders got stays as it was.
    int cut = salary.getCoin() - salary.getCoinTaken();
    std::vector<Action*> steps;
    for (const SalaryType type : {SalaryType::Timed, SalaryType::League, SalaryType::Loss}) {
        int coin = salary.getCoin(type);
        const int zeus = salary.getZeus(type);
        if (coin == 0) continue;
        if (coin > 0) {
            // The cut eats the parts in order. With a cut of 120 and parts of 100, 50 and -30, the
            // first drops to 0 and leaves a cut of 20, the second drops to 30, and the loss stays
            // at -30.
            const int lost = std::min(cut, coin);
            coin -= lost;
            cut -= lost;
        }
        // A part whose coins were all cut is still named if it brought zeus.
        if (coin == 0 && zeus == 0) continue;

        // The step runs later, so it captures its amounts by value. With three parts they show at
        // 0, 1.5 and 3 seconds.
        steps.push_back(call({this, [=, this] { showGainAnimEffect(type, coin, zeus); }}));
        steps.push_back(delay(kSecondsPerPart));
    }

    // An earlier account that is still running would talk over this one.
    stopAction();
    if (!steps.empty()) npc_->getSkeleton()->runAction(sequence(steps));
}

void RenderPumpkinNPC::showGainAnimEffect(SalaryType type, int coin, int zeus) {
    const Vec2 foot = ground_.convertToWorldSpace(npc_->getPosition());
    const Size size = npc_->getSize();
    UnitInfoPopup::getInstance()->show(
        ClassType::pumpkin_none->id(), {foot.x - size.width / 2, foot.y, size.width, size.height},
        ground_.getCampLayer(), describeGain(type, coin, zeus), false, true);

    playMoneyFigure(&ground_, npc_->getPosition() + kCoinFigureOffset, coin);
    if (zeus <= 0) return;

    const auto showZeus = [this, zeus] {
        playMoneyFigure(&ground_, npc_->getPosition() + kZeusFigureOffset, zeus, MoneyKind::Zeus);
    };
    // Half a second keeps the two figures apart and still ends well before the next part at 1.5
    // seconds.
    npc_->getSkeleton()->runAction(sequence(delay(kZeusDelay), call({this, showZeus})));
}

void RenderPumpkinNPC::showWalletFullInfo() {
    const bool isFull = npc_->getSkeleton()->isVisible() && SalaryManager::isWalletFull();
    // The ground owns the board and the tag finds it again, so repeated calls add no second one.
    Node* board = ground_.getChildByTag(kWalletFullTag);

    if (board && !isFull) board->removeFromParent();
    // A board just removed also leaves here, because the pointer is still set. Only a full wallet
    // without a board goes on to create one.
    if (board || !isFull) return;

    board = createWalletFullBoard();
    board->setPosition(npc_->getPosition() + npc_->getOverheadPoint());
    ground_.addChild(board, CampGround::kEffectZOrder, kWalletFullTag);
}

}  // namespace vh
