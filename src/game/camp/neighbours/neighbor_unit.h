#pragma once

#include <string>

#include "game/camp/folk/camp_unit.h"

namespace vh {

class NeighborData;

/// Another player's hero on a visit: dressed as he is, and under his name.
class NeighborUnit : public CampUnit {
public:
    bool init(const NeighborData& neighbor);

    const std::string& getSigniture() const { return signature_; }
    /// The plate with his name, over his head.
    engine::Node* getNamePlate() const { return plate_; }

    /// The name plate as drawn, in world coordinates.
    engine::Rect getPlateBox() const;
    /// Raises the plate by that many plates over its usual place above the head.
    void setPlateLift(int plates);
    int getPlateLift() const { return plateLift_; }

private:
    void addNamePlate(const NeighborData& neighbor);
    void keepPlateInWindow();

    std::string signature_;
    engine::Node* plate_ = nullptr;
    engine::Node* arrow_ = nullptr;
    int plateLift_ = 0;
};

}  // namespace vh
