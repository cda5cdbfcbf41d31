#pragma once

#include "nuvortak/nuvekran.h"

class QWidget;

// The module's one floating link panel. UI thread only.
// The panel itself arrives with the link screens; until then these calls show nothing.
namespace NuvPencere {

// Shows the screen in a new panel, closing the one shown before.
void goster(const NuvEkran& ekran);
// Closes the panel, if there is one, and forgets it.
void kapat();
// The panel while it exists and is visible; nullptr otherwise.
QWidget* mevcut();

}  // namespace NuvPencere
