#pragma once
// Where the program finds its pictures among the resources compiled into it by
// linking reittora_resources.

namespace reittora::picture_resources {

extern const char splash[];
extern const char helpDiagram[];
extern const char programPicture[];
extern const char icon[];
extern const char closeGlyph[];

} // namespace reittora::picture_resources
