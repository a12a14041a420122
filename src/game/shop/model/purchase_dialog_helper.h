#pragma once

#include <memory>
#include <string>

#include "config/price.h"
#include "ui/dialogs/box_result.h"
#include "ui/dialogs/purchase_param.h"
#include "util/weak_ptr.h"

namespace vh {

class ItemEquip;
class ItemGem;
struct NumsInfo;
enum class SmithWork;

struct PurchaseOptions {
    /// A player who is short skips the confirmation, and is offered to pay in zeus at once.
    bool offerTopUp = false;
    std::string note{};
    /// Shows a zeus price even when it is 0.
    bool showZeusLine = false;
    bool richText = false;
};

/// Checks every price against what the player holds, asks for confirmation, offers to make up a
/// shortfall in zeus, and leads to the shop when those are short too.
///
/// It never charges. On `BoxResult::Ok` the caller does: what the player holds, and the rest in
/// zeus (`canPurchase` says how many). One request is remembered, and the next replaces it.
///
///     purchases().purchase(Price(0, 20), tr("title"), tr("text"), {this, &Dialog::onAnswered});
class PurchaseDialogHelper : public Trackable {
public:
    using Text = const std::string&;
    using EquipPtr = std::shared_ptr<ItemEquip>;
    using GemPtr = std::shared_ptr<ItemGem>;
    using NumsPtr = std::shared_ptr<NumsInfo>;

    static PurchaseDialogHelper* SharedManager();

    /// Whether the player can pay, with shortfalls bought in zeus. Writes what that takes in all
    /// to `price.totalZeus`, unless nothing but zeus is short.
    static bool canPurchase(Price& price);
    /// True for a few zeus, which are spent without a question.
    static bool purchaseWithoutConfirm(Price price);
    /// The price's zeus, and those that buy all that the player lacks for it.
    static int zeusToPay(const Price& price);

    // Confirmations

    /// For a price of one or two currencies; with more, nothing opens.
    void purchase(const Price& price, Text title, Text text, BoxCallback callback,
                  const PurchaseOptions& options = {});
    void purchase(PurchaseParam param);
    void purchaseWithCoinAndZeus(int coin, int zeus, Text title, Text text, BoxCallback callback,
                                 const PurchaseOptions& options = {});
    /// The button shows the price, and `buttonText` beside it.
    void purchaseByConsume2(int coin, int zeus, Text title, Text text, BoxCallback callback,
                            Text buttonText);
    void upgradeSoldier(int coin, int zeus, int souls, Text title, Text text, BoxCallback callback);

    // These answer at once when the player holds the price.

    void upgradePetSkill(int coin, int petSkillSouls, BoxCallback callback);
    void lengendUpgrade(int coin, int zeus, int material, int coreMaterial, int spellSouls,
                        BoxCallback callback);
    void lengendBuy(int coin, int zeus, BoxCallback callback);
    void pvpFindEnemy(BoxCallback callback);

    // The blacksmith's work, in his own boxes

    void identify(const EquipPtr& equip, BoxCallback callback);
    void recycle(const EquipPtr& equip, BoxCallback callback);
    void composeEquip(const EquipPtr& equip, BoxCallback callback);
    void compose(const GemPtr& gem, bool toTop, BoxCallback callback);

    // Quantities. The prices are those of one step, and the choice is left in `nums->count`.

    void purchaseBuyNums(int coin, int zeus, Text title, Text text, BoxCallback callback,
                         const NumsPtr& nums);
    void leagueDonate(int coin, int zeus, Text title, Text label, BoxCallback callback,
                      const NumsPtr& nums);
    void purchaseBuyNumsWithContribution(const PurchaseParam& param, const NumsPtr& nums);

    // Contribution, which zeus cannot buy: the member's, then the league's.

    void purchaseWithContribution(const PurchaseParam& param);
    void updateLeagueSpell(int contribution, Text title, Text text, BoxCallback callback,
                           const PurchaseOptions& options = {});

    // Where a box goes on when its price cannot be paid

    /// Offers to pay the remembered price in zeus.
    void confirmToPayByZeusCallback(BoxResult result);
    void confirmToPayForNumsByZeusCallback(BoxResult result, const NumsPtr& nums);
    /// Leads to the shop, or tells the caller `BoxResult::Cancel`.
    void confirmToBuyZeusCallback(BoxResult result);
    /// Opens the shop on its zeus tab.
    void currentDialogFadeOutEndCallback();

    /// Forgets the price, but not whom to answer.
    void clear() { price_ = {}; }
    /// Forgets whom to answer as well, for a flow that leads on to the shop without asking here.
    void forget() {
        price_ = {};
        callback_ = {};
    }

private:
    enum class Flight { Never, WhenPayable };

    void remember(const Price& price, BoxCallback callback);
    /// The next step after the first box of a price that the player does not hold.
    BoxCallback shortfallCallback();
    void showTopUp(const char* textKey, Flight flight = Flight::Never);
    void showTopUpBox(const char* textKey, int zeus, BoxCallback callback, bool payAnimation);
    void payOrTopUp(const Price& price, const char* textKey, BoxCallback callback);
    void confirmSmithWork(SmithWork work, const Price& price, const EquipPtr& equip,
                          BoxCallback callback);

    Price price_;
    BoxCallback callback_;
};

/// Short for `*PurchaseDialogHelper::SharedManager()`.
inline PurchaseDialogHelper& purchases() {
    return *PurchaseDialogHelper::SharedManager();
}

/// Whether the player has that much of a member's contribution; a toast says so if not.
bool checkContribution(int cost);

}  // namespace vh
