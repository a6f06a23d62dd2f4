#pragma once
// The hall's XML reader (the system-notice list is XML). Files are found
// through the engine's search paths; a missing, empty or malformed file gives
// no document and a log line, never an error.
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace hall {

class XmlReader {
public:
    // The parsed document, or null.
    std::shared_ptr<pugi::xml_document> loadFile(const std::string& relativePath) const;

    // The text of the named child element, character references decoded;
    // empty when the child is absent or its text is only white space.
    static std::string childText(const pugi::xml_node& node, const char* name);
};

}  // namespace hall
