/*
 * Tallies rows in an ordered map keyed by their first number: {{5, 1}, {3}, {5, 2}} gives class 3
 * once and class 5 twice, and empty rows are skipped.
 */
#include "game/player/model/type_count_data.h"

namespace vh {

std::vector<ClassType_CountData> ClassType_CountData::countRows(
    const std::vector<std::vector<int>>& rows) {
    std::map<int, int> counts;
    for (const std::vector<int>& row : rows) {
        if (!row.empty()) ++counts[row.front()];
    }

    std::vector<ClassType_CountData> list;
    list.reserve(counts.size());
    for (const auto& [classId, count] : counts) list.emplace_back(classId, count);
    return list;
}

}  // namespace vh
