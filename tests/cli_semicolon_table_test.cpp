// The semicolon-separated text: records, fields and the simple quoting.

#include "semicolon_table.h"

#include <gtest/gtest.h>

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
    const std::string text = "a\r" + longField + "\r\n\"" + longField + "\n\"\r";
    EXPECT_EQ(
        recordsOf(text), (std::vector<Line>{{"a", "\r"}, {longField, "\r\n"}, {"\"" + longField + "\n\"", "\r"}}));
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
