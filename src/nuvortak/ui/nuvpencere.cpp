/*
 * Accepts the panel calls without acting and reports no panel.
 */
#include "nuvortak/ui/nuvpencere.h"

namespace NuvPencere {

void goster(const NuvEkran&) {}

void kapat() {}

QWidget* mevcut()
{
    return nullptr;
}

}  // namespace NuvPencere
