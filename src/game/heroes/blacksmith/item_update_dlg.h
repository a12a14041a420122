#pragma once

#include <memory>
#include <string>

#include "game/heroes/backpack/legend_update_list.h"
#include "game/heroes/model/pets/pets_manager.h"
#include "game/items/item_base.h"
#include "game/player/model/packs/spell_info.h"
#include "ui/dialogs/message_box_base.h"

namespace vh {

class AnimItem;
enum class FodderKind;
class ItemEquip;
class UnidentifyedItem;

/// What a screen hands to the item upgrade dialog.
struct ItemsUpdateParam {
    enum class Kind { None = -1, Legend = 0, Equipment = 1, Spell = 2, Gem = 3, PetSkill = 4 };

    std::string title;
    /// Carried along, not shown.
    std::string secondText;
    /// Once, when the dialog has closed, with `BoxResult::Dismissed`.
    BoxCallback onClosed;
    /// For each confirmed step of a gem, which the caller then composes; for a pet skill, after
    /// the dialog has had the pets manager take the price and tell the server.
    Callback<void()> onConfirmed;
    /// After each step that the dialog itself applied, so that the caller shows the item again.
    Callback<void()> onRaised;
    ItemPtr item;
    /// For `Kind::Spell`, which has no item: one of the player's spells.
    int spellId = 0;
    /// For `Kind::PetSkill`: the pet, the skill and its highest level now.
    PetSkillUpgrade petSkill;
    Kind kind = Kind::None;
    bool toTop = false;
};

/// Raises an item one level, or as high as it may go now: it shows the item now and after, the
/// attributes that change and what it costs beside what the player holds, and stays open for the
/// next step. Gems go to their caller, which composes them.
class ItemUpdateDlg : public MessageBoxBase {
public:
    using Kind = ItemsUpdateParam::Kind;
    static ItemUpdateDlg* showMessage(ItemsUpdateParam param);

    ~ItemUpdateDlg() override;
    bool init(ItemsUpdateParam param);
    void update(float dt) override;
    void bnOkCallBack() override;
    void closeByBackKey() override { close(); }

    const ItemsUpdateParam& getParam() const { return param_; }
    int getNextLevel() const { return nextLevel_; }
    int getTopLevel() const { return topLevel_; }
    const LegendUpdateList* getAttributes() const { return attributes_; }
    /// The costs shown, by their pictures' names.
    bool showsCost() const;
    /// What the player holds of the materials or souls that the step needs.
    engine::Node* getHeldRow() const { return heldRow_; }

protected:
    WidgetLayout* createRootWidget() override { return loadLayout("lengend_update_dailog"); }

private:
    struct Cost {
        int coin = 0;
        int zeus = 0;
        int material = 0;
        int coreMaterial = 0;
        int spellSoul = 0;
        int petSoul = 0;
    };

    void buildSpellCopies();
    void setSpellListData();
    Cost spellCost() const;

    PlayerPetSkill* learntPetSkill() const;
    void buildPetSkillCopies();
    void setPetSkillListData();
    Cost petSkillCost() const;
    void raisePetSkill();

    void buildCopies();
    void fillCells();
    void fillLevels();
    void setListData();
    void setBottomAndValues2();
    Cost cost() const;
    engine::Node* whereToFind(engine::Node* entry, FodderKind kind);
    void confirmToUpgradeCallback(BoxResult result);
    void freshList();
    void playLevelUpAnim();
    void stopLeveUpAnim();
    void close();

    ItemsUpdateParam param_;
    /// A spell shown at its three levels.
    SpellInfo spells_[3];
    /// A pet skill's three levels.
    PlayerPetSkill petSkills_[3];
    ItemPtr current_;
    ItemPtr next_;
    ItemPtr top_;
    int level_ = 0;
    int nextLevel_ = 0;
    int topLevel_ = 0;
    RefPtr<MyWidgetLayer> fromCell_;
    RefPtr<MyWidgetLayer> toCell_;
    RefPtr<MyLabel> name_;
    RefPtr<MyLabel> levels_[3];
    RefPtr<LegendUpdateList> attributes_;
    RefPtr<engine::Node> costRow_;
    RefPtr<engine::Node> heldRow_;
    std::vector<RefPtr<AnimItem>> levelUp_;
};

}  // namespace vh
