#include "Resource/Data/JsonReader.h"

#include <cstring>

namespace res {

namespace {

// The library's document builder, with a bound on nesting and the parser's error kept.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    explicit BoundedBuilder(nlohmann::json& document) : json_sax_dom_parser(document, false) {}

    bool start_object(std::size_t size) { return deeper() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return deeper() && json_sax_dom_parser::start_array(size); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        // The library's text without its "[json.exception.<kind>.<id>] " tag.
        const char* text = error.what();
        if (const char* tag = std::strstr(text, "] ")) text = tag + 2;
        why_ = std::string(text) + " (byte " + std::to_string(position) + ")";
        return false;
    }

    bool tooDeep() const { return depth_ > kMaxJsonDepth; }
    const std::string& why() const { return why_; }

private:
    bool deeper() { return ++depth_ <= kMaxJsonDepth; }
    int depth_ = 0;
    std::string why_;
};

// The byte (from 1) of the bracket that opens level kMaxJsonDepth + 1. The text up to it
// parsed, so every bracket outside a string opens or closes a level.
std::size_t tooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

nlohmann::json readJson(std::string_view text, std::string* why) {
    nlohmann::json document;
    BoundedBuilder builder(document);
    if (nlohmann::json::sax_parse(text, &builder)) return document;
    if (why) {
        *why = builder.tooDeep() ? "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels (byte " +
                                       std::to_string(tooDeepAt(text)) + ")"
                                 : builder.why();
    }
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace res
