/*
 * Gives an otherwise bare scene one enlarged button above its centre, built on entry, whose press
 * runs the map scene.
 */
#include "app/empty_scene.h"

#include "core/scene/scene_manager.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/menu_item.h"

namespace vh {

using namespace engine;

namespace {

void returnToMap() {
    SceneManager::sharedManager()->runScene(SceneType::Map, TransitionType::Common);
}

}  // namespace

void EmptyScene::onEnter() {
    MyScene::onEnter();

    auto* button = create<MenuItemImage>("image/unit_mask_magicfireball.png",
                                         "image/CloseNormal.png", &returnToMap);
    // Without a button there is nothing to put in a menu, so the scene stays bare.
    if (!button) return;

    button->setScale(3);
    button->setPosition(getWidth() / 2, getHeight() / 2 + 200);

    auto* menu = create<Menu>();
    menu->setPosition(0, 0);
    menu->addChild(button);
    addChild(menu);
}

}  // namespace vh
