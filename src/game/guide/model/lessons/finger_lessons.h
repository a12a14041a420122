#pragma once

// Three lessons of the world map that teach one action each, with nothing but a pointing finger.

namespace vh {

/// Leads the finger to the map's tool bag, and there to one tool.
class MapToolLesson {
public:
    enum class State { Idle, OnBagButton, OnTool, Finished };

    State getState() const { return state_; }
    void reset() { state_ = State::Idle; }
    void clickInBag(bool open);

protected:
    /// False when the lesson was not running.
    bool finish();

private:
    bool isRunning() const { return state_ == State::OnBagButton || state_ == State::OnTool; }

    State state_ = State::Idle;
};

/// The map eye, on map 2. Nothing of it is stored.
class GuideMap2UseMapEyeMgr : public MapToolLesson {
public:
    static GuideMap2UseMapEyeMgr* SharedManager();

    void enterMap();
    void clickInMapEye();
    bool isGuide() const;
};

/// The super bomb, on map 14.
class GuideMap5UseSuperBombMgr : public MapToolLesson {
public:
    static GuideMap5UseSuperBombMgr* SharedManager();

    void enterMap();
    void clickInMapSuperBomb();
    bool isGuide() const;
};

/// Wearing a piece from the bag, on map 2.
class GuideMap2WearEquip {
public:
    enum class State { Idle = -1, OnBackpackButton = 1, OnEquip, OnWearButton, Finished };

    static GuideMap2WearEquip* SharedManager();

    State getState() const { return state_; }
    void reset() { state_ = State::Idle; }
    void enterMap();
    /// The backpack says where the finger belongs now.
    void clickInBackPack(State state);
    void chickEquipWare();
    bool isGuide() const;

private:
    bool isRunning() const { return state_ != State::Idle && state_ != State::Finished; }

    State state_ = State::Idle;
};

}  // namespace vh
