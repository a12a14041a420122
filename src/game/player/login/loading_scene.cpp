/*
 * Shows the title picture and one progress bar for the loading scenes, whose own update() decides
 * what to load next. The work comes in two kinds: skeleton families, read one per call, and asset
 * groups, whose state is polled from ResourceLoader. Both end in shownProgress_, the highest
 * progress shown so far.
 */
#include "game/player/login/loading_scene.h"

#include <algorithm>

#include "assets/loading/resource_loader.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/strings/localized_string.h"
#include "game/player/login/loading_board.h"
#include "ui/bars/switch_progress.h"
#include "util/hstring.h"

namespace vh {
namespace {

struct FamilyLoader {
    const bool* isLoaded;
    void (SkeletonFactory::*load)();
};

/// In the order of `Family`.
constexpr FamilyLoader kFamilyLoaders[] = {
    {&SkeletonFactory::s_loadUnit, &SkeletonFactory::loadUnit},
    {&SkeletonFactory::s_loadHeroUndead, &SkeletonFactory::loadHeroUndead},
    {&SkeletonFactory::s_loadHeroElf, &SkeletonFactory::loadHeroElf},
    {&SkeletonFactory::s_loadHeroOrc, &SkeletonFactory::loadHeroOrc},
    {&SkeletonFactory::s_loadOther, &SkeletonFactory::loadOther},
};

}  // namespace

void LoadingScene::onEnter() {
    MyScene::onEnter();
    loadingBoard_ = LoadingBoard::addWithOpeningPicture(this);
    scheduleUpdate();
}

std::optional<int> LoadingScene::loadNextFamily(std::span<const Family> order) {
    for (int place = 0; place < std::ssize(order); ++place) {
        const FamilyLoader& family = kFamilyLoaders[static_cast<int>(order[place])];
        // With a call a frame this loads one family a frame, until nullopt says that none is left.
        if (*family.isLoaded) continue;

        (SkeletonFactory::sharedManager()->*family.load)();
        return place;
    }
    return std::nullopt;
}

bool LoadingScene::isLoaderIdle() {
    return ResourceLoader::sharedLoader()->getState() != ResourceLoader::State::Loading;
}

bool LoadingScene::isCommonGroupCurrent() {
    return ResourceLoader::sharedLoader()->isLoadingCommonGroup();
}

void LoadingScene::setTip(const std::string& text) {
    loadingBoard_->getSwitchProgress()->setTip(text);
}

void LoadingScene::showProgress(float progress) {
    // With 0.45 shown, a request for 0.3 leaves 0.45, and one for 1.2 gives 1.
    shownProgress_ = std::clamp(progress, shownProgress_, 1.0f);
    loadingBoard_->getSwitchProgress()->setValue(shownProgress_);
}

void LoadingScene::showAssetProgress(float dt, float from) {
    const float ofGroup = isLoaderIdle() ? 1 : ResourceLoader::sharedLoader()->loadingProcess(dt);
    // The common group fills the first half, the next group the second. From 0.45, a common group
    // half read gives 0.25, so the bar goes to 0.45 + 0.55 * 0.25 = 0.5875 and the caption says
    // 59.
    const float ofBoth = (isCommonGroupCurrent() ? 0 : 0.5f) + ofGroup / 2;

    showProgress(from + (1 - from) * ofBoth);

    // The caption counts what the bar shows, the steps before the assets included.
    const int percent = std::min(static_cast<int>(shownProgress_ * 100) + 1, 100);
    setTip(HString::format(tr("login_loadResource"), percent));
}

}  // namespace vh
