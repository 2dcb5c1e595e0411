/*
 * Keeps a masked number field as one character per position, so that editing never moves a fixed
 * character of the picture. Parsing the mask decides the positions, and every text written is then
 * cut, padded and laid into them, with blanks where digits are missing. Keys, clicks and pasted
 * text change the same cells through the cursor and selection, and an edit that finds no place
 * returns false. Entering the field or writing its text takes the copy that Escape later brings
 * back, while ordinary typing leaves that copy alone.
 */
#include "masked_field.h"

#include "ascii_text.h"

#include <algorithm>
#include <iterator>

namespace reittora {

namespace {

constexpr char digitPicture = '9';
constexpr char rightAlignMark = '!';
constexpr char emptyCell = ' ';
constexpr char decimalComma = ',';
constexpr char32_t decimalPoint = '.';
constexpr char defaultBlank = '_';

// Cuts the mask's next ";"-separated part off the front of rest.
std::string_view takeMaskPart(std::string_view& rest)
{
    // Without a further ";" the whole rest is the part and nothing remains, so a part the mask
    // leaves out reads as empty.
    const auto end = rest.find(';');
    const auto part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return part;
}

// A part of a written value cut or padded to its positions; right-aligned
// fields keep the part's right end, where a number's units are.
std::string fitted(std::string_view part, std::size_t width, bool alignRight)
{
    // Cutting "123" to two positions gives "23" when aligned right and "12" otherwise; "5" is
    // padded to " 5" or "5 ". The result is exactly width long, which fill relies on.
    if (part.size() > width)
        part = alignRight ? part.substr(part.size() - width) : part.substr(0, width);
    const std::string padding(width - part.size(), emptyCell);
    return alignRight ? padding + std::string(part) : std::string(part) + padding;
}

} // namespace

MaskedField::MaskedField(std::string_view mask)
{
    parseMask(mask);
    setText({});
}

void MaskedField::setMask(std::string_view mask)
{
    // The text must be read before parsing, since parsing replaces the picture and the save flag
    // that text() goes by.
    const std::string current = text();
    parseMask(mask);
    setText(current);
}

int MaskedField::length() const
{
    return static_cast<int>(picture_.size());
}

bool MaskedField::isLiteral(int position) const
{
    return position >= 0 && position < length() && picture_[position] != digitPicture;
}

std::string MaskedField::text() const
{
    if (textHasLiterals_)
        return cells_;
    std::string digits;
    for (const int position : digitPositions(0, length()))
        digits += cells_[position];
    // When every position is blank the search gives npos, and adding one wraps to 0, so the whole
    // string goes. Blanks between digits stay: "1 3" keeps its middle space.
    digits.erase(digits.find_last_not_of(emptyCell) + 1);
    return digits;
}

void MaskedField::setText(std::string_view value)
{
    layOut(value);
    restorePoint_ = cells_;
    // The cursor ends past the last position, where a typed digit is refused until the cursor is
    // moved or the field entered.
    placeCursor(length());
}

std::string MaskedField::displayText() const
{
    std::string shown = cells_;
    for (const int position : digitPositions(0, length()))
        if (shown[position] == emptyCell)
            shown[position] = blank_;
    return shown;
}

void MaskedField::enterByKeyboard()
{
    restorePoint_ = cells_;
    selectionStart_ = 0;
    selectionLength_ = length();
}

void MaskedField::enterByMouse(int position)
{
    restorePoint_ = cells_;
    clickAt(position);
}

void MaskedField::clickAt(int position)
{
    // In an empty field a number typed from the middle would lose its first
    // digits to the positions before the click; past the characters every
    // digit would be refused. Either way the user means to type from where
    // typing can go on.
    if (allBlank())
        placeCursor(nextDigitPosition(0));
    else
        placeCursor(position >= length() ? firstFreePosition() : position);
}

void MaskedField::selectAll()
{
    selectionStart_ = 0;
    selectionLength_ = length();
}

bool MaskedField::typeCharacter(char32_t character)
{
    if (isDigit(character))
        return typeDigit(static_cast<char>(character));
    // English and phone keypads offer the point where the field has its comma.
    if (character == decimalPoint && picture_.find(decimalComma) != std::string::npos)
        character = decimalComma;
    return skipPastLiteral(character);
}

bool MaskedField::paste(std::u32string_view pasted)
{
    bool taken = false;
    // The character is typed before taken is looked at; the other way round, the first success
    // would stop the rest from being typed. In an empty "99,9" from position 0, "12,5" loses its
    // comma, since the cursor has already passed it after the 2, yet the 5 still lands behind it.
    for (const char32_t character : pasted)
        taken = typeCharacter(character) || taken;
    return taken;
}

bool MaskedField::pressKey(Key key)
{
    switch (key) {
    case Key::Left: {
        const int previous = previousDigitPosition(selectionStart_);
        // With no digit position to the left the cursor stays, but a wider selection still shrinks
        // to one character.
        placeCursor(previous < 0 ? selectionStart_ : previous);
        return true;
    }
    case Key::Right: placeCursor(nextDigitPosition(selectionStart_ + 1)); return true;
    case Key::Home: placeCursor(0); return true;
    case Key::End: placeCursor(length()); return true;
    case Key::Up:
    case Key::Down: return false;
    case Key::Delete: return deleteSelection();
    // One selected character is just the cursor's own, so Backspace then clears the position
    // before it; only a wider selection is itself cleared.
    case Key::Backspace: return selectionLength_ > 1 ? deleteSelection() : blankPreviousPosition();
    case Key::Escape: return restore();
    }
    return false;
}

void MaskedField::parseMask(std::string_view mask)
{
    // Stored first, because taking the parts off shortens the view.
    mask_ = mask;
    const auto picture = takeMaskPart(mask);
    const auto saveFlag = takeMaskPart(mask);
    const auto blank = takeMaskPart(mask);

    picture_.clear();
    std::copy_if(
        picture.begin(), picture.end(), std::back_inserter(picture_), [](char c) { return c != rightAlignMark; });
    alignRight_ = picture.find(rightAlignMark) != std::string_view::npos;
    // Anything but "0", a missing flag included, keeps the literals in the text.
    textHasLiterals_ = saveFlag != "0";
    blank_ = blank.empty() ? defaultBlank : blank.front();
}

void MaskedField::layOut(std::string_view value)
{
    // The digit positions hold the picture's "9" until fill overwrites each of them; a position
    // left out would read as a typed 9.
    cells_ = picture_;
    if (!textHasLiterals_) {
        const auto positions = digitPositions(0, length());
        fill(positions, fitted(value, positions.size(), false));
        return;
    }
    const auto valueComma = value.find(decimalComma);
    const auto integerPart = value.substr(0, valueComma);
    const auto fractionPart = valueComma == std::string_view::npos ? std::string_view{} : value.substr(valueComma + 1);

    // A picture without a comma counts as integer positions throughout. In "!99,9" the value "8,5"
    // splits into " 8" and "5" and shows as " 8,5"; without "!" it becomes "8 ,5".
    const int pictureComma = static_cast<int>(std::min(picture_.find(decimalComma), picture_.size()));
    const auto integerPositions = digitPositions(0, pictureComma);
    const auto fractionPositions = digitPositions(pictureComma, length());
    fill(integerPositions, fitted(integerPart, integerPositions.size(), alignRight_));
    fill(fractionPositions, fitted(fractionPart, fractionPositions.size(), alignRight_));
}

void MaskedField::fill(const std::vector<int>& positions, std::string_view chars)
{
    // Needs at least as many chars as positions.
    for (std::size_t i = 0; i < positions.size(); ++i)
        cells_[positions[i]] = isDigit(static_cast<unsigned char>(chars[i])) ? chars[i] : emptyCell;
}

std::vector<int> MaskedField::digitPositions(int from, int to) const
{
    // The range must lie within 0..length(), as isLiteral is false outside it and such positions
    // would be taken for digits.
    std::vector<int> positions;
    for (int position = from; position < to; ++position)
        if (!isLiteral(position))
            positions.push_back(position);
    return positions;
}

int MaskedField::nextDigitPosition(int from) const
{
    int position = std::max(from, 0);
    while (position < length() && isLiteral(position))
        ++position;
    return std::min(position, length());
}

int MaskedField::previousDigitPosition(int before) const
{
    int position = std::min(before, length()) - 1;
    while (position >= 0 && isLiteral(position))
        --position;
    return position;
}

int MaskedField::firstFreePosition() const
{
    const auto positions = digitPositions(0, length());
    const auto empty = std::find_if(
        positions.begin(), positions.end(), [this](int position) { return cells_[position] == emptyCell; });
    // In a full field the last digit is the one the next typed digit replaces.
    return empty != positions.end() ? *empty : previousDigitPosition(length());
}

bool MaskedField::allBlank() const
{
    const auto positions = digitPositions(0, length());
    return std::all_of(
        positions.begin(), positions.end(), [this](int position) { return cells_[position] == emptyCell; });
}

void MaskedField::placeCursor(int position)
{
    selectionStart_ = std::clamp(position, 0, length());
    // At length() there is no character to select, so the selection stays within the cells.
    selectionLength_ = selectionStart_ < length() ? 1 : 0;
}

void MaskedField::blankSelection()
{
    for (const int position : digitPositions(selectionStart_, selectionStart_ + selectionLength_))
        cells_[position] = emptyCell;
}

bool MaskedField::deleteSelection()
{
    if (selectionLength_ == 0)
        return false;
    // Blanking goes by the selection, so it has to come before placeCursor shrinks it. Literals
    // inside the selection stay.
    blankSelection();
    placeCursor(selectionStart_);
    return true;
}

bool MaskedField::blankPreviousPosition()
{
    // Literals are stepped over: in "12,5" with the cursor on the 5, the 2 is cleared, giving "1
    // ,5".
    const int previous = previousDigitPosition(selectionStart_);
    if (previous < 0)
        return false;
    cells_[previous] = emptyCell;
    placeCursor(previous);
    return true;
}

bool MaskedField::restore()
{
    if (cells_ == restorePoint_)
        return false;
    cells_ = restorePoint_;
    placeCursor(selectionStart_);
    return true;
}

bool MaskedField::typeDigit(char digit)
{
    const int target = nextDigitPosition(selectionStart_);
    // Refused before anything is blanked, so a digit without a place leaves the selected text
    // intact.
    if (target == length())
        return false;
    if (selectionLength_ > 1)
        blankSelection();
    cells_[target] = digit;
    // Moves on past literals: after the second digit in "99,9" the cursor stands at position 3,
    // behind the comma.
    placeCursor(nextDigitPosition(target + 1));
    return true;
}

// Typing a literal of the picture jumps past it, so "5," starts the fraction;
// only a literal still ahead of the cursor can be jumped.
bool MaskedField::skipPastLiteral(char32_t literal)
{
    if (literal > 0x7F)
        return false; // pictures are ASCII; a wider character must not match by its low byte
    // The search starts after the cursor, so after "5" in "99,9" the cursor is at 1, the comma is
    // found at 2 and typing goes on at 3.
    const auto found = picture_.find(static_cast<char>(literal), static_cast<std::size_t>(selectionStart_) + 1);
    if (found == std::string::npos)
        return false;
    placeCursor(static_cast<int>(found) + 1);
    return true;
}

} // namespace reittora
