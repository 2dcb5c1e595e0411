#include "run.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // The standard streams on their own buffers: faster, and a failed read or
    // write (a directory as input, a full disk) shows in the stream's state.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return reittora::cli::run(arguments, std::cin, std::cout, std::cerr);
}
