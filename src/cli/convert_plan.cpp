#include "convert_plan.h"

#include "platform/file_tree.h"
#include "platform/folder_listing.h"
#include "translated_text.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace brantel::cli {

namespace {

QStringView folderOf(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringView(u".") : path.first(std::max<qsizetype>(slash, 1));
}

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Each output path belongs to the first file that has it, so that no bitmap of the run
// is replaced by another one of the same name.
class OutputClaims {
public:
    // The file that had the output first, or nothing when `source` is the first.
    QString claim(const QString& output, const QString& source)
    {
        const auto earlier = m_firstSource.constFind(output);
        if (earlier != m_firstSource.cend())
            return *earlier;
        m_firstSource.insert(output, source);
        return {};
    }

private:
    QHash<QString, QString> m_firstSource;
};

// Which outputs name nothing yet, each folder listed once: a write into a name known to be
// free is spared a look-up.
class FreeNames {
public:
    bool isFree(const QString& path)
    {
        const QString folder = folderOf(path).toString();
        auto names = m_names.find(folder);
        if (names == m_names.end())
            names = m_names.insert(folder, entryNames(folder));
        return names->has_value() && !(*names)->contains(fileNameOf(path));
    }

private:
    QHash<QString, std::optional<QSet<QString>>> m_names;
};

// The files a run has taken, by their folder resolved once: a file named twice (a.bmp and
// ./a.bmp, or a tree and a file inside it) is converted once.
class TakenFiles {
public:
    // Empty for a folder that does not exist.
    QString resolved(QStringView folder)
    {
        const QString key = folder.toString();
        auto found = m_folders.constFind(key);
        if (found == m_folders.cend())
            found = m_folders.insert(key, canonical(key));
        return *found;
    }

    // False when the file was taken before.
    bool take(const QString& path)
    {
        const QString folder = resolved(folderOf(path));
        const QString key = folder.isEmpty() ? path : folder + u'/' + fileNameOf(path);
        if (m_taken.contains(key))
            return false;
        m_taken.insert(key);
        return true;
    }

private:
    QHash<QString, QString> m_folders;
    QSet<QString> m_taken;
};

class Planner {
public:
    Planner(const ConvertOptions& o, bool sizes)
        : m_options(o), m_sizes(sizes), m_output(canonical(o.outDir))
    {}

    ConvertPlan plan()
    {
        if (m_options.recursive) {
            for (const QString& source : m_options.files)
                addTreeOrFile(source);
        } else {
            addFileList();
        }
        return std::move(m_plan);
    }

private:
    // Each folder is resolved once, and a batch mostly lists the files of one folder
    // together. Files of one folder cannot repeat a name, so names are claimed only when
    // the files come from more than one.
    void addFileList()
    {
        QStringView previous;
        bool severalFolders = false;
        for (const QString& file : m_options.files) {
            const QStringView folder = folderOf(file);
            if (!previous.isNull() && folder == previous)
                continue;
            severalFolders = severalFolders || !previous.isNull();
            previous = folder;
            if (m_taken.resolved(folder) == m_output && m_plan.fileInOutput.isEmpty())
                m_plan.fileInOutput = file;
        }
        m_plan.files.reserve(m_options.files.size());
        for (const QString& file : m_options.files)
            add(file, fileNameOf(file), severalFolders, m_sizes ? QFileInfo(file).size() : 0);
    }

    void addTreeOrFile(const QString& source)
    {
        if (!QFileInfo(source).isDir()) {
            if (m_taken.resolved(folderOf(source)) == m_output && m_plan.fileInOutput.isEmpty())
                m_plan.fileInOutput = source;
            add(source, fileNameOf(source), true, m_sizes ? QFileInfo(source).size() : 0);
            return;
        }
        // A tree inside the output folder would have its pictures replaced by the bitmaps of
        // the pictures below them.
        const QString tree = canonical(source);
        if ((tree == m_output || tree.startsWith(m_output + u'/')) && m_plan.fileInOutput.isEmpty())
            m_plan.fileInOutput = source;
        // The output folder is never walked: its bitmaps are this run's own.
        const TreeWalk walk{QStringLiteral(".bmp"), m_options.outDir, m_sizes};
        QString lastFolder;
        for (const TreeEntry& entry : filesBelow(source, walk)) {
            if (entry.problem != TreeProblem::None) {
                m_plan.files.append({entry.path, {}, problemText(entry), 0});
                continue;
            }
            // The walk gives a folder's files together, so each folder is added once.
            const bool inSubFolder = entry.relative.contains(u'/');
            const QString folder = folderOf(entry.relative).toString();
            if (inSubFolder && folder != lastFolder) {
                m_plan.outputFolders.append(folder);
                lastFolder = folder;
            }
            if (add(entry.path, entry.relative, m_options.files.size() > 1, entry.size))
                m_plan.files.last().outputFolder =
                    inSubFolder ? m_plan.outputFolders.size() - 1 : -1;
        }
    }

    // A PNG takes the picture's name with ".png" for its extension, so that a.bmp and a.BMP
    // of one folder can meet.
    // False when the file was named before and is not planned again.
    bool add(const QString& source, const QString& relative, bool mayRepeat, qint64 size)
    {
        if (!m_taken.take(source))
            return false;
        const QString output =
            m_options.outDir + u'/' + (m_options.png ? pngName(relative) : relative);
        const bool claimed = mayRepeat || m_options.png;
        const QString earlier = claimed ? m_claims.claim(output, source) : QString();
        if (earlier.isEmpty())
            m_plan.files.append({source, output, {}, size, -1, m_freeNames.isFree(output)});
        else
            m_plan.files.append(
                {source,
                 {},
                 tr("Not converted: the earlier %1 already goes to %2.").arg(earlier, output),
                 0});
        return true;
    }

    static QString pngName(const QString& relative)
    {
        const qsizetype dot = relative.lastIndexOf(u'.');
        const bool hasExtension = dot > relative.lastIndexOf(u'/');
        return (hasExtension ? relative.left(dot) : relative) + QStringLiteral(".png");
    }

    static QString problemText(const TreeEntry& entry)
    {
        switch (entry.problem) {
        case TreeProblem::UnreadableFolder:
            return tr("This folder could not be read: %1.").arg(entry.reason);
        case TreeProblem::LinkLoop:
            return tr("Not followed: this link leads back into a folder that holds it.");
        case TreeProblem::UnencodableName:
            return tr("Not converted: the name cannot be written in the system's character "
                      "encoding.");
        case TreeProblem::None:
            break;
        }
        return {};
    }

    const ConvertOptions& m_options;
    const bool m_sizes;
    const QString m_output;
    ConvertPlan m_plan;
    OutputClaims m_claims;
    FreeNames m_freeNames;
    TakenFiles m_taken;
};

} // namespace

ConvertPlan planConversion(const ConvertOptions& options, bool sizes)
{
    return Planner(options, sizes).plan();
}

} // namespace brantel::cli
