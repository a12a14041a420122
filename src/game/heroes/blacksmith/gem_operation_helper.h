#pragma once

#include <memory>

#include "game/items/item_base.h"
#include "ui/dialogs/box_result.h"
#include "util/callback.h"

namespace vh {

class ClassType;
class ItemEquip;

/// The gem work that the blacksmith does at once, with no work slot: composing gems, setting,
/// replacing and removing them in equipment and in the troops' charms. It asks for the partner
/// item, has the price confirmed, shows the result, changes the bag and commits the change. One
/// operation runs at a time, and each entry point forgets the last.
class GemOperationHelper : public Trackable {
public:
    enum class GemOperationType {
        Compose = 0,
        Decorate = 1,
        Dismantle = 2,
        Replace = 3,
        Guide = 4
    };
    using EquipPtr = std::shared_ptr<ItemEquip>;
    /// Called with OK once the work is done.
    using Done = BoxCallback;

    static GemOperationHelper* getInstance();

    void composeGem(const ItemPtr& gem, bool toTop, Done done);
    /// Into a piece that the hero wears, which the player picks.
    void decorateEquip(const ItemPtr& gem, Done done);
    /// A gem that the player picks; the guide's first gem comes from its own list.
    void decorateEquip(const EquipPtr& equip, Done done, bool guide = false);
    /// Into a troop class that the player picks.
    void decorateSoldier(const ItemPtr& gem, Done done);
    /// Does nothing for a class that is still locked.
    void decorateSoldier(const ClassType* unit, Done done);
    void replaceEquipGem(const EquipPtr& equip, Done done);
    void replaceSoldierGem(const ClassType* unit, Done done);
    void dismantleEquip(const EquipPtr& equip, Done done);
    void dismantleSoldier(const ClassType* unit, Done done);

    /// The chooser's pick.
    void chooseItem(const ItemPtr& item) { chosen_ = item; }

    void confirmComposeGemCallback(BoxResult result);
    void fetchComposedGemCallback(BoxResult result);
    void confirmDecorateCallback(BoxResult result);
    void confirmReplaceGemCallback(BoxResult result);
    void confirmDismantleCallback(BoxResult result);

    // What the result box previews.
    const ItemPtr& getChosenItem() const { return chosen_; }
    const ItemPtr& getGem() const { return gem_; }
    const EquipPtr& getEquip() const { return equip_; }

private:
    void reset();
    using Answer = void (GemOperationHelper::*)(BoxResult);
    void offer(const ItemList& candidates, const EquipPtr& equip, Answer answer);
    /// The picked item fills whichever of gem and piece the flow did not start from.
    void takePick();
    bool postQueryRequest(GemOperationType kind);
    void finish();
    void backToPlain();

    ItemPtr gem_;
    ItemPtr produced_;
    EquipPtr equip_;
    int oldGemType_ = 0;
    const ClassType* unit_ = nullptr;
    bool toTop_ = false;
    bool startedFromGem_ = false;
    ItemPtr chosen_;
    Done done_;
    bool guide_ = false;
};

}  // namespace vh
