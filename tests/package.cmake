# The Debian package, made from this build as scripts/dev package makes it:
# cpack builds it, lintian checks it, and package_test looks inside it.

find_program(REITTORA_DPKG dpkg)
find_program(REITTORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(REITTORA_FILE file)
find_program(REITTORA_LINTIAN lintian)
find_program(REITTORA_MAN man)
if(NOT UNIX OR NOT REITTORA_DPKG OR NOT REITTORA_DPKG_SHLIBDEPS OR NOT REITTORA_FILE OR NOT REITTORA_LINTIAN
    OR NOT REITTORA_MAN)
    message(STATUS "Package tests left out: they need dpkg-dev, file, lintian and man-db")
    return()
endif()
# A sanitizer build's programs are not for installing.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
endif()

execute_process(COMMAND ${REITTORA_DPKG} --print-architecture
    OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
set(package_file ${package_dir}/reittora_${PROJECT_VERSION}_${architecture}.deb)

add_test(NAME package_build
    COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake -B ${package_dir})
set_tests_properties(package_build PROPERTIES FIXTURES_SETUP package)

add_test(NAME package_lintian COMMAND ${REITTORA_LINTIAN} --fail-on error ${package_file})
set_tests_properties(package_lintian PROPERTIES FIXTURES_REQUIRED package)

reittora_add_test(package_test
    SOURCES package_test.cpp
    LIBRARIES Qt6::Gui reittora_shell_command
    PROPERTIES FIXTURES_REQUIRED package)
target_compile_definitions(package_test PRIVATE
    REITTORA_PACKAGE_FILE="${package_file}"
    REITTORA_APP_ID="${REITTORA_APP_ID}"
    REITTORA_VERSION="${PROJECT_VERSION}"
    REITTORA_MAN="${REITTORA_MAN}"
    REITTORA_PICTURE_PLUGIN="usr/${REITTORA_PICTURE_PLUGIN_INSTALL_DIR}/$<TARGET_FILE_NAME:reittora_cli_pictures>")
