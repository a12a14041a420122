/*
 * Builds and steers the particle system that trails a flying object. A table gives each look its
 * particle file and the few values that replace those in the file. light creates the system, or
 * reuses it if the look is the same, and puts it into the scene; after that moveTo, stop and
 * remove act on it. If no system could be created, these calls do nothing.
 */
#include "game/battle_view/effects/particle_trail.h"

#include <array>

#include "assets/catalogue/catalogue.h"
#include "assets/sprites/resource_data_helper.h"
#include "engine/sprites/particle_system.h"
#include "game/battle_view/effects/war_effect_manager.h"

namespace vh {
namespace {

using engine::ParticleSystem;

/// What is null or 0 stays as the file has it.
struct Recipe {
    const ResourceData* file;
    const ImageData* texture = nullptr;
    int total = 0;
    float startSize = 0;
    float endSize = 0;
};

/// In the order of `ParticleTrail::Look`.
constexpr std::array<Recipe, 6> kRecipes = {{
    {&plist_particle_masker_fire},
    {&plist_particle_redblue, &image_particle_red, 0, 45, 30},
    {&plist_particle_redblue, &image_particle_green, 0, 45, 30},
    {&plist_particle_redblue, &image_particle_yellow, 0, 45, 30},
    {&plist_particle_goblin_flyrocket, &image_particle_blacksmoke, 15},
    {&plist_particle_goblin_flyrocket, &image_particle_blacksmokewithe, 40},
}};

ParticleSystem* createSystem(const Recipe& recipe) {
    auto* system = engine::create<ParticleSystem>(recipe.file->filePath());
    if (!system) return nullptr;

    if (recipe.texture) system->setTexture(ResourceDataHelper::getTexture2D(*recipe.texture));
    if (recipe.total > 0) {
        system->setTotalParticles(recipe.total);
        // Emitting the total once per lifetime keeps the count steady: 15 particles that live 0.5
        // seconds need 30 a second.
        system->setEmissionRate(static_cast<float>(recipe.total) / system->getLife());
    }
    // The end size counts only together with a start size.
    if (recipe.startSize > 0) {
        system->getConfig().startSize.base = recipe.startSize;
        system->getConfig().endSize.base = recipe.endSize;
    }
    return system;
}

}  // namespace

ParticleTrail::ParticleTrail() = default;
ParticleTrail::~ParticleTrail() = default;

void ParticleTrail::light(Look look, engine::Vec2 point, float scale) {
    remove();

    const int index = static_cast<int>(look);
    // look_ starts as Fire before there is a system, so comparing looks is not enough.
    if (!system_ || look != look_) system_ = createSystem(kRecipes[index]);
    look_ = look;
    if (!system_) return;

    system_->setScale(scale);
    system_->setPosition(point);
    system_->resetSystem();
    // Gives each look a depth of its own, so trails of one look lie together.
    warEffects().addChild(system_, WarEffectManager::kParticleDepth + index);
}

void ParticleTrail::moveTo(engine::Vec2 point) {
    if (system_) system_->setPosition(point);
}

void ParticleTrail::stop() {
    // Particles already in the air live on, and hasParticles tells when the last has gone.
    if (system_) system_->stopSystem();
}

void ParticleTrail::remove() {
    if (system_) system_->removeFromParent();
}

bool ParticleTrail::isLit() const {
    return system_ && system_->getParent();
}

bool ParticleTrail::hasParticles() const {
    return isLit() && system_->getParticleCount() > 0;
}

}  // namespace vh
