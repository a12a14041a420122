// A skeleton document with its animations, each played through and drawn.

#include "assets/skeleton/animation_player.h"
#include "assets/skeleton/skeleton.h"
#include "assets/skeleton/skeleton_reader.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/services/file_utils.h"
#include "fuzz/fuzz_support.h"

namespace {

// The renderer is built on first use and held by a pointer that is never deleted, so all inputs
// share one instance and its destructor does not run at exit.
engine::Renderer& renderer() {
    static engine::Renderer* const renderer = [] {
        auto* made = new engine::Renderer;
        made->setRasterising(false);
        return made;
    }();
    return *renderer;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    (void)vh::fuzz::scratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = vh::SkeletonReader::parse(vh::fuzz::textOf(data, size), "fuzz.spine");
    // Input that does not parse ends here, before a figure or the renderer exists.
    if (!document) return 0;

    for (const bool flipped : {false, true}) {
        vh::Skeleton* figure = engine::create<vh::Skeleton>(*document, flipped);
        if (!figure) continue;
        figure->setOwnDraw();
        figure->activeAllBones(true);
        for (const auto& [name, animation] : document->animations) {
            vh::AnimationPlayer* player = figure->createAnimationPlayer(name);
            if (!player) continue;
            player->play();
            // The cap stops animations that never finish: 40 steps of 0.1 advance at most 4.0, and
            // a false from update ends the loop sooner, skipping the transform for that step.
            for (int frame = 0; frame < 40 && player->update(0.1f); ++frame) {
                figure->updateTransform();
            }
        }
        // Drawn once per figure, after its animations, in whatever pose they left.
        renderer().beginFrame({0, 0, 960, 640}, {960, 640});
        figure->visit(renderer(), {});
        renderer().endFrame();
    }
    // Drained once both figures are done with, while the document they were built from is still
    // alive.
    engine::ReleasePool::drain();
    // The names of pictures that a figure looked for are kept, and every input has new ones.
    engine::FileUtils::instance().clearLookupCache();
    return 0;
}
