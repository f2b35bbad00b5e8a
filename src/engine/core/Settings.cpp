#include "engine/core/Settings.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace eng {

void Settings::Open(const std::string& path) {
    m_path = path;
    m_values.clear();
    m_dirty = false;
    if (path.empty() || !FileExists(path)) return;
    auto text = ReadFile(path);
    std::string error = "cannot read the file";
    if (text && Parse(*text, &error)) return;
    // Keep the damaged file for whoever wants to look at it, and start empty.
    std::string aside = path + ".damaged";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    std::fprintf(stderr, "settings: %s is damaged (%s); starting with empty settings%s\n",
                 path.c_str(), error.c_str(),
                 ec ? "" : (", old file kept as " + aside).c_str());
}

int Settings::GetInt(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return 0;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return 0;
}

float Settings::GetFloat(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return 0;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return 0;
}

void Settings::SetInt(const std::string& key, int value) {
    m_values[key] = value;
    m_dirty = true;
}

void Settings::SetFloat(const std::string& key, float value) {
    m_values[key] = value;
    m_dirty = true;
}

void Settings::Clear() {
    m_values.clear();
    m_dirty = true;
}

std::string Settings::Serialize() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : m_values) {
        if (auto* i = std::get_if<int>(&value)) {
            j[key] = {{"int", *i}};
        } else {
            j[key] = {{"float", std::get<float>(value)}};
        }
    }
    return j.dump(1) + "\n";
}

bool Settings::Parse(const std::string& text, std::string* error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    std::map<std::string, Value> values;
    for (auto& [key, entry] : j.items()) {
        bool ok = entry.is_object() && entry.size() == 1;
        if (ok && entry.contains("int") && entry["int"].is_number_integer()) {
            // A number too big for a signed 64-bit value would wrap when read as one.
            const auto& n = entry["int"];
            bool fits = !n.is_number_unsigned() || n.get<uint64_t>() <= INT32_MAX;
            auto v = fits ? n.get<int64_t>() : int64_t{0};
            ok = fits && v >= INT32_MIN && v <= INT32_MAX;
            if (ok) values[key] = static_cast<int>(v);
        } else if (ok && entry.contains("float") && entry["float"].is_number()) {
            double v = entry["float"].get<double>();
            ok = std::isfinite(v) && std::fabs(v) <= 3.4e38;
            if (ok) values[key] = static_cast<float>(v);
        } else {
            ok = false;
        }
        if (!ok) {
            if (error) *error = "bad value for key \"" + key + "\"";
            return false;
        }
    }
    m_values = std::move(values);
    return true;
}

bool Settings::Flush() {
    if (!m_dirty) return true;
    if (m_path.empty()) {
        m_dirty = false;
        return true;
    }
    std::string error;
    if (!WriteFileAtomic(m_path, Serialize(), &error)) {
        // Said once: the store keeps trying at the end of every frame that changes it.
        if (!m_reportedWriteFailure) std::fprintf(stderr, "settings: %s\n", error.c_str());
        m_reportedWriteFailure = true;
        return false;
    }
    m_dirty = false;
    m_reportedWriteFailure = false;
    return true;
}

}  // namespace eng
