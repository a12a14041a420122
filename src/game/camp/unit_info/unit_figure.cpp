/*
 * Makes the standing figure of a troop class, and can scale one to a wanted height and place it in
 * a holder.
 */
#include "game/camp/unit_info/unit_figure.h"

namespace vh {

ClipNode* createUnitFigure(const ClassType* unitClass, std::string_view colorKey) {
    Skeleton* skeleton = SkeletonFactory::sharedManager()->createSkeletonByType(unitClass, true);
    if (skeleton && !colorKey.empty()) {
        SkeletonFactory::changeSkeletonWithSkinKey(skeleton, colorKey);
    }
    return engine::create<ClipNode>(SkeletonClip(skeleton, SkeletonFactory::kStandAni, true));
}

void standFigure(ClipNode* figure, engine::Node* holder, float height) {
    const Skeleton* skeleton = figure->getFigure();
    // Without a skeleton or a height there is nothing to divide by, and the figure keeps its
    // scale. Otherwise a skeleton 80 high that is to be drawn 120 high gets 1.5.
    if (skeleton && skeleton->getSize().height > 0) {
        figure->setScale(height / skeleton->getSize().height);
    }

    figure->setPosition(holder->getWidth() / 2, 0);
    holder->addChild(figure);
}

}  // namespace vh
