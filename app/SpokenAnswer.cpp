/*
 * Words the distance and marker answers, both naming patterns through PatternName.
 */
#include "SpokenAnswer.h"

#include "FormDescription.h"

namespace {

std::string PatternName(int pattern) {
    // Grids 0 to 3 are the training grids; 4 is the input.
    return FormDescription::Grids[static_cast<std::size_t>(pattern)].accessible;
}

} // namespace

std::string DistanceName(int pattern, const std::string& distance) {
    return PatternName(pattern) + ": " + (distance.empty() ? "no distance" : distance);
}

std::string MarkerName(std::optional<int> nearest) {
    return "nearest: " + (nearest ? PatternName(*nearest) : "none");
}
