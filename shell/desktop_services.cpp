/*
 * Answers on the desktop the calls that the game addresses to its Java classes, each handler
 * registered under a class and a method name. The constructor loads the installation's id, sets up
 * the store and then registers the handlers in four groups. Many handlers capture this, so the
 * object must stay alive and in place while they can be called. The id also serves as device
 * address, player id and part of the game token.
 */
#include "shell/desktop_services.h"

#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <thread>

#include "app/native_entries.h"
#include "core/my_protocal.h"
#include "util/files.h"
#include "util/log.h"

namespace vh::shell {
namespace {

using Text = const std::string&;

constexpr int kPublisherLoggedIn = 2;

/// A random (version 4) UUID.
std::string createUuid() {
    constexpr const char* kDigits = "0123456789abcdef";
    std::random_device entropy;

    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : uuid) {
        // A digit put in for x is never a y, so the second test meets only the template's own y.
        // That one becomes 8, 9, a or b, the variant a version 4 UUID requires.
        if (c == 'x') c = kDigits[entropy() % 16];
        if (c == 'y') c = kDigits[8 + entropy() % 4];
    }
    return uuid;
}

std::string loadInstallationId(Text writableDirectory) {
    const std::string path = writableDirectory + "/installation_id";

    std::string id;
    // Reading one word drops the newline written below. A missing or empty file fails here and
    // leads to a new id.
    if (std::ifstream(path) >> id) return id;

    id = createUuid();
    // If the write fails, the new id still serves this run, but the next start creates another,
    // and the player id changes with it.
    if (!writeFileAtomically(path, id + '\n')) logError("cannot write %s", path.c_str());
    return id;
}

struct Locale {
    std::string language = "en";
    std::string country = "US";
};

Locale preferredLocale() {
    Locale locale;
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    // Only the first choice counts, and SDL may give it no country. The defaults are replaced as a
    // pair: a bare "de" leaves en and US, not a mix of de and US. The strings are copied before
    // the list is freed.
    if (preferred && preferred->language && preferred->country) {
        locale = {preferred->language, preferred->country};
    }
    SDL_free(preferred);
    return locale;
}

std::string systemVersion() {
    // Zeroed, so that a failed uname leaves empty names instead of stray bytes.
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + ' ' + system.release;
}

/// Some addresses come from the server, so only web pages are opened, and never through a shell.
void openUrl(Text address) {
    logInfo("open %s", address.c_str());
    if (!address.starts_with("https://") && !address.starts_with("http://")) return;

    std::string program = "xdg-open";
    // The spawn call wants writable character arrays, hence the local copies. The address travels
    // as a single argument.
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return;
    // An ended child stays a zombie until it is waited for. The detached thread does that, so the
    // game does not stop while the opener runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

DesktopServices::DesktopServices(Text writableDirectory)
    : installationId_(loadInstallationId(writableDirectory)), store_(writableDirectory) {
    defineDevice();
    defineDesktop();
    defineNotifications();
    definePublisher();
}

void DesktopServices::defineDevice() {
    define(kJavaHelperClass, "createUUID", createUuid);
    define(kJavaHelperClass, "getMacAddress", [this] { return installationId_; });
    define(kJavaMainClass, "deviceModel", [] { return std::string("desktop"); });
    define(kJavaMainClass, "getSystemVersion", systemVersion);
    define(kJavaMainClass, "getLanguage", [] { return preferredLocale().language; });
    define(kJavaMainClass, "getCountry", [] { return preferredLocale().country; });
}

void DesktopServices::defineDesktop() {
    // Only raises a flag; the program does not end inside this call.
    define(kJavaMainClass, "exit", [this] { exitRequested_ = true; });
    define(kJavaHelperClass, "openURL", openUrl);
    define(kJavaHelperClass, "feedback", [] { logInfo("the feedback mail would open now"); });
    define(kJavaHelperClass, "showDialog", [](Text title, Text text) {
        // Logged first, so the text is on record even if no box can be shown. The box blocks the
        // caller until it is closed.
        logInfo("%s: %s", title.c_str(), text.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr);
    });
    define(kJavaHelperClass, "showKeyboard",
           [](bool shown) { shown ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

void DesktopServices::defineNotifications() {
    // Nothing is scheduled, so cancelling below has nothing to take back.
    define(kJavaHelperClass, "showNotify", [](int, int seconds, Text title, Text text) {
        logInfo("notification in %d s: %s: %s", seconds, title.c_str(), text.c_str());
    });
    define(kJavaHelperClass, "cancelNotify", [] { logInfo("notification cancelled"); });
}

// The publisher's account is this installation, and its store charges nothing.
void DesktopServices::definePublisher() {
    // Login completes within the call: the next getLoginState already reports it, with no callback
    // pushed here.
    define(kJavaMainClass, "login", [this] { publisherLoginState_ = kPublisherLoggedIn; });
    define(kJavaMainClass, "getLoginState", [this] { return publisherLoginState_; });
    define(kJavaMainClass, "getPlayId", [this] { return installationId_; });
    define(kJavaMainClass, "getGameToken", [this] { return "desktop-" + installationId_; });

    define(kJavaMainClass, "purchase",
           [this](Text product, Text order, Text) { store_.purchase(product, order); });
    define(kJavaMainClass, "miguPurchaseByProductId",
           [this](int product) { store_.purchaseOffline(product); });

    // There are no friends to invite here, so an invitation ends at once as a cancelled one,
    // rather than leaving the game to wait for an answer that never comes.
    define(kJavaMainClass, "facebookInvite",
           [] { native::pushCallbackMessage(MyProtocal::kPlatFbShare, "error", "cancel"); });
}

}  // namespace vh::shell
