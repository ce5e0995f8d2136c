#pragma once
// A main window started as the program starts it, in a world of its own: a private
// settings store, program folder (with data/base.pal), game folder and temp folder, and
// the real desktop host with its message boxes answered from a script.

#include "app/desktop_host.h"
#include "main_window/frmMain.h"
#include "support/edited_pictures.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"
#include "support/recording_host.h"
#include "support/recording_launcher.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace brantel::testing {

class ScriptedDesktopHost : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override
    {
        if (realMessageBoxes)
            return DesktopHost::messageBox(text, title, buttons, icon);
        return recorder.messageBox(text, title, buttons, icon);
    }
    void setBusy(bool busy) override { recorder.setBusy(busy); }
    ProgressSink* conversionProgress() override
    {
        ProgressSink* sink = DesktopHost::conversionProgress();
        sinkSeen = sinkSeen || sink;
        return sink;
    }

    RecordingHost recorder;
    bool sinkSeen = false;
    bool realMessageBoxes = false; // the boxes the user sees, in place of the recorder's
};

class MainWindowFixture {
    State m_state; // first: the host refers to it

public:
    MainWindowFixture()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("settings"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path("settings"));
        QDir().mkpath(programFolder() + "/data");
        QDir().mkpath(path("tmp"));
        m_state.TempFolder = path("tmp");
        writeFile(programFolder() + "/data/base.pal", paletteFileBytes());
        destination = dataFolder();
    }
    ~MainWindowFixture() { m_window.reset(); }

    // The window's shared state, this fixture's own.
    State& s() { return m_state; }

    QString path(const QString& name) const { return m_root.path() + u'/' + name; }
    QString programFolder() const { return path("program"); }
    QString gameFolder() const { return path("game"); }
    QString dataFolder() const { return programFolder() + "/data"; }
    // The default destination the window is given; the build's, unless a test says otherwise.
    QString destination;

    // A game picture whose pixel in column x of stored row y is x + 16 * y.
    static QByteArray picture(int width = 4, int height = 2, int paletteIndex = 7)
    {
        QByteArray pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.append(char(x + 16 * y));
        return vantorFile(width, height, pixels, paletteIndex);
    }
    // A folder (made if need be) holding game pictures of these names.
    QString folderWith(const QString& name, const QStringList& pictures)
    {
        const QString folder = path(name);
        QDir().mkpath(folder);
        for (const QString& file : pictures)
            writeFile(folder + u'/' + file, picture());
        return folder;
    }

    void storeSetting(const QString& key, const QString& value)
    {
        settings().setValue("Settings/" + key, value);
    }
    QString storedSetting(const QString& key)
    {
        return settings().value("Settings/" + key, "<missing>").toString();
    }

    // The window as the program builds it, loaded and shown.
    frmMain& start()
    {
        create();
        m_window->load();
        m_window->show();
        return *m_window;
    }
    // Built but not loaded: the controls as they are made.
    frmMain& create()
    {
        m_window = std::make_unique<frmMain>(
            m_state, host, ProgramFolders{programFolder(), gameFolder(), destination}, launcher);
        host.attach(*m_window);
        return *m_window;
    }
    frmMain& window() { return *m_window; }

    template <typename T = QWidget> T* find(const QString& name) const
    {
        return childOf<T>(m_window.get(), name);
    }
    QAction* action(const QString& name) const { return find<QAction>(name); }
    QComboBox* box(const QString& name) const { return find<QComboBox>(name); }
    QCheckBox* check(const QString& name) const { return find<QCheckBox>(name); }
    QListView* fileList() const { return find<QListView>("filSource"); }
    void click(const QString& name) const { QTest::mouseClick(find(name), Qt::LeftButton); }

    // Clicks the picture of this name as a user would, with keys held.
    void clickPicture(const QString& name, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseClick(fileList()->viewport(), Qt::LeftButton, keys, picturePoint(name));
    }
    void doubleClickPicture(const QString& name) const
    {
        QTest::mouseDClick(fileList()->viewport(), Qt::LeftButton, {}, picturePoint(name));
    }
    QStringList listedPictures() const
    {
        QStringList names;
        for (int row = 0; row < fileList()->model()->rowCount(); ++row)
            names.append(fileList()->model()->index(row, 0).data().toString());
        return names;
    }

    QStringList messageTexts() const { return host.recorder.messageTexts(); }

    ScriptedDesktopHost host{m_state};
    RecordingLauncher launcher;

private:
    QSettings settings() const
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Brantel", "Brantel");
    }
    QPoint picturePoint(const QString& name) const
    {
        const int row = int(listedPictures().indexOf(name));
        if (row < 0)
            qFatal("no picture %s", qPrintable(name));
        return fileList()->visualRect(fileList()->model()->index(row, 0)).center();
    }

    QTemporaryDir m_root;
    std::unique_ptr<frmMain> m_window;
};

} // namespace brantel::testing
