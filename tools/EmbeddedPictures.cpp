#include "tools/EmbeddedPictures.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a function of the global namespace, so it must be
// used outside any namespace.
static void RegisterDialogPictures()
{
    Q_INIT_RESOURCE(dialog_pictures);
}

void EmbeddedPictures::Register()
{
    RegisterDialogPictures();
}
