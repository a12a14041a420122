#include "game/player/settings/name_change_dailog.h"

#include "assets/strings/localized_string.h"
#include "core/event_util.h"
#include "core/my_protocal.h"
#include "core/net/request.h"
#include "core/realtime/pvp_connector.h"
#include "game/items/item_base.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/notices/loading_layer.h"
#include "ui/notices/toast.h"

namespace vh {
namespace {

enum class RenameCode { Renamed = 84, NameTaken = 85 };

// The board of the hero's creation hangs 24 points from the top of the screen. Over the bag, whose
// purse reaches 67 points down, this one hangs 52 points lower: it still ends above the middle,
// clear of the keyboard.
constexpr float kBelowThePurse = 52;

}  // namespace

bool NameChangeDailog::init(std::shared_ptr<ItemBase> nameTag, Callback<void()> onItemUsed) {
    nameTag_ = std::move(nameTag);
    onItemUsed_ = std::move(onItemUsed);
    if (!initWithTitle(tr("rename_title"))) return false;

    WidgetLayout* board = getRootWidget();
    board->setPositionY(board->getPositionY() - kBelowThePurse);
    return true;
}

void NameChangeDailog::onNameGiven(const std::string& name) {
    requestedName_ = name;
    Request("ModifyName", {{"name", name}}).commit({this, &NameChangeDailog::onChange});
    showWaitOverlay();
}

void NameChangeDailog::onChange(const Reply& reply) {
    hideWaitOverlay();

    switch (reply.code<RenameCode>()) {
        case RenameCode::NameTaken: Toast::showWarning(tr("Name_exited")); break;
        case RenameCode::Renamed:
            player().getHeroData()->setUserName(requestedName_);
            EventUtil::postEvent(MyProtocal::Msg_SyncData);
            useUpNameTag();

            // The chat server reads the name when the link is made.
            PvPconnector::SharedManager()->reConnect();
            break;
    }
    toFadeOut();
}

void NameChangeDailog::useUpNameTag() {
    if (nameTag_->count < 2) {
        player().getBackpackData()->removeItem(nameTag_->posIndex);
    } else {
        --nameTag_->count;
    }
    onItemUsed_();
}

}  // namespace vh
