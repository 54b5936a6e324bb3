#ifndef APP_SPOKENANSWER_H
#define APP_SPOKENANSWER_H

// The answer in words, for a screen reader: what the marker and the distance
// labels show, said with the names the form description gives the training
// grids ("x1" to "x4").

#include <optional>
#include <string>

// The label under training grid `pattern` (0 to 3) showing `distance`:
// "x1: 518", or "x1: no distance" while it shows none.
std::string DistanceName(int pattern, const std::string& distance);

// The marker under the nearest training pattern: "nearest: x2", or
// "nearest: none" while it is hidden.
std::string MarkerName(std::optional<int> nearest);

#endif
