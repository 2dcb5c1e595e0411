// A picture plugin of another version, with entries of the same names that
// would each do nothing: the program must not get as far as calling them.

#include "picture_plugin.h"

#include <cstdlib>

extern "C" {

[[gnu::visibility("default")]] std::int32_t reittora_pictures_version()
{
    return ReittoraPicturesVersion + 1;
}

[[gnu::visibility("default")]] int reittora_pictures_start()
{
    std::abort();
}

[[gnu::visibility("default")]] void reittora_pictures_stop()
{
    std::abort();
}

[[gnu::visibility("default")]] ReittoraWriteResult reittora_write_triangle_picture(const char*, const ReittoraTriangle*)
{
    std::abort();
}

[[gnu::visibility("default")]] ReittoraWriteResult reittora_write_worksheet(const char*, const ReittoraWorksheet*, int)
{
    std::abort();
}
}
