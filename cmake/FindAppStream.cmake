# AppStream's appstreamcli, which validates software-centre metadata. Sets
# AppStream_FOUND and AppStream_EXECUTABLE.
find_program(AppStream_EXECUTABLE appstreamcli)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(AppStream REQUIRED_VARS AppStream_EXECUTABLE)
