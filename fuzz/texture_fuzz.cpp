// Feeds arbitrary bytes to the texture loader as a PNG file of a textures
// folder, through the very call the window makes for each texture. The file
// either loads as a picture whose size and header agree, or is refused with
// the documented error (EInvalidGraphic) naming the file; nothing else may
// happen, and memory stays within libFuzzer's bound (a header that claims
// a huge picture must not be believed).
#include "platform/PngImage.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// One file for the whole run, in the temporary folder.
const std::string &FuzzFile()
{
    static const std::string path = [] {
        const char *folder = std::getenv("TMPDIR");
        std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/texture_fuzz-XXXXXX.png";
        const int fd = ::mkstemps(pattern.data(), 4);
        Check(fd >= 0);
        ::close(fd);
        return pattern;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const std::string &path = FuzzFile();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    TPngImage image;
    try {
        image.LoadFromFile(QString::fromStdString(path));
    } catch (const EInvalidGraphic &error) {
        Check(std::string(error.what()).find(path) != std::string::npos);
        Check(image.Empty()); // the old (empty) picture stays
        return 0;
    }
    Check(image.Width() > 0 && image.Height() > 0);
    Check(image.Header().Width == image.Width() && image.Header().Height == image.Height());
    const int width = image.Width(), height = image.Height();
    // The pixels are decoded at first use, at the size drawn (an opaque
    // picture drawn smaller straight at that size), and again from the file
    // at another size: either they have the size asked for, or the first
    // decoding fails once, naming the file, and the picture is empty from
    // then on.
    try {
        const QSize half((width + 1) / 2, (height + 1) / 2);
        Check(image.DrawnAt(half).size() == half);
        const QImage drawn = image.ToImage();
        Check(drawn.width() == width && drawn.height() == height);
    } catch (const EInvalidGraphic &error) {
        Check(std::string(error.what()).find(path) != std::string::npos);
        Check(image.Empty() && image.ToImage().isNull());
    }
    return 0;
}
