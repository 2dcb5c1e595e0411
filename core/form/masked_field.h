#pragma once
// The masked input field as a model: its mask, the text the program reads and
// writes, what it shows, and how typing edits it. The window's field widget is a
// thin shell that draws displayText() and forwards keys and clicks here.

#include <string>
#include <string_view>
#include <vector>

namespace reittora {

class MaskedField {
public:
    // Editing keys the field handles itself; every other key is not the field's.
    enum class Key { Left, Right, Home, End, Up, Down, Delete, Backspace, Escape };

    // A mask is "picture;saveflag;blank", for example "!99,9;1;_".
    explicit MaskedField(std::string_view mask);

    // Re-lays the current characters in the new mask.
    void setMask(std::string_view mask);
    const std::string& mask() const { return mask_; }

    // Number of character positions: every picture character but "!".
    int length() const;
    // True for a position that shows a fixed character of the picture; the
    // widget may draw these differently. False outside 0..length()-1.
    bool isLiteral(int position) const;

    // The text as the program reads it (save flag 1: every position, blanks as
    // spaces; save flag 0: the digit positions, trailing spaces removed).
    std::string text() const;
    // Writes the text as the program does; never fails. Also the text Escape restores.
    void setText(std::string_view value);
    // What the field shows: the blank character in empty positions.
    std::string displayText() const;
    // What a screen reader reads: nothing for an empty field, whose mask is no
    // value; else the characters shown with spaces for the empty positions.
    std::string spokenText() const { return allBlank() ? std::string() : cells_; }

    // The cursor is a position 0..length(); the selection starts at selectionStart().
    int cursor() const { return selectionStart_; }
    int selectionStart() const { return selectionStart_; }
    int selectionLength() const { return selectionLength_; }

    // Focus arrives by Tab: the whole content is selected.
    void enterByKeyboard();
    // Focus arrives by a click on a position: the character there is selected.
    void enterByMouse(int position);
    // A click on a position while the field already has the focus. A click
    // into an empty field lands on its first position, and a click past the
    // characters (position length() or more) where typing can go on: the
    // first empty position, or the last position of a full field.
    void clickAt(int position);
    // Every position selected, as when the field is entered by Tab, but the
    // restore point stays where the field was entered.
    void selectAll();

    // Both return false when the input is refused (the widget beeps). A point
    // is the decimal comma in a field whose picture has one.
    bool typeCharacter(char32_t character);
    bool pressKey(Key key);
    // Types the pasted text character by character, dropping what the field
    // refuses; false when nothing of it was taken.
    bool paste(std::u32string_view pasted);

private:
    void parseMask(std::string_view mask);
    // Writes a value into the positions without touching cursor or restore point.
    void layOut(std::string_view value);
    // Puts each character of chars into the next of positions; anything but a
    // digit leaves its position empty.
    void fill(const std::vector<int>& positions, std::string_view chars);

    std::vector<int> digitPositions(int from, int to) const;
    // First digit position at or after from; length() when there is none.
    int nextDigitPosition(int from) const;
    // Last digit position before before; -1 when there is none.
    int previousDigitPosition(int before) const;
    // First empty digit position, else the last digit position.
    int firstFreePosition() const;
    bool allBlank() const;

    // Cursor on position (clamped), with the character under it selected.
    void placeCursor(int position);
    void blankSelection();
    bool deleteSelection();
    bool blankPreviousPosition();
    // Brings back the restore point; false when nothing has changed since.
    bool restore();
    bool typeDigit(char digit);
    bool skipPastLiteral(char32_t literal);

    std::string mask_;
    std::string picture_;         // the mask's picture without "!"
    bool alignRight_ = false;     // the picture has "!"
    bool textHasLiterals_ = true; // the save flag
    char blank_ = '_';
    // One character per position: the picture's literal, a digit, or a space
    // for an empty digit position.
    std::string cells_;
    std::string restorePoint_; // cells_ as Escape brings them back
    int selectionStart_ = 0;
    int selectionLength_ = 0;
};

} // namespace reittora
