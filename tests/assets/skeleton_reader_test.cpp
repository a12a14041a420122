/*
 * Checks what the reader makes of skeleton documents: defaults for what is left out, rejection
 * when the bones form no usable tree, and skipping of bad entries in an otherwise good file. parse
 * works on text and takes a name for its error messages, while load takes a path and has to agree
 * with the file even after prefetch has worked ahead on other threads.
 */
#include "assets/skeleton/skeleton_reader.h"

#include <fstream>

#include "assets/fixtures.h"
#include "support/expected_error.h"
#include "support/paths.h"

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
    // Scale comes first, then the rotation in degrees, then the offset: (1, 1) becomes (2, 1),
    // then (-1, 2), then (4, 2).
    EXPECT_THAT(placement.apply(engine::Vec2(1, 1)), IsNear(4, 2));

    // The duration is the time of the latest key in the two tracks that are kept. The skew track
    // is ignored together with its key at 9, and the second, empty wave does not replace the
    // first.
    EXPECT_EQ(data->findAnimation("wave")->duration, 1.2f);
    EXPECT_EQ(data->findAnimation("wave")->timelines.size(), 2u);
}

TEST(SkeletonReader, RejectsAFileThatGivesNoTreeOfBones) {
    // The last three cases show the rules for parents: a bone may not be its own parent, a parent
    // has to be listed before its child, and -1 is the one negative value allowed, for a root.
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
    // The document has a single bone, so 0 is the one valid index: 7, -1 and 1 are dropped
    // wherever they stand, and a 0 beside them stays.
    EXPECT_EQ(data->shadowBoneIndex, kNoBone);
    EXPECT_THAT(data->drawOrder, ElementsAre(0));
    EXPECT_THAT(data->spBones, ElementsAre());
    EXPECT_THAT(data->effectBones, ElementsAre(0));
    EXPECT_THAT(data->findAnimation("a")->boneIds, ElementsAre(0));
    EXPECT_EQ(data->findAnimation("a")->timelines.size(), 1u);
}

TEST(SkeletonReader, BuildsAheadOnOtherThreadsWhatTheFilesStillHoldWhenLoaded) {
    const TempDir folder;
    const auto write = [&folder](const std::string& name, const std::string& bone) {
        // The stream is a temporary that closes at the end of the statement, so the text has left
        // its buffer before the path is returned.
        std::ofstream(folder.path() + "/" + name)
            << R"({"bones": [{"name": ")" + bone + R"(", "p_id": -1}]})";
        return folder.path() + "/" + name;
    };
    std::vector<std::string> paths;
    for (int index = 0; index < 20; ++index) {
        paths.push_back(write(std::to_string(index) + ".spine", "first"));
    }

    // Files change under the threads: one is given another bone, one is broken.
    SkeletonReader::prefetch(paths);
    // The change may fall before, during or after a thread reads the file. In each case load has
    // to give what the file holds now, not what was built ahead.
    write("7.spine", "second");
    {
        const ExpectedError logged("13.spine");
        std::ofstream(paths[13]) << "{";
        EXPECT_FALSE(SkeletonReader::load(paths[13]));
    }
    for (int index = 0; index < 20; ++index) {
        // This file was left broken, and its failure is already checked above.
        if (index == 13) continue;

        const auto data = SkeletonReader::load(paths[static_cast<std::size_t>(index)]);
        ASSERT_TRUE(data) << index;
        EXPECT_EQ(data->bones.at(0).name, index == 7 ? "second" : "first");
        EXPECT_EQ(data->source, paths[static_cast<std::size_t>(index)]);
    }
    // What was built ahead is held by the reader and not by this test, so the rest is dropped
    // here, before the folder goes.
    SkeletonReader::dropPrefetched();
}

}  // namespace
}  // namespace vh::test
