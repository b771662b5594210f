#pragma once

/// Puts everything that outlives a screen back to the state of a new process.
void reiniciarProceso();
