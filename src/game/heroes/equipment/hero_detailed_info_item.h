#pragma once

#include <memory>
#include <string>

#include "game/player/model/packs/equip_pack_data.h"
#include "ui/dialogs/box_result.h"
#include "ui/layout/my_widget_layer.h"

namespace engine {
class TtfLabel;
}

namespace vh {

class AmyInfo;
class BaseSpellItem;
class DescrPanel;
class EquipmentInfo;
class HeroDetailPanel;
class HeroInfoData;
class HeroInfoPanel;
class LegendHeroBg;
class MyLabel;
class MyItemUI;
class ScaleButton;
class SkilliInfo;

/// A hero at large: his figure with name and country, his remark in a bubble, his numbers or the
/// finer list, the description of what is chosen, and the rows of what he wears, the spells he
/// carries and his army. Another player's hero only shows; the player's own offers what can be done
/// with a piece, a troop class or a spell.
class HeroDetailedInfoItem : public MyWidgetLayer {
public:
    /// Null is the player's own hero.
    static HeroDetailedInfoItem* create(std::shared_ptr<HeroInfoData> viewed = nullptr) {
        return engine::create<HeroDetailedInfoItem>(std::move(viewed));
    }
    HeroDetailedInfoItem();
    ~HeroDetailedInfoItem() override;
    bool init(std::shared_ptr<HeroInfoData> viewed);

    bool isOwnHero() const { return !viewed_; }
    /// What a dialog adds to its input group to hand the item its touches.
    InputLayer* getInputLayer() const { return inputLayer_; }
    MyItemUI* getActiveUI() const { return active_.get(); }
    BaseSpellItem* getActiveSpellUI() const { return activeSpell_.get(); }
    EquipmentInfo* getEquipmentInfo() const { return equipment_.get(); }
    AmyInfo* getSoldiersInfo() const { return soldiers_.get(); }
    SkilliInfo* getSpellsInfo() const { return spells_.get(); }
    HeroInfoPanel* getInfoPanel() const { return infoPanel_; }
    LegendHeroBg* getFigure() const { return figure_; }
    bool isDetailShown() const { return detailShown_; }
    bool isSignatureShown() const;

    void setActiveUI(MyItemUI* icon);
    void setActiveUI(BaseSpellItem* cell);
    void unFocusAll();
    void showMsg(MyItemUI* icon);
    void showMsg(BaseSpellItem* cell);
    void showPopBtns(MyItemUI* icon);
    void showPopBtnsForSpell(BaseSpellItem* cell);
    void refresh();
    void onDetailCallback();
    void showSignature();

    void toNormal() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void widenForOwnHero();
    void addBoards();
    void addStrips();
    void addFigure();
    void addBubble();
    void addPanels();
    void showDescription(const std::string& name, const std::string& level,
                         const std::string& attributes, const std::string& text,
                         engine::Color3 color);

    void tapEquipment(int position);
    void tapSoldier(int index);
    void tapSpell(int index);

    // The player's own hero
    void decorateEquipCallBack();
    void replaceEquipCallBack();
    void dismantleEquipCallBack();
    void decorateSoldierCallBack();
    void replaceSoldierCallBack();
    void dismantleSoldierCallBack();
    void upgradeEquip(bool toTop);
    void updateEquipLevel();
    /// Shows the worn spells again, after one of them was raised.
    void refreshSpells();
    void resetEquipCallBack();
    void updateSpell(bool toTop);
    void confirmEquipChangeCallback(BoxResult result);
    void confirmSoldierChangeCallback(BoxResult result);

    std::shared_ptr<HeroInfoData> viewed_;
    RefPtr<InputLayer> inputLayer_;
    EquipPackData::Slots worn_;
    const ClassType* heroClass_ = nullptr;
    std::string name_;
    std::string country_;
    int level_ = 1;
    std::string signature_;

    WeakPtr<MyItemUI> active_;
    WeakPtr<BaseSpellItem> activeSpell_;
    std::unique_ptr<EquipmentInfo> equipment_;
    std::unique_ptr<AmyInfo> soldiers_;
    std::unique_ptr<SkilliInfo> spells_;
    RefPtr<LegendHeroBg> figure_;
    RefPtr<DescrPanel> description_;
    RefPtr<MyLabel> nothing_;
    RefPtr<engine::Node> bubble_;
    RefPtr<engine::TtfLabel> bubbleText_;
    RefPtr<ScaleButton> infoButton_;
    RefPtr<HeroInfoPanel> infoPanel_;
    RefPtr<HeroDetailPanel> detailPanel_;
    bool detailShown_ = false;
};

}  // namespace vh
