/*
 * Converts JSON values to checked C++ values, faulting with the JSON path of the first one that
 * does not fit. The vector and colour readers build on the scalar ones and add the element index
 * to the path. JsonObject records the keys it hands out, and Finish compares that record with the
 * keys present, so it belongs after the last read. The code relies on Fault not returning, since
 * the lines after a failed check use the value as if it had passed.
 */
#include "content/JsonObject.h"

#include <cmath>
#include <limits>

using nlohmann::json;

namespace {
std::string Kind(const json& j) { return j.type_name(); }
}  // namespace

float JsonFloat(const json& j, const std::string& path) {
    if (!j.is_number()) Fault(path, "expected a number, found " + Kind(j));
    const double d = j.get<double>();
    const auto f = static_cast<float>(d);
    // A finite double can still be too big for a float: 1e39 becomes infinity in the cast, so both
    // values are tested.
    if (!std::isfinite(d) || !std::isfinite(f)) Fault(path, "the number is not finite");
    return f;
}

int JsonInt(const json& j, const std::string& path) {
    if (!j.is_number_integer()) Fault(path, "expected a whole number, found " + Kind(j));
    // A non-negative literal is stored unsigned and may exceed int64_t; read as signed,
    // 18446744073709551615 would turn into -1 and pass the range test below.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            Fault(path, "the number is too large");
        return static_cast<int>(j.get<uint64_t>());
    }
    const int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fault(path, "the number is too large");
    return static_cast<int>(v);
}

bool JsonBool(const json& j, const std::string& path) {
    if (!j.is_boolean()) Fault(path, "expected true or false, found " + Kind(j));
    return j.get<bool>();
}

std::string JsonString(const json& j, const std::string& path) {
    if (!j.is_string()) Fault(path, "expected a string, found " + Kind(j));
    return j.get<std::string>();
}

const json& JsonArray(const json& j, const std::string& path) {
    if (!j.is_array()) Fault(path, "expected an array, found " + Kind(j));
    return j;
}

namespace {
// The const operator[] of a JSON array does not check its index, so the exact length is settled
// here before callers index the elements.
const json& Numbers(const json& j, const std::string& path, size_t count, const char* what) {
    if (!j.is_array() || j.size() != count) Fault(path, std::string("expected ") + what);
    return j;
}
}  // namespace

eng::Vec2 JsonVec2(const json& j, const std::string& path) {
    const json& a = Numbers(j, path, 2, "a 2D vector [x, y]");
    return {JsonFloat(a[0], ElementPath(path, 0)), JsonFloat(a[1], ElementPath(path, 1))};
}

eng::Vec3 JsonVec3(const json& j, const std::string& path) {
    const json& a = Numbers(j, path, 3, "a 3D vector [x, y, z]");
    return {JsonFloat(a[0], ElementPath(path, 0)), JsonFloat(a[1], ElementPath(path, 1)),
            JsonFloat(a[2], ElementPath(path, 2))};
}

eng::Color32 JsonColor32(const json& j, const std::string& path) {
    const json& a = Numbers(j, path, 4, "a colour [r, g, b, a] of channels 0 to 255");
    uint8_t c[4];
    for (size_t i = 0; i < 4; ++i) {
        const int v = JsonInt(a[i], ElementPath(path, i));
        // Tested before narrowing, because 256 would wrap to 0 in a uint8_t.
        if (v < 0 || v > 255) Fault(ElementPath(path, i), "a colour channel must be 0 to 255");
        c[i] = static_cast<uint8_t>(v);
    }
    return {c[0], c[1], c[2], c[3]};
}

SpriteRef JsonSprite(const json& j, const std::string& path) {
    return SpriteRef{JsonString(j, path), nullptr};
}

// Keeps a reference to `j`, so the JSON must outlive this object. The check reads m_path because
// `path` has already been moved from.
JsonObject::JsonObject(const json& j, std::string path) : m_json(j), m_path(std::move(path)) {
    if (!j.is_object()) Fault(m_path.empty() ? "(top)" : m_path, "expected an object, found " + Kind(j));
}

// Marks the key as read, which Has does not do; a field that is merely probed with Has still
// counts as unknown in Finish.
const json& JsonObject::Get(const std::string& key) {
    auto it = m_json.find(key);
    if (it == m_json.end()) Fault(PathOf(key), "the field is missing");
    m_used.insert(key);
    return *it;
}

void JsonObject::Finish() const {
    for (auto it = m_json.begin(); it != m_json.end(); ++it) {
        if (!m_used.count(it.key())) Fault(PathOf(it.key()), "unknown field");
    }
}
