#pragma once

#include <array>

#include "engine/scene/layer.h"
#include "game/camp/hud/page_toggle_button.h"

namespace vh {

/// The bar of the current page's buttons: information, and up to three things that its building
/// does. They go and come again, one after another, when the page changes.
class PageToggleButtons : public engine::Ref, public engine::TouchHandler {
public:
    static constexpr int kToggleBtnCount = 4;
    static constexpr float kToggleBtnWidth = 93;

    /// Fills `layout`, whose width decides the gaps. The buttons start hidden.
    static PageToggleButtons* create(engine::Node* layout, bool isMine);
    bool init(engine::Node* layout, bool isMine);

    PageToggleButton* getButton(int index) const { return buttons_.at(index); }
    void setListener(int index, ButtonWithSkeleton::Listener listener);

    /// The row of the tables: in the camp the page less one, in the mines the page.
    int getCurPage() const { return row_; }
    void setCurPage(int row) { row_ = row; }
    /// False while the buttons of the page before are still leaving.
    bool showsCurPage() const { return shownRow_ == row_; }

    void show();
    void hide();
    void hideNow();
    void toggle();
    bool isPlaying() const;

    void updateButtonImages();
    /// How many buttons at the row's end are not available.
    int refreshDisableState();

    void update(float dt);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    int countUnavailable() const;
    const ImageData* getPicture(int index) const;
    void grayButton(int count);
    void refreshButtonInfo();
    void centerAlignment(int unavailable);

    PageToggleButton* findButtonAt(engine::Vec2 point) const;
    void press(PageToggleButton* button);

    bool isMine_ = false;
    int row_ = 0;
    int shownRow_ = 0;

    RefPtr<engine::Node> layout_;
    engine::Vec2 startPosition_;
    float gap_ = 0;
    std::array<RefPtr<PageToggleButton>, kToggleBtnCount> buttons_;

    bool isTouched_ = false;
    PageToggleButton* pressed_ = nullptr;
};

}  // namespace vh
