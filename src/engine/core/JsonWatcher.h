#pragma once
// A reading of JSON text that only watches its shape — objects and lists opening and closing,
// keys, plain values — for the checks a parse does not make (a key given twice). Its cost grows
// with the text's length alone: nlohmann's parser callback, which could do the same during the
// parse, walks the whole parent at the end of every object, which a long list of small objects
// makes quadratic.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class JsonWatcher : public nlohmann::json_sax<nlohmann::json> {
public:
    // Reads `text` through the watcher's hooks; text that is not JSON stops the reading where
    // it goes wrong (the parse itself reports that).
    void Watch(const std::string& text) { nlohmann::json::sax_parse(text, this); }

protected:
    virtual void Opened(bool isArray) = 0;
    virtual void Closed() = 0;
    virtual void Key(const std::string& name) = 0;
    virtual void PlainValue() {}

public:
    // The reader's calls, turned into the hooks above.
    bool key(string_t& name) final { return Key(name), true; }
    bool start_object(std::size_t) final { return Opened(false), true; }
    bool start_array(std::size_t) final { return Opened(true), true; }
    bool end_object() final { return Closed(), true; }
    bool end_array() final { return Closed(), true; }
    bool null() final { return PlainValue(), true; }
    bool boolean(bool) final { return PlainValue(), true; }
    bool number_integer(number_integer_t) final { return PlainValue(), true; }
    bool number_unsigned(number_unsigned_t) final { return PlainValue(), true; }
    bool number_float(number_float_t, const string_t&) final { return PlainValue(), true; }
    bool string(string_t&) final { return PlainValue(), true; }
    bool binary(binary_t&) final { return PlainValue(), true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) final {
        return false;
    }
};

}  // namespace eng
