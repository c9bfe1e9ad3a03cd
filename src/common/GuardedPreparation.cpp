#include "common/GuardedPreparation.h"

#include "common/Errors.h"

bool prepareGuarded(Dialogs& dialogs, const std::function<void()>& prepare) {
    try {
        prepare();
        return true;
    } catch (const PreparationRefused& refusal) {
        dialogs.ShowMessage(refusal.what());
    } catch (const KalemtasError& error) {
        dialogs.ShowError(error.what());
    }
    return false;
}
