/*
 * Reads a component's authored parameters as typed values. Every reader fetches its value through
 * Param and tests the JSON kind before converting, so a missing or mistyped value gives the
 * fallback instead of an exception. The list readers take no fallback: they return an empty list,
 * and leave out elements of the wrong kind.
 */
#include "content/ComponentDesc.h"

using nlohmann::json;

namespace {
bool IsVec2(const json& v) { return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number(); }
eng::Vec2 ToVec2(const json& v) { return {v[0].get<float>(), v[1].get<float>()}; }
}  // namespace

// The pointer leads into params, so it must not be kept across a change to that object.
const json* ComponentDesc::Param(const std::string& name) const {
    if (!params.is_object()) return nullptr;
    auto it = params.find(name);
    return it == params.end() ? nullptr : &*it;
}

float ComponentDesc::Number(const std::string& name, float fallback) const {
    const json* it = Param(name);
    return it && it->is_number() ? it->get<float>() : fallback;
}

int ComponentDesc::Int(const std::string& name, int fallback) const {
    const json* it = Param(name);
    // A number written as 2.0 is stored as a float and gives the fallback here, while Number
    // accepts both 2 and 2.0.
    return it && it->is_number_integer() ? it->get<int>() : fallback;
}

bool ComponentDesc::Bool(const std::string& name, bool fallback) const {
    const json* it = Param(name);
    return it && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string ComponentDesc::String(const std::string& name, const std::string& fallback) const {
    const json* it = Param(name);
    return it && it->is_string() ? it->get<std::string>() : fallback;
}

eng::Vec2 ComponentDesc::Vec2(const std::string& name, eng::Vec2 fallback) const {
    const json* it = Param(name);
    return it && IsVec2(*it) ? ToVec2(*it) : fallback;
}

eng::Color32 ComponentDesc::Color(const std::string& name, eng::Color32 fallback) const {
    const json* it = Param(name);
    if (!it || !it->is_array() || it->size() != 4) return fallback;
    uint8_t c[4];
    for (size_t i = 0; i < 4; ++i) {
        // One channel that is not whole discards the entire colour, never just that channel.
        if (!(*it)[i].is_number_integer()) return fallback;
        c[i] = static_cast<uint8_t>((*it)[i].get<int>());
    }
    return {c[0], c[1], c[2], c[3]};
}

std::vector<eng::Vec2> ComponentDesc::Points(const std::string& name) const {
    std::vector<eng::Vec2> out;
    const json* it = Param(name);
    if (!it || !it->is_array()) return out;
    for (const auto& p : *it) {
        // The result can be shorter than the authored array: [[0,0],[1],[2,3]] yields two points.
        if (IsVec2(p)) out.push_back(ToVec2(p));
    }
    return out;
}

std::vector<std::string> ComponentDesc::Strings(const std::string& name) const {
    std::vector<std::string> out;
    const json* it = Param(name);
    if (!it || !it->is_array()) return out;
    for (const auto& s : *it) {
        if (s.is_string()) out.push_back(s.get<std::string>());
    }
    return out;
}
