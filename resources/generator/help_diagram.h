#pragma once

#include <QImage>

namespace reittora {

// The help window's sketch of the current triangle in greys: corners A, B and
// C, the water track A-B, the current B-C running on to the only arrowhead,
// and the ground track A-C, each side with the names of its quantities. The
// bottom three rows stay blank because the window's frame covers them. Needs a
// QGuiApplication; throws std::runtime_error if a font is missing.
QImage drawHelpDiagram();

} // namespace reittora
