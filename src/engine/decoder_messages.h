#pragma once
// What Qt's image decoders print while they work ("libpng error: ...", the allocation
// limit's warning) belongs in the line that says what became of the file, not on stderr.

#include <QString>
#include <QStringList>

namespace brantel {

// While one lives, every message Qt prints on this thread is kept here instead.
class DecoderMessages {
public:
    DecoderMessages();
    ~DecoderMessages();
    DecoderMessages(const DecoderMessages&) = delete;
    DecoderMessages& operator=(const DecoderMessages&) = delete;

    const QStringList& messages() const { return m_messages; }
    void add(const QString& message) { m_messages.append(message); }

private:
    DecoderMessages* m_outer;
    QStringList m_messages;
};

} // namespace brantel
