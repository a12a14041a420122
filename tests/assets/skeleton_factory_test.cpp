/*
 * Builds figures through the factory from small skeleton documents and checks which attachment
 * each bone ends up showing. The factory reads the file that belongs to a class, can share the
 * parsed data among figures, and picks attachments by skin, side, level and the pictures it finds.
 * Frames or picture files therefore have to be in place before a figure is made.
 */
#include "assets/skeleton/skeleton_factory.h"

#include "assets/catalogue/catalogue.h"
#include "assets/fixtures.h"
#include "config/class_type.h"
#include "config/configs_manager.h"
#include "support/expected_error.h"
#include "util/json_util.h"

namespace vh::test {
namespace {

// The shadow is bone 2 and comes last in the draw order. Names of attachments carry a side or a
// level, and helm has one of each kind to switch between.
constexpr const char* kSoldier = R"({"shadow": 2, "draw_order": [0, 1, 2], "bones": [
    {"name": "coat", "p_id": -1, "attach": [{"v": "coat_blue"}]},
    {"name": "helm", "p_id": 0, "attach": [{"v": "helm_level1"}, {"v": "cap_blue"}]},
    {"name": "shadow", "p_id": 0, "attach": [{"v": "shadow"}]}]})";

class Factory : public AssetTest {
protected:
    static std::string shownOn(Skeleton* figure, const char* bone) {
        return figure->findBone(bone)->getAttachName();
    }

    SkeletonFactory& factory = *SkeletonFactory::sharedManager();
};

TEST_F(Factory, DressesATroopInItsSkinAndItsSidesColour) {
    files.write("spine/war_unit_pikeman.spine", kSoldier);
    addFrames({"coat_blue", "coat_red", "cap_blue", "sp_halogreen"});
    // b is the index of a bone and a that of an attachment: bone 1, the helm, is put on its second
    // attachment, cap_blue.
    ConfigsManager::sharedInstance().loadClassSkinData(
        *JsonUtil::parse(R"([{"t": 23, "v": [{"b": 0, "a": 0}, {"b": 1, "a": 1}]}])"));

    Skeleton* blue = factory.createSkeletonByType(ClassType::pikeman_royal, true);
    Skeleton* red = factory.createSkeletonByType(ClassType::pikeman_royal, false);
    EXPECT_EQ(&blue->getData(), &red->getData());
    EXPECT_EQ(shownOn(blue, "coat"), "coat_blue");
    EXPECT_EQ(shownOn(red, "coat"), "coat_red");
    // coat_red is loaded and replaces coat_blue, but there is no cap_red, so the helm keeps the
    // blue one. The shadow's picture is not loaded either, which leaves 2 quads to draw.
    EXPECT_EQ(shownOn(red, "helm"), "cap_blue");
    EXPECT_EQ(draw(*red), 2);

    SkeletonFactory::changeSkeletonWithSkinKey(blue, "cyan");
    EXPECT_EQ(shownOn(blue, "shadow"), "sp_halogreen");
}

TEST_F(Factory, GivesTheBlacksmithTheBestLookThatIsLoaded) {
    files.write("spine/camp_npc_smith.spine", kSoldier);
    addFrames({"helm_level1", "helm_level4", "helm_level7"});

    Skeleton* young = factory.createSkeletonByType(ClassType::boss_blacksmith_lv1, true);
    Skeleton* veteran = factory.createSkeletonByType(ClassType::boss_blacksmith_lv2, true);
    EXPECT_EQ(shownOn(young, "helm"), "helm_level1");
    // helm_level7 is loaded as well, yet this class stops at level 4.
    EXPECT_EQ(shownOn(veteran, "helm"), "helm_level4");
    // The document names bone 2 as the shadow, but the blacksmith's figure uses bone 1.
    EXPECT_EQ(veteran->getShadowBone(), veteran->getBone(1));
}

TEST_F(Factory, FiguresOfOneFolderDoNotTakeEachOthersPictures) {
    files.write("spine/war_boss_medusa.spine", kSoldier);
    for (const std::string name : {"coat_blue", "helm_level1", "helm_level2", "shadow"}) {
        writePicture("image/war_boss_medusa/" + name + ".png", 6, 4);
    }

    factory.createSkeletonByType(ClassType::boss_medusa_lv1, false);
    // Held by a RefPtr because the drain below releases what the pool alone keeps, such as the
    // figure made on the line before.
    const RefPtr<Skeleton> queen = factory.createSkeletonByType(ClassType::boss_medusa_lv2, false);
    engine::ReleasePool::drain();

    EXPECT_EQ(shownOn(queen, "helm"), "helm_level2");
    EXPECT_EQ(draw(*queen), 3);
    // A picture is centred on its bone: half of 6 x 4 puts the top right corner at (3, 2).
    EXPECT_THAT(queen->findBone("helm")->getQuad().topRight.position, IsNear(3, 2));
}

TEST_F(Factory, FolderPicturesPackedInASheetDrawInOneCallAndLooseOnesStillShow) {
    files.write("spine/war_boss_medusa.spine", kSoldier);
    writePicture("image/war_boss_medusa.png", 16, 16);
    // Frames are keyed by the path of the picture they stand for, which is how a folder picture is
    // found in the sheet.
    files.write("image/war_boss_medusa.plist", R"(<plist><dict><key>frames</key><dict>
        <key>image/war_boss_medusa/coat_blue.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>
        <key>image/war_boss_medusa/helm_level2.png</key><dict><key>frame</key><string>{{8,0},{6,4}}</string></dict>
        </dict></dict></plist>)");
    writePicture("image/war_boss_medusa/shadow.png", 4, 4);

    const RefPtr<Skeleton> queen = factory.createSkeletonByType(ClassType::boss_medusa_lv2, false);
    EXPECT_EQ(shownOn(queen, "helm"), "helm_level2");
    EXPECT_EQ(draw(*queen), 3);
    EXPECT_THAT(queen->findBone("helm")->getQuad().topRight.position, IsNear(3, 2));

    // Only the shadow, which the sheet lacks, comes from a texture of its own.
    EXPECT_EQ(renderer.getDrawCalls(), 2);
}

TEST_F(Factory, GivesNullForWhatItCannotMake) {
    // These three give null without logging an error. The record below, whose file is absent, does
    // log one and yields neither a skeleton nor a player.
    EXPECT_EQ(factory.createSkeleton("no_such_record"), nullptr);
    EXPECT_EQ(factory.createSkeletonByType(ClassType::pumpkin_none, true), nullptr);
    EXPECT_EQ(factory.createAvatarSkeleton(GlobalType::pikeman, true), nullptr);

    const ExpectedError unreadable("lost.spine");
    const ResourceData lost("spine/lost.spine", "spine");
    const auto [skeleton, player] = factory.createSkeletonAndAnimation(lost);
    EXPECT_EQ(skeleton, nullptr);
    EXPECT_EQ(player, nullptr);
}

}  // namespace
}  // namespace vh::test
