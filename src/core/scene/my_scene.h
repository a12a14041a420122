#pragma once

#include <string>

#include "core/scene/scene_types.h"
#include "engine/scene/scene.h"

namespace vh {

/// The base of every scene of the game. It loads the asset group of its type on entering, unless a
/// transition has already begun to.
class MyScene : public engine::Scene {
public:
    static constexpr const char* kResource_selectHero = "createHero";
    static constexpr const char* kResource_Login = "login";
    static constexpr const char* kResource_Common = "common";
    static constexpr const char* kReource_Camp = "camp";
    static constexpr const char* kReource_Map = "map";
    static constexpr const char* kReource_War = "war";

    SceneType getSceneType() const { return type_; }

    /// Empty for a scene without assets of its own.
    const std::string& getResourceGroup() const { return group_; }

    bool isFightScene() const { return type_ == SceneType::Fight; }
    bool isReplayScene() const { return type_ == SceneType::Replay; }
    bool isWarScene() const { return isFightScene() || isReplayScene(); }
    bool isCampScene() const { return type_ == SceneType::Camp; }
    bool isMapScene() const { return type_ == SceneType::Map; }

    /// Where the player goes back to from here.
    virtual SceneType getPreSceneType() const { return SceneType::Camp; }

    virtual void asyncLoadAllResource();
    virtual void releaseAllResource();

    /// Whether the scene can be shown. An override waits for its own preparations as well.
    virtual bool resourceLoadEnd();
    virtual bool resourceLoadEnd_onlyRes();

    /// The loader's smoothed progress, from 0 to 1.
    float resourceLoadProcess(float dt);

    void onEnter() override;
    void onExit() override;

protected:
    explicit MyScene(SceneType type);

    /// For a scene of a type whose asset group it does not need.
    void skipResourceGroupOnEnter() { loadsAsynchronously_ = true; }

private:
    SceneType type_;
    std::string group_;
    bool loadsAsynchronously_ = false;
    bool released_ = false;
};

}  // namespace vh
