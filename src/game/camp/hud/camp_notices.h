#pragma once

// What is waiting for the player, as the camp's red marks tell it.

namespace vh {

/// Whether the pumpkin advertises the first purchase.
inline bool gPumpkinShowFirstPurchase = false;

namespace camp_notice {

/// On a button of the page's bar, counted from the information button.
bool onPageButton(int page, int button);
/// On the page as a whole.
bool onPage(int page);

bool onMail();
bool onBackpack();
bool onTasks();
bool onFights();

}  // namespace camp_notice
}  // namespace vh
