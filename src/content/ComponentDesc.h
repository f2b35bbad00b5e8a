#pragma once
// One component of an object template: its type name and its tunable values, as authored. The
// readers give a parameter's value, or `fallback` when the template leaves it out (the loader
// has already checked every value's kind against the component registry).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ComponentDesc {
    std::string type;                                   // "Rigidbody2D", "Bloques", ...
    nlohmann::json params = nlohmann::json::object();   // {"mass": 1.2, "gravityScale": 0}

    bool Has(const std::string& name) const { return params.contains(name); }
    float Number(const std::string& name, float fallback) const;
    int Int(const std::string& name, int fallback) const;
    bool Bool(const std::string& name, bool fallback) const;
    std::string String(const std::string& name, const std::string& fallback = {}) const;
    eng::Vec2 Vec2(const std::string& name, eng::Vec2 fallback) const;
    eng::Color32 Color(const std::string& name, eng::Color32 fallback) const;
    std::vector<eng::Vec2> Points(const std::string& name) const;
    std::vector<std::string> Strings(const std::string& name) const;

private:
    const nlohmann::json* Param(const std::string& name) const;
};
