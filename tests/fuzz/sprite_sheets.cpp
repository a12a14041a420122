// A sheet of sprite frames or a particle emitter, both property lists, beside a real picture.
// The first byte chooses: bit 0 an emitter, bit 1 a texture handed over instead of the picture.

#include "engine/render/image.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"
#include "engine/sprites/particle_system.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vh::fuzz::muteLog();
    engine::Image(16, 16, {255, 0, 0, 255}).savePng(vh::fuzz::scratchDirectory() + "/sheet.png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [choice, document] = vh::fuzz::choose(data, size);
    const std::string file = vh::fuzz::writeScratchFile("sheet.plist", document);

    if (choice & 1) {
        if (auto* emitter = engine::create<engine::ParticleSystem>(file)) {
            for (int frame = 0; frame < 10; ++frame) emitter->update(0.1f);
        }
    } else {
        engine::Texture* texture = choice & 2 ? engine::create<engine::Texture>(64, 64) : nullptr;
        engine::SpriteFrameCache::instance().addSheet(file, texture);
        engine::SpriteFrameCache::instance().removeSheet(file);
    }
    engine::TextureCache::instance().clear();
    engine::ReleasePool::drain();
    return 0;
}
