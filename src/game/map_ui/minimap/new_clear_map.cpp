#include "game/map_ui/minimap/new_clear_map.h"

#include "game/map/model/map_helper.h"
#include "game/map_ui/overview/outline_content.h"
#include "game/map_ui/overview/outline_map.h"
#include "ui/dialogs/esc_helper.h"

namespace vh {

bool NewClearMap::init() {
    if (!MiniMap::init()) return false;

    StageClearShow::Overview& overview = *this;
    celebration_ = std::make_unique<StageClearShow>(*this, overview);
    getOutlineMap()->getContent().setIsClearMapMiniMap(true);
    return true;
}

void NewClearMap::show(bool /*teleportMode*/, int /*teleporterId*/, bool /*keepMenu*/) {
    if (isVisible()) return;

    pendingWin_ = true;
    EscHelper::shareHelper()->pushDialog(this);
    openBook();
    showCurrentMissions();
}

void NewClearMap::hideContent() {
    celebration_->clear();
    MiniMap::hideContent();
}

void NewClearMap::showWinAnimation() {
    celebration_->showWinAnimation(MapHelper::getFightItemData().name);
}

void NewClearMap::playWinAnimation() {
    getOutlineMap()->showWinAnimation();
}

bool NewClearMap::lightPoint(const std::string& key) {
    return getOutlineMap()->getContent().lightPoint(key);
}

void NewClearMap::update(float dt) {
    MiniMap::update(dt);
    celebration_->update(dt);

    // The back key takes it off its stack even when it stays; until the win is recorded it stays.
    if (isVisible() && isCelebrating()) EscHelper::shareHelper()->pushDialog(this);
}

void NewClearMap::closeByBackKey() {
    // Leaving before the win is recorded would lose it.
    if (isVisible() && !isCelebrating()) menuCloseCallback();
}

bool NewClearMap::onTouchBegan(const engine::Touch& touch) {
    return !isPlaying() && MiniMap::onTouchBegan(touch);
}

void NewClearMap::onTouchEnded(const engine::Touch& touch) {
    // Leaving before the win is recorded would lose it.
    if (isCelebrating()) return MiniMap::onTouchCancelled(touch);

    MiniMap::onTouchEnded(touch);
}

}  // namespace vh
