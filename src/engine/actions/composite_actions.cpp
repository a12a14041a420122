#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/actions/actions.h"

namespace engine {
namespace {

/// An action made of others. Any of them may call out to code that stops or restarts the whole, so
/// after each the subclasses check that they are still on the same run.
class Composite : public Action {
public:
    void interrupt() override {
        Action::interrupt();
        for (const auto& part : parts_) part->interrupt();
    }

protected:
    /// Null parts are left out, so that a caller can write `wanted ? step : nullptr`.
    void setParts(const std::vector<Action*>& parts) {
        for (Action* part : parts) {
            if (part) parts_.emplace_back(part);
        }
    }

    std::vector<RefPtr<Action>> parts_;
};

class Sequence : public Composite {
public:
    bool init(const std::vector<Action*>& steps) {
        setParts(steps);
        for (const auto& step : parts_) setDuration(getDuration() + step->getDuration());
        return true;
    }

    Action* reverse() const override {
        std::vector<Action*> steps;
        for (const auto& step : parts_) steps.insert(steps.begin(), step->reverse());
        return sequence(steps);
    }

private:
    void onStart(Node&) override {
        current_ = 0;
        currentSince_ = 0;
        currentStarted_ = false;
    }

    void seek(Node& target, double time) override {
        const int run = getRun();
        while (current_ < parts_.size()) {
            const size_t index = current_;
            Action& step = *parts_[index];
            if (!currentStarted_) step.start(target);
            currentStarted_ = true;

            step.advanceTo(target, time - currentSince_);
            if (!step.isDone()) return;
            if (run != getRun()) return runInstantSteps(target, index + 1);

            ++current_;
            currentSince_ += step.getDuration();
            currentStarted_ = false;
        }
    }

    void runInstantSteps(Node& target, size_t first) {
        for (size_t i = first; i < parts_.size() && parts_[i]->getDuration() == 0; ++i) {
            parts_[i]->start(target);
            parts_[i]->advanceTo(target, 0);
        }
    }

    size_t current_ = 0;
    double currentSince_ = 0;
    bool currentStarted_ = false;
};

class Spawn : public Composite {
public:
    bool init(const std::vector<Action*>& parts) {
        setParts(parts);
        for (const auto& part : parts_) setDuration(std::max(getDuration(), part->getDuration()));
        return true;
    }

    Action* reverse() const override {
        std::vector<Action*> parts;
        for (const auto& part : parts_) {
            const auto wait = static_cast<float>(getDuration() - part->getDuration());
            parts.push_back(sequence(delay(wait), part->reverse()));
        }
        return spawn(parts);
    }

private:
    void onStart(Node& target) override {
        for (const auto& part : parts_) part->start(target);
    }

    void seek(Node& target, double time) override {
        const int run = getRun();
        for (const auto& part : parts_) {
            part->advanceTo(target, time);
            if (run != getRun()) return;
        }
    }
};

class Repeat : public Composite {
public:
    /// Without a count it never ends.
    bool init(Action* action, std::optional<int> times) {
        if (!action) return false;

        setParts({action});
        times_ = times;
        setDuration(times ? *times * action->getDuration() : kEndless);
        return true;
    }

    Action* reverse() const override { return create<Repeat>(parts_[0]->reverse(), times_); }

private:
    void onStart(Node&) override {
        rounds_ = 0;
        roundSince_ = 0;
        roundStarted_ = false;
    }

    void seek(Node& target, double time) override {
        const int run = getRun();
        Action& action = *parts_[0];
        while (!times_ || rounds_ < *times_) {
            if (!roundStarted_) action.start(target);
            roundStarted_ = true;

            action.advanceTo(target, time - roundSince_);
            if (!action.isDone() || run != getRun()) return;

            ++rounds_;
            roundSince_ += action.getDuration();
            roundStarted_ = false;
            if (!times_ && action.getDuration() == 0) return;
        }
    }

    std::optional<int> times_;
    int64_t rounds_ = 0;
    double roundSince_ = 0;
    bool roundStarted_ = false;
};

enum class SlowEnd { Start, Finish, Both };

class Ease : public Composite {
public:
    bool init(Action* action, SlowEnd slowEnd, float rate) {
        if (!action) return false;

        setParts({action});
        setDuration(action->getDuration());
        slowEnd_ = slowEnd;
        rate_ = rate;
        return true;
    }

    Action* reverse() const override {
        SlowEnd mirrored = slowEnd_;
        if (slowEnd_ == SlowEnd::Start) mirrored = SlowEnd::Finish;
        if (slowEnd_ == SlowEnd::Finish) mirrored = SlowEnd::Start;
        return create<Ease>(parts_[0]->reverse(), mirrored, rate_);
    }

private:
    void onStart(Node& target) override { parts_[0]->start(target); }

    void update(Node& target, float t) override {
        parts_[0]->advanceTo(target, bend(t) * getDuration());
    }

    float bend(float t) const {
        if (slowEnd_ == SlowEnd::Start) return std::pow(t, rate_);
        if (slowEnd_ == SlowEnd::Finish) return 1 - std::pow(1 - t, rate_);

        return t < 0.5f ? std::pow(2 * t, rate_) / 2 : 1 - std::pow(2 - 2 * t, rate_) / 2;
    }

    SlowEnd slowEnd_ = SlowEnd::Both;
    float rate_ = 1;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return create<Sequence>(steps);
}

Action* spawn(const std::vector<Action*>& parts) {
    return create<Spawn>(parts);
}

Action* repeat(Action* action, int times) {
    return create<Repeat>(action, times);
}

Action* repeatForever(Action* action) {
    return create<Repeat>(action, std::nullopt);
}

Action* easeIn(Action* action, float rate) {
    return create<Ease>(action, SlowEnd::Start, rate);
}

Action* easeOut(Action* action, float rate) {
    return create<Ease>(action, SlowEnd::Finish, rate);
}

Action* easeInOut(Action* action, float rate) {
    return create<Ease>(action, SlowEnd::Both, rate);
}

}  // namespace engine
