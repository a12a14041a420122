#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vh {

/// An ordered array of pointers that never grows beyond its capacity. Slots can be set to null
/// during a walk, and the gaps closed afterwards.
template <class Pointer>
class CompactArray {
public:
    explicit CompactArray(std::size_t capacity = 0) : capacity_(capacity) {}

    /// Empties the array.
    void setCapacity(std::size_t capacity) {
        slots_.clear();
        capacity_ = capacity;
    }

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    bool isFull() const { return slots_.size() >= capacity_; }

    /// False when the array is full.
    bool add(Pointer pointer) { return insert(size(), std::move(pointer)); }

    bool insert(std::size_t index, Pointer pointer) {
        if (isFull()) return false;

        slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(pointer));
        return true;
    }

    void remove(const Pointer& pointer) { std::erase(slots_, pointer); }
    void compact() { std::erase(slots_, nullptr); }
    void clear() { slots_.clear(); }

    auto getFirst() const { return empty() ? nullptr : std::to_address(slots_.front()); }

    Pointer& operator[](std::size_t index) { return slots_[index]; }
    const Pointer& operator[](std::size_t index) const { return slots_[index]; }

    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }
    auto rbegin() const { return slots_.rbegin(); }
    auto rend() const { return slots_.rend(); }

private:
    std::vector<Pointer> slots_;
    std::size_t capacity_;
};

}  // namespace vh
