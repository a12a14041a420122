#pragma once

namespace vh {

/// Which controller runs a fight. Not to be confused with the fighting type that picks it.
enum class ControllerType {
    Base = 1,
    Map = 2,
    Pvp = 3,
    Replay = 4,
    SetLayout = 5,
    Task = 6,
    Guide = 7,
    SimuLayout = 8,
    Purchase = 9,
    Mine = 10,
    League = 11,
};

/// The rules of a task fight. Every mode but `Ordinary` is special: lent troops, no drops.
enum class TaskMode { Ordinary = 0, Special = 1, NoDeath = 2 };

enum class UnitState {
    Idle = 0,
    Wait = 1,
    Move = 2,
    Attack = 3,
    Suspend = 4,
    Dead = 5,
    Spell = 6,
    Win = 7,
    Lose = 8,
    /// Left when the view calls `Unit::toForward`.
    Bugle = 9,
    Forward = 10,
    /// Left when the view calls `Unit::toKnightDash`.
    DashPrepare = 11,
    Dash = 12,
    StunAttack = 13,
    SpellSpecial = 14,
    ThreeAttack = 15,
};

/// What holds a fighter. A higher kind replaces a lower one.
enum class SuspendKind { None, Stagger, Stun, OrcStun, Freeze, Pig, FlashHit };

enum class BlowKind {
    /// May be blocked, dodged or critical.
    Ordinary,
    NeverCritical,
    /// Never blocked or dodged, and always staggers.
    Spell,
    /// Like `Spell`, with the damage of a critical hit.
    Dash,
};

/// What the view shows on a fighter when an action reaches it. `Poison` and `Ice` also make the
/// action respect the fighter's resistance.
enum class FrontEffect {
    None = 0,
    Pierce = 1,
    HpBall = 2,
    MpBall = 3,
    HpPotion = 4,
    MpPotion = 5,
    WarRoar = 20,
    Blocked = 22,
    Immune = 23,
    Dodged = 24,
    DefenceUp = 25,
    DefenceDown = 26,
    CrazyBomb = 27,
    OrcTransformedHit = 28,
    BloodDrain = 29,
    Boulder = 30,
    Burn = 41,
    Poison = 42,
    Ice = 43,
    CoinsLost = 60,
    MaskHeal = 70,
    PetHeal = 80,
};

/// The kinds of the view's colour table that the simulation switches on and off.
enum class UnitTint { Strengthened = 44, DefenceDown = 45, Immortal = 46, Slowed = 47 };

/// The effects that build up on a fighter, hit by hit, until they break out.
enum class TriggerKind { Ice = 9, Stun = 10, Poison = 11, Fire = 12 };

/// The spell id of a blow that no spell deals.
inline constexpr int kNoSpell = 0;

}  // namespace vh
