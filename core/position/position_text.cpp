/*
 * Turns typed positions into degrees and degrees back into text. Reading goes in two stages: a
 * cursor splits the text into latitude and longitude parts without judging their size, then the
 * letters are checked, the numbers converted and limited, and the signs applied last. Failures are
 * thrown as PositionError quoting the whole typed text. Writing rounds to tenths of a minute and
 * gives a form the reader accepts again.
 */
#include "position_text.h"

#include "conversions.h"
#include "number_format.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace reittora {

namespace {

constexpr std::string_view Degree = "\xC2\xB0";
constexpr std::string_view Example = "60°05,0'N 024°30,0'E";
// Minute marks besides the apostrophe: the prime and the typographic apostrophe.
constexpr std::string_view Prime = "\xE2\x80\xB2";
constexpr std::string_view RightQuote = "\xE2\x80\x99";

// One coordinate as typed: degrees, minutes and the letter after them.
struct Coordinate {
    // Both views point into the typed text, which must outlive the coordinate.
    std::string_view degrees;
    std::string_view minutes; // empty when only degrees were typed
    char letter = 0;
};

// A cursor that moves only forward over text it does not own. The reading methods return an empty
// result and stay put when nothing matches, so the caller can try an alternative.
class Reader {
public:
    explicit Reader(std::string_view text)
        : text_(text)
    {
    }

    void skipBlanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }

    // Moves past the word only on a full match, which lets callers chain alternatives with || and
    // consume at most one of them.
    bool take(std::string_view word)
    {
        if (text_.substr(at_).starts_with(word)) {
            at_ += word.size();
            return true;
        }
        return false;
    }

    std::string_view digits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return text_.substr(start, at_ - start);
    }

    // Digits with an optional decimal comma or point and more digits.
    std::string_view decimal()
    {
        const std::size_t start = at_;
        digits();
        if (at_ < text_.size() && (text_[at_] == ',' || text_[at_] == '.')) {
            ++at_;
            digits();
        }
        return text_.substr(start, at_ - start);
    }

    // Accepts ASCII letters only and returns them in upper case, so later checks compare capitals
    // alone.
    std::optional<char> letter()
    {
        if (at_ < text_.size() && ((text_[at_] >= 'A' && text_[at_] <= 'Z') || (text_[at_] >= 'a' && text_[at_] <= 'z'))) {
            const char c = text_[at_++];
            return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        return std::nullopt;
    }

    bool atDigit() const { return at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9'; }
    bool atEnd() const { return at_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// Returns the error instead of throwing it, so that the throw stays visible at the call.
PositionError notPosition(std::string_view text)
{
    return PositionError(quoted(text) + " ei ole paikka; kirjoita esim. " + std::string(Example));
}

// Reads one coordinate and leaves the cursor just after its letter. Nothing here means the shape
// is wrong; ranges and the meaning of the letter are left to the callers.
std::optional<Coordinate> readCoordinate(Reader& reader)
{
    Coordinate coordinate;
    reader.skipBlanks();
    coordinate.degrees = reader.digits();
    // Three digits are enough for 180 and keep the later integer conversion small.
    if (coordinate.degrees.empty() || coordinate.degrees.size() > 3)
        return std::nullopt;
    // The mark is optional when minutes follow, so "60 05,0 N", "60-05,0N" and "60°05,0'N" all
    // read alike.
    const bool marked = reader.take(Degree) || reader.take("-");
    reader.skipBlanks();
    if (reader.atDigit()) {
        coordinate.minutes = reader.decimal();
        // The minute mark may be missing; the result is dropped because the chain is there only to
        // step over whichever mark stands.
        reader.take("'") || reader.take(Prime) || reader.take(RightQuote);
        reader.skipBlanks();
    } else if (!marked) {
        return std::nullopt; // degrees alone need their mark: "91°N"
    }
    const std::optional<char> letter = reader.letter();
    if (!letter)
        return std::nullopt;
    coordinate.letter = *letter;
    return coordinate;
}

// The coordinate in degrees within its limit, or a message naming the part.
double coordinateValue(std::string_view text, const Coordinate& coordinate, double limit, std::string_view name)
{
    const double degrees = static_cast<double>(textToInt(coordinate.degrees));
    double minutes = 0;
    if (!coordinate.minutes.empty()) {
        // The reader let through at most one separator, so finding a point settles which one the
        // conversion must expect.
        const char separator = coordinate.minutes.find('.') != std::string_view::npos ? '.' : ',';
        try {
            minutes = static_cast<double>(textToFloat(coordinate.minutes, separator));
        } catch (const ConversionError&) {
            throw notPosition(text);
        }
        if (minutes >= 60)
            throw PositionError(quoted(text) + ": minuutit " + std::string(coordinate.minutes)
                + " eivät kelpaa, enintään 59,9");
    }
    // The limit is tested on the sum, not on the degrees alone: 90°00,0' passes as a latitude, but
    // 90°00,1' does not.
    const double value = degrees + minutes / 60;
    if (value > limit)
        throw PositionError(quoted(text) + ": " + std::string(name) + " " + std::string(coordinate.degrees) + "°"
            + (coordinate.minutes.empty() ? "" : std::string(coordinate.minutes) + "'") + " on yli "
            + formatInt(static_cast<std::int32_t>(limit)) + "°");
    return value;
}

// Whole tenths of a minute, the degrees padded to this many digits.
std::string coordinateText(double value, int degreeDigits, char positive, char negative)
{
    // A degree holds 600 tenths of a minute. Rounding once, before the split, lets the carry reach
    // the degrees: 60,9995° gives 36 600 tenths and reads 61°00,0', never 60°60,0'.
    const long long tenths = std::llround(std::fabs(value) * 600);
    std::string degrees = formatInt(static_cast<std::int32_t>(tenths / 600));
    while (degrees.size() < static_cast<std::size_t>(degreeDigits))
        degrees.insert(0, "0");
    const long long minuteTenths = tenths % 600;
    std::string minutes = formatInt(static_cast<std::int32_t>(minuteTenths / 10));
    if (minutes.size() < 2)
        minutes.insert(0, "0");
    // A value that rounds to zero has no side; it is written as north or east.
    const char letter = value < 0 && tenths != 0 ? negative : positive;
    return degrees + std::string(Degree) + minutes + "," + formatInt(static_cast<std::int32_t>(minuteTenths % 10))
        + "'" + letter;
}

} // namespace

// Latitude must come first, and the whole text must be used up. "60°05,0'N 024°30,0'E" gives about
// 60,0833 and 24,5.
Position readPosition(std::string_view text)
{
    Reader reader(text);
    const std::optional<Coordinate> latitude = readCoordinate(reader);
    if (!latitude)
        throw notPosition(text);
    // Tested ahead of the general letter check so that this ambiguous letter gets its own
    // explanation; E is accepted only for longitude.
    if (latitude->letter == 'E')
        throw PositionError(quoted(text) + ": leveyden perässä E on epäselvä (etelä vai east?); "
            "kirjoita N tai P pohjoiselle, S etelälle");
    if (latitude->letter != 'N' && latitude->letter != 'P' && latitude->letter != 'S')
        throw PositionError(quoted(text) + ": leveyden kirjain on N, P tai S");
    reader.skipBlanks();
    reader.take(",") || reader.take(";");
    const std::optional<Coordinate> longitude = readCoordinate(reader);
    reader.skipBlanks();
    // Trailing blanks are skipped first, so they are harmless, while any other leftover text
    // rejects the position.
    if (!longitude || !reader.atEnd())
        throw notPosition(text);
    const char east = longitude->letter;
    if (east != 'E' && east != 'I' && east != 'W' && east != 'L')
        throw PositionError(quoted(text) + ": pituuden kirjain on E tai I itäiselle, W tai L läntiselle");

    Position position{};
    // Values are converted without a sign, which lets one upper limit serve both hemispheres; the
    // letter then decides the sign.
    position.latitude = coordinateValue(text, *latitude, 90, "leveys");
    position.longitude = coordinateValue(text, *longitude, 180, "pituus");
    if (latitude->letter == 'S')
        position.latitude = -position.latitude;
    if (east == 'W' || east == 'L')
        position.longitude = -position.longitude;
    // 180°W and 180°E are the same meridian, and a Position keeps longitude above −180, so only
    // the positive form is returned.
    if (position.longitude == -180)
        position.longitude = 180;
    return position;
}

std::string latitudeText(double latitude)
{
    return coordinateText(latitude, 2, 'N', 'S');
}

std::string longitudeText(double longitude)
{
    return coordinateText(longitude, 3, 'E', 'W');
}

std::string positionText(const Position& position)
{
    return latitudeText(position.latitude) + " " + longitudeText(position.longitude);
}

} // namespace reittora
