#pragma once

#include <initializer_list>
#include <memory>

#include "battle/classes/class_action.h"
#include "config/class_type.h"

namespace vh {

/// The action of each class. Like the tables, it is tuned at login and then only read.
class ClassActionManager {
public:
    static ClassActionManager& sharedManager();

    /// Reads "classac_l" of "new_warconfig.conf". A class that it does not name keeps its numbers.
    void load(const Json::Value& list);

    /// Null for a class that never attacks.
    const ClassAction* getActionByClassType(const ClassType* type) const;

private:
    ClassActionManager() { initAllActions(); }

    void initAllActions();

    /// One action, shared by all these classes.
    template <class Action, class... Types>
    void addAction(Types... types) {
        const auto action = std::make_shared<Action>();
        for (const ClassType* type : {types...}) actions_[type] = action;
    }

    EnumMap<ClassType, std::shared_ptr<ClassAction>> actions_;
};

}  // namespace vh
