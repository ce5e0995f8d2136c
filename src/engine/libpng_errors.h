#pragma once
// How the program takes libpng's errors: libpng calls an error function that must not
// return, so the text is kept and the function jumps back to the setjmp of the call that
// failed; warnings concern nothing the program does with the file, and are dropped rather
// than printed.

#include <QString>

#include <cstring>

#include <png.h>

namespace brantel {

class LibpngErrors {
public:
    // What png_create_read_struct or png_create_write_struct takes with onError and onWarning.
    png_voidp errorPointer() { return this; }
    static void onError(png_structp png, png_const_charp text)
    {
        static_cast<LibpngErrors*>(png_get_error_ptr(png))->fail(text);
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp, png_const_charp) {}

    // Keeps the text for `text()`; false, for a caller that fails with it.
    bool fail(const char* text)
    {
        std::strncpy(m_text, text, sizeof m_text - 1);
        return false;
    }
    QString text() const { return QString::fromLatin1(m_text); }

private:
    char m_text[128] = {};
};

} // namespace brantel
