#pragma once

#include "support/Driver.h"

// A player takes over once the test has come in after its instruction page. It plays to the end by real
// input, and calls `expectSoundPage` on each page on the way.

void answerQuestions(Driver& driver);
void drawAndAnswer(Driver& driver);
void playLogica(Driver& driver);
void playCapitales(Driver& driver);
void playAdivinanzas(Driver& driver);
void playCoordinacion(Driver& driver);
void playEstimacion(Driver& driver);
void playReaccion(Driver& driver);
void playMemoria(Driver& driver);
void playPiedraPapel(Driver& driver);
void playMayorMenor(Driver& driver);
void playRio(Driver& driver);
void playCanibales(Driver& driver);
void playGenios(Driver& driver);
void playCocodrilo(Driver& driver);
void playPrioridades(Driver& driver);
void playCalculoMental(Driver& driver);
void playVision(Driver& driver);
void playMultiTarea1(Driver& driver);
void playMultiTarea2(Driver& driver);
void playMultiTarea3(Driver& driver);
void playConcentracion(Driver& driver);
void playFiguras(Driver& driver);
void playCine(Driver& driver);
void playColores8(Driver& driver);
void playEdadBiologica(Driver& driver);
void playFrutas(Driver& driver);
void playGuru(Driver& driver);
void playHoroscopo(Driver& driver);
void playNumerologia(Driver& driver);
void playTelepatia(Driver& driver);
void playPersonalizados(Driver& driver);
