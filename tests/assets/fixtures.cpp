/*
 * Gives asset tests an isolated engine: the package root becomes a temporary directory, and the
 * renderer runs its frames without rasterising. Tests put files, frames or skeleton documents in
 * place, build figures from them and count the quads that a draw produces. The frame and texture
 * caches are shared by the process, so the destructor empties them for the next test.
 */
#include "assets/fixtures.h"

#include "assets/skeleton/skeleton_reader.h"
#include "engine/render/texture_cache.h"
#include "engine/services/file_utils.h"
#include "engine/sprites/sprite_frame_cache.h"

namespace vh::test {

using namespace engine;

AssetTest::AssetTest() {
    FileUtils::instance().setPackageRoot(files.path());
    renderer.setRasterising(false);
}

AssetTest::~AssetTest() {
    // Pending releases go first, then the frames, then the textures the frames were made from.
    ReleasePool::drain();
    SpriteFrameCache::instance().clear();
    TextureCache::instance().clear();
}

void AssetTest::addFrames(std::initializer_list<const char*> names) {
    auto* texture = create<Texture>(256, 256);
    for (const char* name : names) {
        SpriteFrameCache::instance().addFrame(name,
                                              create<SpriteFrame>(texture, Rect(0, 0, 100, 50)));
    }
}

void AssetTest::writePicture(const std::string& file, int width, int height) {
    ASSERT_TRUE(Image(width, height, {255, 0, 0, 255}).savePng(files.write(file, "")));
}

Skeleton* AssetTest::makeBareFigure(const std::string& document) {
    // The figure is built on a reference to this data, so the fixture keeps it; held by
    // unique_ptr, its address stays the same when the vector grows.
    documents_.push_back(SkeletonReader::parse(document, "test"));
    return create<Skeleton>(*documents_.back(), false);
}

Skeleton* AssetTest::makeFigure(const std::string& document) {
    Skeleton* figure = makeBareFigure(document);
    figure->setOwnDraw();
    figure->activeAllBones(true);
    return figure;
}

int AssetTest::draw(Node& root) {
    renderer.beginFrame({0, 0, 960, 640}, {960, 640});
    root.visit(renderer, {});
    renderer.endFrame();
    return renderer.getQuadCount();
}

}  // namespace vh::test
