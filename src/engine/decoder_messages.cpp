/*
 * One process-wide handler, installed once, sends each message to the current thread's innermost
 * collector. Collectors nest through a saved outer pointer, so they must be destroyed in reverse
 * order on the thread that made them.
 */
#include "decoder_messages.h"

#include <QtGlobal>

#include <cstdio>
#include <mutex>

namespace brantel {

namespace {

thread_local DecoderMessages* t_collecting = nullptr;
QtMessageHandler g_before = nullptr;

void collectOrPass(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt ends the program after a fatal message, so collecting it would lose it.
    if (t_collecting && type != QtFatalMsg)
        t_collecting->add(message);
    else if (g_before)
        g_before(type, context, message);
    else
        std::fprintf(stderr, "%s\n",
                     qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

} // namespace

DecoderMessages::DecoderMessages() : m_outer(t_collecting)
{
    static std::once_flag installed;
    std::call_once(installed, [] { g_before = qInstallMessageHandler(collectOrPass); });
    t_collecting = this;
}

DecoderMessages::~DecoderMessages()
{
    t_collecting = m_outer;
}

} // namespace brantel
