/*
 * A catch cancels the pending return and a release starts it anew; replays ignore both, and
 * Respawn too.
 */
#include "gymnast/apparatus/Rings.h"

void Rings::OnCatched() {
    if (isReplay) return;
    CancelWait();
    rb->SetKinematic(false);
}

void Rings::OnReleased() {
    if (!isReplay) RestartWait();
}

void Rings::Respawn() {
    if (!isReplay) ReturnToStart();
}
