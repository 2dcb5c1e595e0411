# The Debian package, made from this build as scripts/dev package makes it:
# cpack builds it, lintian checks it, and package_test looks inside it.

# One build of a configuration packages; another may leave it out.
option(REITTORA_TEST_PACKAGE "Make the Debian package and test it" ON)
# A sanitizer build's programs are not for installing.
if(NOT UNIX OR NOT REITTORA_TEST_PACKAGE OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
endif()

find_package(DebianPackageTools)
set_package_properties(DebianPackageTools PROPERTIES TYPE OPTIONAL
    DESCRIPTION "dpkg-dev, file, lintian and man-db"
    PURPOSE "Makes the Debian package and checks it and its manual pages")
if(NOT DebianPackageTools_FOUND)
    foreach(test IN ITEMS package_build package_lintian package_test)
        reittora_add_skipped_test(${test} "dpkg-dev, file, lintian or man-db")
    endforeach()
    return()
endif()

execute_process(COMMAND ${DebianPackageTools_DPKG_EXECUTABLE} --print-architecture
    OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
set(package_file ${package_dir}/reittora_${PROJECT_VERSION}_${architecture}.deb)

add_test(NAME package_build
    COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake -B ${package_dir})
set_tests_properties(package_build PROPERTIES FIXTURES_SETUP package)

add_test(NAME package_lintian COMMAND ${DebianPackageTools_LINTIAN_EXECUTABLE} --fail-on error ${package_file})
set_tests_properties(package_lintian PROPERTIES FIXTURES_REQUIRED package)

reittora_add_test(package_test
    SOURCES package_test.cpp
    LIBRARIES Qt6::Gui reittora_shell_command
    PROPERTIES FIXTURES_REQUIRED package)
target_compile_definitions(package_test PRIVATE
    REITTORA_PACKAGE_FILE="${package_file}"
    REITTORA_APP_ID="${REITTORA_APP_ID}"
    REITTORA_VERSION="${PROJECT_VERSION}"
    REITTORA_MAN="${DebianPackageTools_MAN_EXECUTABLE}"
    REITTORA_PICTURE_PLUGIN="usr/${REITTORA_PICTURE_PLUGIN_INSTALL_DIR}/$<TARGET_FILE_NAME:reittora_cli_pictures>")
