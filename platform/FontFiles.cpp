/*
 * Finds .woff and .woff2 files whose family also has a plain file, and hides them from fontconfig.
 * PreferPlainFontFiles loads a probe configuration with its fonts and lists every family and file.
 * It turns each such copy into a rejectfont glob rule. It then loads a fresh configuration, adds
 * those rules before any fonts are built, and makes that configuration current. When nothing needs
 * rejecting, the probe itself becomes current.
 */
#include "platform/FontFiles.h"

#include <set>

#if defined(TRISK_HAS_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace {

// The match is case-sensitive, so "a.WOFF2" is not taken as a packed copy.
bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsPackedCopy(const std::string &path)
{
    return EndsWith(path, ".woff") || EndsWith(path, ".woff2");
}

#if defined(TRISK_HAS_FONTCONFIG)
// Only the characters that matter in XML element text are escaped; the path goes between glob tags
// and never into an attribute.
std::string XmlEscaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// Fonts that lack a family or a file are skipped, and only the first family name of each font is
// used.
std::vector<TFontFile> ListedFontFiles(FcConfig *config)
{
    std::vector<TFontFile> files;
    FcPattern *all = FcPatternCreate();
    FcObjectSet *fields = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
    if (FcFontSet *set = FcFontList(config, all, fields)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8 *family = nullptr;
            FcChar8 *file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
                FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.push_back({reinterpret_cast<const char *>(family), reinterpret_cast<const char *>(file)});
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(all);
    return files;
}
#endif

} // namespace

std::vector<std::string> PackedCopiesOfPlainFonts(const std::vector<TFontFile> &Files)
{
    // The first pass collects every family that has a plain file, so a copy listed before its
    // plain file still counts. For example, {Icons, a.ttf}, {Icons, a.woff2}, {Other, b.woff}
    // gives ["a.woff2"], because Other has no plain file.
    std::set<std::string> plainFamilies;
    for (const TFontFile &file : Files)
        if (!IsPackedCopy(file.Path))
            plainFamilies.insert(file.Family);
    std::vector<std::string> copies;
    for (const TFontFile &file : Files)
        if (IsPackedCopy(file.Path) && plainFamilies.count(file.Family) != 0)
            copies.push_back(file.Path);
    return copies;
}

void PreferPlainFontFiles()
{
#if defined(TRISK_HAS_FONTCONFIG)
    FcConfig *probe = FcInitLoadConfigAndFonts();
    if (probe == nullptr)
        return;
    std::string rules;
    for (const std::string &path : PackedCopiesOfPlainFonts(ListedFontFiles(probe)))
        if (path.find_first_of("*?") == std::string::npos) // a glob would match more than this file
            rules += "<glob>" + XmlEscaped(path) + "</glob>";
    if (rules.empty()) {
        // Nothing to leave out: the configuration just loaded serves as is.
        FcConfigSetCurrent(probe);
        FcConfigDestroy(probe);
        return;
    }
    FcConfigDestroy(probe);
    // This configuration is loaded without fonts, so the rules below apply when FcConfigBuildFonts
    // builds them.
    FcConfig *config = FcInitLoadConfig();
    if (config == nullptr)
        return;
    const std::string xml = "<fontconfig><selectfont><rejectfont>" + rules + "</rejectfont></selectfont></fontconfig>";
    // If parsing or building fails, the current configuration stays as it was.
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.c_str()), FcFalse) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration keeps its own reference
#endif
}
