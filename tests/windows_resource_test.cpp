// Reads the version resource as compiled by the MinGW resource compiler.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a test has to check
// the size before it relies on the bytes.
QByteArray readFile(const char* path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Resource strings are UTF-16, little-endian.
QByteArray utf16le(const QString& text)
{
    QByteArray bytes;
    for (const QChar character : text) {
        // The low byte goes first: ä, U+00E4, becomes e4 00.
        bytes.append(char(character.unicode() & 0xff));
        bytes.append(char(character.unicode() >> 8));
    }
    return bytes;
}

// The caller makes sure that four bytes are there from this offset on.
quint32 read32(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    // From the highest byte down, so 04 00 00 00 reads as 4. The cast to quint8 keeps a byte above
    // 0x7f from spreading its sign over the others.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(bytes[at + i]);
    return value;
}

class WindowsResourceTest : public testing::Test {
protected:
    const QByteArray resource = readFile(REITTORA_WINDOWS_RES);
};

TEST_F(WindowsResourceTest, StringsAreFinnishUtf16)
{
    ASSERT_FALSE(resource.isEmpty());
    const char* const strings[] = {
        "040B04E4",
        "Rerovozaz",
        "Laskee reittoran suureita",
        REITTORA_VERSION,
        "opetuskäyttöön",
        "Reittoran tekijät",
    };
    for (const char* text : strings)
        EXPECT_TRUE(resource.contains(utf16le(QString::fromUtf8(text)))) << text;
}

TEST_F(WindowsResourceTest, FixedInfoCarriesTheProjectVersion)
{
    const QByteArray signature("\xbd\x04\xef\xfe", 4);
    const qsizetype fixedInfo = resource.indexOf(signature);
    ASSERT_GE(fixedInfo, 0);
    // Ten fields of four bytes, 0 to 9; the last one read below is field 9.
    ASSERT_GE(resource.size(), fixedInfo + 40);
    const QStringList version = QString(REITTORA_VERSION).split('.');
    ASSERT_EQ(version.size(), 4);
    const quint32 high = version[0].toUInt() << 16 | version[1].toUInt();
    const quint32 low = version[2].toUInt() << 16 | version[3].toUInt();
    const auto field = [&](int index) { return read32(resource, fixedInfo + 4 * index); };
    EXPECT_EQ(field(2), high) << "file version";
    EXPECT_EQ(field(3), low) << "file version";
    EXPECT_EQ(field(4), high) << "product version";
    EXPECT_EQ(field(5), low) << "product version";
    EXPECT_EQ(field(7), 0u) << "file flags";
    EXPECT_EQ(field(8), 0x4u) << "VOS__WINDOWS32";
    EXPECT_EQ(field(9), 0x1u) << "VFT_APP";

    const qsizetype translation = resource.indexOf(utf16le("Translation"), fixedInfo);
    ASSERT_GE(translation, 0);
    // Two 16-bit numbers, the language 0x040B before the code page 0x04E4, each with its low byte
    // first. Searching from the key on passes over equal bytes before it.
    EXPECT_GE(resource.indexOf(QByteArray("\x0b\x04\xe4\x04", 4), translation), 0) << "Finnish, code page 1252";
}

TEST_F(WindowsResourceTest, IconIsEmbedded)
{
    // An icon resource holds the .ico file's image without its directory.
    const qsizetype directorySize = 6 + 16;
    const QByteArray icon = readFile(REITTORA_WINDOWS_ICO);
    // Without this a missing icon would pass: the part past the directory would be empty, and
    // every array contains an empty one.
    ASSERT_GT(icon.size(), directorySize);
    EXPECT_TRUE(resource.contains(icon.mid(directorySize)));
}

} // namespace
