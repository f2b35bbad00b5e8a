#pragma once
// Parses one level description file; `path` is the level's place in the catalogue
// ("niveles[3]") so that faults name the field as the level list sees it.

#include <nlohmann/json.hpp>
#include <string>

#include "content/NivelesSo.h"

NivelesSo ParseNivelesSo(const nlohmann::json& j, const std::string& path);
