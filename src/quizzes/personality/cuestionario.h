#pragma once

#include "engine/BD_DATA.h"

/// Makes `test` a multiple-choice questionnaire that asks all of its `questions`, shuffled as are their
/// options, from a score of as many zeros as an option has components.
void hacerCuestionario(BD_DATA& test);

/// A question whose option k gives one point to profile k and none to the others.
QuestionTest preguntaDePerfil(std::string texto, const Textos& opciones);
