/*
 * Checks how records are registered, found and filled in: the built-in catalogue, records that a
 * test makes and destroys, and the manager that finds them by key. Records enter one shared
 * registry when they are constructed and leave it when they are destroyed, so a test that makes
 * its own has to leave the registry as it was.
 */
#include "assets/catalogue/catalogue.h"
#include "assets/fixtures.h"
#include "assets/records/resoure_manage.h"

namespace vh::test {
namespace {

using engine::Rect;
using Records = AssetTest;

// An empty type accepts a record of whatever type, while a given one must match. That is why
// ui_arrowup_bg is found below without a type but not as an image.
const ResourceData* lookUp(std::string_view name, std::string_view type = {}) {
    return ResourceData::GetResourceDataByNameAndType(name, type);
}

TEST_F(Records, TheCatalogueIsRegisteredWholeAndInOrder) {
    ASSERT_GE(ResourceData::resources().size(), 1369u);
    EXPECT_EQ(ResourceData::resourceNumOfType("conf"), 21);
    EXPECT_EQ(ResourceData::resourceNumOfType("xml"), 0);

    const auto sounds = ResourceData::GetResourceDataByType(ResourceData::ResourceType::Sound);
    ASSERT_EQ(sounds.size(), 14u);
    EXPECT_EQ(sounds.front(), &sound_magic_attack_1);

    EXPECT_EQ(lookUp("ui_task", "conf"), &conf_ui_task);
    EXPECT_EQ(lookUp("ui_zeusicon", "image"), &image_ui_big_zeusicon);
    EXPECT_EQ(lookUp("particle_masker_fire", "plist"), &plist_particle_masker_fire);
    EXPECT_EQ(lookUp("ui_atlas0"), &plist_ui_atlas0);
    EXPECT_EQ(lookUp("ui_arrowup_bg", "image"), nullptr);
    EXPECT_EQ(lookUp("ui_arrowup_bg"), &image_ui_arrowup_bg);
}

TEST_F(Records, ARecordIsFoundOnlyWhileItLivesAndACopyNever) {
    const size_t before = ResourceData::resources().size();
    {
        // Both records are called twin.old, since the folder and the last extension are dropped.
        // With the same type as well they count as 1, and the second is found once the first is
        // gone. The end of the copy changes nothing.
        auto first = std::make_unique<ResourceData>("a.b/twin.old.x", "test");
        const ResourceData second("twin.old.y", "test");
        { const ResourceData copy = second; }
        EXPECT_EQ(ResourceData::resourceNumOfType("test"), 1);

        first.reset();
        EXPECT_EQ(lookUp("twin.old", "test"), &second);

        // Made under one name, this record answers through getMyself as ui_item_coin. Its end must
        // not take the catalogue's own coin out of the registry.
        ImageData renamed("ui_item_golden", nullptr);
        EXPECT_EQ(renamed.getMyself().name, "ui_item_coin");
    }
    EXPECT_EQ(lookUp("twin.old"), nullptr);
    EXPECT_EQ(lookUp("ui_item_golden"), nullptr);
    EXPECT_EQ(lookUp("ui_item_coin"), &image_ui_item_coin);
    EXPECT_EQ(ResourceData::resources().size(), before);
}

TEST_F(Records, OnlyAFileOfTheBareNameReplacesThePath) {
    // A file at the record's own path leaves that path as it is; one called ogre_death.mp3
    // directly in the package root takes its place.
    files.write("sound/ogre_death.mp3", "");
    EXPECT_EQ(sound_ogre_death.filePath(), "sound/ogre_death.mp3");

    const std::string replacement = files.write("ogre_death.mp3", "");
    EXPECT_EQ(sound_ogre_death.filePath(), replacement);
}

TEST_F(Records, AnImageKnowsItsPlaceInTheAtlas) {
    const ImageData atlas("atlas.png", "image", "atlas", nullptr, 0, 0, 256, 512);
    const ImageData cut("", "image", "cut", &atlas, 10, 20, 30, 40);

    EXPECT_EQ(cut.filePath(), "atlas.png");
    // The quad starts at the lower edge, 20 + 40 = 60, with the height negated. Texture
    // coordinates lie half a pixel inside the cut, so x runs from 10.5 to 39.5 and y from 20.5 to
    // 59.5, divided by the atlas size of 256 x 512.
    EXPECT_THAT(cut.quad, testing::ElementsAre(10, 60, 30, -40));
    EXPECT_THAT(cut.texCoords,
                testing::ElementsAre(10.5f / 256, 20.5f / 512, 10.5f / 256, 59.5f / 512,
                                     39.5f / 256, 20.5f / 512, 39.5f / 256, 59.5f / 512));
}

TEST_F(Records, ASequenceTakesItsGridFromTheLoadedFrameOnce) {
    SequenceImageData early("", "image", "burst", nullptr, 125, 2, 176, 120, 6);
    SequenceImageData late("", "image", "burst", nullptr, 125, 2, 176, 120, 6);
    early.initRect();

    addFrames({"burst"});
    early.initRect();
    late.initRect();
    // Six pictures make 3 columns and 2 rows, so index 4 is the middle of the second row. The
    // early record split its own rectangle at 125, 2 into cells of 176 / 3 = 58 by 60 and keeps
    // them; the late one split the loaded 100 x 50 frame into cells of 33 by 25.
    EXPECT_EQ(early.frameRects.at(4), Rect(183, 62, 58, 60));
    EXPECT_EQ(late.frameRects.at(4), Rect(33, 25, 33, 25));
}

TEST_F(Records, KeyedRecordsAreFoundByKeyAndByName) {
    const ResoureManage& records = *ResoureManage::sharedManager();

    // Without this, two null results would count as equal on the next line.
    ASSERT_NE(records.findResource("spine/pet_6_5.spine"), nullptr);
    EXPECT_EQ(records.findResource("spine/pet_6_5.spine"), lookUp("pet_6_5", "spine"));
    EXPECT_EQ(records.findResource("spine/pet_7_1.spine"), nullptr);
    EXPECT_EQ(records.findResource("alliance_flag")->path, "spine/alliance_flag.spine");
    EXPECT_EQ(records.findResource("dg_map_bossrushinfo")->name, "dg_map_bossrushInfo");
    EXPECT_EQ(records.findImage("ui_league_spell_8")->name, "league_spell_health");
}

}  // namespace
}  // namespace vh::test
