#pragma once

#include <vector>

#include "ui/layout/my_widget_layer.h"
#include "ui/lists/item_grid.h"

namespace vh {

class LeagueBanner;
class LeagueBannerEditor;
class RectButton;

/// One picture of a picker: a cloth or an emblem.
struct LeagueImageData {
    int index = 0;
    bool isBackground = true;
};

/// A cell of the picker's strip.
class LeagueImageItem : public MyWidgetLayer {
public:
    static constexpr float kSide = 60;

    bool init();
    void setData(const LeagueImageData& data);
    const LeagueImageData& getData() const { return data_; }

private:
    LeagueImageData data_;
    RefPtr<engine::Sprite> picture_;
};

/// The drop-down strip of cloths or emblems under one of the editor's buttons. A tap outside closes
/// it and changes nothing.
class ChooseBannerPop : public MyWidgetLayer {
public:
    bool init(LeagueBannerEditor* editor);

    void setData(const std::vector<LeagueImageData>& pictures);
    /// Over the first button or the second.
    void setArrowPos(bool first);
    void selectBannerImage(int index);

    bool getSelected() const { return selected_; }
    const LeagueImageData& getSelectedImage() const { return selectedImage_; }
    ItemGrid<LeagueImageItem>* getList() const { return list_; }

    void toFadeIn() override;
    void toFadeOut() override;
    void toFinish() override;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void fillCell(LeagueImageItem& cell, int index);

    WeakPtr<LeagueBannerEditor> editor_;
    std::vector<LeagueImageData> pictures_;
    ItemGrid<LeagueImageItem>* list_ = nullptr;
    engine::Sprite* arrows_[2] = {};
    bool selected_ = false;
    LeagueImageData selectedImage_;
};

/// Puts a banner together from a cloth and an emblem, each chosen from its own picker.
class LeagueBannerEditor : public MyWidgetLayer {
public:
    bool init();

    void setBannerId(int banner);
    int getBannerId() const { return banner_; }

    void showPopView(RectButton* button);
    void closePopView();
    bool isPopViewVisible() const;
    ChooseBannerPop* getPopView() const { return pop_; }
    RectButton* getBackgroundButton() const { return backgroundButton_; }
    RectButton* getIconButton() const { return iconButton_; }

    /// The picker has closed.
    void onBannerChange();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    /// Whether the open picker has the touch.
    bool toPicker_ = false;
    int banner_ = 0;
    LeagueBanner* preview_ = nullptr;
    RectButton* backgroundButton_ = nullptr;
    RectButton* iconButton_ = nullptr;
    ChooseBannerPop* pop_ = nullptr;
    std::vector<LeagueImageData> backgrounds_;
    std::vector<LeagueImageData> icons_;
};

}  // namespace vh
