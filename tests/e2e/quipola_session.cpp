#include "quipola_session.h"

#include <cstdlib>

namespace quipola::e2e {

SessionOptions quipolaSession(const std::string& term, const std::string& lang, int columns,
                              int rows) {
    SessionOptions options;
    options.program = QUIPOLA_PATH;
    options.columns = columns;
    options.rows = rows;
    options.set("TERM", term).set("LANG", lang).set("SDL_AUDIODRIVER", "dummy");
    return options;
}

SessionOptions withHeldClock(SessionOptions options, const std::string& stamp) {
    // Debian's faketime; the dynamic linker fills in $LIB with the library folder of this machine.
    options.set("LD_PRELOAD", "/usr/$LIB/faketime/libfaketime.so.1");
    options.set("FAKETIME", stamp);
    options.set("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    options.set("TZ", "UTC");
    // libfaketime comes ahead of a sanitizer build's runtime; let the runtime accept that.
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.set("ASAN_OPTIONS",
                std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0");
    return options;
}

Place originIn(int columns, int rows) {
    // One row short, the form stands at the top with its bottom border left out.
    return {(columns - 80) / 2, rows >= 25 ? (rows - 25) / 2 : 0};
}

Place originOf(const PtySession& session) {
    return originIn(session.columns(), session.rows());
}

void click(PtySession& session, Place place) {
    const Place origin = originOf(session);
    session.mouseMove(origin.column + place.column, origin.row + place.row);
    session.mouseButton(1, true);
    session.mouseButton(1, false);
}

}  // namespace quipola::e2e
