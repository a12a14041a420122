/*
 * Implements the units for pictures, sheets, sounds and skeletons, and the factory that makes
 * them. A unit loads into a shared engine cache under its file path and unloads by the same path,
 * so it holds no asset itself. An asynchronous load has two halves: `asyncLoadStart` does the slow
 * part and calls back, and `asyncLoadEnd` does what is left, which for a sheet is adding its
 * frames. Costs are relative weights for the progress, not times.
 */
#include "assets/loading/resource_units.h"

#include "assets/loading/tmx_resource_unit.h"
#include "assets/records/image_data.h"
#include "assets/skeleton/skeleton_factory.h"
#include "engine/base/scheduler.h"
#include "engine/render/texture_cache.h"
#include "engine/services/audio_engine.h"
#include "engine/sprites/sprite_frame_cache.h"
#include "util/log.h"

namespace vh {
namespace {

using engine::SpriteFrameCache;
using engine::TextureCache;

// A picture of 1024 x 1024 pixels costs 1048576 / 1000, about 1049, and a sheet with that picture
// about 1069.
constexpr float kPixelsPerCost = 1000;
constexpr float kSheetCost = 20;
constexpr float kSoundCost = 517;
constexpr float kSkeletonFileCost = 180;

}  // namespace

// Images

bool ImageResourceUnit::init(const ImageData* image) {
    image_ = image;
    return true;
}

std::string ImageResourceUnit::uniqName() const {
    // Needs no null check: only a sheet can lack an image, and it overrides this name with its
    // own.
    return image_->filePath();
}

float ImageResourceUnit::getCost() const {
    return image_ ? static_cast<float>(image_->width * image_->height) / kPixelsPerCost : 0;
}

void ImageResourceUnit::load() {
    if (image_) TextureCache::instance().addImage(image_->filePath());
}

void ImageResourceUnit::resycle() {
    if (image_) TextureCache::instance().removeTexture(image_->filePath());
}

std::string ImageResourceUnit::getPictureFile() const {
    return image_ ? image_->filePath() : std::string();
}

void ImageResourceUnit::asyncLoadStart(Completion onLoaded) {
    // Calls back at once when there is no picture, or the load would never be reported as done.
    if (!image_) return onLoaded(this);

    TextureCache::instance().addImageAsync(image_->filePath(),
                                           {this, [this, onLoaded] { onLoaded(this); }});
}

// Sheets

bool PListResourceUnit::init(const ResourceData& sheet) {
    // Keeps the address only, so the record must outlive the unit.
    sheet_ = &sheet;

    const ImageData* image = ImageData::find(sheet.name);
    if (!image) logError("Sheet %s has no image record", sheet.path.c_str());
    // Succeeds even without an image record. Such a unit costs 20, and its loading and unloading
    // do nothing.
    return ImageResourceUnit::init(image);
}

std::string PListResourceUnit::uniqName() const {
    return sheet_->filePath();
}

float PListResourceUnit::getCost() const {
    return ImageResourceUnit::getCost() + kSheetCost;
}

void PListResourceUnit::load() {
    // The texture has to be in the cache first, since `asyncLoadEnd` looks it up there.
    ImageResourceUnit::load();
    asyncLoadEnd();
}

std::string PListResourceUnit::getSheetFile() const {
    return sheet_->filePath();
}

void PListResourceUnit::asyncLoadEnd() {
    // A picture that failed to load has been logged already.
    engine::Texture* texture = image_ ? TextureCache::instance().find(image_->filePath()) : nullptr;
    if (texture) SpriteFrameCache::instance().addSheet(sheet_->filePath(), texture);
}

void PListResourceUnit::resycle() {
    if (!image_) return;

    // By texture, since an update may have moved the sheet's file since it was loaded.
    if (const engine::Texture* texture = TextureCache::instance().find(image_->filePath())) {
        SpriteFrameCache::instance().removeFramesOf(texture);
    }
    SpriteFrameCache::instance().removeSheet(sheet_->filePath());
    // Comes last, because the frames are found through the texture, which this call drops from the
    // cache.
    ImageResourceUnit::resycle();
}

// Sounds

bool SoundResourceUnit::init(const ResourceData& sound) {
    // The path is fixed here, so unloading names the same file as loading did.
    file_ = sound.filePath();
    return true;
}

float SoundResourceUnit::getCost() const {
    return kSoundCost;
}

void SoundResourceUnit::load() {
    engine::AudioEngine::instance().preloadEffect(file_);
}

void SoundResourceUnit::resycle() {
    engine::AudioEngine::instance().unloadEffect(file_);
}

void SoundResourceUnit::asyncLoadStart(Completion onLoaded) {
    onLoaded_ = std::move(onLoaded);
    engine::Scheduler::get().scheduleUpdate(this);

    // The device is opened here, on the GL thread; the worker touches nothing of this unit.
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    // With `std::launch::async` the work really starts on a thread. A deferred task would never
    // become ready, and `update` would poll for ever. Destroying the future waits for the thread
    // to finish.
    worker_ = std::async(std::launch::async, [&audio, file = file_] { audio.preloadEffect(file); });
}

void SoundResourceUnit::update(float /*dt*/) {
    // A wait of zero only polls, so the frame is not held up.
    if (worker_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

    // Unscheduled before the callback, so that it runs once per load. The future's result is not
    // fetched, so an exception from the worker does not surface here and the load still counts as
    // done.
    engine::Scheduler::get().unscheduleUpdate(this);
    onLoaded_(this);
}

// Skeletons

bool SpineResourceUnit::init() {
    // The 1 keeps the cost above zero when there are no skeleton files; ten files give 1801.
    cost_ = 1 + kSkeletonFileCost * static_cast<float>(ResourceData::resourceNumOfType("spine"));
    return true;
}

void SpineResourceUnit::load() {
    SkeletonFactory::sharedManager();
}

// The factory

ResourceUnit* ResUnitFactory::createSingleImage(const ImageData& image) {
    return engine::create<ImageResourceUnit>(&image);
}

ResourceUnit* ResUnitFactory::createPListImage(const ResourceData& sheet) {
    return engine::create<PListResourceUnit>(sheet);
}

ResourceUnit* ResUnitFactory::createSound(const ResourceData& sound) {
    return engine::create<SoundResourceUnit>(sound);
}

ResourceUnit* ResUnitFactory::createTmxMap(const std::string& path) {
    return engine::create<TmxResourceUnit>(path);
}

ResourceUnit* ResUnitFactory::createSpineRes() {
    return engine::create<SpineResourceUnit>();
}

}  // namespace vh
