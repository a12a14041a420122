#pragma once

namespace vh {

class CampUnit;

/// Deals the account's budget of loose coins out to the camp's soldiers, and credits those that the
/// player picks up. Coins that nobody picks up, or that a full purse leaves with the soldier,
/// return to the pool at the next visit.
class CampPickupHelper {
public:
    static CampPickupHelper* getInstance();

    /// On entering the camp.
    void reset();
    /// What a new soldier carries: for nine out of ten, nothing.
    int getHoldMoney();
    void pickup(CampUnit& unit);

    /// Credits and reports coins, and gives those that the purse could hold. Unless `quiet`, the
    /// top bar shows them at once.
    static int postQuest(int amount, bool quiet);

private:
    static void playMoneyAnim(int amount, CampUnit& unit);

    int pool_ = 0;
};

}  // namespace vh
