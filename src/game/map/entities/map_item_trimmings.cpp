/*
 * Creates small looping or one-shot skeletons and hangs them on the nodes of entities. Each class
 * holds an AnimatedSkeleton, a skeleton with its player, which `playMapSkeleton` returns either
 * complete or with both null; the helpers accept the empty pair, so a missing picture leaves the
 * entity working without it. The skeleton is a child of the node it hangs on, while its player
 * moves only when the wrapper's `update` is called.
 */
#include "game/map/entities/map_item_trimmings.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "game/map/board/map_ground.h"
#include "game/map/model/map_helper.h"

namespace vh {

using namespace engine;

namespace {

constexpr float kHaloScale = 1.282f;
constexpr float kLevelUpScale = 0.8f;
constexpr float kDustDrop = 15;
constexpr int kDesertKind = 3;

constexpr int kArrowOrder = 100000;
constexpr int kLateArrowOrder = 10000;
constexpr int kSleepOrder = 10000000;

// Centred across the node by its width at this moment; a later change of size does not move it.
void hang(const AnimatedSkeleton& figure, Node& node, float height, int zOrder, float scale = 1) {
    if (!figure.skeleton) return;

    figure.skeleton->setPosition(node.getWidth() / 2, height);
    figure.skeleton->setScale(scale);
    node.addChild(figure.skeleton, zOrder);
}

// True while the animation goes on, and false without a player.
bool advance(const AnimatedSkeleton& figure, float dt) {
    return figure.player && figure.player->update(dt);
}

void takeOff(const AnimatedSkeleton& figure) {
    if (figure.skeleton) figure.skeleton->removeFromParent();
}

void showPicture(const AnimatedSkeleton& figure, std::string_view boneName, int index) {
    Bone* bone = figure.skeleton ? figure.skeleton->findBone(boneName) : nullptr;
    if (bone) bone->setAttachIndex(index);
}

}  // namespace

AnimatedSkeleton playMapSkeleton(const ResourceData& record, std::string_view animation,
                                 bool loop) {
    Skeleton* skeleton = SkeletonFactory::sharedManager()->createSkeleton(record);
    // A skeleton that lacks the animation counts as a failure too, so callers may test either
    // pointer for both.
    AnimationPlayer* player = skeleton ? skeleton->createAnimationPlayer(animation, loop) : nullptr;
    if (!player) return {};

    player->restart();
    return {skeleton, player};
}

MapItemHalo::MapItemHalo(Node& node, bool friendly, bool other, float height)
    : ring_(playMapSkeleton(spine_map_unithalo,
                            other ? SkeletonFactory::kOtherPlayerAni : SkeletonFactory::kStandAni,
                            true)) {
    // Both bones must get the same index, 0 for friend and 1 for foe, or the ring would mix its
    // two looks.
    for (const char* bone : {"bone1", "bone2"}) showPicture(ring_, bone, friendly ? 0 : 1);
    // The negative order draws the ring behind the node's own content.
    hang(ring_, node, height, -1, kHaloScale);
}

void MapItemHalo::update(float dt) {
    advance(ring_, dt);
}

void MapItemHalo::setVisible(bool visible) {
    if (ring_.skeleton) ring_.skeleton->setVisible(visible);
}

MapItemArrow::MapItemArrow(Node* node, float height)
    : arrow_(playMapSkeleton(spine_map_arrow, SkeletonFactory::kStandAni, true)) {
    if (node) hang(arrow_, *node, height, kArrowOrder);
}

void MapItemArrow::add(Node* node, float height) {
    // Asking again for the same node changes nothing, not even the height, so this may be called
    // repeatedly.
    if (!node || !arrow_.skeleton || arrow_.skeleton->getParent() == node) return;

    // A node can have only one parent, so the arrow leaves the old one first.
    takeOff(arrow_);
    hang(arrow_, *node, height, kLateArrowOrder);
}

void MapItemArrow::update(float dt) {
    advance(arrow_, dt);
}

bool MapItemArrow::getVisible() const {
    return arrow_.skeleton && arrow_.skeleton->isVisible();
}

void MapItemArrow::setVisible(bool visible) {
    if (arrow_.skeleton) arrow_.skeleton->setVisible(visible);
}

Vec2 MapItemArrow::getPosition() const {
    return arrow_.skeleton ? arrow_.skeleton->getPosition() : Vec2();
}

float MapItemArrow::getTop() const {
    // The picture rises from its position.
    return arrow_.skeleton ? arrow_.skeleton->getPositionY() + arrow_.skeleton->getSize().height
                           : 0;
}

void MapItemArrow::setPosition(Vec2 point) {
    if (arrow_.skeleton) arrow_.skeleton->setPosition(point);
}

void MapItemArrow::changeRed() {
    showPicture(arrow_, "arrowup", 1);
}

MapLevelUpEffect::MapLevelUpEffect(Node& node)
    : halves_{playMapSkeleton(spine_map_levelH), playMapSkeleton(spine_map_levelB)} {
    // The halves lie at orders 2 and -2, so that children at 0 stand inside the light.
    hang(halves_[0], node, 0, 2, kLevelUpScale);
    hang(halves_[1], node, 0, -2, kLevelUpScale);
}

MapLevelUpEffect::~MapLevelUpEffect() {
    // The skeletons belong to the node's children and would stay on it after the effect has gone.
    for (const AnimatedSkeleton& half : halves_) takeOff(half);
}

bool MapLevelUpEffect::update(float dt) {
    // Both are advanced before the results are joined. Calling `advance` inside the `||` would
    // skip the back half for as long as the front one plays.
    const bool front = advance(halves_[0], dt);
    const bool back = advance(halves_[1], dt);
    return front || back;
}

MapSleepEffect::MapSleepEffect(Node& node, float gap)
    : snore_(playMapSkeleton(spine_map_heroSleep, "sleep", true)) {
    // Taken from the node's height now: 80 high with a gap of 10 puts it at 90.
    hang(snore_, node, node.getHeight() + gap, kSleepOrder);
}

MapSleepEffect::~MapSleepEffect() {
    takeOff(snore_);
}

void MapSleepEffect::update(float dt) {
    advance(snore_, dt);
}

bool MapDust::isWanted() {
    return MapHelper::getFightItemData().kind == kDesertKind;
}

MapDust::MapDust(Node& board, float scale) : puff_(playMapSkeleton(spine_sp_desertsmoke)) {
    // Without a player nothing joins the board, and both `kickUp` and `update` do nothing.
    if (!puff_.player) return;

    // The board shows every skeleton of its own that is on screen, so this one has a holder.
    Node* holder = create<Node>();
    board.addChild(holder);
    hang(puff_, *holder, 0, 0, scale);
    // Idle and hidden until the first `kickUp`, which refuses to start while the player is
    // playing.
    puff_.player->stop();
    puff_.skeleton->setVisible(false);
}

void MapDust::kickUp(Vec2 point, bool facesLeft) {
    const MapGround* ground = MapBoard::_currentGround.get();
    if (!ground || !puff_.player || puff_.player->isPlaying()) return;

    // The drop comes before the order is worked out, so the puff is sorted by where it is drawn: a
    // point at height 200 gives 185 for both.
    point.y -= kDustDrop;
    // The holder is the board's child, so the order among the board's entities has to be set on it
    // and not on the skeleton.
    puff_.skeleton->getParent()->setZOrder(ground->posy2ZOrder(point.y));
    puff_.skeleton->setPosition(point);
    puff_.skeleton->setFlipX(!facesLeft);
    puff_.player->restart();
}

void MapDust::update(float dt) {
    // The player's answer decides the visibility: a puff started by `kickUp` shows at the next
    // update and vanishes once its animation is over.
    if (puff_.skeleton) puff_.skeleton->setVisible(advance(puff_, dt));
}

}  // namespace vh
