# MinGW's resource compiler, which compiles the Windows version resource for its
# check on any system. Sets Windres_FOUND and Windres_EXECUTABLE.
find_program(Windres_EXECUTABLE x86_64-w64-mingw32-windres)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Windres REQUIRED_VARS Windres_EXECUTABLE)
