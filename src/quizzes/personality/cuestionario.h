#pragma once

#include "engine/BD_DATA.h"

/// Makes `test` a multiple-choice questionnaire that asks all of its `questions`, shuffled as are their
/// options, from a score of as many zeros as an option has components.
void hacerCuestionario(BD_DATA& test);
