#pragma once
// Reads one JSON object of content strictly: every field asked for must be there with the right
// type and a finite value, and Finish() rejects fields nobody asked for (a misspelt field name
// must not be silently ignored). Faults carry the field's JSON path.

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/ContentFault.h"
#include "content/SpriteRef.h"
#include "engine/core/Math.h"

// Single values, for array elements and fields alike.
float JsonFloat(const nlohmann::json& j, const std::string& path);
int JsonInt(const nlohmann::json& j, const std::string& path);
bool JsonBool(const nlohmann::json& j, const std::string& path);
std::string JsonString(const nlohmann::json& j, const std::string& path);
eng::Vec2 JsonVec2(const nlohmann::json& j, const std::string& path);
eng::Vec3 JsonVec3(const nlohmann::json& j, const std::string& path);
eng::Color32 JsonColor32(const nlohmann::json& j, const std::string& path);
// A picture name, "" for none; its safety and existence are checked by the validators.
SpriteRef JsonSprite(const nlohmann::json& j, const std::string& path);
const nlohmann::json& JsonArray(const nlohmann::json& j, const std::string& path);

class JsonObject {
public:
    JsonObject(const nlohmann::json& j, std::string path);

    const std::string& path() const { return m_path; }
    std::string PathOf(const std::string& key) const { return FieldPath(m_path, key); }
    bool Has(const std::string& key) const { return m_json.contains(key); }
    const nlohmann::json& Get(const std::string& key);

    float Float(const std::string& key) { return JsonFloat(Get(key), PathOf(key)); }
    int Int(const std::string& key) { return JsonInt(Get(key), PathOf(key)); }
    bool Bool(const std::string& key) { return JsonBool(Get(key), PathOf(key)); }
    std::string String(const std::string& key) { return JsonString(Get(key), PathOf(key)); }
    eng::Vec2 Vec2(const std::string& key) { return JsonVec2(Get(key), PathOf(key)); }
    eng::Vec3 Vec3(const std::string& key) { return JsonVec3(Get(key), PathOf(key)); }
    eng::Color32 Color(const std::string& key) { return JsonColor32(Get(key), PathOf(key)); }
    SpriteRef Sprite(const std::string& key) { return JsonSprite(Get(key), PathOf(key)); }

    // Reads an array field with `each(element, elementPath)`.
    template <class F>
    auto Array(const std::string& key, F&& each) {
        const nlohmann::json& a = JsonArray(Get(key), PathOf(key));
        std::vector<decltype(each(a, std::string()))> out;
        out.reserve(a.size());
        for (size_t i = 0; i < a.size(); ++i) out.push_back(each(a[i], ElementPath(PathOf(key), i)));
        return out;
    }

    // Rejects every field that was not read.
    void Finish() const;

private:
    const nlohmann::json& m_json;
    std::string m_path;
    std::set<std::string> m_used;
};
