#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/shop/model/nums_info.h"
#include "ui/dialogs/box_result.h"

namespace engine {
class Node;
}

namespace vh {

class ItemEquip;
class ItemGem;
class ModalLayer;

/// The shop dialog, as far as the models know it.
class ShopFront {
public:
    /// Other dialogs of the camp have this tag too.
    static constexpr int kTagInCamp = 2222222;

    virtual ~ShopFront() = default;
    virtual void gotoZeusTab() = 0;
};

enum class SmithWork { Identify, Recycle, ComposeEquip };
enum class SaleKind { Suit, Troops, GiftPack };
enum class QuantityPrice { CoinsOrZeus, Contribution };

/// The screens that the shop's models open and need an answer from; app/ fills them in.
struct ShopHooks {
    /// The camp's interface layer; null in any other scene.
    std::function<engine::Node*()> campInterface = [] { return nullptr; };
    /// Opens the shop on its zeus tab, over the world map or a fight.
    std::function<void(int zOrder)> openZeusShop = [](int) {};

    /// The blacksmith's confirmation of a work.
    std::function<void(SmithWork, std::shared_ptr<ItemEquip>, BoxCallback)> showSmithBox =
        [](auto&&...) {};
    std::function<void(const std::string& title, std::shared_ptr<ItemGem>, bool toTop, BoxCallback)>
        showGemCompose = [](auto&&...) {};
    /// How many to buy, sell or donate. A label, when there is one, replaces the box's own line
    /// beside the number.
    std::function<void(QuantityPrice, const std::string& title, const std::string& content,
                       BoxCallback, NumsInfoPtr, std::optional<std::string> label)>
        askQuantity = [](auto&&...) {};

    /// Has the camp or the map show an offer; null when it opens no dialog.
    std::function<ModalLayer*(SaleKind, const std::string& key)> showSale = [](auto&&...) {
        return nullptr;
    };
    /// Asks the camp or the map for the next of its pop-ups.
    std::function<void()> nextPopUp = [] {};
};

inline ShopHooks& shopHooks() {
    static ShopHooks hooks;
    return hooks;
}

}  // namespace vh
