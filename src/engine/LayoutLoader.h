#pragma once
// Builds node trees from the JSON layout files under res/ (the format is in
// docs/layout-format.md). A layout is named by its path without extension:
// "ui/ui_3/login_layer" reads "ui/ui_3/login_layer.json" through the search
// paths. A missing file, malformed JSON, a property of the wrong type or an
// unknown kind gives one log line and a null result, never a half-built tree.
//
// The views built on the widgets (scroll, list and page views, edit box, rich
// text, web view) come from ViewKinds; code may add more with registerKind.
#include "engine/LayoutProperties.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;
class Timeline;

class LayoutLoader {
public:
    struct KindHandler {
        using Hook = std::function<void(Node&, const LayoutProperties&)>;
        KindHandler() = default;
        KindHandler(std::function<std::shared_ptr<Node>()> c, Hook a = {}, Hook f = {})
            : create(std::move(c)), apply(std::move(a)), finish(std::move(f)) {}
        // A fresh node of the kind.
        std::function<std::shared_ptr<Node>()> create;
        // Applies the kind's own properties (the common ones are done
        // already); throws LayoutError on a bad one. May be empty.
        Hook apply;
        // Runs after the common properties and the children (containers
        // that take their children in). May be empty.
        Hook finish;
    };
    static void registerKind(const std::string& kind, KindHandler handler);
    static bool isKnownKind(const std::string& kind);

    static std::shared_ptr<Node> createNode(const std::string& path);
    // The layout's timeline, or null (log line) when the file has none or
    // cannot be read. Each call gives a new timeline.
    static std::shared_ptr<Timeline> createTimeline(const std::string& path);
    // Builds from an already parsed document; `source` names it in errors.
    static std::shared_ptr<Node> createNodeFromJson(const nlohmann::json& document, const std::string& source);
    static std::shared_ptr<Timeline> createTimelineFromJson(const nlohmann::json& document, const std::string& source);

    // The resource path of a layout ("a/b" and "a/b.csb" give "a/b.json").
    static std::string resourcePathOf(const std::string& path);
    static bool exists(const std::string& path);
};

}  // namespace engine
