#pragma once

#include <limits>

#include "engine/base/ref.h"

namespace engine {

class Node;

/// A change to a node over time. The stock ones are made by the functions of actions.h; a new kind
/// passes its duration to the constructor and overrides `update`, and often `onStart`.
/// An action serves one node at a time and can be run again once it is over.
class Action : public Ref {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    explicit Action(double duration = 0);

    bool init() { return true; }

    double getDuration() const { return duration_; }
    double getElapsed() const { return elapsed_; }
    bool isDone() const { return done_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// A new action that undoes this one. Those that head for a fixed value have none: they log an
    /// error and give a delay of their length.
    virtual Action* reverse() const;

    // Driving an action is for nodes and for actions made of others.

    void start(Node& target);

    /// Moves to `time` seconds after the start; a time past the end is the end.
    void advanceTo(Node& target, double time);

    /// Tells an action that is in the middle of `advanceTo` to go no further.
    virtual void interrupt() { ++run_; }

    /// Changes whenever the action is interrupted or started again.
    int getRun() const { return run_; }

protected:
    void setDuration(double seconds);

    /// The place to read the values that the action starts from.
    virtual void onStart(Node&) {}

    /// `progress` runs from 0 to 1, and the last call has exactly 1.
    virtual void update(Node& /*target*/, float /*progress*/) {}

    /// For actions that think in seconds; by default it calls `update`.
    virtual void seek(Node& target, double time);

private:
    double duration_ = 0;
    double elapsed_ = 0;
    int tag_ = -1;
    int run_ = 0;
    bool done_ = false;
};

}  // namespace engine
