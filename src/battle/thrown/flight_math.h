#pragma once

namespace vh::flight {

// The trigonometry of flight paths, written out in plain float arithmetic, so that every phone
// draws and aims the same path to the last bit, whatever its C library. Each is within a few units
// in the last place of the exact value over the angles that a flight takes.

float sine(float radians);
float cosine(float radians);

/// In radians, from -pi/2 to pi/2.
float arcTangent(float ratio);

/// The angle of (x, y) from the positive x axis, in radians from -pi to pi; 0 for the origin.
float arcTangent2(float y, float x);

}  // namespace vh::flight
