// The Debian package seen from inside: the files it installs, what it depends
// on, and its programs run from a root it has been unpacked into.

#include "shell_command.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

// Checks a built Debian package both as an archive and as an unpacked tree. Some tests ask
// dpkg-deb about the package file directly, while the others read or run files in a temporary root
// that the fixture unpacks once and all its tests share. Shell commands go through
// runShellCommand, and their output and exit codes are what the tests compare. The package path,
// application id, version and plugin path come from macros set outside this code, so the tests
// follow the build's values.
const std::string packageFile = REITTORA_PACKAGE_FILE;
const std::string appId = REITTORA_APP_ID;

// The sizes at which desktops look for a program's icon.
constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The path has no leading slash, so it serves both as a package entry and as an argument to
// installed(): 16 gives usr/share/icons/hicolor/16x16/apps/ and the file name.
std::string iconPath(int size)
{
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    return "usr/share/icons/hicolor/" + folder + "/apps/" + appId + ".png";
}

using Outcome = reittora::testing::ShellOutcome;
using reittora::testing::runShellCommand;

// Keeps spaces and shell characters in a path literal. The text must hold no single quote of its
// own, as that would end the quoting early.
std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

std::string field(const std::string& name)
{
    std::string value = runShellCommand("dpkg-deb --field " + quoted(packageFile) + " " + name).output;
    // The tool ends its output with a newline, which would break the exact comparison of Version.
    while (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

class PackageTest : public testing::Test {
protected:
    // Unpacked once, as dpkg would install it, into a folder of its own.
    static void SetUpTestSuite()
    {
        root_ = std::make_unique<QTemporaryDir>();
        const Outcome unpacked
            = runShellCommand("dpkg -x " + quoted(packageFile) + " " + quoted(root_->path().toStdString()));
        unpackedWell_ = root_->isValid() && unpacked.exitCode == 0;
    }
    static void TearDownTestSuite() { root_.reset(); }

    // A fatal failure here keeps a test body from running on a root that was not filled.
    void SetUp() override { ASSERT_TRUE(unpackedWell_) << "dpkg -x could not unpack " << packageFile; }

    // Takes a path relative to the root: QTemporaryDir::filePath returns an empty string for an
    // absolute one.
    static std::string installed(const std::string& path)
    {
        return root_->filePath(QString::fromStdString(path)).toStdString();
    }

private:
    static inline std::unique_ptr<QTemporaryDir> root_;
    static inline bool unpackedWell_ = false;
};

// Entries are written as packagedFiles() returns them, without the leading "./", so the two sets
// compare directly.
std::set<std::string> expectedFiles()
{
    std::set<std::string> files{
        "usr/bin/reittora",
        "usr/bin/reittora-cli",
        REITTORA_PICTURE_PLUGIN,
        "usr/share/applications/" + appId + ".desktop",
        "usr/share/metainfo/" + appId + ".metainfo.xml",
        "usr/share/icons/hicolor/scalable/apps/" + appId + ".svg",
        "usr/share/man/man1/reittora.1.gz",
        "usr/share/man/man1/reittora-cli.1.gz",
        "usr/share/doc/reittora/copyright",
        "usr/share/doc/reittora/changelog.gz",
    };
    for (const int size : iconSizes)
        files.insert(iconPath(size));
    return files;
}

// The package's regular files, as dpkg-deb lists them: "-rwxr-xr-x root/root 123 date ./usr/bin/reittora".
std::set<std::string> packagedFiles()
{
    std::set<std::string> files;
    std::istringstream listing(runShellCommand("dpkg-deb --contents " + quoted(packageFile)).output);
    std::string line;
    while (std::getline(listing, line)) {
        const std::size_t path = line.find(" ./");
        // Folders are listed too, with a mode starting with 'd', and are skipped. The match starts
        // at the space, so adding 3 to its position leaves "usr/bin/reittora" from "
        // ./usr/bin/reittora".
        if (line.starts_with('-') && path != std::string::npos)
            files.insert(line.substr(path + 3));
    }
    return files;
}

TEST_F(PackageTest, HoldsTheProgramsAndTheirDesktopDataAndNothingElse)
{
    EXPECT_EQ(packagedFiles(), expectedFiles());
}

TEST_F(PackageTest, DependsOnTheLibrariesTheProgramsLink)
{
    const std::string depends = field("Depends");
    // A substring is enough, since an entry may carry a version bound or a longer package name,
    // such as libqt6core6t64.
    for (const char* library : {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6svg6"})
        EXPECT_NE(depends.find(library), std::string::npos) << library << " missing from: " << depends;
}

// The package, the software centre's release entry, the change log and the
// manual pages name one version.
TEST_F(PackageTest, NamesTheProjectVersionEverywhere)
{
    EXPECT_EQ(field("Version"), REITTORA_VERSION);
    QFile metainfoFile(QString::fromStdString(installed("usr/share/metainfo/" + appId + ".metainfo.xml")));
    ASSERT_TRUE(metainfoFile.open(QIODevice::ReadOnly));
    const std::string metainfo = metainfoFile.readAll().toStdString();
    // The closing quote is part of the search, so version 1.2 would not be found in an entry for
    // 1.20.
    EXPECT_NE(metainfo.find("<release version=\"" REITTORA_VERSION "\""), std::string::npos) << metainfo;
    const std::string changelog
        = runShellCommand("gzip -dc " + quoted(installed("usr/share/doc/reittora/changelog.gz"))).output;
    EXPECT_TRUE(changelog.starts_with("reittora (" REITTORA_VERSION ")")) << changelog;
    for (const char* page : {"reittora.1.gz", "reittora-cli.1.gz"}) {
        const std::string text
            = runShellCommand("gzip -dc " + quoted(installed(std::string("usr/share/man/man1/") + page))).output;
        EXPECT_NE(text.find("\"Reittora " REITTORA_VERSION "\""), std::string::npos) << page;
    }
}

TEST_F(PackageTest, ProgramsRunFromTheUnpackedRoot)
{
    const Outcome answer
        = runShellCommand(quoted(installed("usr/bin/reittora-cli")) + " sps-nps --svs 90 --nvs 10,0 --vs 180 --vn 2,0");
    EXPECT_EQ(answer.exitCode, 0);
    // A vector of 10 towards 90° and one of 2 towards 180° add up to √104 = 10.198, at 90° +
    // atan(2/10) = 101.31°.
    EXPECT_EQ(answer.output, "SPS 101,3°\nNPS 10,2 kn\n");

    // The picture comes from the plugin, found from where the program is.
    const std::string picture = installed("kolmio.svg");
    const Outcome drawn = runShellCommand(quoted(installed("usr/bin/reittora-cli"))
        + " sps-nps --svs 90 --nvs 10,0 --vs 180 --vn 2,0 --kuva " + quoted(picture) + " 2>&1");
    EXPECT_EQ(drawn.exitCode, 0) << drawn.output;
    QFile pictureFile(QString::fromStdString(picture));
    ASSERT_TRUE(pictureFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pictureFile.readAll().contains("<svg"));

    // No display: the window program must answer without one.
    const Outcome version
        = runShellCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + quoted(installed("usr/bin/reittora")) + " --version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "Rerovozaz, versio " REITTORA_VERSION "\n");
}

TEST_F(PackageTest, IconsHaveTheirPixelSizes)
{
    for (const int size : iconSizes) {
        const std::string path = installed(iconPath(size));
        // An icon that is missing or cannot be decoded gives a null image of size 0x0, so it fails
        // here as well.
        EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(size, size)) << path;
    }
}

// man --warnings reports what groff finds wrong in a page; a clean page says nothing.
TEST_F(PackageTest, ManualPagesFormatWithoutWarnings)
{
    for (const char* page : {"reittora.1.gz", "reittora-cli.1.gz"}) {
        const std::string path = installed(std::string("usr/share/man/man1/") + page);
        // The order of the redirections matters: stderr first takes over the captured output, then
        // stdout is discarded. Swapped, both would be lost and the output would be empty for any
        // page. The fixed width keeps line-breaking warnings independent of the terminal.
        const Outcome formatted = runShellCommand(
            "LC_ALL=C.UTF-8 MANWIDTH=80 " REITTORA_MAN " --warnings -E UTF-8 -l " + quoted(path) + " 2>&1 >/dev/null");
        EXPECT_EQ(formatted.exitCode, 0) << page;
        EXPECT_EQ(formatted.output, "") << page;
    }
}

} // namespace
