/*
 * Runs a command's work and maps the exceptions it throws to an exit code and a message.
 */
#include "command_errors.h"

#include "arguments.h"
#include "fix.h"
#include "leg_errors.h"
#include "position.h"
#include "run.h"

#include <ostream>

namespace reittora::cli {

int answeredOrReported(std::ostream& err, const std::function<void()>& work)
{
    // Other exception types, ReadError among them, pass through to the caller.
    try {
        work();
    } catch (const UsageError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    } catch (const LegRequestError& error) {
        reportCannotRun(err, error.what());
        return CannotRun;
    } catch (const LegError& error) {
        // A calculation without an answer prints just its sentence, without going through
        // reportCannotRun.
        err << error.what() << '\n';
        return NotAnswered;
    } catch (const FixError& error) {
        err << error.what() << '\n';
        return NotAnswered;
    } catch (const PositionError& error) {
        err << error.what() << '\n';
        return NotAnswered;
    }
    return Answered;
}

} // namespace reittora::cli
