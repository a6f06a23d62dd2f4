#pragma once
// Reads the packaged JSON configuration files and picks their parts. A file
// is found through the engine's search paths; a missing, empty or malformed
// file gives an empty record and a log line, never an error, and a member of
// the wrong kind counts as absent.
#include <string>

#include <nlohmann/json.hpp>

namespace hall {

class JsonConfigReader {
public:
    // The decoded file, or an empty record.
    static nlohmann::json read(const std::string& relativePath);
    // The list under `key` of a record, or an empty list.
    static nlohmann::json listMember(const nlohmann::json& record, const char* key);
    // The record under `key`, or an empty record.
    static nlohmann::json recordMember(const nlohmann::json& record, const char* key);
    // Sorts a list of records ascending by a numeric field, keeping the order
    // of equal keys; records without the number go last.
    static void sortBy(nlohmann::json& list, const char* key);
};

}  // namespace hall
