#include "platform/classic/Fonts.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/base/RunScoped.h"
#include "platform/host/Device.h"

namespace classic {
namespace {

namespace fs = std::filesystem;

template <class T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// Fixed options and a fixed language, so that neither the desktop nor the locale changes a picture.
void configure(PangoContext* context) {
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), &cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("en-us"));
}

// Beside its own family name, which a copy on the system may share: the face as the configuration
// took it in, under the fallback's family.
void addAsFallback(FcConfig* config, const fs::path& file) {
    FcFontSet* ours = FcConfigGetFonts(config, FcSetApplication);
    for (int index = 0; ours && index < ours->nfont; ++index) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(ours->fonts[index], FC_FILE, 0, &path) != FcResultMatch ||
            file != reinterpret_cast<const char*>(path)) {
            continue;
        }
        FcPattern* face = FcPatternDuplicate(ours->fonts[index]);
        FcPatternDel(face, FC_FAMILY);
        FcPatternDel(face, FC_FAMILYLANG);
        FcPatternAddString(face, FC_FAMILY, reinterpret_cast<const FcChar8*>(FALLBACK_FAMILY));
        if (!FcFontSetAdd(ours, face)) FcPatternDestroy(face);
        return;
    }
}

// The system's fonts and ours. Setting them up is slow, so they are kept from run to run.
class FontSet {
public:
    static FontSet& i() {
        static FontSet fonts;
        return fonts;
    }

    void addFolder(const std::string& folder) {
        std::erase(folders, folder);
        folders.insert(folders.begin(), folder);
        std::erase_if(folders, [](const std::string& path) {
            std::error_code unreadable;
            return !fs::is_directory(path, unreadable);
        });
        files = listFiles();
    }

    void removeFolder(const std::string& folder) {
        std::erase(folders, folder);
        files = listFiles();
    }

    // A run that takes the folders of the last one away and brings them back loads nothing anew.
    PangoContext* context() {
        if (!context_ || files != loaded) load();
        return context_.get();
    }

    bool holds(const fs::path& file) const { return std::ranges::find(files, file) != files.end(); }

    std::optional<fs::path> fallbackFace() const {
        const auto face = std::ranges::find(files, FALLBACK_FACE_FILE, &fs::path::filename);
        return face == files.end() ? std::nullopt : std::optional(*face);
    }

private:
    // Of two files of one family the earlier wins, which is the one from the newer folder.
    std::vector<fs::path> listFiles() const {
        std::vector<fs::path> found;
        for (const std::string& folder : folders) {
            std::error_code unreadable;
            std::vector<fs::path> inFolder(fs::directory_iterator(folder, unreadable), {});
            std::ranges::sort(inFolder);
            found.insert(found.end(), inFolder.begin(), inFolder.end());
        }
        return found;
    }

    void load() {
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(
            FcInitLoadConfigAndFonts(), &FcConfigDestroy);
        for (const fs::path& file : files) {
            FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
        }
        if (const auto face = fallbackFace()) addAsFallback(config.get(), *face);
        const Owned<PangoFontMap> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT),
                                      &g_object_unref);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
        context_.reset(pango_font_map_create_context(map.get()));
        configure(context_.get());
        loaded = files;
    }

    std::vector<std::string> folders;
    std::vector<fs::path> files;
    std::vector<fs::path> loaded;
    Owned<PangoContext> context_{nullptr, &g_object_unref};
};

// The application folder's fonts serve the run that it belongs to.
struct InstalledFonts {
    InstalledFonts() : folder(platform::Device::i().applicationFolder) {
        if (!folder.empty()) FontSet::i().addFolder(folder + "/fonts");
    }
    ~InstalledFonts() {
        if (!folder.empty()) FontSet::i().removeFolder(folder + "/fonts");
    }
    InstalledFonts(const InstalledFonts&) = delete;
    InstalledFonts& operator=(const InstalledFonts&) = delete;

    std::string folder;
};

}  // namespace

void registerFontFolder(const std::string& folder) {
    FontSet::i().addFolder(folder);
}

PangoContext* fontContext() {
    platform::runScoped<InstalledFonts>();
    return FontSet::i().context();
}

bool isOwnFontFile(const std::string& path) {
    return FontSet::i().holds(path);
}

bool hasFallbackFace() {
    platform::runScoped<InstalledFonts>();
    return FontSet::i().fallbackFace().has_value();
}

}  // namespace classic

#ifdef __SANITIZE_ADDRESS__
// Fontconfig loses a few hundred bytes whenever it parses its own configuration. D-Bus, which SDL
// starts with a real window, loses one table.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus";
}
#endif
