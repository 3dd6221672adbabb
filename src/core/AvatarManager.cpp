/*
 * Reads a text catalogue of portrait parts and builds from it a stock of scene nodes that are
 * looked up by number. awake drives both steps: load turns the text into lists of ids and colours,
 * then buildShapes copies one node for each listed shape under a holder node. The two sides share
 * their numbering, so a shape's id is its position in the catalogue's list, and hair is numbered
 * within its skin type. A catalogue is taken whole or not at all.
 */
#include "core/AvatarManager.h"

#include "core/ColorManager.h"
#include "core/FileManager.h"
#include "core/Numbers.h"
#include "core/StringParser.h"
#include "core/Trim.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"

#include <algorithm>

namespace gd {

namespace {

// Shape ids name what the renderer draws: letters, digits, '-' and '_'.
bool validShapeId(std::string_view id)
{
    // The ranges are spelled out so the result does not depend on the locale. Refusing '/' also
    // matters because buildShapes joins the id into a node path, "group/id".
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

bool listed(const std::vector<std::string>& list, std::string_view entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Returns false so that load can log and leave in one statement.
bool fail(std::size_t lineNumber, std::string_view why)
{
    pf::log("Portrait art line " + formatInt(static_cast<std::int64_t>(lineNumber)) + ": " +
            std::string(why));
    return false;
}

bool failCatalogue(std::string_view why)
{
    pf::log("Portrait art: " + std::string(why));
    return false;
}

} // namespace

// Everything is parsed into a local Art that replaces art_ only at the very end, so a bad line
// leaves the earlier art as it was.
bool AvatarManager::load(std::string_view text)
{
    Art art;
    std::vector<StringParser::Val> fields;
    const auto lines = FileManager::readLines(text);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Counts from 1 and includes blank and '#' lines, so the number matches what a text editor
        // shows.
        const std::size_t lineNumber = k + 1;
        const std::string_view line = trim(lines[k]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (!StringParser::readLine(line, "%s,%s", fields)) {
            return fail(lineNumber, "expected \"kind,value\": " + std::string(line));
        }
        const std::string& kind = fields[0].s;
        std::string& value = fields[1].s;

        // A skin line opens a group: the tone, hair and hairColor lines after it belong to that
        // skin type until the next skin line.
        if (kind == "skin") {
            if (!validShapeId(value) || listed(art.skinTones, value)) {
                return fail(lineNumber, "bad or repeated skin type: " + value);
            }
            // Both lists grow together and must keep the same order: getSkin checks its index
            // against skinTones and then reads tones.
            art.skinTones.push_back(value);
            art.tones.push_back(AvatarSkinTone{value, {}, {}, {}});
            continue;
        }

        std::vector<std::string>* list = nullptr;
        bool colour = false;
        if (kind == "tone" || kind == "hair" || kind == "hairColor") {
            // Guards the back() below, which is undefined on an empty vector.
            if (art.tones.empty()) {
                return fail(lineNumber, kind + " before the first skin line");
            }
            AvatarSkinTone& skin = art.tones.back();
            colour = kind != "hair";
            if (kind == "tone") {
                list = &skin.colors;
            } else if (kind == "hair") {
                list = &skin.hairs;
            } else {
                list = &skin.hairColors;
            }
        } else if (kind == "nose") {
            list = &art.noses;
        } else if (kind == "eyebrow") {
            list = &art.eyebrows;
        } else if (kind == "beard") {
            list = &art.beards;
        } else {
            return fail(lineNumber, "unknown kind: " + kind);
        }

        const bool valid = colour ? ColorManager::validHex(value) : validShapeId(value);
        if (!valid) {
            return fail(lineNumber,
                        std::string(colour ? "bad colour: " : "bad shape id: ") + value);
        }
        // Repeats are checked within the one list, so two skin types may share a hair id or a
        // colour.
        if (listed(*list, value)) {
            return fail(lineNumber, kind + " listed twice: " + value);
        }
        // The move comes last because the messages above still need the text.
        list->push_back(std::move(value));
    }

    // Random faces draw an id from every list, so none may be empty.
    if (art.tones.empty()) {
        return failCatalogue("no skin types");
    }
    for (const auto& skin : art.tones) {
        if (skin.colors.empty() || skin.hairs.empty() || skin.hairColors.empty()) {
            return failCatalogue("skin type " + skin.type +
                                 " needs a tone, a hair and a hairColor");
        }
    }
    if (art.noses.empty() || art.eyebrows.empty() || art.beards.empty()) {
        return failCatalogue("needs at least one nose, eyebrow and beard");
    }
    art_ = std::move(art);
    return true;
}

// The null result also covers failed art: buildShapes empties art_ when it gives up, and then no
// skin type is in range.
const AvatarSkinTone* AvatarManager::getSkin(int skinType) const
{
    if (skinType < 0 || static_cast<std::size_t>(skinType) >= art_.skinTones.size()) {
        return nullptr;
    }
    return &art_.tones[static_cast<std::size_t>(skinType)];
}

} // namespace gd

namespace gd {

// Numbers outside the list give null, so after clearShapes no lookup finds a shape.
pf::Node* AvatarManager::shapeAt(const Shapes& list, int id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= list.size())
        return nullptr;
    return list[static_cast<std::size_t>(id)].get();
}

// Picks the skin type's own list first, so the same hairID can mean different hair for different
// skin types.
pf::Node* AvatarManager::hairShape(int skinType, int hairID) const
{
    if (skinType < 0 || static_cast<std::size_t>(skinType) >= hairShapes_.size())
        return nullptr;
    return shapeAt(hairShapes_[static_cast<std::size_t>(skinType)], hairID);
}

pf::Node* AvatarManager::skinObject(int skinType) const
{
    return shapeAt(skinObjects_, skinType);
}

void AvatarManager::clearShapes(pf::Node& holder)
{
    // Relies on destroy taking the child out of the holder at once; if removal were delayed, the
    // count would not fall and the loop would not end.
    while (holder.childCount() > 0)
        holder.world().destroy(*holder.childAt(0));
    // The lists hold handles to the nodes just destroyed, so they are emptied in the same call.
    noseShapes_.clear();
    eyebrowShapes_.clear();
    beardShapes_.clear();
    hairShapes_.clear();
    skinObjects_.clear();
}

// Measures the portrait's slots, checks and copies the shapes, then drops the source layout.
// Problems are collected instead of stopping at the first, so one run reports all it can find, and
// a single one fails the whole build.
bool AvatarManager::buildShapes(pf::Node& holder)
{
    pf::World& w = holder.world();
    // Switched off before anything is added, since the nodes below are a stock to look up and not
    // part of the picture.
    holder.setActive(false);
    clearShapes(holder);
    problems_.clear();
    auto problem = [this](std::string why) {
        pf::log("Portrait art: " + why);
        problems_.push_back(std::move(why));
    };

    // How many layers each slot of the portrait part holds: a shape must fill them all.
    tsl::ordered_map<std::string, int> slotLayers{{"Nose", 0}, {"Eyebrows", 0}, {"Hair", 0}, {"Beard", 0}};
    // Built only to count its layers, and destroyed again below.
    pf::Node& part = holder.addChild("Portrait");
    if (!w.buildLayout(portrait, &part)) {
        problem("the portrait part \"" + portrait + "\" does not build");
    } else {
        for (auto it = slotLayers.begin(); it != slotLayers.end(); ++it) {
            const pf::Node* slot = part.find("Character/" + it->first);
            // The layers are the children of the slot's first child. If that is missing the count
            // stays 0, so the shapes for this slot raise no further complaints about too few
            // layers.
            const pf::Node* layers = slot ? slot->childAt(0) : nullptr;
            if (!layers)
                problem("the portrait part has no layers in the slot " + it->first);
            else
                it.value() = layers->childCount();
        }
    }
    w.destroy(part);

    pf::Node& library = holder.addChild("Library");
    if (!w.buildLayout(shapes, &library))
        problem("the shapes layout \"" + shapes + "\" does not build");

    // Copies the library's shape `group`/`id` under `parent` after checking its layers.
    auto place = [&](const char* group, const std::string& id, const std::string& slot, pf::Node& parent) {
        pf::Node* shape = library.find(std::string(group) + "/" + id);
        if (!shape) {
            // The empty handle returned here still enters the list, but the recorded problem makes
            // buildShapes clear all lists before it returns.
            problem(std::string(group) + ": no shape \"" + id + "\" in " + shapes + ".layout");
            return pf::Handle<pf::Node>();
        }
        // Extra layers are allowed, missing ones are not: with 3 needed, a shape of 4 passes and
        // one of 2 is reported.
        const int needed = slotLayers.at(slot);
        if (shape->childCount() < needed)
            problem(std::string(group) + "/" + id + ": " + formatInt(shape->childCount()) + " layers, the slot " +
                    slot + " has " + formatInt(needed));
        for (int i = 0; i < shape->childCount(); ++i) {
            const pf::Node* layer = shape->childAt(i);
            const pf::Image* image = layer->getComponent<pf::Image>();
            if (!image)
                problem(std::string(group) + "/" + id + "/" + layer->name() + ": a layer without an Image");
            else if (!w.vectors().has(image->sprite()))
                problem(std::string(group) + "/" + id + "/" + layer->name() + ": no picture \"" + image->sprite() +
                        "\"");
        }
        // The copy is made even after a layer problem, so checking goes on with the remaining
        // shapes.
        return pf::Handle<pf::Node>(w.copy(*shape, &parent));
    };

    pf::Node& skins = holder.addChild("Skins");
    // Walks the tones in catalogue order, which makes a skin type's index valid for skinObjects_
    // and hairShapes_ as well.
    for (const AvatarSkinTone& tone : art_.tones) {
        pf::Node& skin = skins.addChild(tone.type);
        skinObjects_.emplace_back(&skin);
        pf::Node& hairs = skin.addChild("Hairs");
        // This reference is good only until the next emplace_back on hairShapes_, so it is used
        // within this turn of the loop alone.
        Shapes& list = hairShapes_.emplace_back();
        for (const std::string& id : tone.hairs)
            list.push_back(place("Hairs", id, "Hair", hairs));
    }
    // The group name serves twice, as the folder searched in the library and as the name of the
    // new node. The reference members let the loop fill the real shape lists.
    const struct {
        const char* group;
        const char* slot;
        const std::vector<std::string>& ids;
        Shapes& out;
    } lists[] = {{"Noses", "Nose", art_.noses, noseShapes_},
                 {"Eyebrows", "Eyebrows", art_.eyebrows, eyebrowShapes_},
                 {"Beards", "Beard", art_.beards, beardShapes_}};
    for (const auto& list : lists) {
        pf::Node& group = holder.addChild(list.group);
        for (const std::string& id : list.ids)
            list.out.push_back(place(list.group, id, list.slot, group));
    }
    // Must follow the last call of place, which searches this node; the copies live under their
    // own parents and stay.
    w.destroy(library);

    if (problems_.empty())
        return true;
    // Half a catalogue would draw faces with holes; none at all is plainly missing art.
    art_ = Art();
    clearShapes(holder);
    return false;
}

void AvatarManager::awake()
{
    std::string text;
    // load runs only if the text could be read. On either failure buildShapes is skipped and
    // problems_ holds this one message.
    if (!world().assets().readText(catalogue, text) || !load(text)) {
        problems_ = {"no portrait art from \"" + catalogue + "\""};
        pf::log("AvatarManager: no portrait art from \"" + catalogue + "\"; faces cannot be drawn");
        return;
    }
    // Reuses a child named "Art" if there is one; buildShapes destroys whatever that child already
    // holds.
    pf::Node* holder = node().child("Art");
    if (!buildShapes(holder ? *holder : node().addChild("Art")))
        pf::log("AvatarManager: the portrait art is incomplete; faces cannot be drawn");
}

} // namespace gd
