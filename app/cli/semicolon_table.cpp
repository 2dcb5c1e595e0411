/*
 * Cuts semicolon-separated text into records and fields, and builds such lines again.
 * RecordReader::next() scans bytes that fill() loads from the source and tracks quotes only to
 * find where a record ends; the views it hands out point into its buffer. splitRecord() then
 * unescapes the fields of one such text, and joinRecord() puts fields back together through
 * appendField().
 */
#include "semicolon_table.h"

#include <algorithm>
#include <cstring>

namespace reittora::cli {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr char Separator = ';';
constexpr char Quote = '"';
constexpr std::size_t ChunkSize = 1 << 16;
// A quoted field longer than either is a stray opening quote rather than a
// cell: its record ends at the line where it began.
constexpr std::size_t QuotedFieldBytes = 1 << 16;
constexpr std::size_t QuotedFieldLines = 100;

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool needsQuotes(char c)
{
    return c == Separator || c == Quote || isLineEnd(c);
}

} // namespace

RecordReader::RecordReader(ByteSource& source)
    : source_(source)
{
}

// The unread bytes are those from start_ to end_. Moving them to the front changes start_, so
// callers index as start_ + length and take no view before their last fill(). The buffer grows
// only when one record fills it: 0, 65536, then 131072 bytes. False means the source gave nothing
// more.
bool RecordReader::fill()
{
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    if (end_ == buffer_.size())
        buffer_.resize(std::max(ChunkSize, 2 * buffer_.size()));
    const std::size_t given = source_.read(buffer_.data() + end_, buffer_.size() - end_);
    end_ += given;
    return given > 0;
}

void RecordReader::skipByteOrderMark()
{
    // A read may give fewer than three bytes, so this repeats until the mark can be compared whole
    // or the text ends.
    while (end_ < ByteOrderMark.size() && fill()) { }
    if (std::string_view(buffer_.data(), end_).starts_with(ByteOrderMark))
        start_ = ByteOrderMark.size();
}

bool RecordReader::next(RawRecord& record)
{
    if (!started_) {
        skipByteOrderMark();
        started_ = true;
    }
    // Text that ends with a line end stops here, so no empty record follows it.
    if (start_ == end_ && !fill())
        return false;

    // The same reading of quotes as splitRecord(), to tell a line end inside a
    // quoted field from one that ends the record.
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    std::size_t length = 0;
    std::size_t quoteAt = 0;                      // where the open quoted field began
    std::size_t quotedLines = 0;                  // line ends within it
    std::size_t firstLineEnd = std::string::npos; // the first line end within it
    while (true) {
        // The last record may lack a line end. Setting start_ to end_ makes the next call return
        // false once the source is exhausted.
        if (start_ + length == end_ && !fill()) {
            record.text = std::string_view(buffer_.data() + start_, length);
            record.lineEnd = {};
            start_ = end_;
            return true;
        }
        const char c = buffer_[start_ + length];
        if (state == State::Quoted) {
            if (c == Quote)
                state = State::QuoteInQuoted;
            if (c == '\n' || (c == '\r' && (start_ + length + 1 == end_ || buffer_[start_ + length + 1] != '\n'))) {
                ++quotedLines;
                // For CRLF the position steps back to the CR, so the CR stays out of the record's
                // text. In "a, CR, LF with the quote at 0, the LF is at 3 and the result is 2.
                if (firstLineEnd == std::string::npos)
                    firstLineEnd = length - (c == '\n' && buffer_[start_ + length - 1] == '\r' ? 1 : 0);
            }
            // A runaway field gives back all but its first line: the record
            // ends there, and the next one starts on the following line.
            const bool runaway = length - quoteAt > QuotedFieldBytes || quotedLines > QuotedFieldLines;
            // Without a line end there is nowhere to cut, so an overlong field is read on until
            // its first one.
            if (runaway && firstLineEnd != std::string::npos) {
                length = firstLineEnd;
                break;
            }
            ++length;
            continue;
        }
        // The quote before this one did not close the field: the pair is an escaped quote. Keeping
        // this as a state lets the pair straddle two reads.
        if (state == State::QuoteInQuoted && c == Quote) {
            state = State::Quoted;
            ++length;
            continue;
        }
        if (state == State::FieldStart && c == Quote) {
            state = State::Quoted;
            quoteAt = length;
            quotedLines = 0;
            firstLineEnd = std::string::npos;
            ++length;
            continue;
        }
        // A quote opens a field only directly after a separator or at the record's start; in ab"c
        // it is plain text.
        state = c == Separator ? State::FieldStart : State::Unquoted;
        if (isLineEnd(c))
            break;
        ++length;
    }

    std::size_t lineEndLength = 1;
    if (buffer_[start_ + length] == '\r') {
        // The LF of a CRLF may not be loaded yet. Without this read it would become an empty
        // record of its own.
        if (start_ + length + 1 == end_)
            fill();
        if (start_ + length + 1 < end_ && buffer_[start_ + length + 1] == '\n')
            lineEndLength = 2;
    }
    record.text = std::string_view(buffer_.data() + start_, length);
    record.lineEnd = std::string_view(buffer_.data() + start_ + length, lineEndLength);
    start_ += length + lineEndLength;
    return true;
}

// The text must not point into record.fields, which are cleared first. Empty text gives one empty
// field, and a trailing separator gives an empty last field: a;"b""c"; splits into a, b"c and an
// empty one.
void splitRecord(std::string_view text, Record& record)
{
    record.fields.clear();
    record.quoteLeftOpen = false;
    std::size_t pos = 0;
    while (true) {
        std::string& field = record.fields.emplace_back();
        if (pos < text.size() && text[pos] == Quote) {
            ++pos;
            // Assumed open until the closing quote is found. If it stays true the text is used up,
            // so only the last field can leave it set.
            record.quoteLeftOpen = true;
            while (pos < text.size()) {
                const std::size_t quote = std::min(text.find(Quote, pos), text.size());
                field.append(text.substr(pos, quote - pos));
                pos = quote;
                if (pos == text.size())
                    break;
                if (pos + 1 < text.size() && text[pos + 1] == Quote) {
                    field += Quote;
                    pos += 2;
                } else {
                    ++pos;
                    record.quoteLeftOpen = false;
                    break;
                }
            }
        }
        // Unquoted text, or what follows a closing quote, is taken as it stands.
        const std::size_t end = std::min(text.find(Separator, pos), text.size());
        field.append(text.substr(pos, end - pos));
        if (end == text.size())
            return;
        pos = end + 1;
    }
}

Record splitRecord(std::string_view text)
{
    Record record;
    splitRecord(text, record);
    return record;
}

// Inner quotes are doubled, so a"b becomes "a""b", which splitRecord() reads back as a"b. An empty
// field adds nothing.
void appendField(std::string& line, std::string_view field)
{
    if (std::none_of(field.begin(), field.end(), needsQuotes)) {
        line += field;
        return;
    }
    line += Quote;
    for (const char c : field) {
        if (c == Quote)
            line += Quote;
        line += c;
    }
    line += Quote;
}

std::string joinRecord(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += Separator;
        appendField(line, fields[i]);
    }
    return line;
}

} // namespace reittora::cli
