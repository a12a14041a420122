#pragma once

#include <optional>

#include "game/player/model/packs/spell_info.h"
#include "ui/layout/my_widget_layer.h"

namespace vh {

class ImageNumberPair;
class SpellConfig;

/// The square cell of a spell or a pet's skill. It knows whether the player can learn or upgrade
/// the spell now, and may say so by wobbling or with a mark.
class BaseSpellItem : public MyWidgetLayer {
public:
    enum class ActionState {
        None = 0,
        CanLearn = 1,
        TooEarlyToLearn = 2,
        CanUpgrade = 3,
        TooEarlyToUpgrade = 4,
        TopLevel = 5,
        Scroll = 6,
    };

    static constexpr engine::Color3 GRAYCOLOR{80, 80, 80};

    static BaseSpellItem* create() { return engine::create<BaseSpellItem>(); }
    bool init();

    /// The cell keeps a copy; the spell book has the spell itself, by its id. Null empties it.
    virtual void setData(const SpellInfo* spell);
    const SpellInfo* getData() const { return data_ ? &*data_ : nullptr; }

    // Looks

    virtual void setEmptyState();
    virtual void setLockState(const std::string& text);
    virtual void setUpdateState(const std::string& text, const std::string& levelText);
    /// With the mana cost and the level or, for a scroll, the count.
    virtual void setPutonState();
    virtual void setScrollSpellState();
    virtual void setFocusState();
    virtual void setIdelState();
    virtual void setContentIcon(const ImageData& image);
    /// For a cell drawn much smaller than its layout: the caption's own size, before it is fitted
    /// to its plate.
    void setTitleFontSize(float size);

    bool getIsLocked() const { return locked_; }
    bool getIsFocus() const { return focus_; }
    bool getIsEmpty() const { return empty_; }
    ActionState getActionState() const { return actionState_; }
    void setActionState(ActionState state) { actionState_ = state; }

    /// The index in its grid.
    int getItemID() const { return itemId_; }
    void setItemID(int id) { itemId_ = id; }
    /// The worn slot that it stands for.
    int getPos() const { return pos_; }
    void setPos(int pos) { pos_ = pos; }

    // Saying that an action is affordable

    bool getCanWobble() const { return canWobble_; }
    void setCanWobble(bool can) { canWobble_ = can; }
    bool getCanNotify() const { return canNotify_; }
    void setCanNotify(bool can) { canNotify_ = can; }
    void showNotify(bool show);
    void startWobble();
    void stopWobble();
    bool isWobbling() const;
    /// A copy that stands in for `source` wobbles in step with it.
    void wobbleInStepWith(const BaseSpellItem& source);

    void cleanup() override;

protected:
    /// Shows the frame and these parts, and hides the others but for the focus and the mark.
    void showOnly(std::initializer_list<engine::Node*> parts);
    void showLevelPlate(bool asLock);
    void showScrollCount();
    void announce(bool affordable);

    std::optional<SpellInfo> data_;
    bool locked_ = false;
    bool focus_ = false;
    bool empty_ = true;

    RefPtr<engine::Sprite> highlight_;
    RefPtr<engine::Sprite> frame_;
    RefPtr<engine::Sprite> icon_;
    RefPtr<engine::Sprite> titlePlate_;
    RefPtr<engine::Sprite> manaSymbol_;
    RefPtr<engine::TtfLabel> title_;
    RefPtr<MyNumber> mana_;
    RefPtr<engine::Sprite> levelPlate_;
    RefPtr<engine::Sprite> levelSymbol_;
    RefPtr<MyNumber> level_;
    RefPtr<ImageNumberPair> scrollCount_;
    RefPtr<engine::Sprite> notify_;

private:
    void addTitleParts();
    void addLevelParts();
    void setTitle(const std::string& text);
    /// Answers whether the player can pay for the next level.
    bool showProgress(const SpellConfig& config);

    ActionState actionState_ = ActionState::None;
    int itemId_ = -1;
    int pos_ = -1;
    bool canWobble_ = false;
    bool canNotify_ = false;
};

}  // namespace vh
