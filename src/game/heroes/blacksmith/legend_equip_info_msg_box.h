#pragma once

#include <array>

#include "config/attr_map.h"
#include "ui/dialogs/message_box_base.h"

namespace vh {

class ButtonsInLegendInfo;
class HeroDetailPanel;
class HeroInfoPanel;
class LegendHeroBg;
class LengendItemGrid;
class ScaleButton;
class ScrollPanel;
struct LengendOutfitConfig;

/// One bonus of a suit: what a number of worn parts adds, lit once that many are the player's.
class LegendEquipInfoItem : public MyWidgetLayer {
public:
    /// Dim on the dark board, and meant to be: the bonus is not the player's yet.
    static constexpr engine::Color3 kUnreachedColor{125, 98, 87};

    static LegendEquipInfoItem* create(float width) {
        return engine::create<LegendEquipInfoItem>(width);
    }
    bool init(float width);

    void setData(const LengendOutfitConfig& suit, int owned, int threshold, const AttrMap& bonus);
    const std::string& getHeader() const;
    engine::Color3 getColor() const;

private:
    float width_ = 0;
    RefPtr<MyLabel> header_;
    std::vector<std::pair<RefPtr<engine::TtfLabel>, RefPtr<engine::TtfLabel>>> lines_;
};

/// What a suit says of itself: its name and story, its bonuses, and where to find it.
class LegendEquipInfoPanel : public MyWidgetLayer {
public:
    static LegendEquipInfoPanel* create(int suitId) {
        return engine::create<LegendEquipInfoPanel>(suitId);
    }
    bool init(int suitId);

    void setData(const LengendOutfitConfig& suit, int suitId);
    ButtonsInLegendInfo* getButtons() const { return buttons_; }
    const std::vector<RefPtr<LegendEquipInfoItem>>& getBonuses() const { return bonuses_; }

private:
    /// Makes room for the bonuses, moving what lies above them up.
    void growBonuses(float height);

    int suitId_ = 0;
    RefPtr<ButtonsInLegendInfo> buttons_;
    std::vector<RefPtr<LegendEquipInfoItem>> bonuses_;
};

/// A legend suit at its best: the hero wearing it, or his finer numbers with it; his main numbers
/// with what the suit would change; its seven parts at the highest level; and its description.
class LegendEquipInfoMsgBox : public MessageBoxBase {
public:
    static constexpr int kPartCount = 7;

    /// Then `setData`.
    static LegendEquipInfoMsgBox* showMessage(const std::string& title, const std::string& content,
                                              BoxCallback callback, int suitId);
    ~LegendEquipInfoMsgBox() override;
    bool init(const std::string& title, const std::string& content, BoxCallback callback,
              int suitId);

    /// Shows the suit; its parts are left as they were.
    void setData(const LengendOutfitConfig& suit, int suitId);
    /// Between the hero in the suit and his finer numbers.
    void infoBtnCallBack();
    bool getShowsDetails() const { return showsDetails_; }

    LengendItemGrid* getPartCell(int index) const { return parts_[index]; }
    HeroInfoPanel* getInfoPanel() const { return infoPanel_; }
    HeroDetailPanel* getDetailPanel() const { return detailPanel_; }
    LegendEquipInfoPanel* getDescription() const { return description_; }
    ScaleButton* getInfoButton() const { return infoButton_; }

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("legend_info_dialog"); }
    void setContentBackground() override;

private:
    void close();
    void showPanels();

    int suitId_ = 0;
    bool showsDetails_ = false;
    std::array<RefPtr<LengendItemGrid>, kPartCount> parts_;
    RefPtr<HeroInfoPanel> infoPanel_;
    RefPtr<HeroDetailPanel> detailPanel_;
    RefPtr<LegendHeroBg> hero_;
    RefPtr<ScaleButton> infoButton_;
    RefPtr<ScrollPanel> scroll_;
    RefPtr<LegendEquipInfoPanel> description_;
};

}  // namespace vh
