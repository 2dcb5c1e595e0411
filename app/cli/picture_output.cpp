/*
 * Draws pictures and worksheets through a plugin loaded at run time, so the program itself starts
 * without it. The PictureWriter constructor finds, loads, checks and starts the plugin; on failure
 * it leaves a message in problem_ and no plugin_, and the write methods then answer that drawing
 * has not been started. Each write method lays its data out in plain structures of numbers and
 * pointers, calls one entry and turns the result code into a message, nothing meaning success.
 * Those pointers are borrowed, so the texts behind them must stay alive and unmoved until the call
 * returns.
 */
#include "picture_output.h"

#include "picture_format.h"
#include "picture_plugin.h"
#include "position_worksheet.h"
#include "sheet_construction.h"
#include "worked_step_text.h"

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
// Has to be a relative path: joining an absolute one to the program's folder with / would drop the
// folder.
constexpr const char* InstalledPluginDirectory = REITTORA_PICTURE_PLUGIN_DIR;

// Follows Linux's link to the running program, so the folder is right whatever the working
// directory is. readlink writes no terminating zero, which is why the string is built from the
// length.
std::optional<fs::path> programDirectory()
{
    std::array<char, 4096> buffer{};
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0)
        return std::nullopt;
    return fs::path(std::string(buffer.data(), static_cast<std::size_t>(length))).parent_path();
}

// The copy beside the program wins over the installed one.
std::optional<fs::path> pluginPath()
{
    const std::optional<fs::path> directory = programDirectory();
    if (!directory)
        return std::nullopt;
    for (const fs::path& candidate :
        {*directory / PluginFileName, *directory / InstalledPluginDirectory / PluginFileName}) {
        // With an error code a candidate that cannot be examined counts as absent, where the other
        // overload would throw.
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

// Entry is a function type. dlsym knows only names, so a wrong type goes unnoticed here; a missing
// name gives null, which the caller has to check.
template <typename Entry>
Entry* entryOf(void* library, const char* name)
{
    return reinterpret_cast<Entry*>(dlsym(library, name));
}

// Nothing means the write succeeded. A general failure, and any code the switch does not list,
// ends in the text after it.
std::optional<std::string> failureOf(ReittoraWriteResult result)
{
    switch (result) {
    case ReittoraWritten: return std::nullopt;
    case ReittoraNoFolder: return std::string(writeFailureText(WriteFailure::NoFolder));
    case ReittoraPermissionDenied: return std::string(writeFailureText(WriteFailure::PermissionDenied));
    case ReittoraDiskFull: return std::string(writeFailureText(WriteFailure::DiskFull));
    case ReittoraNotStarted: return "kuvien piirtoa ei ole käynnistetty";
    case ReittoraUnknownFormat: return "kuvaosa ei tunne tiedostomuotoa";
    case ReittoraWriteFailed: break;
    }
    return std::string(writeFailureText(WriteFailure::WriteFailed));
}

// Enumerations and truth values become plain integers, the form the plugin's structures take them
// in.
std::vector<ReittoraExerciseValue> valuesOf(const std::vector<exercises::ExerciseValue>& values)
{
    std::vector<ReittoraExerciseValue> list;
    for (const exercises::ExerciseValue& value : values)
        list.push_back({static_cast<std::int32_t>(value.quantity), value.value, value.asked ? 1 : 0, value.days});
    return list;
}

// The exercises in the plugin's plain structures, pointing into this.
class ExercisesForPlugin {
public:
    // Two passes, because the second stores pointers into the lists the first fills. In one pass a
    // growing cards_ could move its strings, and a short string's characters move with it. The
    // exercises' own texts are pointed to as well, so the caller's list must outlive this object.
    explicit ExercisesForPlugin(const std::vector<exercises::Exercise>& exercises)
    {
        for (const exercises::Exercise& exercise : exercises) {
            given_.push_back(valuesOf(exercise.given));
            sought_.push_back(valuesOf(exercise.sought));
            cards_.push_back(exercise.card ? std::optional(exercise.card->text()) : std::nullopt);
        }
        for (std::size_t n = 0; n < exercises.size(); ++n) {
            const exercises::Exercise& exercise = exercises[n];
            // A null card tells the plugin that the exercise has none.
            plain_.push_back({static_cast<std::int32_t>(exercise.type), static_cast<std::int32_t>(exercise.level),
                exercise.seed, exercise.text.c_str(), given_[n].data(), static_cast<std::int32_t>(given_[n].size()),
                sought_[n].data(), static_cast<std::int32_t>(sought_[n].size()),
                cards_[n] ? cards_[n]->c_str() : nullptr});
        }
    }

    const ReittoraExercise* data() const { return plain_.data(); }
    std::int32_t count() const { return static_cast<std::int32_t>(plain_.size()); }

private:
    std::vector<std::vector<ReittoraExerciseValue>> given_;
    std::vector<std::vector<ReittoraExerciseValue>> sought_;
    std::vector<std::optional<std::string>> cards_;
    // Points into the three lists above. A copy of the object would still point into the
    // original's lists, so it is to be used where it was made.
    std::vector<ReittoraExercise> plain_;
};

} // namespace

bool isPictureName(std::string_view path)
{
    return pictureFormatOf(path).has_value();
}

// Row 3 in the folder "kuvat" gives "kuvat/rivi-3" followed by the PNG ending.
std::string rowPictureName(const std::string& directory, std::size_t row)
{
    return (fs::path(directory) / ("rivi-" + std::to_string(row) + std::string(PngSuffix))).string();
}

// The loaded plugin's entries. The plugin is never unloaded: Qt's libraries,
// once loaded, are not made to be taken out of a running program.
struct PictureWriter::Plugin {
    // Once plugin_ holds a Plugin all of these are set, so the write methods test plugin_ alone
    // before calling an entry.
    void* library = nullptr;
    ReittoraPicturesStop* stop = nullptr;
    ReittoraWriteTrianglePicture* writeTriangle = nullptr;
    ReittoraWriteWorksheet* writeWorksheet = nullptr;
    ReittoraWritePositionSheet* writePositionSheet = nullptr;
    ReittoraWritePositionWorksheet* writePositionWorksheet = nullptr;
};

// A plugin that is missing or does not fit is not an exception: the reason goes to problem_ and
// the object remains usable, with its writes failing.
PictureWriter::PictureWriter()
{
    const std::optional<fs::path> path = pluginPath();
    if (!path) {
        problem_ = std::string("kuvia ei voi tehdä: ohjelman kuvaosaa ") + PluginFileName + " ei löydy";
        return;
    }
    // RTLD_NOW resolves the plugin's functions at once, so an unresolved one fails here with a
    // message and not in the middle of drawing. RTLD_LOCAL keeps its names from libraries loaded
    // later.
    void* library = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        problem_ = "kuvia ei voi tehdä: ohjelman kuvaosaa " + path->string() + " ei voi ladata (" + dlerror() + ")";
        return;
    }
    // Entries of another version may look the same and read their arguments otherwise.
    auto* version = entryOf<ReittoraPicturesVersionEntry>(library, pictures::VersionEntry);
    // A library without the version entry is treated like one of another version. This comes
    // before the other entries are looked up, as their names alone do not show how they read their
    // arguments.
    if (!version || version() != ReittoraPicturesVersion) {
        problem_ = "kuvia ei voi tehdä: ohjelman kuvaosa " + path->string() + " on eri versiota kuin ohjelma";
        return;
    }
    // Needed only once, so it stays a local and is not kept in Plugin.
    auto* start = entryOf<ReittoraPicturesStart>(library, pictures::StartEntry);
    auto plugin = std::make_unique<Plugin>();
    plugin->library = library;
    plugin->stop = entryOf<ReittoraPicturesStop>(library, pictures::StopEntry);
    plugin->writeTriangle = entryOf<ReittoraWriteTrianglePicture>(library, pictures::WriteTrianglePictureEntry);
    plugin->writeWorksheet = entryOf<ReittoraWriteWorksheet>(library, pictures::WriteWorksheetEntry);
    plugin->writePositionSheet = entryOf<ReittoraWritePositionSheet>(library, pictures::WritePositionSheetEntry);
    plugin->writePositionWorksheet
        = entryOf<ReittoraWritePositionWorksheet>(library, pictures::WritePositionWorksheetEntry);
    if (!start || !plugin->stop || !plugin->writeTriangle || !plugin->writeWorksheet || !plugin->writePositionSheet
        || !plugin->writePositionWorksheet) {
        problem_ = "kuvia ei voi tehdä: ohjelman kuvaosa " + path->string() + " on eri versiota kuin ohjelma";
        return;
    }
    if (!start()) {
        // The destructor stops only a plugin held in plugin_, which is not set yet, so a failed
        // start is followed by its stop here.
        plugin->stop();
        problem_ = "kuvia ei voi tehdä: kuvien piirtoa ei voi käynnistää";
        return;
    }
    // Set last, so a plugin_ that is there has been checked and started.
    plugin_ = std::move(plugin);
}

PictureWriter::~PictureWriter()
{
    if (plugin_)
        plugin_->stop();
}

std::optional<std::string> PictureWriter::write(const std::string& path, const SolvedTriangle& solution) const
{
    if (!plugin_)
        return failureOf(ReittoraNotStarted);
    const SolverState& state = solution.state;
    // The values go by position and several are alike in type, so a changed order would compile
    // and draw a wrong triangle.
    const ReittoraTriangle triangle{
        solution.laskenta, state.Sps, state.Nps, state.Svs, state.Nvs, state.Vs, state.Vn};
    return failureOf(plugin_->writeTriangle(path.c_str(), &triangle));
}

std::optional<std::string> PictureWriter::writeWorksheet(const std::string& path,
    const std::vector<exercises::Exercise>& exercises, const WorksheetTitle& title, bool answerKey) const
{
    if (!plugin_)
        return failureOf(ReittoraNotStarted);
    // Named and not a temporary, because the worksheet below points into it until the plugin has
    // returned.
    const ExercisesForPlugin plain(exercises);
    const ReittoraWorksheet worksheet{plain.data(), plain.count(), title.date.c_str(), title.seed.c_str(),
        title.level.c_str(), title.types.c_str()};
    return failureOf(plugin_->writeWorksheet(path.c_str(), &worksheet, answerKey ? 1 : 0));
}

std::optional<std::string> PictureWriter::writePositionSheet(
    const std::string& path, const std::string& construction, bool a4) const
{
    if (!plugin_)
        return failureOf(ReittoraNotStarted);
    return failureOf(plugin_->writePositionSheet(path.c_str(), construction.c_str(), a4 ? 1 : 0));
}

// Works in two passes like ExercisesForPlugin: first all the texts are made, then the tasks point
// into them. Merging the loops would let a growing texts move short strings away from pointers
// already taken.
std::optional<std::string> PictureWriter::writePositionWorksheet(const std::string& path,
    const std::vector<exercises::PositionExercise>& exercises, const WorksheetTitle& title, bool answerKey) const
{
    if (!plugin_)
        return failureOf(ReittoraNotStarted);
    // The texts stay alive in these lists while the plugin reads them.
    std::vector<std::array<std::string, 7>> texts;
    for (const auto& exercise : exercises) {
        std::string names;
        // Each name ends with a line break, the last one too: two names a and b give "a\nb\n". The
        // solution's lines are joined the same way.
        for (const auto& value : exercise.sought)
            names += value.name + '\n';
        std::string solution;
        for (const auto& line : workedStepLines(exercise.steps))
            solution += line + '\n';
        // The places are used by number below: heading, task, card, names, answers, solution,
        // construction.
        texts.push_back({exercises::positionTaskHeading(exercise), exercises::positionTaskText(exercise),
            exercise.given.card ? exercise.given.card->text() : std::string(), names,
            exercises::positionAnswersText(exercise), solution, constructionText(exercise.construction)});
    }
    std::vector<ReittoraPositionTask> tasks;
    for (std::size_t n = 0; n < texts.size(); ++n) {
        const auto& t = texts[n];
        // Whether there is a card is asked of the exercise, since the text in place 2 is an empty
        // string when there is none, and the plugin is to get null then.
        tasks.push_back({t[0].c_str(), t[1].c_str(), exercises[n].given.card ? t[2].c_str() : nullptr, t[3].c_str(),
            t[4].c_str(), t[5].c_str(), t[6].c_str()});
    }
    const ReittoraPositionWorksheet worksheet{tasks.data(), static_cast<std::int32_t>(tasks.size()), title.date.c_str(),
        title.seed.c_str(), title.level.c_str(), title.types.c_str()};
    return failureOf(plugin_->writePositionWorksheet(path.c_str(), &worksheet, answerKey ? 1 : 0));
}

// The return value of create_directories is not used, because it is false also when the folder
// already exists. The error code and the check afterwards decide, so an existing folder is
// accepted.
bool PictureWriter::makeDirectory(const std::string& directory)
{
    std::error_code error;
    fs::create_directories(directory, error);
    return !error && fs::is_directory(directory, error);
}

} // namespace reittora::cli
