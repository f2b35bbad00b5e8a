#pragma once
// The difficulty curve of the level set as a picture: for each level, the fewest shots the
// solver needed (bars) and the best stars it reached (dots), from the solver's report.

// Bitmap.h uses size_t without <cstddef>.
#include <cstddef>
#include <nlohmann/json.hpp>

#include "engine/render/Bitmap.h"

namespace ltools {

// `report` is the solver's results.json; `levelCount` levels are shown (unsolved ones blank).
eng::Bitmap MakeDifficultyPlot(const nlohmann::json& report, int levelCount);

}  // namespace ltools
