#pragma once
// The tool's stderr: one line per problem, and on a terminal one status line that the
// next problem or status replaces.

#include <QString>
#include <QStringList>

namespace brantel::cli {

class Console {
public:
    // Status lines are shown only when asked for and stderr is a terminal.
    explicit Console(bool statusWanted = false);
    // Keeps its problem lines in `lines` instead of writing them: a worker's console,
    // whose lines the run's own console writes in the order of the files.
    explicit Console(QStringList& lines);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // "<subject>: <text>" on a line of its own, control characters escaped.
    void problem(const QString& subject, const QString& text);
    void status(const QString& text);
    void clearStatus();
    // Lines kept by a collecting console, written as they stand.
    void writeLines(const QStringList& lines);
    bool showsStatus() const { return m_statusShown; }

private:
    bool m_statusShown;
    bool m_statusOnScreen = false;
    QStringList* m_collected = nullptr;
};

} // namespace brantel::cli
