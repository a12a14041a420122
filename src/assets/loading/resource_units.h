#pragma once

#include <future>

#include "assets/loading/resource_unit.h"

namespace vh {

class ImageData;
class ResourceData;

/// The texture of a root image.
class ImageResourceUnit : public ResourceUnit {
public:
    bool init(const ImageData* image);

    std::string uniqName() const override;
    float getCost() const override;
    void load() override;
    void resycle() override;
    void asyncLoadStart(Completion onLoaded) override;
    std::string getPictureFile() const override;

protected:
    /// Null only for a sheet that has no image record.
    const ImageData* image_ = nullptr;
};

/// A sheet's texture and its sprite frames.
class PListResourceUnit : public ImageResourceUnit {
public:
    bool init(const ResourceData& sheet);

    std::string uniqName() const override;
    float getCost() const override;
    void load() override;
    void resycle() override;
    void asyncLoadEnd() override;
    std::string getSheetFile() const override;

private:
    const ResourceData* sheet_ = nullptr;
};

/// A sound effect, decoded ahead on a worker thread.
class SoundResourceUnit : public ResourceUnit {
public:
    bool init(const ResourceData& sound);

    std::string uniqName() const override { return file_; }
    float getCost() const override;
    void load() override;
    void resycle() override;
    void asyncLoadStart(Completion onLoaded) override;

    void update(float dt);

private:
    std::string file_;
    Completion onLoaded_;
    std::future<void> worker_;
};

/// Stands for all skeleton files in the progress bar; the factory reads them in later steps.
class SpineResourceUnit : public ResourceUnit {
public:
    bool init();

    std::string uniqName() const override { return "spine"; }
    float getCost() const override { return cost_; }
    void load() override;
    void resycle() override {}

private:
    float cost_ = 0;
};

/// Makes a unit of each kind.
class ResUnitFactory {
public:
    static ResourceUnit* createSingleImage(const ImageData& image);
    static ResourceUnit* createPListImage(const ResourceData& sheet);
    static ResourceUnit* createSound(const ResourceData& sound);
    static ResourceUnit* createTmxMap(const std::string& path);
    static ResourceUnit* createSpineRes();
};

}  // namespace vh
