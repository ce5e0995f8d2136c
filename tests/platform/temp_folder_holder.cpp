// Holds a private temporary folder with the program's two temporary files in it, the
// name a write in progress has beside one of them, and a worker's folder with a palette of
// its own; prints the folder's path and ends normally when its input ends.

#include "platform/temp_folder.h"
#include "platform/whole_file.h"

#include <QDir>

#include <cstdio>

using namespace brantel;

int main()
{
    const PrivateTempFolder temp;
    if (!temp.isValid())
        return 1;
    if (!QDir().mkpath(temp.path() + QLatin1String("/0")))
        return 1;
    for (const char* name : {"/temp.bmp", "/bmp.pal", "/.temp.bmp.1-0~", "/0/bmp.pal"}) {
        if (!writeWholeFile(temp.path() + QLatin1String(name), "bytes").ok)
            return 1;
    }
    std::printf("%s\n", qPrintable(temp.path()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
