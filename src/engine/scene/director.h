#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Renderer;
class Scene;

/// How the design area is fitted to the surface.
enum class ResolutionPolicy {
    FixedHeight,  ///< The height is kept and the width follows the surface's shape.
    ShowAll,      ///< The whole design area is shown, between borders if need be.
};

/// Runs the frames: owns the running scene and the renderer, and maps design units to pixels.
/// Everything but `post` belongs to the GL thread.
class Director {
public:
    static Director& get();

    // Screen

    /// The surface's size in pixels; empty until the platform has given one.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    bool hasSurface() const { return frameSize_.width > 0 && frameSize_.height > 0; }

    void setDesignResolution(Size size, ResolutionPolicy policy);
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    /// The world's size in design units. Neither policy crops, so all of it is visible.
    Size getWinSize() const { return winSize_; }
    Size getVisibleSize() const { return winSize_; }
    Rect getVisibleRect() const;

    /// The pixels of the surface that show the world.
    Rect getViewport() const { return viewport_; }

    /// Surface pixels count from the top left, as the platforms report touches.
    Vec2 convertSurfaceToWorld(Vec2 pixel) const;
    Vec2 convertWorldToSurface(Vec2 point) const;

    Renderer& getRenderer();

    // Scenes

    Scene* getRunningScene() const { return runningScene_.get(); }

    /// The scene that takes over when this frame ends, if any.
    Scene* getNextScene() const { return nextScene_.get(); }

    /// Puts the first scene on stage at once; with a scene running it is `replaceScene`.
    void runWithScene(Scene* scene);

    /// Takes effect after the frame; the last call wins.
    void replaceScene(Scene* scene);

    // Frames

    /// One frame of `dt` seconds: posted tasks, actions, timers, drawing, the change of scene and
    /// the release pool, in that order. Does nothing while stopped.
    void step(float dt);

    /// The same without the drawing, so it needs no GL context.
    void stepWithoutDrawing(float dt);

    /// Draws the running scene as it stands.
    void drawScene();

    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// The seconds between frames that the platform's loop should keep.
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return totalFrames_; }

    /// Runs `task` on the GL thread at the start of the next frame. Safe from any thread.
    void post(std::function<void()> task);

    /// Ends the scenes, drops the posted tasks and frees the renderer, so call it while the GL
    /// context lives. The director can be used again afterwards.
    void shutDown();

private:
    Director();
    ~Director();

    void fitDesignToFrame();
    void advance(float dt);
    std::vector<std::function<void()>> takePostedTasks();
    void runPostedTasks();
    void endFrame();
    void switchScene();
    void endRunningScene();

    Size frameSize_;
    Size designSize_{960, 640};
    Size winSize_{960, 640};
    Rect viewport_{0, 0, 960, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    std::unique_ptr<Renderer> renderer_;

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;

    bool animating_ = true;
    float animationInterval_ = 1.0f / 30;
    float deltaTime_ = 0;
    uint64_t totalFrames_ = 0;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
