#pragma once
// Parses the catalogue's own sections: object templates, materials and named frame sets.

#include <nlohmann/json.hpp>
#include <string>

#include "content/FondosSo.h"
#include "content/MaterialDesc.h"
#include "content/TemplateDesc.h"

TemplateDesc ParseTemplateDesc(const nlohmann::json& j, const std::string& path);
MaterialDesc ParseMaterialDesc(const nlohmann::json& j, const std::string& path);
FondosSo ParseFondosSo(const nlohmann::json& j, const std::string& path);
