/*
 * Switches the bones of a skeleton by name: all that match, a numbered run, or a single one
 * through its no-draw flag.
 */
#include "game/camp/ground/bone_groups.h"

#include <string>

#include "assets/skeleton/skeleton.h"

namespace vh {

void showBones(Skeleton& skeleton, std::string_view name, bool visible) {
    for (Bone* bone : skeleton.findBones(name)) bone->setVisible(visible);
}

void showNumberedBones(Skeleton& skeleton, std::string_view stem, int count, bool visible) {
    // Numbers start at 1 and include `count`; a gap does not end the run.
    for (int number = 1; number <= count; ++number) {
        Bone* bone = skeleton.findBone(std::string(stem) + std::to_string(number));
        if (bone) bone->setVisible(visible);
    }
}

void neverDrawBone(Skeleton& skeleton, std::string_view name) {
    if (Bone* bone = skeleton.findBone(name)) bone->setForceNodraw(true);
}

}  // namespace vh
