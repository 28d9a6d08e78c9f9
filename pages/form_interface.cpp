#include "form_interface.h"

#include "number/number_text.h"

namespace steel {

void selectWholeText(FormInterface& form, ControlName box) {
    form.setSelection(box, 0, textLength(form.readText(box)));
}

} // namespace steel
