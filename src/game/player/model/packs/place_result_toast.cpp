/*
 * Turns a failed placement into a localized warning toast by looking the result up in a small
 * table.
 */
#include "game/player/model/packs/place_result_toast.h"

#include "assets/strings/localized_string.h"
#include "game/player/model/packs/back_pack_data.h"
#include "ui/notices/toast.h"

namespace vh {

void dealOhterPlaceResultExceptOk(PlaceResult result) {
    constexpr std::pair<PlaceResult, const char*> kToasts[] = {
        {PlaceResult::CoinFull, "gain_bonus_money_overflow"},
        {PlaceResult::UsedItemFull, "gain_bonus_used_overflow"},
        {PlaceResult::ScrollFull, "gain_bonus_scroll_overflow"},
        {PlaceResult::StackFull, "gain_bonus_gem_overflow"},
        {PlaceResult::NoGrid, "gain_bonus_lack_grid"},
    };
    // A result without a row, such as success, matches nothing and shows nothing, so a new cause
    // needs its own row here.
    for (const auto& [cause, key] : kToasts) {
        if (cause == result) Toast::showWarning(tr(key));
    }
}

}  // namespace vh
