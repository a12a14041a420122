/*
 * Charges a price to the account and turns a shortage of coins into extra zeus.
 */
#include "game/camp/model/spending.h"

#include "game/items/tables/item_configs.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/play_info_data.h"

namespace vh {

void spendCoinsAndZeus(int coins, int zeus) {
    PlayInfoData& account = *player().getPlayInfoData();

    int coinsLeft = account.getMoney() - coins;
    // With 70 coins for a price of 100, 30 are missing; if 1 zeus brings 50 coins, 20 remain.
    if (coinsLeft < 0) {
        const int exchanged = ItemConfigs::convertToZeus(-coinsLeft);
        coinsLeft += ItemConfigs::convertToCoin(exchanged);
        zeus += exchanged;
    }

    account.setMoney(coinsLeft);
    account.setZeus(account.getZeus() - zeus);
}

}  // namespace vh
