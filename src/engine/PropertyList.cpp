/*
 * Turns property-list XML into JSON values and reads brace-style number tuples out of strings.
 * parse() loads the text with pugixml, finds the first element under <plist> and hands it to
 * convert(), which recurses through dicts and arrays. Faults found on the way down are thrown as
 * PlistError and turned back into an empty result in parse(), so callers see no PlistError.
 * readFile() wraps parse() with the file lookup and logging, while parsePair() and parseRect()
 * share numbersIn().
 */
#include "engine/PropertyList.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

struct PlistError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Trims surrounding whitespace and one leading '+', which from_chars does not accept. The whole
// remainder must be consumed, so "12px" throws, as does an empty element.
double toNumber(const pugi::xml_node& node) {
    std::string text = node.text().get();
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && (*b == ' ' || *b == '\n' || *b == '\t' || *b == '\r')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\n' || e[-1] == '\t' || e[-1] == '\r')) --e;
    if (b < e && *b == '+') ++b;
    double v = 0;
    auto [ptr, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || ptr != e)
        throw PlistError(std::string("bad <") + node.name() + "> value '" + text + "'");
    return v;
}

nlohmann::json convert(const pugi::xml_node& node, int depth) {
    // The root is depth 0, so 64 levels below it still pass; the limit bounds the recursion on
    // hostile or broken input.
    if (depth > 64) throw PlistError("nested too deeply");
    std::string_view name = node.name();
    if (name == "dict") {
        nlohmann::json obj = nlohmann::json::object();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0)
                throw PlistError(std::string("<") + child.name() + "> where a <key> belongs");
            // The value is the next element after the key; comments and other non-element nodes
            // between the two are skipped.
            pugi::xml_node value = child.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            if (!value) throw PlistError(std::string("key '") + child.text().get() + "' without a value");
            // A repeated key overwrites the earlier value, so the last one wins.
            obj[child.text().get()] = convert(value, depth + 1);
            // Moves on to the value, so the loop's own step lands on the node after the pair.
            child = value;
        }
        return obj;
    }
    if (name == "array") {
        nlohmann::json arr = nlohmann::json::array();
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element) arr.push_back(convert(child, depth + 1));
        return arr;
    }
    // The text is taken as it stands: dates are not interpreted and data is not decoded.
    if (name == "string" || name == "date" || name == "data") return node.text().get();
    if (name == "integer") {
        double v = toNumber(node);
        auto i = static_cast<long long>(v);
        // A whole value is stored as an integer, so "3.0" gives 3, while "2.5" fails the round
        // trip and stays a double.
        if (static_cast<double>(i) == v) return i;
        return v;
    }
    if (name == "real") return toNumber(node);
    if (name == "true") return true;
    if (name == "false") return false;
    throw PlistError("unknown element <" + std::string(name) + ">");
}

std::optional<std::vector<float>> numbersIn(const std::string& text) {
    std::vector<float> out;
    std::string cleaned;
    // Braces and commas all become spaces, so nesting is not checked: "{{1,2},{3,4}}" simply
    // yields 1, 2, 3, 4.
    for (char c : text) cleaned += (c == '{' || c == '}' || c == ',') ? ' ' : c;
    const char* p = cleaned.data();
    const char* e = p + cleaned.size();
    while (p < e) {
        if (*p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        float v = 0;
        auto [ptr, ec] = std::from_chars(p, e, v);
        // One unreadable piece rejects the whole text rather than returning the numbers before it.
        if (ec != std::errc()) return std::nullopt;
        out.push_back(v);
        p = ptr;
    }
    return out;
}

}  // namespace

std::optional<nlohmann::json> PropertyList::parse(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<nlohmann::json> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The nodes are only handles into this document, so it has to outlive the convert() call.
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed)
        return fail(std::string("not XML: ") + parsed.description() + " at byte " +
                    std::to_string(parsed.offset));
    pugi::xml_node plist = doc.child("plist");
    if (!plist) return fail("no <plist> element");
    pugi::xml_node root = plist.first_child();
    while (root && root.type() != pugi::node_element) root = root.next_sibling();
    if (!root) return fail("empty <plist>");
    try {
        return convert(root, 0);
    } catch (const PlistError& e) {
        return fail(e.what());
    }
}

std::optional<nlohmann::json> PropertyList::readFile(const std::string& path) {
    auto& files = FileUtils::instance();
    if (!files.isFileExist(path)) {
        Log::line("PropertyList: file '" + path + "' not found");
        return std::nullopt;
    }
    std::string why;
    auto value = parse(files.getStringFromFile(path), &why);
    if (!value) Log::line("PropertyList: '" + path + "' is malformed: " + why);
    return value;
}

std::optional<std::pair<float, float>> PropertyList::parsePair(const std::string& text) {
    auto n = numbersIn(text);
    // The count must match exactly: "{1,2,3}" is refused, not cut to two.
    if (!n || n->size() != 2) return std::nullopt;
    return std::make_pair((*n)[0], (*n)[1]);
}

std::optional<std::array<float, 4>> PropertyList::parseRect(const std::string& text) {
    auto n = numbersIn(text);
    if (!n || n->size() != 4) return std::nullopt;
    return std::array<float, 4>{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

}  // namespace engine
