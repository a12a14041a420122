/*
 * Drives the frames and holds the running scene, the scene that waits to follow it, and the
 * mapping between surface pixels and design units. `replaceScene` only notes the next scene;
 * `endFrame` makes the change once updating and drawing are over, so a scene can ask for its
 * successor from its own callbacks. Posted tasks are the one thing shared between threads and have
 * their own mutex.
 */
#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/action_runner.h"
#include "engine/base/scheduler.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/transition_scene.h"
#include "engine/services/http_client.h"
#include "util/log.h"

namespace engine {

Director::Director() = default;
Director::~Director() = default;

Director& Director::get() {
    // Never destroyed: by then the GL context and the game's singletons are gone.
    static Director& director = *new Director;
    return director;
}

// Screen

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    fitDesignToFrame();
}

void Director::setDesignResolution(Size size, ResolutionPolicy policy) {
    if (size.width <= 0 || size.height <= 0)
        return vh::logError("Director: empty design resolution");

    designSize_ = size;
    policy_ = policy;
    fitDesignToFrame();
}

void Director::fitDesignToFrame() {
    // Before there is a surface the design area stands in for it, which gives a scale of 1 and
    // avoids dividing by zero.
    const Size frame = hasSurface() ? frameSize_ : designSize_;
    winSize_ = designSize_;

    if (policy_ == ResolutionPolicy::FixedHeight) {
        // A 960x640 design on a 1920x1080 surface gives 1920 * 640 / 1080 = 1137.8, so the world
        // becomes 1138x640 and fills the surface.
        winSize_.width = std::ceil(frame.width * designSize_.height / frame.height);
        viewport_ = Rect({}, frame);
        return;
    }

    // The smaller ratio lets both sides fit. For 960x640 on 1920x1080 it is min(2, 1.6875), so
    // 1620x1080 pixels are shown with borders of 150 at the left and right.
    const float scale = std::min(frame.width / winSize_.width, frame.height / winSize_.height);
    const Size shown = winSize_ * scale;
    viewport_ = Rect(frame.center() - shown.center(), shown);
}

Rect Director::getVisibleRect() const {
    return {{}, winSize_};
}

// The viewport is centred, so its border is the same counted from the top as from the bottom.
Vec2 Director::convertSurfaceToWorld(Vec2 pixel) const {
    const Vec2 inViewport = pixel - viewport_.origin;
    // World y counts upwards, hence the flip. With those borders of 150, pixel (150, 0) becomes
    // (0, 640); pixels in the borders map to points outside the world.
    return {inViewport.x * (winSize_.width / viewport_.size.width),
            winSize_.height - inViewport.y * (winSize_.height / viewport_.size.height)};
}

Vec2 Director::convertWorldToSurface(Vec2 point) const {
    const Vec2 inViewport{point.x * (viewport_.size.width / winSize_.width),
                          (winSize_.height - point.y) * (viewport_.size.height / winSize_.height)};
    return viewport_.origin + inViewport;
}

Renderer& Director::getRenderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

// Scenes

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
    if (!runningScene_ && nextScene_) switchScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return vh::logError("Director: cannot run a null scene");

    // Asking for the running scene calls off a change that was pending.
    nextScene_ = scene == runningScene_ ? nullptr : scene;
}

void Director::switchScene() {
    // Keeps the new scene alive while the old one's exit hooks run, as they may replace
    // `nextScene_`.
    const RefPtr<Scene> next = nextScene_;

    // A transition ends the old scene in its own time.
    const auto* transition = dynamic_cast<TransitionScene*>(next.get());
    // The old scene stays on stage only for a transition that leads out of that very scene.
    if (!transition || transition->getOutScene() != runningScene_) endRunningScene();

    // The old scene may have asked for yet another one as it left; that waits for the next frame.
    if (nextScene_ == next) nextScene_.reset();

    // Set before entering, so that the new scene's hooks find it as the running one.
    runningScene_ = next;
    next->enter();
    next->finishEntering();
}

void Director::endRunningScene() {
    if (!runningScene_) return;

    runningScene_->onExitTransitionDidStart();
    runningScene_->exit();
    runningScene_->cleanup();
}

// Frames

void Director::step(float dt) {
    // While stopped, posted tasks and a pending scene wait too, so a task posted to start the
    // frames again would not run.
    if (!animating_) return;

    advance(dt);
    drawScene();
    endFrame();
}

void Director::stepWithoutDrawing(float dt) {
    if (!animating_) return;

    advance(dt);
    endFrame();
}

void Director::advance(float dt) {
    // A clock that steps back counts as no time passed.
    deltaTime_ = std::max(dt, 0.0f);
    // Tasks, responses and loaded textures come before the actions and timers; a scene change that
    // any of these ask for still happens at the end of this frame.
    runPostedTasks();
    HttpClient::instance().dispatchResponses();
    TextureCache::instance().deliverLoaded();
    ActionRunner::get().update(deltaTime_);
    Scheduler::get().update(deltaTime_);
}

void Director::drawScene() {
    Renderer& renderer = getRenderer();
    renderer.beginFrame(viewport_, winSize_);
    if (runningScene_) runningScene_->visit(renderer, Affine());
    renderer.endFrame();
}

void Director::endFrame() {
    // The pool lets go first, so that an old scene is dead before the new one enters.
    ReleasePool::drain();
    if (nextScene_) {
        switchScene();
        // What the change of scene left in the pool goes now and not a frame later.
        ReleasePool::drain();
    }
    ++totalFrames_;
}

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

std::vector<std::function<void()>> Director::takePostedTasks() {
    const std::lock_guard lock(postedMutex_);
    // Taking the whole list lets the tasks run without the lock, so a task may call `post`; what
    // it posts runs in the next frame.
    return std::exchange(posted_, {});
}

void Director::runPostedTasks() {
    for (const auto& task : takePostedTasks()) task();
}

void Director::shutDown() {
    TouchDispatcher::get().cancelAllTouches();
    Keyboard::get().close();

    nextScene_.reset();
    endRunningScene();
    runningScene_.reset();
    // The exit hooks may have asked for another scene, which must not outlive the shutdown.
    nextScene_.reset();

    // The returned tasks are destroyed without being run, after the lock is released.
    takePostedTasks();
    ReleasePool::drain();
    renderer_.reset();
    TouchDispatcher::get().setDispatchEvents(true);
    animating_ = true;
}

}  // namespace engine
