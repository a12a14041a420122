#pragma once

#include <memory>
#include <vector>

#include "config/class_type.h"
#include "config/global_type.h"

namespace vh {

/// How many there are of each unit class, in the order of the class ids.
using UnitCounts = EnumMap<ClassType, int>;

/// So many of one kind: a loss, a reward, a spoil.
class TypeCountData {
public:
    TypeCountData() = default;
    TypeCountData(int type, int count) { setData(type, count); }

    /// From type, count, type, count... A last number without its partner is ignored.
    template <class T>
    static std::vector<T> getVectorFromIntArray(const std::vector<int>& numbers) {
        std::vector<T> list(numbers.size() / 2);
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i].setData(numbers[2 * i], numbers[2 * i + 1]);
        }
        return list;
    }

    /// The reverse, for a list of records or of pointers to them.
    template <class T>
    static std::vector<int> getIntArrayFromArray(const std::vector<T>& list) {
        std::vector<int> numbers;
        for (const T& each : list) {
            if constexpr (std::is_base_of_v<TypeCountData, T>) {
                numbers.insert(numbers.end(), {each.getType(), each.getCount()});
            } else {
                numbers.insert(numbers.end(), {each->getType(), each->getCount()});
            }
        }
        return numbers;
    }

    void setData(int type, int count) {
        type_ = type;
        count_ = count;
    }

    int getType() const { return type_; }
    int getCount() const { return count_; }
    void setCount(int count) { count_ = count; }

private:
    int type_ = 0;
    int count_ = 0;
};

/// So many units of one class.
class ClassType_CountData : public TypeCountData {
public:
    using TypeCountData::TypeCountData;

    /// Counts army rows by the class id that each begins with, lowest id first.
    static std::vector<ClassType_CountData> countRows(const std::vector<std::vector<int>>& rows);

    /// Null when no class has the id.
    const ClassType* getClassType() const { return ClassType::Get(getType()); }

    /// Whether a result screen has already counted this row up.
    bool getHaveDoneAnim() const { return haveDoneAnim_; }
    void setHaveDoneAnim(bool done) { haveDoneAnim_ = done; }

private:
    bool haveDoneAnim_ = false;
};

class GlobalType_CountData : public TypeCountData {
public:
    using TypeCountData::TypeCountData;

    const GlobalType* getGlobalType() const { return GlobalType::Get(getType()); }
};

}  // namespace vh
