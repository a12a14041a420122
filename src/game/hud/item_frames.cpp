/*
 * Picks catalogue pictures by an item's colour or by an equipment slot. The results are
 * references, so the plain picture given to qualityFrame has to outlive the use of what it
 * returns.
 */
#include "game/hud/item_frames.h"

#include "assets/catalogue/catalogue.h"
#include "config/class_type.h"
#include "game/player/model/data_manager.h"
#include "game/player/model/packs/equip_pack_data.h"

namespace vh {

const ImageData& qualityFrame(int color, const ImageData& plain) {
    switch (color) {
        case item_color::kGreen: return image_icon_equipbackrank1;
        case item_color::kBlue: return image_icon_equipbackrank2;
        case item_color::kGold: return image_icon_equipbackrank3;
        case item_color::kPurple: return image_icon_equipbackrank4;
        case item_color::kLegend: return image_icon_equipbackrank5;
        default: return plain;
    }
}

const ImageData& slotSilhouette(int slot) {
    // Guards the index into the table of seven entries below, which has room for slots 0 to 6
    // only.
    if (!EquipPackData::isSlot(slot)) return image_ui_item_empty;

    // Slots 5 and 6 share a picture. The table is built on each call because the hero's type may
    // replace entries in it.
    const ImageData* bySlot[] = {&image_et_weapon,  &image_et_helmet, &image_et_cloth,
                                 &image_et_shoe,    &image_et_pants,  &image_et_decorate,
                                 &image_et_decorate};
    if (player().getHeroType() == ClassType::hero_elf_none) {
        bySlot[3] = &image_elf_pants;
        bySlot[4] = &image_elf_shoe;
    } else if (player().getHeroType() == ClassType::hero_orc_none) {
        bySlot[3] = &image_orc_pants;
        bySlot[4] = &image_orc_shoe;
    }
    return *bySlot[slot];
}

}  // namespace vh
