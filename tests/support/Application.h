#pragma once

/// Makes the process's one application object, with no display, unless it exists already.
void ensureApplication();

/// Tells the application what the system would on sending it to the background and back.
void setApplicationSuspended(bool suspended);
