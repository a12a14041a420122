/*
 * Stands the league's house, name, board, statue, fence and soldiers on one page of the ground and
 * keeps them in step with the league. The constructor builds every part before it calls refresh
 * and refreshStatue, which use those parts. From then on update runs the animations and polls the
 * name and the statue's stage, doing work on these two only when they change. The switch between
 * house and fence is not polled, so refresh must be called when the show state changes.
 */
#include "game/camp/league_house/camp_union.h"

#include <algorithm>

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/sprites/sprite.h"
#include "game/camp/folk/unit_out_manager.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/league_house/league_board.h"
#include "game/hud/pop_item.h"
#include "game/items/tables/item_configs.h"
#include "game/league/model/donate_soldier_manager.h"
#include "game/league/model/league_manager.h"
#include "game/player/model/army_data.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "ui/widgets/my_label.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kHouseY = 480;
constexpr Vec2 kBoardPosition{760, 350};
constexpr Vec2 kNameOffset{0, 5};
constexpr float kNameSize = 24;
constexpr float kNameWidth = 220;

// From the place of the fire.
constexpr Vec2 kStatueOffset{0, -70};
constexpr Vec2 kFenceOffset{0, 140};

constexpr int kFenceZOrder = 1;
constexpr int kStatueZOrder = 1000;

/// For each stage of the statue from 1 up, the last band of the league salaries that earns it.
constexpr int kLastBands[] = {9, 7, 5, 2};

const char* restingState() {
    return DonateSoldierManager::getInstance()->isSummon() ? UnionHouse::kAnimSummon
                                                           : UnionHouse::kAnimStand;
}

}  // namespace

int UnionHouse::getStatueStage(int leagueRank) {
    const auto& bands = ItemConfigs::sharedConfigs().leagueSalaries;
    // Takes the first band that reaches the rank, so the bands must run from the best ranks to the
    // worst. A maximum of 0 marks a band without a lower end.
    const auto band = std::ranges::find_if(bands, [leagueRank](const MedalSalaryConfig& each) {
        return each.getMaxRank() >= leagueRank || each.getMaxRank() == 0;
    });
    // A rank of 0 or less would match the first band, the finest, so it is sorted out here.
    if (leagueRank <= 0 || band == bands.end()) return 0;

    const auto isEarned = [index = band - bands.begin()](int last) { return index <= last; };
    // The stage is the number of limits that the band's index meets. Index 6 is within 9 and 7 but
    // not 5 or 2, which gives stage 2; index 2 meets all four, and index 10 none.
    return static_cast<int>(std::ranges::count_if(kLastBands, isEarned));
}

// The statue stands on the fifth place.
UnionHouse::UnionHouse(CampGround& ground, const CampPage& page)
    : ground_(ground), slots_(ground, page, {1, 2, 3, 4, 6, 7, 8, 9}) {
    // The house comes first because the board and the name take their z-order from it, and the
    // name its position too.
    house_ = ground.addItem(spine_camp_union, page.pointAt(0.5f, 0) + Vec2(0, kHouseY), kAnimStand);
    addBoard(page);
    addName();

    const Vec2 middle = page.getPosition() + UnitOutManager::Instance()->getPosition("fire");
    addStatue(middle + kStatueOffset);

    fence_ = ResourceDataHelper::createSpirte(image_camp_barrackfence);
    fence_->setPosition(middle + kFenceOffset);
    ground.addChild(fence_, kFenceZOrder);

    for (CampUnit* soldier : slots_.fill(player().getArmyData()->getAllLeagueUnits())) {
        soldier->wearLeagueColors();
    }

    refresh();
    refreshStatue();
}

// Defined here because RefPtr needs the complete LeagueBoard, which the header only declares.
UnionHouse::~UnionHouse() = default;

void UnionHouse::addBoard(const CampPage& page) {
    board_ = create<LeagueBoard>();
    board_->setPosition(page.getPosition() + kBoardPosition);
    UIHelper::adaptIphon5s(board_, true);
    ground_.addChild(board_, house_->getZOrder() + 1);

    board_->setTargetSelector({this, &UnionHouse::showBarrawBoardDesc});
    ground_.getMyPopItemGroup()->addPopItem(board_);
}

void UnionHouse::addName() {
    const Bone* sign = house_->getSkeleton()->findBone("bone3");

    name_ = MyLabel::create("", ccFontName, kNameSize);
    // If the skeleton lacks the sign's bone, the name stands at the house's own position plus the
    // offset.
    name_->setPosition(getHousePos() + kNameOffset + (sign ? sign->getPosition() : Vec2()));
    ground_.addChild(name_, house_->getZOrder() + 1);
    updateName();
}

void UnionHouse::addStatue(Vec2 position) {
    statue_ = create<AnimItem>(spine_camp_statue);
    statue_->setUniqueTag(kStatueTag);
    statue_->setPostion({statue_->getSize().width / 2, 0});
    statue_->changePlayer(kAnimStand);

    // The holder has the statue's size and serves as the tap target and popup item, with the
    // skeleton as its child.
    WidgetLayout* holder = WidgetLayout::create();
    holder->setContentSize(statue_->getSize());
    // Lets the anchor count when the holder is placed, so the middle of its lower edge lands on
    // the position.
    holder->setIgnoreAnchorPointForPosition(false);
    holder->setAnchorPoint(Anchor::kBottom);
    holder->setPosition(position);
    holder->addChild(statue_->getSkeleton());
    holder->setTargetSelector({this, &UnionHouse::showUnionStatueDesc});

    ground_.addChild(holder, kStatueZOrder);
    ground_.getMyPopItemGroup()->addPopItem(holder);
    statueWidget_ = holder;
}

void UnionHouse::refresh() {
    const bool isBuilt = LocalServer::Instance()->getLeagueShowState() >= 1;

    // The statue is left out here: it stays visible beside the fence as well as beside the house.
    house_->getSkeleton()->setVisible(isBuilt);
    name_->setVisible(isBuilt);
    board_->setVisible(isBuilt);
    fence_->setVisible(!isBuilt);
}

void UnionHouse::refreshStatue() {
    const int stage = leagues().isInLeague() ? getStatueStage(player().getLeagueRank()) : 0;
    // Stores the new stage and compares the old one in a single step. The field starts at 0, so a
    // first stage of 0 leaves the figure as the skeleton shows it.
    if (std::exchange(statueStage_, stage) == stage) return;

    if (Bone* figure = statue_->getSkeleton()->findBone("bone")) figure->setAttachIndex(stage);
}

void UnionHouse::update(float dt) {
    house_->update(dt);
    // Set again each frame, so the next state follows the summon state without anyone announcing
    // the change.
    house_->setToNextState(restingState());
    statue_->update(dt);
    slots_.update(dt);

    board_->update(dt);
    updateName();
    refreshStatue();
}

void UnionHouse::updateName() {
    const std::string name =
        leagues().isInLeague() ? leagues().getMyLeague().name : tr("no_league");
    if (name == name_->getString()) return;

    name_->setString(name);
    // The scale left by the last name must go first. After a name 440 wide was shrunk to half, a
    // short one would otherwise stay small.
    name_->setScale(1);
    UIHelper::shrinkToFit(name_, {kNameWidth, name_->getHeight()});
}

void UnionHouse::showUnitin() {
    house_->changePlayer(kAnimUnitin);
    house_->setToNextState(restingState());
}

void UnionHouse::showBarrawBoardDesc(Node* sender) {
    PopItemDesc::showDescPop(sender, tr("_reinforcements"), tr("_reinforcements_desc"));
}

void UnionHouse::showUnionStatueDesc(Node* sender) {
    PopItemDesc::showDescPop(sender, tr("_statue"), tr("_statue_desc"));
}

// The page is dereferenced unchecked, so the number must belong to an existing page of the ground.
CampUnion::CampUnion(CampGround& ground, int page) : house_(ground, *ground.getPage(page)) {}

}  // namespace vh
