#include "learning/exercises/LearnWordWindow.h"

// TODO(exercises): the window itself.
void LearnWordWindow::setQuestion(const Question&, int, int) {}
