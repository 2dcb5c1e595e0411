// The semicolon-separated text: records, fields and the simple quoting.

#include "semicolon_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {
namespace {

using Fields = std::vector<std::string>;

struct Line {
    std::string text;
    std::string lineEnd;
    bool operator==(const Line&) const = default;
};

std::vector<Line> recordsOf(const std::string& text)
{
    std::istringstream in(text);
    StreamSource source(in);
    RecordReader reader(source);
    std::vector<Line> lines;
    RawRecord record;
    while (reader.next(record))
        lines.push_back({std::string(record.text), std::string(record.lineEnd)});
    return lines;
}

TEST(CliRecordReader, EndsRecordsAtAnyLineEndOutsideQuotes)
{
    const struct {
        std::string text;
        std::vector<Line> records;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "a;b\r\nc\n\r\nd",
            {{"a;b", "\r\n"}, {"c", "\n"}, {"", "\r\n"}, {"d", ""}}},
        {"a\rb\r\rc\n", {{"a", "\r"}, {"b", "\r"}, {"", "\r"}, {"c", "\n"}}},
        // Only at the start is it a byte-order mark.
        {"a\n\xEF\xBB\xBF", {{"a", "\n"}, {"\xEF\xBB\xBF", ""}}},
        {"\"x\ny\";\"\r\n\"\"\"\nz", {{"\"x\ny\";\"\r\n\"\"\"", "\n"}, {"z", ""}}},
        // A quote inside an unquoted field, or after a closing quote, opens nothing.
        {"a\"b\nc;\"d\"e\"\nf", {{"a\"b", "\n"}, {"c;\"d\"e\"", "\n"}, {"f", ""}}},
        {"a;\"auki\nb\n", {{"a;\"auki\nb\n", ""}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(recordsOf(c.text), c.records) << c.text;
}

TEST(CliRecordReader, RecordsLongerThanTheReadingChunk)
{
    const std::string longField(200000, 'x');
    const std::string longCell(60000, 'y');
    const std::string text = "a\r" + longField + "\r\n\"" + longCell + "\n\"\r";
    EXPECT_EQ(recordsOf(text), (std::vector<Line>{{"a", "\r"}, {longField, "\r\n"}, {"\"" + longCell + "\n\"", "\r"}}));
}

// The sheet's bytes, counting how far they were read.
class CountingSource : public ByteSource {
public:
    explicit CountingSource(std::string text)
        : text_(std::move(text))
    {
    }
    std::size_t read(char* into, std::size_t size) override
    {
        const std::size_t given = std::min(size, text_.size() - read_);
        std::copy_n(text_.data() + read_, given, into);
        read_ += given;
        return given;
    }
    std::size_t readSoFar() const { return read_; }

private:
    std::string text_;
    std::size_t read_ = 0;
};

// A stray opening quote ends its record at its own line once the field runs
// past 100 lines or 64 KiB; the lines after it are records of their own, read
// with no more of the text held than the limit.
TEST(CliRecordReader, AStrayQuoteEndsItsRecordAtItsOwnLine)
{
    std::string manyLines;
    for (int i = 0; i < 3000; ++i)
        manyLines += "rivi " + std::to_string(i) + ";1,0\r\n";
    const std::string longLine(70000, 'x');
    const struct {
        std::string text;
        std::size_t records;
        std::string first;
        std::string last;
    } cases[] = {
        {"a;\"b;c\r\n" + manyLines, 3001, "a;\"b;c", "rivi 2999;1,0"},
        {"\"" + longLine + "\n" + longLine + "\nz\n", 3, "\"" + longLine, "z"},
        // Up to the limit it is one cell with its line breaks.
        {"\"" + std::string(99, '\n') + "\";z\nq", 2, "\"" + std::string(99, '\n') + "\";z", "q"},
    };
    for (const auto& c : cases) {
        CountingSource source(c.text);
        RecordReader reader(source);
        RawRecord record;
        std::vector<std::string> records;
        std::size_t consumed = 0;
        while (reader.next(record)) {
            records.emplace_back(record.text);
            consumed += record.text.size() + record.lineEnd.size();
            EXPECT_LE(source.readSoFar() - consumed, std::size_t{3} << 16) << "held before record " << records.size();
        }
        ASSERT_EQ(records.size(), c.records) << c.first.substr(0, 20);
        EXPECT_EQ(records.front(), c.first);
        EXPECT_EQ(records.back(), c.last);
    }
}

TEST(CliSplitRecord, UnquotedAndQuotedFields)
{
    const struct {
        const char* line;
        Fields fields;
        bool quoteLeftOpen;
    } cases[] = {
        {"a;b;c", {"a", "b", "c"}, false},
        {"", {""}, false},
        {"a;;", {"a", "", ""}, false},
        {"\"x;y\";z", {"x;y", "z"}, false},
        {"\"sanoi \"\"hei\"\"\";2", {"sanoi \"hei\"", "2"}, false},
        {"\"\"", {""}, false},
        {"ab\"c;d", {"ab\"c", "d"}, false}, // a quote inside an unquoted field is a character
        {"\"ab\"c;d", {"abc", "d"}, false}, // text after the closing quote is kept
        {"a;\"auki;b", {"a", "auki;b"}, true},
    };
    for (const auto& c : cases) {
        const Record record = splitRecord(c.line);
        EXPECT_EQ(record.fields, c.fields) << c.line;
        EXPECT_EQ(record.quoteLeftOpen, c.quoteLeftOpen) << c.line;
    }
}

TEST(CliJoinRecord, QuotesOnlyFieldsThatNeedItAndSplitsBackTheSame)
{
    const struct {
        Fields fields;
        const char* line;
    } cases[] = {
        {{"a", "101,3", ""}, "a;101,3;"},
        {{"x;y", "z"}, "\"x;y\";z"},
        {{"sanoi \"hei\""}, "\"sanoi \"\"hei\"\"\""},
        {{"\""}, "\"\"\"\""},
        {{"rivi\nvaihto", "cr\r"}, "\"rivi\nvaihto\";\"cr\r\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinRecord(c.fields), c.line);
        EXPECT_EQ(splitRecord(c.line).fields, c.fields) << c.line;
    }
}

} // namespace
} // namespace reittora::cli
