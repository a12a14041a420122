/*
 * Finds what a tap in the camp hits and lets it answer. The units and the few things that can be
 * tapped are sorted by rank, and the first visible one under the finger takes the tap; nothing
 * behind it is tried, even if it gives no answer. Units answer through onClick, the other things
 * by their tag. The result says whether a bubble came up, and the layer hides the old one if not.
 */
#include "game/camp/scene/camp_taps.h"

#include <algorithm>

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "core/my_protocal.h"
#include "core/shared_map_manager.h"
#include "game/camp/defence/camp_formation.h"
#include "game/camp/ground/camp_ground.h"
#include "game/camp/league_house/camp_union.h"
#include "game/camp/neighbours/neighbor_unit.h"
#include "game/camp/salary/render_pumpkin_npc.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/smithy/camp_blacksmith.h"
#include "game/hud/unit_info_popup.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/local_server.h"
#include "game/social/model/salary_manager.h"

namespace vh {

using namespace engine;

namespace {

// How far above their feet the two things that speak have their bubbles.
constexpr float kWorkbenchLift = 50;
constexpr float kFieldBoardLift = 60;
/// A bubble's arrow reaches this far into the figure that speaks; a visitor's name stays clear.
constexpr float kArrowReach = 56;

bool isPumpkin(const AnimItem* item) {
    return dynamic_cast<const PumpkinNPC*>(item);
}

// Tuples compare from left to right, so z order matters only between equals. A pumpkin with a
// salary at z 1 is (true, false, 1) and beats a coin carrier at z 9, (false, true, 9). A thing
// that is no unit has false in the first two places.
auto rankOf(const AnimItem* item) {
    const auto* unit = dynamic_cast<const CampUnit*>(item);
    return std::tuple(isPumpkin(item) && player().canGainSalary(), unit && unit->getPickMoney() > 0,
                      item->getZOrder());
}

std::vector<AnimItem*> listTappable(CampLayer& layer) {
    const std::vector<CampUnit*> units = layer.getCampGround()->getUnits();
    std::vector<AnimItem*> items(units.begin(), units.end());

    const LocalServer& saved = *LocalServer::Instance();
    // Below 1 the smith himself is still hidden, and the bench takes taps in his place.
    if (saved.getSmithShowState() < 1) {
        items.push_back(layer.getCampBlacksmith()->getStuff()->getBlackSmithStuff());
    }
    if (saved.getLeagueShowState() < 1) {
        items.push_back(layer.getCampUnion()->getUnionHouse()->getHouse());
    }
    if (CampFormation::isRookie() || player().protectRemain > 0) {
        items.push_back(layer.getCampFormation()->getFieldBoard());
    }

    // The best comes first. Equal ranks keep their listed order, so a unit goes before a building.
    std::ranges::stable_sort(items, CampUnitOp());
    return items;
}

void showBubble(CampLayer& layer, const AnimItem& item, const std::string& text, float lift = 0,
                bool delayed = false) {
    const Vec2 foot = layer.getCampGround()->convertToWorldSpace(item.getPosition());
    const Size size = item.getSize();
    const Rect speaker(foot.x - size.width / 2, foot.y + lift, size.width, size.height);

    UnitInfoPopup::getInstance()->show(item.getUniqueTag(), speaker, &layer, text, delayed);
}

bool tapUnit(CampLayer& layer, CampUnit& unit) {
    if (!unit.onClick()) return false;

    // Keeps a board behind the unit from answering the same tap.
    blackboard().putValue(MyProtocal::kIsChickDown, true);
    // The pumpkin has had his click by now; only the bubble is held back, and false makes the
    // layer hide an older one.
    if (isPumpkin(&unit) && SalaryManager::isWalletFull()) return false;

    if (unit.isPlayingPickUpAnim()) {
        showBubble(layer, unit, tr("pick_up_message"), 0, true);
    } else if (const auto* neighbor = dynamic_cast<const NeighborUnit*>(&unit)) {
        const std::string& signature = neighbor->getSigniture();
        const Node* plate = neighbor->getNamePlate();
        // How far the plate's top stands above the figure's. With the plate at 150, 20 high, on a
        // figure of 120, this is 50 and the lift 106. The speaker's top is then at 226, and an
        // arrow reaching 56 down stops at 170, the plate's top.
        const float plateTop = plate->getPositionY() + plate->getHeight() - unit.getSize().height;
        showBubble(layer, unit, signature.empty() ? tr("no_signature") : signature,
                   plateTop + kArrowReach);
    } else {
        showBubble(layer, unit, {});
    }
    return true;
}

// The caller names the resting state because the bench has a standing animation of its own, unlike
// the field board.
void wobble(AnimItem& item, const char* restingState) {
    item.changePlayer(CampUnit::kClick);
    item.setToNextState(restingState);
}

bool tapThing(CampLayer& layer, AnimItem& item) {
    switch (AnimItem::getTag(item.getUniqueTag())) {
        case BlackSmithStuff::kTag:
            showBubble(layer, item, tr("unlock_blacksmith"), kWorkbenchLift);
            wobble(item, BlackSmithStuff::kStand);
            return true;

        case CampFormation::kFieldBoardTag:
            showBubble(
                layer, item,
                tr(player().protectRemain > 0 ? "protect_invalid_msg" : "rookie_protect_msg"),
                kFieldBoardLift);
            wobble(item, CampUnit::kStand);
            return true;

        default: return false;
    }
}

}  // namespace

bool CampUnitOp::operator()(const AnimItem* a, const AnimItem* b) const {
    return rankOf(a) > rankOf(b);
}

bool tapCampItem(CampLayer& layer, Vec2 location) {
    // Items are placed in the ground's own space, so the screen point is converted before the hit
    // tests.
    const Vec2 point = layer.getCampGround()->convertToNodeSpace(location);

    for (AnimItem* item : listTappable(layer)) {
        // A hidden figure lets the tap through to the next in rank.
        if (!item->hitTest(point) || !item->getSkeleton()->isVisible()) continue;

        auto* unit = dynamic_cast<CampUnit*>(item);
        return unit ? tapUnit(layer, *unit) : tapThing(layer, *item);
    }
    return false;
}

}  // namespace vh
