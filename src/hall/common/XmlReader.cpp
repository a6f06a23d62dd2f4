#include "hall/common/XmlReader.h"

#include <algorithm>
#include <cctype>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace hall {

std::shared_ptr<pugi::xml_document> XmlReader::loadFile(const std::string& relativePath) const {
    auto& files = engine::FileUtils::instance();
    const std::string fullPath = files.fullPathForFilename(relativePath);
    const std::string text = fullPath.empty() ? std::string() : files.getStringFromFile(fullPath);
    if (text.empty()) {
        engine::Log::line("XmlReader: " + relativePath + " is missing or empty");
        return nullptr;
    }
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) {
        engine::Log::line("XmlReader: " + relativePath + " is not valid XML (" + result.description() + "), ignored");
        return nullptr;
    }
    return document;
}

std::string XmlReader::childText(const pugi::xml_node& node, const char* name) {
    const std::string text = node.child(name).text().get();
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? std::string() : text;
}

}  // namespace hall
