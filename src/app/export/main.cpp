/*
 * Starts the app with the export tool's screen added and first.
 */
#include "app/export/pantalla.h"
#include "platform/run.h"

int main(int argc, char** argv) { return platform::run(argc, argv, pantallasConExportacion(), SCENE_EXPORT); }
