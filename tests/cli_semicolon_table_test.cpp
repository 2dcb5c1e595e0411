// The semicolon-separated text: lines, fields and the simple quoting.

#include "semicolon_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {
namespace {

using Fields = std::vector<std::string>;

TEST(CliTableLines, DropsTheByteOrderMarkAndEitherLineEnd)
{
    EXPECT_EQ(tableLines("\xEF\xBB\xBF"
                         "a;b\r\nc\n\r\nd"),
        (std::vector<std::string_view>{"a;b", "c", "", "d"}));
    // Only at the start is it a byte-order mark.
    EXPECT_EQ(tableLines("a\n\xEF\xBB\xBF"
                         "b\n"),
        (std::vector<std::string_view>{"a",
            "\xEF\xBB\xBF"
            "b"}));
    EXPECT_TRUE(tableLines("").empty());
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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinRecord(c.fields), c.line);
        EXPECT_EQ(splitRecord(c.line).fields, c.fields) << c.line;
    }
}

} // namespace
} // namespace reittora::cli
