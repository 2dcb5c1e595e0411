// The command line: any arguments give an answer, a failure or a usage error
// of one line with exit code 2, never a crash.

#include "arguments.h"
#include "fuzz_check.h"
#include "run.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace reittora::cli;
using reittora::fuzz::check;

// A sheet named by path would read the machine's files: only standard input is run.
bool readsAFile(const std::vector<std::string>& arguments)
{
    try {
        const Request request = parseArguments(arguments);
        const auto* sheet = std::get_if<SheetRequest>(&request);
        return sheet && sheet->path != StandardInputPath;
    } catch (const UsageError&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Arguments separated by zero bytes, as the system passes them.
    std::vector<std::string> arguments;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && arguments.size() < 32) {
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        arguments.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (readsAFile(arguments))
        return 0;

    std::istringstream in("laskenta;SVS;NVS;VS;VN\nSPS-NPS;90;10,0;180;2,0\n");
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = run(arguments, in, out, err);
    check(exitCode == Answered || exitCode == NotAnswered || exitCode == CannotRun, "a known exit code");
    if (exitCode == CannotRun) {
        const std::string message = err.str();
        check(message.starts_with("reittora-cli: ") && message.ends_with('\n')
                && std::count(message.begin(), message.end(), '\n') == 1,
            "a usage error is reported in one line");
        check(out.str().empty(), "a usage error writes no output");
    }
    return 0;
}
