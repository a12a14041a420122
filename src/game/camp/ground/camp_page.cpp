#include "game/camp/ground/camp_page.h"

#include <cmath>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "core/display_util.h"
#include "engine/sprites/sprite.h"
#include "ui/layout/screen_layout.h"

namespace vh {

using namespace engine;

namespace {

Sprite* addPicture(Node& ground, const ImageData& image, float left) {
    Sprite* picture = ResourceDataHelper::createSpirte(image);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(left, 0);
    ground.addChild(picture);
    return picture;
}

}  // namespace

CampBack::CampBack(Node& ground, bool isMine) : sizeOfPage_(ScreenLayout::getVisibleRect().size) {
    if (!isMine) sizeOfPage0_ = addPicture(ground, image_camp_edge, 0)->getContentSize();

    // The pictures are as wide as the design, so on a wide screen they do not keep to the pages.
    const int pages = isMine ? 4 : 6;
    const int tiles = static_cast<int>(std::ceil(sizeOfPage_.width * pages / ORIGWIDTH + 0.9f));

    float left = sizeOfPage0_.width;
    for (int tile = 0; tile < tiles; ++tile) {
        left += addPicture(ground, isMine ? image_mine_back : image_camp_back, left)->getWidth();
    }
}

}  // namespace vh
