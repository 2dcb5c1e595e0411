#pragma once
// The solver's routines written formula by formula, without any reuse of
// computed values: the oracle the faster routines are compared with.

#include "solver.h"

namespace reittora::reference {

void LaskeSpsNps(SolverState& state);
void LaskeSvsNps(SolverState& state);
void LaskeNvs(SolverState& state);

} // namespace reittora::reference
