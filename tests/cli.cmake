# Tests of the command-line solver.

reittora_add_test(cli_test
    SOURCES cli_quantities_test.cpp cli_semicolon_table_test.cpp cli_run_test.cpp
    LIBRARIES reittora_cli_lib)

# The built program run as a process, through a POSIX shell.
if(UNIX)
    reittora_add_test(cli_process_test
        SOURCES cli_process_test.cpp)
    target_compile_definitions(cli_process_test PRIVATE REITTORA_CLI="$<TARGET_FILE:reittora-cli>")
    add_dependencies(cli_process_test reittora-cli)
endif()
