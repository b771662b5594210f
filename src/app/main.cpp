/*
 * Starts the program that players run, opening on the intro.
 */
#include "app/pantallas.h"
#include "engine/Datos_Globales.h"
#include "platform/run.h"

int main(int argc, char** argv) {
  return platform::run(argc, argv, pantallas(), Datos_Globales::SCENE_INTRO);
}
