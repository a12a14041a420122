/*
 * Holds the installed ItemHost and falls back to a plain base object, so current() refers to
 * something even before install().
 */
#include "game/items/item_host.h"

#include "config/class_type.h"

namespace vh {
namespace {

std::unique_ptr<ItemHost>& installed() {
    static std::unique_ptr<ItemHost> host;
    return host;
}

}  // namespace

ItemHost& ItemHost::current() {
    static ItemHost nobody;
    return installed() ? *installed() : nobody;
}

void ItemHost::install(std::unique_ptr<ItemHost> host) {
    // Destroys the former host, which ends the references that current() gave to it.
    installed() = std::move(host);
}

const ClassType* ItemHost::heroClassOr(const ClassType* heroClass) {
    if (!heroClass) heroClass = current().getHeroType();
    return heroClass ? heroClass : ClassType::hero_undead_none;
}

}  // namespace vh
