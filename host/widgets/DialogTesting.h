// Answers for the host's modal dialogs, for tests that run without a user. A queued
// answer is given by the next dialog of its kind once it is up (the dialog runs its
// real modal loop), so Execute returns without anybody at the screen.
#pragma once

#include <optional>

#include "host/graphics/Colors.h"

namespace DialogTesting {

// The next colour dialog picks `color` and is confirmed; std::nullopt cancels it.
void AnswerColorDialog(std::optional<TColor> color);
// Forgets answers that no dialog took.
void ClearDialogAnswers();
// How many colour dialogs were shown, and the colour the last one started with.
int ColorDialogCount();
TColor LastColorDialogStart();

}  // namespace DialogTesting
