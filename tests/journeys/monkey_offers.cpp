/*
 * Logs in, enters the camp and opens a hand-built dialog for the time-limited gem pack over it,
 * returning only once the driver has found that dialog.
 */
#include "game/camp/camp_stage.h"
#include "game/shop/limited/gift_pack_dialog.h"
#include "game/shop/model/gift_packs/gift_pack_data.h"
#include "game/shop/model/gift_packs/item_gift_pack_config.h"
#include "journeys/monkey_starts.h"
#include "support/player_login.h"
#include "ui/dialogs/modal_layer.h"

namespace vh::test {

void offerAGemPack(GameDriver& game) {
    logIn(game);
    enterCamp(game);
    game.wait(1.5f);
    auto* dialog = GiftPackDialog::create();
    dialog->setData(ItemGiftPackConfig::Instance().getTimeLimitPack(GiftPackData::kGem),
                    GiftPackData::kGem);
    openDialog(dialog);
    game.waitFor<GiftPackDialog>();
}

}  // namespace vh::test
