#include "shell/pretend_store.h"

#include <SDL2/SDL.h>

#include <fstream>

#include "app/native_entries.h"
#include "util/log.h"

namespace vh::shell {
namespace {

using Outcome = PretendStore::Outcome;

constexpr int kLateSeconds = 7;

Outcome ask(const std::string& product) {
    constexpr SDL_MessageBoxButtonData kButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(Outcome::Pay), "Succeed"},
        {0, static_cast<int>(Outcome::PayLate), "Pay late"},
        {0, static_cast<int>(Outcome::Fail), "Fail"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(Outcome::Cancel), "Cancel"},
    };
    const std::string text =
        "This store is make-believe: no money moves.\nHow shall the purchase of " + product +
        " end?";

    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.title = "Pretend store";
    box.message = text.c_str();
    box.numbuttons = std::ssize(kButtons);
    box.buttons = kButtons;

    // A desktop that cannot show the question should still get its diamonds.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return Outcome::Pay;
    return pressed < 0 ? Outcome::Cancel : static_cast<Outcome>(pressed);
}

}  // namespace

PretendStore::PretendStore(const std::string& writableDirectory)
    : ledgerPath_(writableDirectory + "/pretend_payments.txt") {}

void PretendStore::purchase(const std::string& product, const std::string& order) {
    logInfo("make-believe purchase of %s: no money moves", product.c_str());

    const Outcome outcome = outcome_ ? *outcome_ : ask(product);
    const bool pays = outcome == Outcome::Pay || outcome == Outcome::PayLate;

    const char* answer = outcome == Outcome::Cancel ? "cancel" : "fail";
    if (pays && record(order, outcome == Outcome::PayLate ? kLateSeconds : 0)) answer = "success";
    native::pushCallbackMessage("purchase_brisven", answer, "");
}

void PretendStore::purchaseOffline(int product) {
    const std::string name = "product " + std::to_string(product);
    logInfo("make-believe purchase of %s: no money moves", name.c_str());

    const Outcome outcome = outcome_ ? *outcome_ : ask(name);
    const bool pays = outcome == Outcome::Pay || outcome == Outcome::PayLate;
    native::pushCallbackMessage("purchase_danji",
                                pays                         ? "success"
                                : outcome == Outcome::Cancel ? "cancel"
                                                             : "fail",
                                "");
}

bool PretendStore::record(const std::string& order, int delaySeconds) const {
    std::ofstream ledger(ledgerPath_, std::ios::app);
    return static_cast<bool>(ledger << order << ' ' << delaySeconds << std::endl);
}

}  // namespace vh::shell
