// Reading the stored settings from a settings file of any content: reading leaves the
// file as it was, and whatever was read is written at shut-down so that it reads back
// the same.

#include "fuzz_check.h"
#include "main_window/settings.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

using namespace brantel;
using namespace brantel::fuzz;
using namespace brantel::testing;

namespace {

// The settings file, in a folder of its own that the settings store is pointed at, and
// the default folders (the destination is made when it is the one read).
struct Setting {
    QTemporaryDir dir;
    QString file = dir.path() + QStringLiteral("/Brantel/Brantel.conf");
    ProgramFolders folders{QStringLiteral("/opt/brantel"), QStringLiteral("/games/Corvane"),
                           dir.path() + QStringLiteral("/pictures")};
};

const Setting& setting()
{
    static Setting* const instance = [] {
        auto* s = new Setting;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(s->dir.path()));
        QDir().mkpath(s->dir.path() + QStringLiteral("/Brantel"));
        return s;
    }();
    return *instance;
}

// Each input gets its own modification time, so that the store cannot take it for the
// file it read before.
void writeInput(const QString& path, QByteArrayView input)
{
    static long long second = 1'000'000'000;
    writeFile(path, input.toByteArray());
    const timespec times[2] = {{++second, 0}, {second, 0}};
    FUZZ_CHECK(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const Setting& fixed = setting();
    writeInput(fixed.file, input);
    State read;
    readSettings(read, fixed.folders);
    FUZZ_CHECK(readFile(fixed.file) == input);

    writeSettings(read);
    State readBack;
    readSettings(readBack, fixed.folders);
    FUZZ_CHECK(readBack == read);
    return 0;
}
