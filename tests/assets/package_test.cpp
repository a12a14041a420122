/*
 * Runs loading, sounds, sprites and skeletons against a whole sample package instead of files
 * written by the test. The fixture prepares the package, the record manager and a loader; the
 * tests then load groups or sheets, build sprites and figures, pose and draw them, and put the
 * results on contact sheets. Merely creating an object is therefore already a check of its files.
 * Sheets are loaded before the sprites and figures that take frames from them.
 */
#include "assets/catalogue/catalogue.h"
#include "assets/contact_sheet.h"
#include "assets/fixtures.h"
#include "assets/loading/resource_loader.h"
#include "assets/records/resoure_manage.h"
#include "assets/skeleton/skeleton_factory.h"
#include "assets/sound/sound_files.h"
#include "assets/sprites/resource_data_helper.h"
#include "config/class_type.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/services/file_utils.h"
#include "engine/sprites/sprite.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "support/sample_package.h"

// The code against the generated package. Whatever is missing logs an error, which fails the test.

namespace vh::test {
namespace {

using namespace engine;
using ResourceType = ResourceData::ResourceType;

constexpr const char* kGroups[] = {"login", "createHero", "common", "map", "camp", "war"};

class Package : public AssetTest {
protected:
    // The AssetTest constructor has run by now and set the package root to its temporary
    // directory, so the sample package has to be put in use after that.
    Package() {
        useSamplePackage();
        ResoureManage::sharedManager();
        loader.init();
    }

    /// Every sheet that has a picture, whether a group names it or a screen loads it itself.
    void loadAllSheets() {
        for (const ResourceData* record : ResourceData::resources()) {
            if (record->type == "plist" && ImageData::find(record->name)) {
                loader.addPListImage("all", *record);
            }
        }
        loader.loadGroup("all");
    }

    // Weak pointers, so that the list itself keeps no texture alive and unloadWithoutLeak can see
    // which ones outlast their group.
    static std::vector<WeakPtr<Texture>> loadedTextures() {
        std::vector<WeakPtr<Texture>> textures;
        for (const ResourceData* record :
             ResourceData::GetResourceDataByType(ResourceType::Image)) {
            Texture* texture = TextureCache::instance().find(record->path);
            if (texture) textures.emplace_back(texture);
        }
        return textures;
    }

    static std::vector<std::string> loadedFrames() {
        std::vector<std::string> names;
        for (const ResourceData* record : ResourceData::resources()) {
            if (SpriteFrameCache::instance().find(record->name)) names.push_back(record->name);
        }
        return names;
    }

    void unloadWithoutLeak(const char* group) {
        const std::vector<WeakPtr<Texture>> textures = loadedTextures();
        // The check with Each below holds trivially for an empty list, so a group that loaded no
        // texture would otherwise pass.
        EXPECT_FALSE(textures.empty());

        loader.unloadGroup(group);
        // References that still wait in the release pool would keep textures alive and look like a
        // leak.
        ReleasePool::drain();
        EXPECT_THAT(textures, testing::Each(testing::IsFalse()));
    }

    /// Draws an animation from start to end and gives the room that it takes.
    Rect playThrough(Skeleton& figure, const std::string& animation) {
        // An animation of 1.2 seconds is drawn at 0.1, 0.2 and so on up to 1.2. The first draw
        // follows the first step, so the pose at time 0 is not sampled by itself.
        constexpr int kSteps = 12;

        AnimationPlayer* player = figure.createAnimationPlayer(animation);
        if (!player) return {};

        Rect room;
        player->restart();
        for (int step = 0; step < kSteps; ++step) {
            player->update(player->getDuration() / kSteps);
            room = room.united(drawnBounds(figure));
        }
        return room;
    }

    // The draw comes first because the quads of the bones are read as that frame left them. Each
    // corner joins the bounds as a rectangle of no size.
    Rect drawnBounds(Skeleton& figure) {
        draw(figure);

        Rect bounds;
        for (const Bone& bone : figure.getBones()) {
            const auto& [a, b, c, d] = bone.getQuad();
            for (const Vertex& corner : {a, b, c, d}) bounds = bounds.united({corner.position, {}});
        }
        return bounds;
    }

    static void freezeMidway(Skeleton& figure, const std::string& animation) {
        AnimationPlayer* player = figure.createAnimationPlayer(animation);
        if (!player) return;

        player->restart();
        // Just short of halfway: an animation of 2 seconds stops at 0.9.
        player->update(player->getDuration() * 0.45f);
    }

    /// Troops, monsters, heroes and bosses.
    static std::vector<const ClassType*> fighters() {
        std::vector<const ClassType*> classes;
        for (const ClassType& type : ClassType::values()) {
            if (type.isCommonUnit() || type.isMonster() || type.isHero()) classes.push_back(&type);
        }
        return classes;
    }

    ResourceLoader loader;
    // Shared by the whole process, unlike the loader, which each test gets anew.
    SkeletonFactory& factory = *SkeletonFactory::sharedManager();
};

class Group : public Package, public testing::WithParamInterface<const char*> {};

TEST_P(Group, LoadsTheSameAtOnceAndUnitByUnitAndUnloadsWithoutALeak) {
    ASSERT_TRUE(loader.loadGroup(GetParam()));
    // These names are the reference for the second half, which has to end with the same list after
    // loading in steps.
    const std::vector<std::string> frames = loadedFrames();
    EXPECT_FALSE(frames.empty());
    unloadWithoutLeak(GetParam());

    ASSERT_TRUE(loader.asyncLoadGroup(GetParam()));
    for (float shown = 0; loader.getState() == ResourceLoader::State::Loading;) {
        const float progress = loader.loadingProcess(0.03f);
        // exchange stores the new progress and gives back the previous one, so 0.2 after 0.3 would
        // fail: progress may stand still but not go back.
        ASSERT_GE(progress, std::exchange(shown, progress));
        Director::get().stepWithoutDrawing(0.03f);
    }
    EXPECT_EQ(loadedFrames(), frames);
    unloadWithoutLeak(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Package, Group, testing::ValuesIn(kGroups),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Package, HasTheFileOfEverySound) {
    std::vector<std::string> sounds;
    for (const ResourceData* record : ResourceData::GetResourceDataByType(ResourceType::Sound)) {
        sounds.push_back(record->path);
    }
    // This loop includes SlotsWin, while the one over MapSfx stops before None. Both cast plain
    // numbers, so the enumerators have to run from 0 without gaps.
    for (int i = 0; i <= static_cast<int>(CampSfx::SlotsWin); ++i) {
        sounds.push_back(campSoundFile(static_cast<CampSfx>(i)));
    }
    for (const ClassType* type : fighters()) {
        sounds.insert(sounds.end(), {enterSoundFile(type), attackSoundFile(type),
                                     deathSoundFile(type->toUnitType())});
    }

    const auto exists = [](const std::string& file) {
        return FileUtils::instance().isFileExist(file);
    };
    // An empty name stands for no sound, which is allowed.
    for (const std::string& file : sounds) EXPECT_TRUE(file.empty() || exists(file)) << file;

    for (int i = 0; i < static_cast<int>(MapSfx::None); ++i) {
        const auto sound = static_cast<MapSfx>(i);
        // A map sound may come in either format, so one of the two files is enough.
        EXPECT_TRUE(exists(mapSoundFile(sound, ".mp3")) || exists(mapSoundFile(sound, ".wav")))
            << i;
    }
}

TEST_F(Package, ShowsEveryIcon) {
    loadAllSheets();
    ResourceDataHelper::init();

    ContactSheet sheet("contact_icons", {80, 88});
    for (const ResourceData* record : ResourceData::resources()) {
        const auto* image = dynamic_cast<const ImageData*>(record);
        if (!image) continue;

        // The sprite is made for images with a path of their own too, so that a problem with them
        // is noticed, but just those without a path go on the sheet.
        Sprite* sprite = ResourceDataHelper::createSpirte(*image);
        if (image->path.empty()) sheet.add(sprite, sprite->getBoundingBox(), image->name);
    }
}

TEST_F(Package, ShowsEveryFighterWalkStrikeFlinchAndDieWithTheBattlesSheets) {
    loader.loadGroup("common");
    loader.loadGroup("war");

    ContactSheet sheet("contact_fighters", {128, 132});
    for (const ClassType* type : fighters()) {
        bool blue = false;
        for (const char* animation :
             {SkeletonFactory::kStandAni, SkeletonFactory::kWalkAni, SkeletonFactory::kAttack1Ani,
              SkeletonFactory::kLighturtAni, SkeletonFactory::kDie1Ani}) {
            // Flipped before use, so the sides alternate over the poses: stand, strike and death
            // are blue, walk and flinch are not.
            blue = !blue;
            Skeleton* figure = factory.createSkeletonByType(type, blue);
            ASSERT_TRUE(figure) << type->name();

            freezeMidway(*figure, animation);
            EXPECT_GT(draw(*figure), 0) << type->name();
            sheet.add(figure, drawnBounds(*figure), type->name() + " " + animation);
        }
    }
}

TEST_F(Package, PlaysEveryAnimationOfEverySkeleton) {
    loadAllSheets();

    // Those with a picture folder have to be made through their class.
    std::map<const SkeletonData*, Skeleton*> dressed;
    for (const ClassType* type : fighters()) {
        Skeleton* figure = factory.createSkeletonByType(type, true);
        ASSERT_TRUE(figure) << type->name();
        // Classes can share one skeleton; emplace then keeps the figure of the first of them.
        dressed.emplace(&figure->getData(), figure);
    }

    ContactSheet sheet("contact_skeletons", {116, 114});
    for (const ResourceData* record : ResourceData::GetResourceDataByType(ResourceType::Spine)) {
        const SkeletonData* data = factory.getSkeletonData(*record);
        if (!data) continue;

        Skeleton* figure = dressed.contains(data) ? dressed[data] : factory.createSkeleton(*record);
        // This also protects the begin() below, which needs at least one animation.
        ASSERT_FALSE(data->animations.empty()) << record->name;

        // Grows over all animations of the skeleton, so the sheet learns the room for the widest
        // movement and not just for the pose shown.
        Rect room;
        for (const auto& [name, animation] : data->animations) {
            room = room.united(playThrough(*figure, name));
        }

        // Without a standing animation, the first one in the order of the container is shown
        // instead.
        const bool stands = figure->hasAnimation(SkeletonFactory::kStandAni);
        freezeMidway(*figure,
                     stands ? SkeletonFactory::kStandAni : data->animations.begin()->first);
        sheet.add(figure, room, record->name);
    }
}

}  // namespace
}  // namespace vh::test
