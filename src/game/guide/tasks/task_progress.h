#pragma once

#include <string>
#include <vector>

#include "util/weak_ptr.h"

namespace engine {
class NineSlice;
class Node;
}  // namespace engine

namespace vh {

class ItemGridBase;
class MyNumber;
class MyWidgetLayer;

/// The bar of a task's or an achievement's card: a stretched fill over a well, with "done/target"
/// written across it.
class TaskProgress {
public:
    /// Fills the card's rectangle of that name.
    void build(MyWidgetLayer& card, const char* where);
    /// `ratio` is cut to 0..1; an empty bar hides its fill.
    void show(float ratio, const std::string& text);
    void setVisible(bool visible);

    /// Progress over target, and 1 for a target below 1, which is met by doing nothing.
    static float ratioOf(int progress, int target);

    /// The index of the first card with a reward to collect, or the count when there is none.
    template <class Task>
    static int firstWaiting(const std::vector<Task>& tasks, bool (Task::*waiting)() const) {
        int index = 0;
        while (index < std::ssize(tasks) && !(tasks[index].*waiting)()) ++index;
        return index;
    }

private:
    WeakPtr<engine::Node> holder_;
    WeakPtr<engine::NineSlice> fill_;
    WeakPtr<MyNumber> text_;
    float fillMinWidth_ = 0;
    float fillHeight_ = 0;
};

/// Scrolls a strip of cards so that the card at `index` comes into view, about the middle. The
/// first card is in view already, and an index past the end means that none waits.
void showCardInView(ItemGridBase& list, int index);

}  // namespace vh
