/*
 * Puts a guide step's pieces on stage: mask, mascot, finger, arrow, glow and veil. The mask, the
 * mascot and the finger are looked up in the guide's props and created only when missing, so a
 * step can ask for them without knowing what the last one left. `spotlight` raises the real
 * control within its own holder, whereas `liftCopy` lays a copy of a cell inside the mask;
 * `pointOut` joins a spotlight, the mask and a spoken line for a step that waits for a tap. The
 * camp lookups answer null unless the lesson's camp is the running scene, so their result is
 * tested at each use.
 */
#include "game/guide/lessons/lesson_kit.h"

#include "assets/catalogue/catalogue.h"
#include "assets/skeleton/skeleton.h"
#include "assets/sprites/resource_data_helper.h"
#include "assets/strings/localized_string.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/sprites/color_layer.h"
#include "engine/sprites/sprite.h"
#include "game/camp/fights/go_to_fight_dialog.h"
#include "game/camp/hud/camp_ui.h"
#include "game/camp/scene/camp_layer.h"
#include "game/camp/scene/camp_scene.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_tip.h"
#include "ui/dialogs/message_box_base.h"
#include "ui/layout/ui_helper.h"
#include "ui/widgets/button_with_skeleton.h"
#include "ui/widgets/rect_notify_button.h"

namespace vh::lesson {
namespace {

// Alpha 128 of 255 lets about half of the scene beneath show through.
constexpr engine::Color4 kVeilColor{15, 15, 15, 128};

}  // namespace

using engine::Node;
using engine::Vec2;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

// A null scene is turned away first; otherwise it would equal the director's answer while no scene
// runs.
bool isRunning(const Node* scene) {
    return scene && engine::Director::get().getRunningScene() == scene;
}

// A lesson opened in another kind of scene fails the cast, and `isRunning` then stops the test
// before the null camp is used. A camp without its layer counts as absent too, so a camp returned
// from here has one.
CampScene* lessonCamp() {
    auto* camp = dynamic_cast<CampScene*>(guide().guideCampScene.get());
    return isRunning(camp) && camp->getCampLayer() ? camp : nullptr;
}

CampLayer* lessonCampLayer() {
    CampScene* camp = lessonCamp();
    return camp ? camp->getCampLayer() : nullptr;
}

CampUI* lessonCampHud() {
    CampLayer* layer = lessonCampLayer();
    return layer ? layer->getCampUI() : nullptr;
}

// Searches the direct children of whatever scene runs, not of the lesson's own; a node with the
// same tag but another type gives null.
MessageBoxBase* openBox() {
    Node* scene = engine::Director::get().getRunningScene();
    return scene ? dynamic_cast<MessageBoxBase*>(scene->getChildByTag(MessageBoxBase::kTag))
                 : nullptr;
}

GoToFightDialog* fightChooser() {
    CampUI* hud = lessonCampHud();
    return hud ? dynamic_cast<GoToFightDialog*>(hud->getChildByTag(CampUI::_goto_war_dlg))
               : nullptr;
}

// Without the lesson's camp on screen this does nothing, so touches that were switched off have to
// be switched on again while that camp still runs.
void setCampTouch(bool enabled) {
    if (CampLayer* layer = lessonCampLayer()) layer->setTouchEnabled(enabled);
}

// The size is in windows, not points: {1.5, 1} in a window of 1000 by 600 gives a veil of 1500 by
// 600.
Node* createVeil(engine::Size windows) {
    const engine::Size window = engine::Director::get().getVisibleSize();
    return engine::create<engine::ColorLayer>(
        kVeilColor, engine::Size(window.width * windows.width, window.height * windows.height));
}

GuidLayer* mask() {
    return dynamic_cast<GuidLayer*>(guide().props().guideLayer.get());
}

// `scene` and `veiled` count only when a mask is created. One that is already up stays in its
// scene, as dark or clear as it was, so a step that needs the other kind must release the props
// first.
GuidLayer* putMask(Node* scene, GuidLayer::TouchCallback onTouch, bool veiled) {
    GuidLayer* layer = mask();
    if (!layer) {
        layer = GuidLayer::create();
        if (veiled) {
            // As a child of the mask, the dark picture leaves together with it.
            auto* veil = GuidTip::create();
            veil->setBK();
            layer->addChild(veil);
        }
        scene->addChild(layer, kMaskOrder);
        guide().props().guideLayer = layer;
    }
    // Replaces the previous step's handler, so a late tap reaches the step that is now shown.
    layer->setCallback(std::move(onTouch));
    return layer;
}

GuidePumkinSpine* mascot() {
    return dynamic_cast<GuidePumkinSpine*>(guide().props().guideMascot.get());
}

// `place` matters only for a new figure; one on stage changes its text and stays where it is.
GuidePumkinSpine* say(Node* scene, GuidePumkinSpine::Place place, std::string_view key) {
    GuidePumkinSpine* figure = mascot();
    if (!figure) {
        figure = GuidePumkinSpine::create(place);
        scene->addChild(figure, kMascotOrder);
        guide().props().guideMascot = figure;
    }
    figure->changeTalk(tr(key));
    return figure;
}

// Moves the figure first, since `say` leaves an existing one in its place.
GuidePumkinSpine* sayAt(Node* scene, GuidePumkinSpine::Place place, std::string_view key) {
    GuidePumkinSpine* figure = mascot();
    if (figure && figure->getPlace() != place) figure->changeType(place);
    return say(scene, place, key);
}

void sendMascotAway() {
    if (GuidePumkinSpine* figure = mascot()) figure->goneIfVisible();
}

bool closeAtMapButton(const engine::Touch& touch, const Callback<void()>& close) {
    CampUI* hud = lessonCampHud();
    RectNotifyButton* button = hud ? hud->getLeaveButton() : nullptr;
    // Settled before `close` runs, because that is the caller's code and may change what stands on
    // screen.
    const bool leaving = button && hits(*button, touch.getLocation());

    close();
    if (!leaving) {
        sendMascotAway();
        return false;
    }
    guide().props().releasePumkin();
    // `hud` cannot be null here: `leaving` needs a button, and the button comes from the hud.
    hud->tomapBtnCallback();
    return true;
}

Skeleton* finger() {
    return guide().props().finger.skeleton.get();
}

// Parent and order count only for a new finger. Later calls just move it, and `point` is then read
// in the space of the parent it already has, so a change of parent needs a release in between.
// Null means that no finger could be made.
Skeleton* pointAt(Node* parent, Vec2 point, int zOrder) {
    Skeleton* skeleton = finger();
    if (!skeleton) {
        skeleton = guide().props().createFingerSpine();
        if (!skeleton) return nullptr;
        parent->addChild(skeleton, zOrder);
    }
    skeleton->setPosition(point);
    return skeleton;
}

namespace {

void addArrow(Node* scene, Node* button, Vec2 place, float rotation) {
    constexpr int kArrowZ = 101;
    Node* arrow = button ? guide().props().createArrTipSpine() : nullptr;
    if (!arrow) return;

    arrow->setPosition(place);
    arrow->setRotation(rotation);
    scene->addChild(arrow, kArrowZ);
    guide().props().arrowTipButton = button;
}

}  // namespace

// The bottom middle goes through the node's transform and the height is added as it is. An
// unscaled button of 80 by 60 with its corner at (100, 20) gets the arrow at (140, 80).
void arrowAbove(Node* scene, Node* button) {
    if (!button) return;
    addArrow(
        scene, button,
        button->convertToWorldSpace({button->getWidth() / 2, 0}) + Vec2(0, button->getHeight()), 0);
}

void arrowBesideToMap(Node* scene, Node* button) {
    // The arrow's picture points down; a quarter turn back points it to the right.
    constexpr float kPointingRight = -90;
    if (!button) return;
    // From where the button stands, not from its box: the camp's buttons may still be growing in.
    const Vec2 anchor = button->getAnchorPointInPoints();
    // Taking off the anchor gives the lower left corner at full size. A button of 80 by 60,
    // anchored in its middle at (500, 50), gives (500 - 40, 50 - 30 + 30) = (460, 50), the middle
    // of its left edge.
    const Vec2 leftMiddle = placeOf(*button) - anchor + Vec2(0, button->getHeight() / 2);
    addArrow(scene, button, leftMiddle, kPointingRight);
}

Vec2 centreOf(const Node& node) {
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

// A node without a parent has nothing to convert through, so its own position is taken as the
// window point.
Vec2 placeOf(const Node& node) {
    const Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

bool hits(const Node& node, Vec2 windowPoint) {
    // A figure that serves as a button has no size of its own.
    if (const auto* figure = dynamic_cast<const ButtonWithSkeleton*>(&node)) {
        return figure->getParent() &&
               figure->hitTest(figure->getParent()->convertToNodeSpace(windowPoint));
    }
    // In the node's own space the box runs from 0 to its width and height however the node is
    // scaled or turned; points on the edges count as hits.
    const Vec2 local = node.convertToNodeSpace(windowPoint);
    return local.x >= 0 && local.y >= 0 && local.x <= node.getWidth() &&
           local.y <= node.getHeight();
}

// The pieces stack around `controlZ`: with 20, the veil is at 18, the glow at 19, the control at
// 20 and the finger at 21. A control without a holder is left untouched, as there is nothing to
// put them in.
void spotlight(Node& control, const Spotlight& style) {
    Node* holder = control.getParent();
    if (!holder) return;
    holder->setZOrder(style.holderZ);
    if (style.parentZ && holder->getParent()) holder->getParent()->setZOrder(style.parentZ);
    control.setZOrder(style.controlZ);

    const Vec2 centre = holder->convertToNodeSpace(centreOf(control));
    pointAt(holder, centre, style.controlZ + 1);

    if (style.glow) {
        engine::Sprite* glow = ResourceDataHelper::createSpirte(image_ui_button__backlight);
        constexpr float kSpare = 20;
        if (style.glowScale > 0) {
            glow->setScale(style.glowScale);
        } else {
            // The spare is for both sides together. For a control of 100 by 50 and a glow picture
            // of 60 by 60 the scales are 120 / 60 = 2 across and 70 / 60, about 1.17, down; a
            // uniform glow takes 2 for both.
            glow->setScaleX((control.getWidth() + kSpare) / glow->getWidth());
            glow->setScaleY(style.uniformGlow ? glow->getScaleX()
                                              : (control.getHeight() + kSpare) / glow->getHeight());
        }
        glow->setPosition(centre);
        holder->addChild(glow, style.controlZ - 1);
        UIHelper::startAnimation(glow, style.pulse);
        guide().props().backlightSprite = glow;
    }

    if (style.veil.width <= 0) return;
    // From the window's corner, whatever anchors and scales the holder's ancestors have.
    const Vec2 corner = holder->convertToNodeSpace({0, 0});
    // How many of the holder's points make one window point. In a holder drawn at half size it is
    // 2, so a veil of 1.5 by 1 windows is made 3 by 2 and shrinks back to the size that was asked
    // for.
    const float points = holder->convertToNodeSpace({1, 0}).x - corner.x;
    // A mirrored holder gives a negative value and a quarter turn about 0; neither can size a
    // veil, so 1 stands in.
    const float perPoint = points > 0 ? points : 1;
    Node* veil = createVeil({style.veil.width * perPoint, style.veil.height * perPoint});
    veil->setPosition(corner);
    holder->addChild(veil, style.controlZ - 2);
    guide().props().dimLayer = veil;
}

// Everything becomes a child of the mask, in the order veil 1, glow 2, copy 3, finger 4. Window
// points are used as the mask's own, which needs the mask to lie unscaled at the window's corner.
void liftCopy(GuidLayer& layerMask, Node& copy, const Node& cell, const Lift& style) {
    layerMask.addChild(createVeil(style.veil), 1);

    const Vec2 corner = cell.convertToWorldSpace({});
    const float scale = cell.convertToWorldSpace({1, 0}).x - corner.x;
    // Half of what the copy gains on each axis, so that it grows about the middle. A cell of 100
    // by 80 at (200, 300) with a scale of 1.2 gives (10, 8): the copy starts at (190, 292),
    // measures 120 by 96 and keeps its middle at (250, 340).
    const Vec2 growth = Vec2(cell.getWidth(), cell.getHeight()) * (scale * (style.scale - 1) / 2);
    copy.setAnchorPoint({0, 0});
    copy.setPosition(corner - growth);
    copy.setScale(scale * style.scale);
    layerMask.addChild(&copy, 3);

    const Vec2 centre = centreOf(cell);
    // An offset counts from the cell's own corner, so the growth of the copy does not shift the
    // finger.
    pointAt(&layerMask, style.finger ? corner + *style.finger : centre, 4);
    if (style.glowWidth <= 0) return;
    engine::Sprite* glow = ResourceDataHelper::createSpirte(image_ui_button__backlight);
    glow->setScale(style.glowWidth / glow->getWidth());
    glow->setPosition(centre);
    layerMask.addChild(glow, 2);
    UIHelper::startAnimation(glow, 1.02f);
    guide().props().backlightSprite = glow;
}

GuidLayer* pointOut(Node* scene, Node* control, const Spotlight& style,
                    GuidLayer::TouchCallback onTap, const Line& line) {
    if (control) spotlight(*control, style);
    GuidLayer* layer = putMask(scene, std::move(onTap));
    if (line.key.empty()) return layer;
    switch (line.voice) {
        case Voice::Anew:
            // Without the release `say` would find the old figure and only change its text.
            guide().props().releasePumkin();
            say(scene, line.place, line.key);
            break;
        case Voice::Moved: sayAt(scene, line.place, line.key); break;
        case Voice::Kept: say(scene, line.place, line.key); break;
        case Voice::IfOnStage:
            if (mascot()) say(scene, line.place, line.key);
            break;
    }
    return layer;
}

// Does not save anything itself; a lesson whose progress has to be stored calls `save` on its own.
void finish(GuideSlot slot) {
    guide().setDone(slot);
    guide().resetState();
    guide().props().release();
}

}  // namespace vh::lesson
