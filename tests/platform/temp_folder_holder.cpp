// Holds a private temporary folder with the program's two temporary files in it, the
// name a write in progress has beside one of them, and a worker's folder with a palette of
// its own; prints the folder's path and ends normally when its input ends. Given the path
// of an existing file, it also holds a write replacing that file in flight until then.

#include "platform/temp_folder.h"
#include "platform/whole_file.h"

#include <QDir>

#include <cstdio>

using namespace brantel;

namespace {

void waitForEndOfInput()
{
    while (std::getchar() != EOF) {
    }
}

// One piece, then, once the holder has said it is ready, a wait for the end of its input.
class HeldPieces : public PieceSource {
public:
    explicit HeldPieces(const QString& folder) : m_folder(folder) {}
    std::span<const QByteArrayView> next() override
    {
        if (m_calls++ == 0)
            return {&m_piece, 1};
        std::printf("%s\n", qPrintable(m_folder));
        std::fflush(stdout);
        waitForEndOfInput();
        return {};
    }
    QString failure() const override { return {}; }

private:
    QString m_folder;
    QByteArrayView m_piece{"new bytes"};
    int m_calls = 0;
};

} // namespace

int main(int argc, char** argv)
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
    if (argc > 1) {
        HeldPieces pieces(temp.path());
        return writeWholeFile(QString::fromLocal8Bit(argv[1]), pieces).ok ? 0 : 1;
    }
    std::printf("%s\n", qPrintable(temp.path()));
    std::fflush(stdout);
    waitForEndOfInput();
    return 0;
}
