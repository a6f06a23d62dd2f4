/*
 * Turns a JSON layout into a tree of nodes or a timeline. A path is mapped to its .json resource,
 * read, and handed to buildDocument, which builds the root recursively through buildNode and then
 * lays the tree out. For ordinary kinds buildNode takes a handler from one shared table, creates
 * the node, applies the kind's own properties, then the common ones, then adds the children and
 * runs the finish step. Errors thrown on the way are logged by the public functions, which then
 * return null, so a caller gets a whole tree or none.
 */
#include "engine/LayoutLoader.h"

#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/FileUtils.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/Layout.h"
#include "engine/LayoutComponent.h"
#include "engine/LoadingBar.h"
#include "engine/Log.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextAtlas.h"
#include "engine/TextBMFont.h"
#include "engine/TextField.h"
#include "engine/Timeline.h"
#include "engine/ViewKinds.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

namespace {

using json = nlohmann::json;
// The root is depth 0 and depth 64 still passes, so 65 levels fit. An embedded file goes on
// counting from its ProjectNode, which bounds the recursion across files too.
constexpr int kMaxDepth = 64;

TextureResType resType(const LayoutProperties& p) {
    // choice gives the index in the list, so 1 means plist. A missing key gives local.
    auto t = p.choice("resType", {"local", "plist"});
    return t && *t == 1 ? TextureResType::PLIST : TextureResType::LOCAL;
}

// Makes the handler for a node type T. The static_cast relies on apply being given a node that
// came from the same handler's create. Kinds without properties of their own pass no apply, and
// finish stays empty.
template <typename T>
LayoutLoader::KindHandler kind(std::function<void(T&, const LayoutProperties&)> apply = {}) {
    return {[] { return std::make_shared<T>(); },
            [apply](Node& n, const LayoutProperties& p) {
                if (apply) apply(static_cast<T&>(n), p);
            },
            {}};
}

std::map<std::string, LayoutLoader::KindHandler> builtInKinds() {
    std::map<std::string, LayoutLoader::KindHandler> k;
    k["Node"] = kind<Node>();
    k["Layer"] = kind<Layer>();
    k["Sprite"] = kind<Sprite>([](Sprite& s, const LayoutProperties& p) {
        if (auto v = p.text("image")) s.setTexture(*v);
        if (auto v = p.text("frame")) s.setSpriteFrame(*v);
        if (auto v = p.flag("flipX")) s.setFlippedX(*v);
        if (auto v = p.flag("flipY")) s.setFlippedY(*v);
    });
    auto panel = kind<Layout>([](Layout& l, const LayoutProperties& p) {
        // The index is cast straight to the enum, so the list must keep the enum's order: "solid"
        // is 1 and so is SOLID. The same goes for the other cast choices in this file.
        if (auto v = p.choice("backgroundColorType", {"none", "solid", "gradient"}))
            l.setBackGroundColorType(static_cast<Layout::BackGroundColorType>(*v));
        if (auto v = p.color3("backgroundColor")) l.setBackGroundColor(*v);
        // Clamped before the cast, which would otherwise wrap 300 round to 44.
        if (auto v = p.integer("backgroundOpacity")) l.setBackGroundColorOpacity(static_cast<std::uint8_t>(std::clamp(*v, 0, 255)));
        if (auto v = p.text("backgroundImage")) l.setBackGroundImage(*v, resType(p));
        if (auto v = p.flag("clipping")) l.setClippingEnabled(*v);
        if (auto v = p.choice("layoutType", {"absolute", "vertical", "horizontal", "relative"}))
            l.setLayoutType(static_cast<Layout::Type>(*v));
    });
    k["Panel"] = panel;
    // Each name gets its own copy of the handler, so registering a new one for either name leaves
    // the other as it was.
    k["Layout"] = panel;
    k["Button"] = kind<Button>([](Button& b, const LayoutProperties& p) {
        auto type = resType(p);
        if (auto v = p.text("normal")) b.loadTextureNormal(*v, type);
        if (auto v = p.text("pressed")) b.loadTexturePressed(*v, type);
        if (auto v = p.text("disabled")) b.loadTextureDisabled(*v, type);
        if (auto v = p.text("title")) b.setTitleText(*v);
        if (auto v = p.number("titleFontSize")) b.setTitleFontSize(float(*v));
        if (auto v = p.text("titleFontName")) b.setTitleFontName(*v);
        if (auto v = p.color3("titleColor")) b.setTitleColor(*v);
        if (auto v = p.flag("scale9")) b.setScale9Enabled(*v);
        if (auto v = p.flag("pressedAction")) b.setPressedActionEnabled(*v);
    });
    k["Text"] = kind<Text>([](Text& t, const LayoutProperties& p) {
        if (auto v = p.number("fontSize")) t.setFontSize(float(*v));
        if (auto v = p.text("fontName")) t.setFontName(*v);
        if (auto v = p.color4("textColor")) t.setTextColor(*v);
        if (auto v = p.size("areaSize")) t.setTextAreaSize(*v);
        if (auto v = p.integer("hAlign")) t.setTextHorizontalAlignment(*v);
        if (auto v = p.integer("vAlign")) t.setTextVerticalAlignment(*v);
        // The text goes in last, when font, size and area are already set.
        if (auto v = p.text("text")) t.setString(*v);
    });
    k["TextBMFont"] = kind<TextBMFont>([](TextBMFont& t, const LayoutProperties& p) {
        if (auto v = p.text("fnt")) t.setFntFile(*v);
        if (auto v = p.number("fontSize")) t.setNominalFontSize(float(*v));
        if (auto v = p.text("text")) t.setString(*v);
    });
    k["TextAtlas"] = kind<TextAtlas>([](TextAtlas& t, const LayoutProperties& p) {
        // One call takes all five values, so a missing key gets a default here instead of being
        // skipped.
        t.setProperty(p.text("text").value_or(""), p.text("charMap").value_or(""), float(p.number("itemWidth").value_or(0)),
                      float(p.number("itemHeight").value_or(0)), p.text("startChar").value_or("0"));
    });
    k["ImageView"] = kind<ImageView>([](ImageView& v, const LayoutProperties& p) {
        if (auto f = p.text("image")) v.loadTexture(*f, resType(p));
        if (auto f = p.flag("scale9")) v.setScale9Enabled(*f);
        if (auto f = p.rect("capInsets")) v.setCapInsets(*f);
    });
    k["CheckBox"] = kind<CheckBox>([](CheckBox& c, const LayoutProperties& p) {
        // Runs even when the layout names no picture. Missing ones are passed as empty strings.
        c.loadTextures(p.text("background").value_or(""), p.text("backgroundSelected").value_or(""),
                       p.text("cross").value_or(""), p.text("backgroundDisabled").value_or(""),
                       p.text("crossDisabled").value_or(""), resType(p));
        if (auto v = p.flag("selected")) c.setSelected(*v);
    });
    k["Slider"] = kind<Slider>([](Slider& s, const LayoutProperties& p) {
        // The maximum goes first, so that the percent is set against the layout's own range.
        if (auto v = p.integer("maxPercent")) s.setMaxPercent(*v);
        if (auto v = p.integer("percent")) s.setPercent(*v);
        if (auto v = p.text("bar")) s.loadBarTexture(*v);
        if (auto v = p.text("progressBar")) s.loadProgressBarTexture(*v);
        if (auto v = p.text("ball")) s.loadSlidBallTextures(*v);
    });
    k["LoadingBar"] = kind<LoadingBar>([](LoadingBar& b, const LayoutProperties& p) {
        if (auto v = p.text("image")) b.loadTexture(*v, resType(p));
        if (auto v = p.number("percent")) b.setPercent(float(*v));
        if (auto v = p.choice("direction", {"left", "right"})) b.setDirection(static_cast<LoadingBar::Direction>(*v));
    });
    k["TextField"] = kind<TextField>([](TextField& t, const LayoutProperties& p) {
        if (auto v = p.text("placeholder")) t.setPlaceHolder(*v);
        if (auto v = p.number("fontSize")) t.setFontSize(float(*v));
        if (auto v = p.text("fontName")) t.setFontName(*v);
        if (auto v = p.color4("placeholderColor")) t.setPlaceHolderColor(*v);
        if (auto v = p.color4("textColor")) t.setTextColor(*v);
        // Giving a length is what turns the limit on. It is set before the text further down.
        if (auto v = p.integer("maxLength")) {
            t.setMaxLengthEnabled(true);
            t.setMaxLength(*v);
        }
        if (auto v = p.flag("password")) t.setPasswordEnabled(*v);
        if (auto v = p.text("text")) t.setString(*v);
    });
    // Takes the table being built as an argument, because going through kinds() here would
    // re-enter the initialisation of its static.
    ViewKinds::addTo(k);
    return k;
}

// Built on first use, so registerKind can be called even from another file's static initialiser.
std::map<std::string, LayoutLoader::KindHandler>& kinds() {
    static auto table = builtInKinds();
    return table;
}

// The caller has checked that the key exists. Keys left out keep the component's present settings,
// so a ProjectNode can change a single margin of the embedded root and leave its other docking
// alone.
void applyLayoutComponent(Node& n, const LayoutProperties& node) {
    const json& j = node.json()["layout"];
    if (!j.is_object()) node.fail("layout", "must be an object");
    LayoutProperties p(j, node.nodePath() + "/layout");
    auto c = LayoutComponent::bindLayoutComponent(n);
    if (auto v = p.choice("horizontalEdge", {"none", "left", "right", "center"}))
        c->setHorizontalEdge(static_cast<LayoutComponent::HorizontalEdge>(*v));
    if (auto v = p.choice("verticalEdge", {"none", "bottom", "top", "center"}))
        c->setVerticalEdge(static_cast<LayoutComponent::VerticalEdge>(*v));
    if (auto v = p.number("left")) c->setLeftMargin(float(*v));
    if (auto v = p.number("right")) c->setRightMargin(float(*v));
    if (auto v = p.number("top")) c->setTopMargin(float(*v));
    if (auto v = p.number("bottom")) c->setBottomMargin(float(*v));
    // A percent key also switches its mode on. The value is a fraction of the parent: 0.5 in a
    // parent 800 wide gives x = 400.
    if (auto v = p.number("percentX")) {
        c->setPositionPercentXEnabled(true);
        c->setPositionPercentX(float(*v));
    }
    if (auto v = p.number("percentY")) {
        c->setPositionPercentYEnabled(true);
        c->setPositionPercentY(float(*v));
    }
    if (auto v = p.flag("stretchWidth")) c->setStretchWidthEnabled(*v);
    if (auto v = p.flag("stretchHeight")) c->setStretchHeightEnabled(*v);
    if (auto v = p.number("percentWidth")) {
        c->setPercentWidthEnabled(true);
        c->setPercentWidth(float(*v));
    }
    if (auto v = p.number("percentHeight")) {
        c->setPercentHeightEnabled(true);
        c->setPercentHeight(float(*v));
    }
}

// Sets what all kinds share. It runs after the kind's own properties, so a key here has the last
// word. An embedded root passes through twice, first with its own file's values and then with
// those of the ProjectNode.
void applyCommon(Node& n, const LayoutProperties& p) {
    if (auto v = p.text("name")) n.setName(*v);
    if (auto v = p.integer("tag")) n.setTag(*v);
    if (auto v = p.point("anchor")) n.setAnchorPoint(*v);
    auto* w = dynamic_cast<Widget*>(&n);
    if (auto v = p.size("size")) {
        // A widget stops adapting to its content before it gets a fixed size, so that the content
        // does not decide the size again. An explicit ignoreSize is handled in the widget part
        // below.
        if (w && !p.has("ignoreSize")) w->ignoreContentAdaptWithSize(false);
        n.setContentSize(*v);
    }
    if (auto v = p.point("position")) n.setPosition(*v);
    if (p.has("scale")) {
        // A list gives x and y separately, while a single number serves for both.
        if (p.json()["scale"].is_array()) {
            auto s = p.point("scale");
            n.setScale(s->x, s->y);
        } else {
            n.setScale(float(*p.number("scale")));
        }
    }
    if (auto v = p.number("rotation")) n.setRotation(float(*v));
    if (auto v = p.point("rotationSkew")) {
        n.setRotationSkewX(v->x);
        n.setRotationSkewY(v->y);
    }
    if (auto v = p.flag("visible")) n.setVisible(*v);
    if (auto v = p.integer("opacity")) n.setOpacity(static_cast<std::uint8_t>(std::clamp(*v, 0, 255)));
    if (auto v = p.color3("color")) n.setColor(*v);
    if (auto v = p.flag("cascadeOpacity")) n.setCascadeOpacityEnabled(*v);
    if (auto v = p.flag("cascadeColor")) n.setCascadeColorEnabled(*v);
    if (auto v = p.text("userData")) n.setUserData(*v);
    if (p.has("layout")) applyLayoutComponent(n, p);
    if (w) {
        if (auto v = p.flag("ignoreSize")) {
            // Changing the mode may change the size, so the present size is saved and put back
            // when adapting is switched off.
            Size keep = n.getContentSize();
            w->ignoreContentAdaptWithSize(*v);
            if (!*v) n.setContentSize(keep);
        }
        if (auto v = p.flag("touchEnabled")) w->setTouchEnabled(*v);
        if (auto v = p.flag("swallowTouches")) w->setSwallowTouches(*v);
        if (auto v = p.flag("enabled")) w->setEnabled(*v);
        if (auto v = p.flag("bright")) w->setBright(*v);
    }
}

// Loading state: the files being loaded (against embedding cycles).
struct Build {
    std::string source;
    // Used as a stack of resource paths, from the outermost file to the one being built. A file
    // may be embedded twice side by side, but not inside itself.
    std::vector<std::string> files;
};

// Declared ahead because buildNode and buildDocument call each other for embedded files.
std::optional<json> readDocument(const std::string& path, std::string& error);
std::shared_ptr<Node> buildDocument(const json& doc, Build& b, int depth);
std::shared_ptr<Timeline> buildTimeline(const json& doc, const std::string& source);

// Builds one node with its whole subtree and returns it unattached. path serves the error messages
// and grows with each level, as in "root/Menu/#2". Malformed input throws, which abandons the
// nodes built so far.
std::shared_ptr<Node> buildNode(const json& j, const std::string& path, Build& b, int depth) {
    if (depth > kMaxDepth) throw LayoutError(path + ": nodes nested too deep");
    if (!j.is_object()) throw LayoutError(path + ": a node must be an object");
    LayoutProperties p(j, path);
    auto kindName = p.text("kind");
    if (!kindName) throw LayoutError(path + ": a node needs a \"kind\"");
    std::shared_ptr<Node> n;
    std::function<void(Node&, const LayoutProperties&)> finish;
    if (*kindName == "ProjectNode") {
        auto file = p.text("file");
        // The next line dereferences file, so fail has to leave by an exception.
        if (!file) p.fail("file", "is needed by a ProjectNode");
        // Compared in resolved form, so "ui/Main" and "ui/Main.csb" count as the same file.
        std::string res = LayoutLoader::resourcePathOf(*file);
        for (auto& f : b.files)
            if (f == res) throw LayoutError(path + ": \"" + *file + "\" embeds itself");
        std::string error;
        auto doc = readDocument(*file, error);
        if (!doc) throw LayoutError(path + ": " + error);
        // On the stack only while the embedded document is built. A throw skips the pop, but it
        // also ends the load this Build belongs to.
        b.files.push_back(res);
        n = buildDocument(*doc, b, depth + 1);
        b.files.pop_back();
        if (auto tl = doc->contains("timeline") ? buildTimeline(*doc, res) : nullptr) {
            // These properties may set the tag, so they go first and the timeline then takes the
            // node's final tag.
            applyCommon(*n, p);
            tl->setTag(n->getTag());
            n->runAction(tl);
            return n;
        }
    } else {
        auto it = kinds().find(*kindName);
        if (it == kinds().end()) throw LayoutError(path + ": unknown kind \"" + *kindName + "\"");
        n = it->second.create();
        if (it->second.apply) it->second.apply(*n, p);
        finish = it->second.finish;
    }
    applyCommon(*n, p);
    if (p.has("children")) {
        const json& kids = j["children"];
        if (!kids.is_array()) p.fail("children", "must be a list");
        for (std::size_t i = 0; i < kids.size(); ++i) {
            // A child without a usable name is called by its index, so the third one is "#2".
            std::string childPath = path + "/" + (kids[i].is_object() && kids[i].contains("name") && kids[i]["name"].is_string()
                                                      ? kids[i]["name"].get<std::string>()
                                                      : "#" + std::to_string(i));
            auto child = buildNode(kids[i], childPath, b, depth + 1);
            // buildNode has already read the child's zOrder, so the value passed on is the one
            // from the layout.
            n->addChild(child, child->getLocalZOrder());
        }
    }
    if (auto z = p.integer("zOrder")) n->setLocalZOrder(*z);
    // Runs last, so a handler finds the children attached and the z order set.
    if (finish) finish(*n, p);
    return n;
}

std::shared_ptr<Node> buildDocument(const json& doc, Build& b, int depth) {
    if (!doc.is_object()) throw LayoutError("the file must hold a JSON object");
    // Tested before the access below, because operator[] on a const json needs the key to exist.
    if (!doc.contains("root")) throw LayoutError("the file needs a \"root\" node");
    const json& root = doc["root"];
    std::string name = root.is_object() && root.contains("name") && root["name"].is_string() ? root["name"].get<std::string>() : "root";
    auto n = buildNode(root, name, b, depth);
    // Waits until the subtree is complete. An embedded root has no parent yet, so its own docking
    // is skipped here and done when the outer document is laid out.
    LayoutComponent::doLayout(*n);
    return n;
}

// Reports failure through error instead of throwing, so createNode can log the text as it is and
// buildNode can put the node's path in front.
std::optional<json> readDocument(const std::string& path, std::string& error) {
    std::string res = LayoutLoader::resourcePathOf(path);
    auto& files = FileUtils::instance();
    if (res.empty() || !files.isFileExist(res)) {
        error = "layout not found: " + path + " (" + res + ")";
        return std::nullopt;
    }
    // The last argument turns parse exceptions off. Invalid text then gives a discarded value.
    auto doc = json::parse(files.getStringFromFile(res), nullptr, false);
    if (doc.is_discarded()) {
        error = "malformed layout " + res + ": not valid JSON";
        return std::nullopt;
    }
    return doc;
}

// Reads a required time. Zero is allowed, a negative value is not.
double timeOf(const LayoutProperties& p, const char* key) {
    auto v = p.number(key);
    if (!v) p.fail(key, "is needed");
    if (*v < 0) p.fail(key, "must not be negative");
    return *v;
}

// Callers make sure the "timeline" key exists. The parts are checked and collected first, and the
// Timeline is made only once all of them have passed.
std::shared_ptr<Timeline> buildTimeline(const json& doc, const std::string& source) {
    const json& t = doc["timeline"];
    if (!t.is_object()) throw LayoutError("timeline: must be an object");
    LayoutProperties p(t, "timeline");
    double duration = timeOf(p, "duration");
    std::vector<Timeline::Clip> clips;
    std::vector<Timeline::FrameEvent> events;
    std::vector<Timeline::Track> tracks;
    // Returns a reference, so the empty list for a missing key is static and outlives the call. A
    // key that holds something other than a list is an error.
    auto list = [&](const char* key) -> const json& {
        if (p.has(key) && !t[key].is_array()) p.fail(key, "must be a list");
        static const json empty = json::array();
        return p.has(key) ? t[key] : empty;
    };
    for (auto& c : list("clips")) {
        if (!c.is_object()) throw LayoutError("timeline/clips: a clip must be an object");
        LayoutProperties cp(c, "timeline/clips");
        auto name = cp.text("name");
        if (!name) cp.fail("name", "is needed");
        double s = timeOf(cp, "start"), e = timeOf(cp, "end");
        // The 1e-9 absorbs rounding when a clip ends exactly at the duration. A clip whose end
        // equals its start passes.
        if (e < s || e > duration + 1e-9) cp.fail("end", "must lie between the start and the duration");
        clips.push_back({*name, s, e});
    }
    for (auto& e : list("events")) {
        if (!e.is_object()) throw LayoutError("timeline/events: an event must be an object");
        LayoutProperties ep(e, "timeline/events");
        auto name = ep.text("name");
        if (!name) ep.fail("name", "is needed");
        events.push_back({timeOf(ep, "time"), *name});
    }
    for (auto& tr : list("tracks")) {
        if (!tr.is_object()) throw LayoutError("timeline/tracks: a track must be an object");
        LayoutProperties tp(tr, "timeline/tracks");
        Timeline::Track track;
        track.node = tp.text("node").value_or("");
        // Used only to reject unknown names, since the track stores the name itself and not the
        // index.
        auto prop = tp.choice("property", {"x", "y", "position", "scale", "scaleX", "scaleY", "rotation", "opacity", "visible"});
        if (!prop) tp.fail("property", "is needed");
        track.property = tr["property"].get<std::string>();
        if (!tp.has("keys") || !tr["keys"].is_array()) tp.fail("keys", "must be a list of [time, value]");
        for (auto& k : tr["keys"]) {
            // A key looks like [0.5, 100]. Only the pair's shape and its time are checked here,
            // not whether the value suits the property.
            if (!k.is_array() || k.size() != 2 || !k[0].is_number()) tp.fail("keys", "must be a list of [time, value]");
            track.keys.push_back({k[0].get<double>(), k[1]});
        }
        tracks.push_back(std::move(track));
    }
    (void)source;
    return std::make_shared<Timeline>(duration, std::move(clips), std::move(events), std::move(tracks));
}

}  // namespace

// Replaces an earlier handler of the same name, built-in ones included. A handler without create
// is ignored, because buildNode calls create without testing it.
void LayoutLoader::registerKind(const std::string& kind, KindHandler handler) {
    if (!handler.create) return;
    kinds()[kind] = std::move(handler);
}

// ProjectNode is not looked up in the table, as buildNode handles it beforehand.
bool LayoutLoader::isKnownKind(const std::string& kind) { return kind == "ProjectNode" || kinds().count(kind) != 0; }

// Takes a relative path that FileUtils accepts, or an absolute one without "..". Anything else
// gives an empty string, which readDocument and exists treat as not found.
std::string LayoutLoader::resourcePathOf(const std::string& path) {
    if (!FileUtils::isSafeRelativePath(path) && !(path.size() > 1 && path[0] == '/' && path.find("..") == std::string::npos))
        return {};
    std::string base = path;
    // "ui/Main", "ui/Main.json" and "ui/Main.csb" all give "ui/Main.json". An ending is cut only
    // when something stands before it, so the base never becomes empty.
    for (const char* ext : {".json", ".csb"})
        if (base.size() > std::char_traits<char>::length(ext) &&
            base.compare(base.size() - std::char_traits<char>::length(ext), std::string::npos, ext) == 0)
            base.erase(base.size() - std::char_traits<char>::length(ext));
    return base + ".json";
}

// Looks only for the file, so a malformed layout still counts as existing.
bool LayoutLoader::exists(const std::string& path) {
    std::string res = resourcePathOf(path);
    return !res.empty() && FileUtils::instance().isFileExist(res);
}

std::shared_ptr<Node> LayoutLoader::createNode(const std::string& path) {
    std::string error;
    auto doc = readDocument(path, error);
    if (!doc) {
        Log::line("LayoutLoader: " + error);
        return nullptr;
    }
    // The file starts on its own stack, so embedding it again at a deeper level is caught as well.
    Build b{resourcePathOf(path), {resourcePathOf(path)}};
    try {
        return buildDocument(*doc, b, 0);
    } catch (const std::exception& e) {
        Log::line("LayoutLoader: malformed layout " + resourcePathOf(path) + ": " + e.what());
        return nullptr;
    }
}

// Cycles are found by comparing source with resolved paths. For a document that also exists as a
// file, source must therefore have the form resourcePathOf returns.
std::shared_ptr<Node> LayoutLoader::createNodeFromJson(const nlohmann::json& document, const std::string& source) {
    Build b{source, {source}};
    try {
        return buildDocument(document, b, 0);
    } catch (const std::exception& e) {
        Log::line("LayoutLoader: malformed layout " + source + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<Timeline> LayoutLoader::createTimeline(const std::string& path) {
    std::string error;
    auto doc = readDocument(path, error);
    if (!doc) {
        Log::line("LayoutLoader: " + error);
        return nullptr;
    }
    return createTimelineFromJson(*doc, resourcePathOf(path));
}

std::shared_ptr<Timeline> LayoutLoader::createTimelineFromJson(const nlohmann::json& document, const std::string& source) {
    // Tested here because buildTimeline reads the key without checking for it.
    if (!document.is_object() || !document.contains("timeline")) {
        Log::line("LayoutLoader: " + source + " has no timeline");
        return nullptr;
    }
    try {
        return buildTimeline(document, source);
    } catch (const std::exception& e) {
        Log::line("LayoutLoader: malformed layout " + source + ": " + e.what());
        return nullptr;
    }
}

}  // namespace engine
