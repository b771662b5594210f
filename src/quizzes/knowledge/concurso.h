#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/BD_DATA.h"

// What the quizzes with one right answer to each question have in common.

/// An option as it is written in a bank: a bare text is a wrong one.
struct Respuesta {
  Respuesta(const char* texto) : texto(texto) {}

  const char* texto;
  bool acierta = false;
};

Respuesta correcta(const char* texto);

struct Columnas {
  int portrait;
  int landscape;
};

inline constexpr Columnas EN_LISTA{1, 1};
inline constexpr Columnas EN_PAREJAS{2, 1};

/// A question whose right option scores 1. `extra` is its explanation, or the path of its picture.
QuestionTest trivia(std::chrono::seconds tiempo, Columnas columnas, std::string enunciado,
                    const std::vector<Respuesta>& respuestas, std::string extra);

struct Veredicto {
  std::string titulo;
  std::string descripcion;
};

/// The eleven results of a quiz, worst first, with their share codes and their pictures from `carpeta`.
std::vector<ResultTest> escalaDeResultados(const std::string& carpeta,
                                           const std::array<Veredicto, 11>& veredictos);

/// Makes `test` a shuffled quiz with explanations, whose result is its number of right answers out of ten.
void puntuarSobreDiez(BD_DATA& test, const std::array<Veredicto, 11>& veredictos);

/// Makes `test`, which already has its questions, one of the timed donkey meters.
void completarBurrometro(BD_DATA& test, std::string titulo);
