#include "core/AvatarManager.h"

#include "core/ColorManager.h"
#include "core/FileManager.h"
#include "core/Numbers.h"
#include "core/StringParser.h"
#include "core/Trim.h"
#include "platform/Log.h"
#include "platform/World.h"

#include <algorithm>

namespace gd {

namespace {

// Shape ids name what the renderer draws: letters, digits, '-' and '_'.
bool validShapeId(std::string_view id)
{
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

bool listed(const std::vector<std::string>& list, std::string_view entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}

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

bool AvatarManager::load(std::string_view text)
{
    Art art;
    std::vector<StringParser::Val> fields;
    const auto lines = FileManager::readLines(text);
    for (std::size_t k = 0; k < lines.size(); ++k) {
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

        if (kind == "skin") {
            if (!validShapeId(value) || listed(art.skinTones, value)) {
                return fail(lineNumber, "bad or repeated skin type: " + value);
            }
            art.skinTones.push_back(value);
            art.tones.push_back(AvatarSkinTone{value, {}, {}, {}});
            continue;
        }

        std::vector<std::string>* list = nullptr;
        bool colour = false;
        if (kind == "tone" || kind == "hair" || kind == "hairColor") {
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
        if (listed(*list, value)) {
            return fail(lineNumber, kind + " listed twice: " + value);
        }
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

const AvatarSkinTone* AvatarManager::getSkin(int skinType) const
{
    if (skinType < 0 || static_cast<std::size_t>(skinType) >= art_.skinTones.size()) {
        return nullptr;
    }
    return &art_.tones[static_cast<std::size_t>(skinType)];
}

} // namespace gd

namespace gd {

void AvatarManager::awake()
{
    std::string text;
    if (!world().assets().readText(catalogue, text) || !load(text))
        pf::log("AvatarManager: no portrait art from \"" + catalogue + "\"; faces cannot be drawn");
}

} // namespace gd
