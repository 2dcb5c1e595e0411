#include "run.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return reittora::cli::run(arguments, std::cin, std::cout, std::cerr);
}
