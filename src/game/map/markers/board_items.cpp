#include "game/map/markers/board_items.h"

#include "game/map_ui/boards/enemy_board.h"

namespace vh {

using namespace engine;

bool BoardItem::initWithBoard(Node* board, float scale, Vec2 anchor) {
    if (!board) return false;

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

bool MapItemDescBoardItem::init(Vec2 /*point*/, MapItemForHeroAction* /*item*/) {
    // TODO(map_ui): the board is a MapItemDescBoard(point, item).
    return initWithBoard(nullptr, 1);
}

bool LeagueWarPlayerBoardItem::init(int /*campId*/) {
    // TODO(map_ui): the board is a LeagueWarPlayerBoard(campId).
    return initWithBoard(nullptr, 1, {0.5f, 0});
}

}  // namespace vh
