/*
 * Builds a QImage from the embedded Crown picture for callers.
 */
#include "ResourceConsumer.h"

#include "tools/EmbeddedPictures.h"

QImage LoadCrownThroughStaticLibrary()
{
    return QImage(EmbeddedPictures::Crown);
}
