#pragma once

/// Makes the process's one application object, with no display, unless it exists already.
void ensureApplication();
