#include "assets/skeleton/skeleton_reader.h"

#include "assets/fixtures.h"
#include "support/expected_error.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

TEST(SkeletonReader, ReadsBonesAndAnimationsWithTheirDefaults) {
    const auto data = SkeletonReader::parse(R"({ // Comments are allowed.
        "sp_array": [1],
        "bones": [{"name": "root", "p_id": -1},
                  {"name": "arm", "p_id": 0,
                   "attach": [{"v": "arm", "rot": 90, "scale_x": 2, "x": 5}]}],
        "anim": [{"name": "wave", "v": [{"id": 1, "v": [
                     {"t": "skew", "v": [{"t": 9}]},
                     {"t": "att", "v": [{"t": 1.2, "att": 1}]},
                     {"t": "rot", "v": [{"t": 0.5, "ang": 1}]}]}]},
                 {"name": "wave"}]})",
                                            "test");
    ASSERT_TRUE(data);

    EXPECT_EQ(data->shadowBoneIndex, kNoBone);
    EXPECT_EQ(data->bones[0].scaleY, 1);
    EXPECT_EQ(data->bones[0].alpha, 1);
    EXPECT_TRUE(data->findBone("arm")->isSp);

    const engine::Affine& placement = data->bones[1].attachments.at(0).transform;
    EXPECT_THAT(placement.apply(engine::Vec2(1, 1)), IsNear(4, 2));

    EXPECT_EQ(data->findAnimation("wave")->duration, 1.2f);
    EXPECT_EQ(data->findAnimation("wave")->timelines.size(), 2u);
}

TEST(SkeletonReader, RejectsAFileThatGivesNoTreeOfBones) {
    for (const char* text : {"", "{\"bones\": [{", "[3]", "{}", R"({"bones": [{"p_id": 0}]})",
                             R"({"bones": [{"p_id": -1}, {"p_id": 2}, {"p_id": 0}]})",
                             R"({"bones": [{"p_id": -2}]})"}) {
        const ExpectedError logged("broken.spine");
        EXPECT_FALSE(SkeletonReader::parse(text, "broken.spine")) << text;
    }

    const ExpectedError logged("nowhere.spine");
    EXPECT_FALSE(SkeletonReader::load("nowhere.spine"));
}

TEST(SkeletonReader, SkipsEveryOtherBadEntry) {
    const ExpectedError logged("flawed.spine");
    const auto data = SkeletonReader::parse(R"({
        "shadow": 7, "draw_order": [0, 7], "sp_array": [-1], "efct_ids": [1, 0],
        "bones": [{"p_id": -1, "x": "far", "attach": 3}],
        "anim": [{"name": "a", "v": [{"id": 7},
                                     {"id": 0, "v": [{"t": "rot", "v": []},
                                                     {"t": "scl", "v": [4, {"cv": [1]}]}]}]}]})",
                                            "flawed.spine");
    ASSERT_TRUE(data);

    EXPECT_EQ(logged.count(), 6);
    EXPECT_EQ(data->shadowBoneIndex, kNoBone);
    EXPECT_THAT(data->drawOrder, ElementsAre(0));
    EXPECT_THAT(data->spBones, ElementsAre());
    EXPECT_THAT(data->effectBones, ElementsAre(0));
    EXPECT_THAT(data->findAnimation("a")->boneIds, ElementsAre(0));
    EXPECT_EQ(data->findAnimation("a")->timelines.size(), 1u);
}

}  // namespace
}  // namespace vh::test
