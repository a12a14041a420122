#pragma once

#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

namespace vh {

class ImageNumberPair;
class ItemBase;

/// A reward's picture as the card game shows it.
engine::Sprite* makeCardPicture(const ItemBase& reward);

/// One card of the card game, placed by its centre. It is dealt face up.
class CardItem : public engine::Node {
public:
    static constexpr engine::Size kSize{203, 290};

    bool init(int rewardIndex);

    /// Puts another of the game's rewards on its face.
    void setSelectIndex(int rewardIndex);
    int getSelectIndex() const { return rewardIndex_; }

    void fadeIn();
    void flipCard(bool open);
    /// Turns face down, slides to the deck and comes back.
    void shuffleCard(engine::Vec2 deck);
    /// Whether it is fading in, turning or being shuffled.
    bool isMoving() const { return getNumberOfRunningActions() > 0; }

    /// The price of opening it, on its back.
    void showZeus(int price);

    bool isOpened() const { return opened_; }
    /// `point` is the world's.
    bool hitTest(engine::Vec2 point) const;

private:
    void addPicture(const ItemBase& reward);
    void addRarity(int rarity);
    void addRibbon();

    engine::Action* turnOver(bool open);
    /// 0 degrees is face up.
    void showAngle(float degrees);

    int rewardIndex_ = 0;
    bool opened_ = true;
    Node* face_ = nullptr;
    Node* content_ = nullptr;
    Node* back_ = nullptr;
    ImageNumberPair* price_ = nullptr;
};

}  // namespace vh
