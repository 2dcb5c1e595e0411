# Tests of the pictures, the desktop files and the version resource.

find_package(Qt6 REQUIRED COMPONENTS Svg)

reittora_add_test(pictures_test
    SOURCES pictures_test.cpp picture_drawing_test.cpp
    LIBRARIES reittora_picture_drawing reittora_resources Qt6::Svg)
target_compile_definitions(pictures_test PRIVATE
    REITTORA_PICTURES_DIR="${PROJECT_SOURCE_DIR}/resources/pictures")

# The Windows version resource, compiled here on any system that has MinGW's
# resource compiler.
find_package(Windres)
set_package_properties(Windres PROPERTIES TYPE OPTIONAL
    DESCRIPTION "MinGW's resource compiler (binutils-mingw-w64-x86-64)"
    PURPOSE "Checks the Windows version resource and icon")
if(Windres_FOUND)
    set(windows_res ${CMAKE_CURRENT_BINARY_DIR}/reittora.res)
    set(windows_ico ${PROJECT_SOURCE_DIR}/resources/pictures/icon.ico)
    add_custom_command(OUTPUT ${windows_res}
        # windres preprocesses with the MinGW compiler, which need not be installed;
        # the host's preprocessor does the same job for this file.
        COMMAND ${Windres_EXECUTABLE}
            --preprocessor=${CMAKE_CXX_COMPILER} --preprocessor-arg=-E --preprocessor-arg=-xc
            -i ${REITTORA_WINDOWS_RC} -O res -o ${windows_res}
        DEPENDS ${REITTORA_WINDOWS_RC} ${windows_ico}
        COMMENT "Compiling the Windows version resource"
        VERBATIM)
    add_custom_target(windows_resource_for_test DEPENDS ${windows_res})
    reittora_add_test(windows_resource_test
        SOURCES windows_resource_test.cpp
        LIBRARIES Qt6::Core)
    add_dependencies(windows_resource_test windows_resource_for_test)
    target_compile_definitions(windows_resource_test PRIVATE
        REITTORA_WINDOWS_RES="${windows_res}"
        REITTORA_WINDOWS_ICO="${windows_ico}"
        REITTORA_VERSION="${PROJECT_VERSION}")
else()
    reittora_add_skipped_test(windows_resource_test x86_64-w64-mingw32-windres)
endif()

# Desktop identity on Linux.
find_package(DesktopFileUtils)
set_package_properties(DesktopFileUtils PROPERTIES TYPE OPTIONAL
    DESCRIPTION "desktop-file-validate (desktop-file-utils)"
    PURPOSE "Checks the desktop entry")
find_package(AppStream)
set_package_properties(AppStream PROPERTIES TYPE OPTIONAL
    DESCRIPTION "appstreamcli (appstream)"
    PURPOSE "Checks the software centre's metainfo and the installed desktop files")
set(desktop_file ${PROJECT_SOURCE_DIR}/resources/${REITTORA_APP_ID}.desktop)
if(DesktopFileUtils_FOUND)
    add_test(NAME desktop_file_valid COMMAND ${DesktopFileUtils_VALIDATE_EXECUTABLE} ${desktop_file})
    # desktop-file-validate passes files with warnings; they should not be there either.
    set_tests_properties(desktop_file_valid PROPERTIES FAIL_REGULAR_EXPRESSION "warning:")
else()
    reittora_add_skipped_test(desktop_file_valid desktop-file-validate)
endif()
add_test(NAME desktop_file_names_icon COMMAND ${CMAKE_COMMAND} -E cat ${desktop_file})
string(REPLACE "." "\\." escaped_app_id ${REITTORA_APP_ID})
set_tests_properties(desktop_file_names_icon PROPERTIES
    PASS_REGULAR_EXPRESSION "\nIcon=${escaped_app_id}\n")
if(AppStream_FOUND)
    add_test(NAME metainfo_valid
        COMMAND ${AppStream_EXECUTABLE} validate --no-net
            ${PROJECT_SOURCE_DIR}/resources/${REITTORA_APP_ID}.metainfo.xml)
else()
    reittora_add_skipped_test(metainfo_valid appstreamcli)
endif()

# The installed files must find each other: the metainfo its desktop file, the
# desktop file its icon.
set(desktop_tree ${CMAKE_CURRENT_BINARY_DIR}/desktop_identity_tree)
add_test(NAME desktop_identity_install
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR}
        --component desktop_identity --prefix ${desktop_tree}/usr)
if(AppStream_FOUND)
    add_test(NAME desktop_identity_tree_valid
        COMMAND ${AppStream_EXECUTABLE} validate-tree --no-net ${desktop_tree})
else()
    reittora_add_skipped_test(desktop_identity_tree_valid appstreamcli)
endif()
add_test(NAME desktop_identity_icon_installed
    COMMAND ${CMAKE_COMMAND} -E compare_files
        ${desktop_tree}/usr/share/icons/hicolor/32x32/apps/${REITTORA_APP_ID}.png
        ${PROJECT_SOURCE_DIR}/resources/pictures/icon.png)
add_test(NAME desktop_identity_remove COMMAND ${CMAKE_COMMAND} -E rm -rf ${desktop_tree})
set_tests_properties(desktop_identity_install PROPERTIES FIXTURES_SETUP desktop_identity)
set_tests_properties(desktop_identity_tree_valid desktop_identity_icon_installed PROPERTIES
    FIXTURES_REQUIRED desktop_identity)
set_tests_properties(desktop_identity_remove PROPERTIES FIXTURES_CLEANUP desktop_identity)
