#pragma once

#include <optional>

#include "core/net/reply.h"
#include "core/net_ops.h"
#include "game/items/item_base.h"
#include "game/shop/model/store/products.h"

namespace vh {

class ItemSkill;
struct CapacityStep;

/// What the shops' purchases do to the player: each changes the model at once and reports it to
/// the server through the commit queue. None of them asks; the screens have done so.
namespace shop_purchases {

/// The price of one of the goods, and whether it is in zeus.
bool isPricedInZeus(const ItemBase& item);
/// A step of the quantity box: a material pack is priced whole, other goods one by one.
int stepPrice(const ItemBase& item);

/// Puts `count` of the goods into the bag and pays. False when the bag has no room.
bool buyGoods(const ItemBase& item, int count);
void buySpell(const ItemSkill& spell);
void buyScrolls(const ItemSkill& scroll, int count);

/// The coins that a coin pack brings: twice as many the first time.
int coinsOfPack(ProductIndex pack);
int zeusOfPack(ProductIndex pack);
/// Exchanges zeus for the pack's coins, up to the coin capacity.
void exchangeCoins(ProductIndex pack);

/// The next raise of the coin capacity, or none once it is at its highest.
std::optional<CapacityStep> nextCoinCapacity();
void raiseCoinCapacity();

/// Buys from the refreshed shop. True when that sold the goods out.
bool buyRefreshed(const ItemPtr& goods, int count);
/// Asks the server for new goods, at today's price. The reply is the caller's.
void refreshGoods(int price, ReplyCallback onReply);

}  // namespace shop_purchases

}  // namespace vh
