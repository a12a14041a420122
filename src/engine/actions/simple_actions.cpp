#include <cmath>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Exact at both ends, unlike `from + (to - from) * t`.
Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

uint8_t mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lerp(static_cast<float>(from), static_cast<float>(to), t));
}

/// An action described by one value. Whether that is a goal or a change is up to the subclass.
template <class Value>
class ValueAction : public Action {
public:
    bool init(double seconds, Value value) {
        setDuration(seconds);
        value_ = std::move(value);
        return true;
    }

protected:
    Value value_{};
};

// Position

class MoveTo : public ValueAction<Vec2> {
    void onStart(Node& target) override { from_ = target.getPosition(); }
    void update(Node& target, float t) override { target.setPosition(mix(from_, value_, t)); }

    Vec2 from_;
};

/// Follows a path of offsets, and lets other movements of the node shift that path.
template <class Path>
class RelativeMove : public ValueAction<Path> {
    virtual Vec2 offsetAt(float t) const = 0;

    void onStart(Node& target) override { from_ = last_ = target.getPosition(); }

    void update(Node& target, float t) override {
        from_ += target.getPosition() - last_;
        target.setPosition(from_ + offsetAt(t));
        last_ = target.getPosition();
    }

    Vec2 from_;
    Vec2 last_;
};

class MoveBy : public RelativeMove<Vec2> {
    Vec2 offsetAt(float t) const override { return value_ * t; }
    Action* reverse() const override { return create<MoveBy>(getDuration(), -value_); }
};

struct Curve {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;

    Vec2 at(Vec2 start, float t) const {
        const float u = 1 - t;
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
               end * (t * t * t);
    }
};

class BezierTo : public ValueAction<Curve> {
    void onStart(Node& target) override { from_ = target.getPosition(); }
    void update(Node& target, float t) override { target.setPosition(value_.at(from_, t)); }

    Vec2 from_;
};

class BezierBy : public RelativeMove<Curve> {
    Vec2 offsetAt(float t) const override { return value_.at({}, t); }

    Action* reverse() const override {
        const auto& [control1, control2, end] = value_;
        return create<BezierBy>(getDuration(), Curve{control2 - end, control1 - end, -end});
    }
};

// Scale

class ScaleTo : public ValueAction<Vec2> {
    virtual Vec2 goalFrom(Vec2 /*scale*/) const { return value_; }

    void onStart(Node& target) override { from_ = {target.getScaleX(), target.getScaleY()}; }

    void update(Node& target, float t) override {
        const Vec2 scale = mix(from_, goalFrom(from_), t);
        target.setScaleX(scale.x);
        target.setScaleY(scale.y);
    }

    Vec2 from_;
};

class ScaleBy : public ScaleTo {
    Vec2 goalFrom(Vec2 scale) const override { return {scale.x * value_.x, scale.y * value_.y}; }

    Action* reverse() const override {
        if (value_.x == 0 || value_.y == 0) return Action::reverse();
        return create<ScaleBy>(getDuration(), Vec2(1 / value_.x, 1 / value_.y));
    }
};

// Rotation

class RotateTo : public ValueAction<float> {
    static constexpr float kFullTurn = 360;

    void onStart(Node& target) override {
        from_ = std::fmod(target.getRotation(), kFullTurn);
        if (std::abs(value_) < kFullTurn)
            from_ = value_ - std::remainder(value_ - from_, kFullTurn);
    }

    void update(Node& target, float t) override { target.setRotation(std::lerp(from_, value_, t)); }

    float from_ = 0;
};

class RotateBy : public ValueAction<float> {
    void onStart(Node& target) override { from_ = target.getRotation(); }
    void update(Node& target, float t) override { target.setRotation(from_ + value_ * t); }
    Action* reverse() const override { return create<RotateBy>(getDuration(), -value_); }

    float from_ = 0;
};

// Colour

class FadeTo : public ValueAction<uint8_t> {
    void onStart(Node& target) override { from_ = target.getOpacity(); }
    void update(Node& target, float t) override { target.setOpacity(mix(from_, value_, t)); }

    uint8_t from_ = 0;
};

/// From one end of the opacity's range to the other.
class FullFade : public ValueAction<uint8_t> {
    uint8_t otherEnd() const { return 255 - value_; }

    void update(Node& target, float t) override { target.setOpacity(mix(otherEnd(), value_, t)); }
    Action* reverse() const override { return create<FullFade>(getDuration(), otherEnd()); }
};

class TintTo : public ValueAction<Color3> {
    void onStart(Node& target) override { from_ = target.getColor(); }

    void update(Node& target, float t) override {
        target.setColor(
            {mix(from_.r, value_.r, t), mix(from_.g, value_.g, t), mix(from_.b, value_.b, t)});
    }

    Color3 from_;
};

// Everything else

struct Ramp {
    float from = 0;
    float to = 0;
    Callback<void(float)> apply;
};

class Tween : public ValueAction<Ramp> {
    void update(Node&, float t) override { value_.apply(std::lerp(value_.from, value_.to, t)); }

    Action* reverse() const override {
        return create<Tween>(getDuration(), Ramp{value_.to, value_.from, value_.apply});
    }
};

class Delay : public Action {
public:
    bool init(double seconds) {
        setDuration(seconds);
        return true;
    }

    Action* reverse() const override { return create<Delay>(getDuration()); }
};

class Call : public ValueAction<Callback<void(Node*)>> {
    void update(Node& target, float) override { value_(&target); }
    Action* reverse() const override { return call(value_); }
};

class SetVisible : public ValueAction<bool> {
    void update(Node& target, float) override { target.setVisible(value_); }
    Action* reverse() const override { return create<SetVisible>(0, !value_); }
};

}  // namespace

Action* moveTo(float seconds, Vec2 position) {
    return create<MoveTo>(seconds, position);
}

Action* moveBy(float seconds, Vec2 offset) {
    return create<MoveBy>(seconds, offset);
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return create<BezierTo>(seconds, Curve{control1, control2, end});
}

Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return create<BezierBy>(seconds, Curve{control1, control2, end});
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return create<ScaleTo>(seconds, Vec2(scaleX, scaleY));
}

Action* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action* scaleBy(float seconds, float factorX, float factorY) {
    return create<ScaleBy>(seconds, Vec2(factorX, factorY));
}

Action* rotateTo(float seconds, float degrees) {
    return create<RotateTo>(seconds, degrees);
}

Action* rotateBy(float seconds, float degrees) {
    return create<RotateBy>(seconds, degrees);
}

Action* fadeIn(float seconds) {
    return create<FullFade>(seconds, uint8_t{255});
}

Action* fadeOut(float seconds) {
    return create<FullFade>(seconds, uint8_t{0});
}

Action* fadeTo(float seconds, uint8_t opacity) {
    return create<FadeTo>(seconds, opacity);
}

Action* tintTo(float seconds, Color3 color) {
    return create<TintTo>(seconds, color);
}

Action* tween(float seconds, float from, float to, Callback<void(float)> apply) {
    return create<Tween>(seconds, Ramp{from, to, std::move(apply)});
}

Action* delay(float seconds) {
    return create<Delay>(seconds);
}

Action* call(Callback<void(Node*)> callback) {
    return create<Call>(0, std::move(callback));
}

Action* show() {
    return create<SetVisible>(0, true);
}

Action* hide() {
    return create<SetVisible>(0, false);
}

Action* removeSelf() {
    return call([](Node* node) { node->removeFromParent(); });
}

}  // namespace engine
