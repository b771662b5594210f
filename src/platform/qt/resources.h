#pragma once

namespace platform::qt {

/// Makes the embedded files readable under ":/". Later calls do nothing.
void mountResources();

/// Installs the app's typeface and reads the system's fonts. Needs the application object; later calls do
/// nothing.
void installFonts();

}  // namespace platform::qt
