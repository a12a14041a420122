#include "game/guide/lessons/lesson_kit.h"

#include "assets/skeleton/skeleton.h"
#include "assets/strings/localized_string.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/guide/model/guide_props.h"
#include "game/guide/model/newbie_guide_mgr.h"
#include "game/guide/widgets/guid_tip.h"

namespace vh::lesson {

using engine::Node;
using engine::Vec2;

NewbieGuideMgr& guide() {
    return *NewbieGuideMgr::SharedManager();
}

bool isRunning(const Node* scene) {
    return scene && engine::Director::get().getRunningScene() == scene;
}

GuidLayer* mask() {
    return dynamic_cast<GuidLayer*>(guide().props().guideLayer.get());
}

GuidLayer* putMask(Node* scene, GuidLayer::TouchCallback onTouch, bool veiled) {
    GuidLayer* layer = mask();
    if (!layer) {
        layer = GuidLayer::create();
        if (veiled) {
            auto* veil = GuidTip::create();
            veil->setBK();
            layer->addChild(veil);
        }
        scene->addChild(layer, kMaskOrder);
        guide().props().guideLayer = layer;
    }
    layer->setCallback(std::move(onTouch));
    return layer;
}

GuidePumkinSpine* mascot() {
    return dynamic_cast<GuidePumkinSpine*>(guide().props().guideMascot.get());
}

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

void sendMascotAway() {
    if (GuidePumkinSpine* figure = mascot()) figure->goneIfVisible();
}

Skeleton* finger() {
    return guide().props().finger.skeleton.get();
}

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

Vec2 centreOf(const Node& node) {
    return node.convertToWorldSpace({node.getWidth() / 2, node.getHeight() / 2});
}

bool hits(const Node& node, Vec2 windowPoint) {
    const Vec2 local = node.convertToNodeSpace(windowPoint);
    return local.x >= 0 && local.y >= 0 && local.x <= node.getWidth() &&
           local.y <= node.getHeight();
}

void finish(GuideSlot slot) {
    guide().setDone(slot);
    guide().resetState();
    guide().props().release();
}

}  // namespace vh::lesson
