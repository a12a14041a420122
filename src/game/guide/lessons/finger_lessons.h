#pragma once

#include "game/guide/model/guide_props.h"

// Three lessons of the world map that teach one action each, with nothing but a pointing finger.
// None has a mask: the player may do anything else meanwhile, and the finger simply follows the
// control to press wherever it goes.

namespace engine {
class Node;
}

namespace vh {

/// What the three share: a finger of their own on top of the running map, moved every frame
/// while the lesson guides.
class FingerLesson : public Trackable {
public:
    void update(float dt);
    /// Null while none is on stage.
    Skeleton* getFinger() const { return finger_.skeleton.get(); }

protected:
    /// Shows the finger, from the next frame on, and moves it every frame.
    void startFinger();
    void stopFrames();
    void removeFinger();
    void hideFinger();
    /// Shows the finger at a window point.
    void pointAt(engine::Vec2 point, float scale = 1);

    /// Whether the scene on screen is one in which it points.
    virtual bool isOnItsMap() const;

private:
    /// Whether the lesson is between its start and its end.
    virtual bool isPointing() const = 0;
    /// Moves the finger for this frame.
    virtual void follow() = 0;

    /// False on the frame that the finger first comes on stage.
    bool putFingerOn(engine::Node& scene);

    /// It belongs to the scene, and dies with it.
    GuideProps::Pointer finger_;
    bool scheduled_ = false;
};

/// Leads the finger to the map's tool bag, and there to one tool.
class MapToolLesson : public FingerLesson {
public:
    enum class State { Idle = -1, OnBagButton = 1, OnTool, Finished };

    State getState() const { return state_; }
    void reset();
    /// The bag opens or closes.
    void clickInBag(bool open);

protected:
    explicit MapToolLesson(int toolType) : toolType_(toolType) {}

    /// Starts when it applies, and forgets itself otherwise; a finished lesson stays finished.
    void enterMap(bool applies);
    /// False when the lesson was not running.
    bool finish();

private:
    bool isPointing() const override;
    void follow() override;

    int toolType_;
    State state_ = State::Idle;
};

/// The map eye, on map 2 until it is won. Nothing of it is stored: after a new login it is
/// taught again.
class GuideMap2UseMapEyeMgr : public MapToolLesson {
public:
    static GuideMap2UseMapEyeMgr* SharedManager();

    void enterMap();
    void clickInMapEye();
    /// While it is true, the map draws no arrows of its own to the enemies.
    bool isGuide() const;

private:
    GuideMap2UseMapEyeMgr();
};

/// The super bomb, on map 14, until it has been used once.
class GuideMap5UseSuperBombMgr : public MapToolLesson {
public:
    static GuideMap5UseSuperBombMgr* SharedManager();

    void enterMap();
    void clickInMapSuperBomb();
    bool isGuide() const;

private:
    GuideMap5UseSuperBombMgr();
    bool isOnItsMap() const override;
};

/// Wearing an identified piece from the bag, on map 2, until a piece has been worn once.
class GuideMap2WearEquip : public FingerLesson {
public:
    enum class State { Idle = -1, OnBackpackButton = 1, OnEquip, OnWearButton, Finished };

    static GuideMap2WearEquip* SharedManager();

    State getState() const { return state_; }
    void reset();
    void enterMap();
    /// The backpack says where the finger belongs now.
    void clickInBackPack(State state);
    void chickEquipWare();
    bool isGuide() const;
    /// Whether the backpack's pop-up should mark its wear button for the finger.
    bool wantsWearButton() const;

private:
    GuideMap2WearEquip() = default;

    bool isPointing() const override;
    void follow() override;
    void followIntoBag();
    void followToWearButton();

    State state_ = State::Idle;
};

}  // namespace vh
