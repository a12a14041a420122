#pragma once

#include <gtest/gtest.h>

#include "core/scene/my_scene.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/director.h"
#include "game/player/model/data_manager.h"
#include "game/social/model/chat/chat_management.h"
#include "support/json_text.h"
#include "support/local_server.h"
#include "support/player_login.h"

namespace vh::test {

/// Counts as the camp, where the models connect and poll, but shows nothing.
class BareCamp : public MyScene {
public:
    BareCamp() : MyScene(SceneType::Camp) {}
};

/// The veteran, who is a member of the sample league.
class SocialTest : public testing::Test {
protected:
    // The sample townsfolk.
    static constexpr int kMira = 1;
    static constexpr int kTobin = 2;
    static constexpr int kWren = 3;

    void SetUp() override { logIn(game); }

    void enterCamp() {
        engine::Director::get().replaceScene(engine::create<BareCamp>());
        game.runFrames(2);
    }

    /// Until both histories have arrived.
    void connect() {
        enterCamp();
        chat().connectNow();
        game.waitUntil([] { return chat().getWorldChatData(0) && chat().getLeagueChatData(0); },
                       "the chat's history", 0);
    }

    void patchAccount(std::string_view patch) {
        game.server().patchAccount(player().getPlayerId(), json(patch));
    }

    GameDriver game;
};

}  // namespace vh::test
