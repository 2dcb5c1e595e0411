#pragma once
// The core's texts, UTF-8 in standard strings, as the widgets' strings.

#include <QString>

#include <string_view>

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
