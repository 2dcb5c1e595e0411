#pragma once
// The command line's picture plugin as the program sees it: plain C entries,
// looked up by name once the plugin is loaded, so that the program itself needs
// no toolkit and a new entry (another kind of picture or page) is one more
// function beside these.

#include <cstdint>

extern "C" {

// A solved triangle: the calculation's mode and its six quantities.
struct ReittoraTriangle {
    std::int32_t laskenta;
    float sps;
    float nps;
    float svs;
    float nvs;
    float vs;
    float vn;
};

// Starts the toolkit without a display; 0 when it cannot be started.
// Called once before any picture is written.
using ReittoraPicturesStart = int();
// Ends what the start began; the plugin stays loaded.
using ReittoraPicturesStop = void();
// Writes the triangle as SVG or PNG by the name's suffix, the name in the
// system's encoding, as the triangle window draws it. 0 when the file cannot be
// written; nothing is then left under the name.
using ReittoraWriteTrianglePicture = int(const char* path, const ReittoraTriangle* triangle);
}

namespace reittora::pictures {

// The entries' names in the plugin.
inline constexpr const char* StartEntry = "reittora_pictures_start";
inline constexpr const char* StopEntry = "reittora_pictures_stop";
inline constexpr const char* WriteTrianglePictureEntry = "reittora_write_triangle_picture";

} // namespace reittora::pictures
