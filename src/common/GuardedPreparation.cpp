// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/GuardedPreparation.h"

#include "common/Errors.h"

bool prepareGuarded(Dialogs& dialogs, const std::function<void()>& prepare) {
    try {
        prepare();
        return true;
    } catch (const PreparationCancelled&) {
        // Stopped by the teacher, who needs no box to say so.
    } catch (const PreparationRefused& refusal) {
        dialogs.ShowMessage(refusal.what());
    } catch (const KalemtasError& error) {
        dialogs.ShowError(error.what());
    }
    return false;
}
