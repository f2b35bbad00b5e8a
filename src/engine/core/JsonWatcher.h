#pragma once
// A reading of JSON text that only watches its shape — objects and lists opening and closing,
// keys, plain values — for the checks a parse does not make (a key given twice). Its cost grows
// with the text's length alone: nlohmann's parser callback, which could do the same during the
// parse, walks the whole parent at the end of every object, which a long list of small objects
// makes quadratic. `Read` builds the value in the same reading, so that a file is read once.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {

class JsonWatcher : public nlohmann::json_sax<nlohmann::json> {
public:
    // Reads `text` through the watcher's hooks; text that is not JSON stops the reading where
    // it goes wrong (the parse itself reports that).
    void Watch(const std::string& text) { nlohmann::json::sax_parse(text, this); }
    // The same, building the value `nlohmann::json::parse` would make (a key given twice keeps
    // its last value) into `out`; false, with the parser's own message in `error`, for text that
    // is not JSON.
    bool Read(const std::string& text, nlohmann::json& out, std::string* error);

protected:
    virtual void Opened(bool isArray) = 0;
    virtual void Closed() = 0;
    virtual void Key(const std::string& name) = 0;
    virtual void PlainValue() {}

public:
    // The reader's calls, turned into the hooks above (and into the value, when reading one).
    bool key(string_t& name) final;
    bool start_object(std::size_t) final;
    bool start_array(std::size_t) final;
    bool end_object() final;
    bool end_array() final;
    bool null() final { return Plain(nullptr); }
    bool boolean(bool v) final { return Plain(v); }
    bool number_integer(number_integer_t v) final { return Plain(v); }
    bool number_unsigned(number_unsigned_t v) final { return Plain(v); }
    bool number_float(number_float_t v, const string_t&) final { return Plain(v); }
    bool string(string_t& v) final { return Plain(std::move(v)); }
    bool binary(binary_t& v) final { return Plain(nlohmann::json::binary(v)); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) final;

private:
    bool Plain(nlohmann::json value);
    // Where a new value goes: the whole value, the open list's end, or the open object's last key.
    nlohmann::json* Place(nlohmann::json value);

    nlohmann::json* m_root = nullptr;  // null when only watching
    std::vector<nlohmann::json*> m_open;
    nlohmann::json* m_slot = nullptr;
    std::string m_error;
};

}  // namespace eng
