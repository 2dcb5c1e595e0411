#include "picture_output.h"

#include "picture_format.h"
#include "picture_plugin.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace reittora::cli {

namespace fs = std::filesystem;

namespace {

// Where the plugin is: beside the program in the build folder, and in the
// package at the same place relative to the program as the build installs it.
constexpr const char* PluginFileName = REITTORA_PICTURE_PLUGIN_FILE;
constexpr const char* InstalledPluginDirectory = REITTORA_PICTURE_PLUGIN_DIR;

std::optional<fs::path> programDirectory()
{
    std::array<char, 4096> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return std::nullopt;
    return fs::path(std::string(buffer.data(), static_cast<std::size_t>(length))).parent_path();
}

std::optional<fs::path> pluginPath()
{
    const std::optional<fs::path> directory = programDirectory();
    if (!directory)
        return std::nullopt;
    for (const fs::path& candidate :
        {*directory / PluginFileName, *directory / InstalledPluginDirectory / PluginFileName}) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

template <typename Entry>
Entry* entryOf(void* library, const char* name)
{
    return reinterpret_cast<Entry*>(dlsym(library, name));
}

} // namespace

bool isPictureName(std::string_view path)
{
    return pictureFormatOf(path).has_value();
}

std::string rowPictureName(const std::string& directory, std::size_t row)
{
    return (fs::path(directory) / ("rivi-" + std::to_string(row) + std::string(PngSuffix))).string();
}

// The loaded plugin's entries. The plugin is never unloaded: Qt's libraries,
// once loaded, are not made to be taken out of a running program.
struct PictureWriter::Plugin {
    void* library = nullptr;
    ReittoraPicturesStop* stop = nullptr;
    ReittoraWriteTrianglePicture* writeTriangle = nullptr;
    ReittoraWriteWorksheet* writeWorksheet = nullptr;
};

PictureWriter::PictureWriter()
{
    const std::optional<fs::path> path = pluginPath();
    if (!path) {
        problem_ = std::string("kuvia ei voi tehdä: ohjelman kuvaosaa ") + PluginFileName + " ei löydy";
        return;
    }
    void* library = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        problem_ = "kuvia ei voi tehdä: ohjelman kuvaosaa " + path->string() + " ei voi ladata (" + dlerror() + ")";
        return;
    }
    auto* start = entryOf<ReittoraPicturesStart>(library, pictures::StartEntry);
    auto plugin = std::make_unique<Plugin>();
    plugin->library = library;
    plugin->stop = entryOf<ReittoraPicturesStop>(library, pictures::StopEntry);
    plugin->writeTriangle = entryOf<ReittoraWriteTrianglePicture>(library, pictures::WriteTrianglePictureEntry);
    plugin->writeWorksheet = entryOf<ReittoraWriteWorksheet>(library, pictures::WriteWorksheetEntry);
    if (!start || !plugin->stop || !plugin->writeTriangle || !plugin->writeWorksheet) {
        problem_ = "kuvia ei voi tehdä: ohjelman kuvaosa " + path->string() + " on eri versiota kuin ohjelma";
        return;
    }
    if (!start()) {
        plugin->stop();
        problem_ = "kuvia ei voi tehdä: kuvien piirtoa ei voi käynnistää";
        return;
    }
    plugin_ = std::move(plugin);
}

PictureWriter::~PictureWriter()
{
    if (plugin_)
        plugin_->stop();
}

bool PictureWriter::write(const std::string& path, const SolvedTriangle& solution) const
{
    if (!plugin_)
        return false;
    const SolverState& state = solution.state;
    const ReittoraTriangle triangle{
        solution.laskenta, state.Sps, state.Nps, state.Svs, state.Nvs, state.Vs, state.Vn};
    return plugin_->writeTriangle(path.c_str(), &triangle) != 0;
}

bool PictureWriter::writeWorksheet(
    const std::string& path, const exercises::ExerciseRequest& request, const std::string& date, bool answerKey) const
{
    if (!plugin_)
        return false;
    std::vector<std::int32_t> types;
    for (const exercises::ExerciseType type : request.types)
        types.push_back(static_cast<std::int32_t>(type));
    const ReittoraWorksheet worksheet{request.seed, static_cast<std::int32_t>(request.level), request.count,
        types.data(), static_cast<std::int32_t>(types.size()), date.c_str()};
    return plugin_->writeWorksheet(path.c_str(), &worksheet, answerKey ? 1 : 0) != 0;
}

void* PictureWriter::entry(const char* name) const
{
    return plugin_ ? dlsym(plugin_->library, name) : nullptr;
}

bool PictureWriter::makeDirectory(const std::string& directory)
{
    std::error_code error;
    fs::create_directories(directory, error);
    return !error && fs::is_directory(directory, error);
}

} // namespace reittora::cli
