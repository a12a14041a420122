#pragma once

#include "ui/layout/my_widget_layer.h"

namespace vh {

class ClassType;
class ImageNumberPair;

/// The round badge with a troop's level.
ImageNumberPair* createUnitLevelBadge();

/// The card of a troop class, in its family's colour, with name, picture and level. It can wobble
/// to draw the eye. Its layout has "face", "name", "iconImg", "level" and "locker".
class TroopCard : public MyWidgetLayer {
public:
    /// True for an empty card too.
    bool getIsLocked() const { return locked_; }
    engine::Sprite* getIcon() const { return picture_; }

    bool getCanWobble() const { return canWobble_; }
    void setCanWobble(bool can) { canWobble_ = can; }
    bool isWobbling() const;
    void startWobble();
    void stopWobble();
    void showNotify(bool show);

    void cleanup() override;

protected:
    void initCard(std::string_view layout);

    /// Null shows a card for a class that is yet to come.
    void showClass(const ClassType* unitClass);
    void showLocked();
    void showUnlocked(int level);

private:
    void setShade(engine::Color3 shade);

    RefPtr<engine::Node> face_;
    RefPtr<engine::Sprite> picture_;
    RefPtr<MyLabel> name_;
    RefPtr<ImageNumberPair> level_;
    RefPtr<engine::Sprite> locker_;
    RefPtr<engine::Sprite> notify_;
    bool locked_ = true;
    bool canWobble_ = false;
};

}  // namespace vh
