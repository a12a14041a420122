#pragma once

#include "assets/skeleton/skeleton_factory.h"
#include "game/hud/my_camp_dialog.h"
#include "game/items/item_base.h"
#include "ui/dialogs/box_result.h"

namespace vh {

class DiscountItem;
class ImageLabelTTFPair;
class RectTextButton;
struct GiftItem;

/// One gift pack for real money for a while: its goods, its price and its time. The gem pack lets
/// the player choose its gem. Closing it reports the offer, which then runs among the events.
class GiftPackDialog : public MyCampDialog {
public:
    /// The open one.
    static inline WeakPtr<GiftPackDialog> s_current;

    static GiftPackDialog* create() { return engine::create<GiftPackDialog>(); }
    ~GiftPackDialog() override;
    bool init();

    /// The soul, material and pet packs; the others go on to `setGemMaterialData`.
    void setData(const GiftItem* pack, const std::string& key);
    void setGemMaterialData(const GiftItem* pack, const std::string& key);

    void selectGems();
    void confirmChooseGemCallback(BoxResult result, const ItemPtr& gem);
    void buyGiftPack();
    void toFadeOut() override;
    void update(float dt) override;

    int getChosenGem() const { return chosenGemType_; }
    const ItemList& getGems() const { return gems_; }
    bool isBought() const { return bought_; }

protected:
    std::string getTitleText() const override;

private:
    WidgetLayout* createRootWidget() override;

    void setPriceAndKey(const GiftItem* pack, const std::string& key);
    void setImageLabelTTFsData(const GiftItem* pack);
    void setBoxContent(engine::Node* slot, const AccumItemData& reward);
    void setIconScale(ImageLabelTTFPair* pair);
    void playPack(const ResourceData& asset);
    void showChosenGem();
    void onPurchaseSuccess();

    AnimatedSkeleton pack_;
    RefPtr<engine::Sprite> picture_;
    RefPtr<RectTextButton> chooseButton_;
    RefPtr<RectTextButton> buyButton_;
    std::string key_;
    ItemPtr chosenGem_;
    int chosenGemType_ = 0;
    int productIndex_ = 0;
    bool bought_ = false;
    bool reported_ = false;
    ItemList gems_;
    RefPtr<DiscountItem> badge_;
};

}  // namespace vh
