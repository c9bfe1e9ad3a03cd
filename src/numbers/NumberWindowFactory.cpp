#include "gui/WindowFactories.h"
#include "numbers/NumberExerciseWindow.h"

QWidget* createNumberExerciseWindow(AppContext& context) {
    return new TFormKalemtasSayilar(context);
}
