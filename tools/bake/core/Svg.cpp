/*
 * Parses SVG text, copies in what it borrows from other files, and paints the result through
 * librsvg. Loading ends with the importer, which turns references to other files into references
 * inside the document, so that drawing can hand librsvg the bytes alone. Borrowed files are read
 * through the job's tray and so count among its inputs. Drawing writes the tree out afresh each
 * time, so changes made to the XML after loading show in the picture.
 */
#include "bake/core/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "bake/core/Error.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

void forEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (const pugi::xml_node child : node.children()) forEachElement(child, visit);
}

// Replaces each reference in the element's attributes, href="file#id" or url(file#id), by what `change` makes of it.
void changeReferences(pugi::xml_node element,
                      const std::function<std::string(const std::string& file, const std::string& id)>& change) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        const bool isLink = std::string_view(attribute.name()).ends_with("href");
        std::string value = attribute.value();
        constexpr std::string_view kOpening = "url(";
        // A link is one reference from end to end; another attribute may hold several url() parts,
        // which the loop takes in turn.
        size_t from = isLink ? 0 : value.find(kOpening);
        while (from != std::string::npos) {
            if (!isLink) from += kOpening.size();
            const size_t hash = value.find('#', from);
            const size_t end = isLink ? value.size() : value.find(')', from);
            if (end == std::string::npos || hash >= end) break;
            const std::string id = change(value.substr(from, hash - from), value.substr(hash + 1, end - hash - 1));
            // In url(parts.svg#leaf), `from` is 4, `hash` 13 and `end` 18; given "borrowed1-leaf",
            // the value becomes url(#borrowed1-leaf). `from` stays put, so the next search starts
            // behind this opening.
            value.replace(from, end - from, "#" + id);
            attribute = value.c_str();
            from = isLink ? std::string::npos : value.find(kOpening, from);
        }
    }
}

void parseInto(pugi::xml_document& document, std::string_view text, const fs::path& file) {
    // load_buffer keeps a copy of its own, so the text may be a temporary.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (result) return;
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw Error(file, "line " + std::to_string(line) + ": " + result.description());
}

}  // namespace

// Copies the elements that a source borrows, and those that they need in turn, under ids of their own.
class Svg::Importer {
public:
    Importer(Tray& tray, Svg& svg) : tray_(tray), svg_(svg) {}

    void run() {
        std::vector<pugi::xml_node> own;
        std::set<std::string> ids;
        forEachElement(svg_.root(), [&](pugi::xml_node element) {
            own.push_back(element);
            ids.insert(element.attribute("id").value());
        });
        // The elements are gathered before any is changed, because an import adds to the same
        // tree. A walk that met the borrowed copies would look up their new ids in `ids`, not find
        // them, and throw.
        for (const pugi::xml_node element : own) {
            changeReferences(element, [&](const std::string& file, const std::string& id) {
                if (!file.empty()) return import(svg_.file_.parent_path() / file, id);
                if (!ids.contains(id)) throw Error(svg_.file_, "refers to #" + id + ", which it does not hold");
                return id;
            });
        }
    }

private:
    // The nodes in `elements` point into `document`, so the two must live together.
    struct Library {
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> elements;
        std::string prefix;
    };

    // Parses a file when it is first asked for. The reference stays good while nested imports add
    // more libraries, since a std::map does not move its entries.
    Library& library(const fs::path& file) {
        const auto [entry, isNew] = libraries_.try_emplace(file);
        Library& found = entry->second;
        if (isNew) {
            parseInto(found.document, tray_.read(file), file);
            forEachElement(found.document.document_element(), [&](pugi::xml_node element) {
                if (const auto id = element.attribute("id")) found.elements.emplace(id.value(), element);
            });
            // The new entry is already counted, so the first library gets "borrowed1-". The number
            // keeps equal ids from different files apart.
            found.prefix = "borrowed" + std::to_string(libraries_.size()) + "-";
        }
        return found;
    }

    std::string import(const fs::path& path, const std::string& id) {
        const fs::path file = path.lexically_normal();
        Library& from = library(file);
        const auto original = from.elements.find(id);
        if (original == from.elements.end()) {
            throw Error(svg_.file_, "refers to #" + id + ", which " + file.filename().string() + " does not hold");
        }
        // Marked before it is copied, so that elements which refer to each other in a circle end
        // here: the second request just gets the id.
        if (imported_.insert(from.prefix + id).second) {
            if (!borrowed_) borrowed_ = svg_.root().append_child("defs");
            forEachElement(borrowed_.append_copy(original->second), [&](pugi::xml_node element) {
                if (auto ownId = element.attribute("id")) ownId = (from.prefix + ownId.value()).c_str();
                changeReferences(element, [&](const std::string& otherFile, const std::string& otherId) {
                    // A reference inside a library is relative to that library, not to the source
                    // that borrows from it.
                    return import(otherFile.empty() ? file : file.parent_path() / otherFile, otherId);
                });
            });
        }
        return from.prefix + id;
    }

    Tray& tray_;
    Svg& svg_;
    std::map<fs::path, Library> libraries_;
    std::set<std::string> imported_;
    // Empty until something is borrowed; then a <defs> in the root, whose content is drawn only
    // where it is referred to.
    pugi::xml_node borrowed_;
};

Svg Svg::load(Tray& tray, const fs::path& file) {
    return parse(tray, tray.read(file), file);
}

Svg Svg::parse(Tray& tray, std::string_view text, const fs::path& file) {
    Svg svg;
    svg.file_ = file;
    parseInto(svg.document_, text, file);
    // Needs `file_` and the parsed document, both set above.
    Importer(tray, svg).run();
    return svg;
}

Svg Svg::copy() const {
    Svg twin;
    twin.file_ = file_;
    // A deep copy: nodes taken from the original still belong to the original, and must be looked
    // up again in the twin.
    twin.document_.reset(document_);
    return twin;
}

pugi::xml_node Svg::find(std::string_view id) const {
    return document_.find_node([id](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

void Svg::draw(cairo_t* canvas) const {
    std::ostringstream stream;
    document_.save(stream, "", pugi::format_raw);
    const std::string text = std::move(stream).str();

    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure), g_object_unref);
    const RsvgRectangle viewport{0, 0, root().attribute("width").as_double(), root().attribute("height").as_double()};
    if (handle && rsvg_handle_render_document(handle.get(), canvas, &viewport, &failure)) return;

    // The message is copied before g_clear_error frees it.
    const std::string reason = failure ? failure->message : "cannot be drawn";
    g_clear_error(&failure);
    throw Error(file_, reason);
}

Image Svg::render() const {
    // Rounded up, so that a width of 99.2 gets 100 pixels and loses nothing at the edge. A missing
    // attribute reads as 0 and is refused below.
    const int width = static_cast<int>(std::ceil(root().attribute("width").as_double()));
    const int height = static_cast<int>(std::ceil(root().attribute("height").as_double()));
    if (width <= 0 || height <= 0) throw Error(file_, "a picture needs a width and a height");
    Image picture(width, height);
    draw(picture.canvas());
    return picture;
}

bool isRig(const fs::path& source) {
    const std::string text = readFile(source);
    const size_t root = text.find("<svg");
    // Only the root's own tag counts: data-rig further on lies behind the first '>', and a missing
    // one gives npos, which is less than nothing.
    return root != std::string::npos && text.find("data-rig", root) < text.find('>', root);
}

}  // namespace bake
