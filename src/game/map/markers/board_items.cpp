/*
 * Wraps information boards as markers: each init() builds its board and hands it to
 * initWithBoard(), which fits the marker around it and reports failure as false.
 */
#include "game/map/markers/board_items.h"

#include "game/map_ui/boards/enemy_board.h"
#include "game/map_ui/boards/league_war_boards.h"
#include "game/map_ui/boards/map_item_desc_board.h"

namespace vh {

using namespace engine;

bool BoardItem::initWithBoard(Node* board, float scale, Vec2 anchor) {
    if (!board) return false;

    // Brings the lower left corner of the board to the marker's origin: a box starting at (-30,
    // -10) shifts it by (30, 10).
    board->setPosition(board->getPosition() - board->getBoundingBox().origin);
    addChild(board);
    setContentSize(board->getContentSize());
    setAnchorPoint(anchor);
    setScale(scale);
    return true;
}

bool EnemyBoardItem::init(const Json::Value& army, float scale) {
    auto* board = create<EnemyBoard>();
    board->setData(EnemyItemData::GetEnemyItemDatasFromJson(army));
    return initWithBoard(board, scale);
}

bool EnemyBossRushBoardItem::init(const Json::Value& army, float scale) {
    auto* board = create<EnemyBossRushBoard>();
    board->setData(army);
    return initWithBoard(board, scale);
}

bool MapItemDescBoardItem::init(Vec2 /*point*/, MapItemForHeroAction* item) {
    return item && initWithBoard(create<MapItemDescBoard>(*item), 1);
}

bool LeagueWarPlayerBoardItem::init(int campId) {
    // Anchored at the middle of its bottom edge, so it stands directly on the point.
    return initWithBoard(create<LeagueWarPlayerBoard>(campId), 1, {0.5f, 0});
}

}  // namespace vh
