#pragma once
// Whether a pasted text is a plain number for a masked field. Typed through the
// mask, "1e3" would become 13 and "-5" 5 without a word; the page refuses such a
// paste instead and says why beside the field.

#include "masked_field.h"

#include <string>
#include <string_view>

namespace reittora::web {

// Empty when the text may be typed into the field: digits, and in a field with
// a decimal comma one comma or point, with blanks around. Otherwise the short
// note the page shows.
std::string pasteRefusal(const MaskedField& field, std::u32string_view pasted);

} // namespace reittora::web
