#pragma once

namespace Json {
class Value;
}

namespace vh {

/// Process-wide parameters and exchange rates. They keep their values from one load to the next.
struct ParamsConfig {
    /// Reads "p_conf" of the task file. The rates come with the camp file, through `ItemConfigs`.
    static void initiate(const Json::Value& params);

    static inline int interval_coin = 5;
    static inline int count_coin_everytime = 1;
    static inline int threshold_holdgift = 2;
    static inline int max_friend = 50;
    static inline int sync_internal = 180;

    static inline int zeus_to_coin_rate = 100;
    static inline float coin_to_zeus_rate = 0.01f;
    static inline int zeus_to_slots_coin = 20;
    static inline float material_normal_to_zeus_rate = 0.5f;
    static inline float material_core_to_zeus_rate = 2.0f;
    static inline float soldier_soul_to_zeus_rate = 1.0f;
    static inline float spell_soul_to_zeus_rate = 1.0f;
    static inline float pet_skill_soul_to_zeus_rate = 1.0f;
    static inline float league_offer_to_zeus_rate = 1.0f;
};

}  // namespace vh
