#pragma once
// One component of an object template: its type name and its tunable values, as authored.

#include <nlohmann/json.hpp>
#include <string>

struct ComponentDesc {
    std::string type;                                   // "Rigidbody2D", "Bloques", ...
    nlohmann::json params = nlohmann::json::object();   // {"mass": 1.2, "gravityScale": 0}
};
