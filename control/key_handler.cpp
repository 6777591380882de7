// key_handler.cpp: the keys that reach the window itself.
#include "app/main_form.h"

namespace frost {

// FIXME: the keyboard commands (F1, F2, Esc, P, arrows) arrive with their own issue.
void TMainForm::FormKeyDown(TObject*, TKey&, TShiftState) {}

}  // namespace frost
