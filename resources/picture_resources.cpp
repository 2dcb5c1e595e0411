/*
 * Defines the resource paths once; the header's extern declarations give these const arrays the
 * external linkage other sources need.
 */
#include "picture_resources.h"

namespace reittora::picture_resources {

const char splash[] = ":/pictures/splash.png";
const char helpDiagram[] = ":/pictures/diagram.png";
const char programPicture[] = ":/pictures/program.png";
const char icon[] = ":/pictures/icon.png";
const char closeGlyph[] = ":/pictures/close.png";

} // namespace reittora::picture_resources
