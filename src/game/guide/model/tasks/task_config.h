#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace vh {

class Reward;

enum class TaskCategory { Tutorial = 0, Exercise = 1, Restrict = 2 };
enum class TaskStatus { Offered = 1, Finished = 2 };

/// One scripted fight of the task campaign.
class TaskConfig {
public:
    using Rewards = std::vector<std::shared_ptr<Reward>>;

    /// What the player's side is limited to.
    struct RestrictData {
        void fromJson(const Json::Value& self);

        bool exHero = true;
        int formation = -1;
        /// Class id to count.
        std::map<int, int> units;
        /// Grid cells, as (x, y).
        std::set<std::pair<int, int>> positions;
    };

    TaskConfig(TaskCategory category, int id) : id_(id), category_(category) {}

    void fromJson(const Json::Value& entry);

    /// Its index within the category.
    int getID() const { return id_; }
    TaskCategory getCategory() const { return category_; }
    /// The number in the keys of its texts.
    int getKey() const { return key_; }
    /// The growth task that must be finished first, if above 0.
    int getPreID() const { return preId_; }
    int getType() const { return type_; }
    TaskStatus getStatus() const;

    std::string getName() const;
    std::string getDescribe() const;
    std::string getAim() const;

    const Rewards& getRewards() const { return rewards_; }
    const Rewards& getRewards2() const { return rewards2_; }
    /// The enemy's, one for each battle.
    const std::vector<int>& getFormations() const { return formations_; }
    const RestrictData& getRestrictData() const { return restrictData_; }

private:
    int id_;
    TaskCategory category_;
    int key_ = -1;
    int preId_ = -1;
    int type_ = -1;
    Rewards rewards_;
    Rewards rewards2_;
    std::vector<int> formations_;
    RestrictData restrictData_;
};

}  // namespace vh
