# What making and checking a Debian package takes: dpkg and dpkg-shlibdeps
# (dpkg-dev), file, lintian and man (man-db). Sets DebianPackageTools_FOUND and
# DebianPackageTools_<TOOL>_EXECUTABLE for DPKG, DPKG_SHLIBDEPS, FILE, LINTIAN, MAN.
find_program(DebianPackageTools_DPKG_EXECUTABLE dpkg)
find_program(DebianPackageTools_DPKG_SHLIBDEPS_EXECUTABLE dpkg-shlibdeps)
find_program(DebianPackageTools_FILE_EXECUTABLE file)
find_program(DebianPackageTools_LINTIAN_EXECUTABLE lintian)
find_program(DebianPackageTools_MAN_EXECUTABLE man)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(DebianPackageTools REQUIRED_VARS
    DebianPackageTools_DPKG_EXECUTABLE DebianPackageTools_DPKG_SHLIBDEPS_EXECUTABLE DebianPackageTools_FILE_EXECUTABLE
    DebianPackageTools_LINTIAN_EXECUTABLE DebianPackageTools_MAN_EXECUTABLE)
