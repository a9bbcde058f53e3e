/*
 * Drives Display through a fixture that builds one Display from a virtual clock, a scripted
 * terminal, recording audio, a screen, an input queue and an answering message box, so tests move
 * time and feed input only through these fakes. The tests fix timing on the virtual clock for
 * pauses, tones, music and beeps, and when drawing reaches the terminal. They check how Ctrl+Break
 * ends a run by throwing RunEnded, and how input that arrives during an action or a message box is
 * queued or handed over. Random draws and number printing are covered too. Expected times are
 * built from kToneTick, kSoundTail and kBeepLength, so they follow those constants.
 */
#include "display/display.h"

#include <gtest/gtest.h>

#include "display/run_end.h"
#include "fakes/answering_modal_box.h"
#include "fakes/recording_audio.h"
#include "fakes/scripted_terminal.h"
#include "fakes/virtual_clock.h"

namespace quipola::display {
namespace {

using namespace std::chrono_literals;
using testing::AnsweringModalBox;
using testing::RecordingAudio;
using testing::ScriptedTerminal;
using testing::VirtualClock;

// The form and its two boxes where the form Quipola has them.
SurfaceLayouts testLayouts() {
    // Each layout is a client Rect{x, y, width, height}, a back colour, a text colour and the
    // rects kept out of the client. The form keeps out the two frames, each one cell larger on
    // every side than the shome and pline clients that follow. So shome's frame covers columns
    // 2–77 of rows 6–12, and its text lands in columns 3–76 of rows 7–11.
    return {SurfaceLayout{Rect{1, 2, 78, 22}, 8, 13, {Rect{2, 6, 76, 7}, Rect{2, 14, 76, 4}}},
            SurfaceLayout{Rect{3, 7, 74, 5}, 7, 0, {}},
            SurfaceLayout{Rect{3, 15, 74, 2}, 7, 0, {}}};
}

// Tests compare against absolute times such as 250ms and 10s. That holds only while each fresh
// fixture's clock starts at zero and SetUp's clears take no time.
class DisplayTest : public ::testing::Test {
  protected:
    // Members are constructed in declaration order, and each is built from ones declared above it,
    // so this order must be kept.
    VirtualClock clock;
    ScriptedTerminal terminal{clock};
    RecordingAudio audio{clock};
    Screen screen{terminal};
    InputQueue input{terminal, clock};
    // Over both boxes, from the middle of shome into pline.
    AnsweringModalBox box{Rect{20, 9, 40, 8}};
    Display display{screen, input, terminal, clock, audio, box, testLayouts()};

    // Clears all three surfaces before each test, so the form's row 2 reads as blanks in the tests
    // that check it.
    void SetUp() override {
        display.clear(SurfaceId::form);
        display.clear(SurfaceId::shome);
        display.clear(SurfaceId::pline);
    }

    // Reads cells from column from up to, but not including, column to of one row as the terminal
    // shows them, so shownRow(7, 3, 10) returns 7 characters.
    std::string shownRow(int row, int from, int to) const {
        std::string text;
        for (int column = from; column < to; ++column)
            text.push_back(static_cast<char>(cellAt(terminal.shown(), column, row).code));
        return text;
    }
};

// pause counts in quarter milliseconds: pause(1000) moves the clock by 250 ms. Text drawn before
// it must already be on the terminal, read here from shome's first client row, columns 3–9.
TEST_F(DisplayTest, PauseOf1000IsAQuarterSecondAndShowsWhatWasDrawn) {
    display.print(SurfaceId::shome, "visible during the pause");
    const auto before = clock.now();
    display.pause(1000);
    EXPECT_EQ(clock.now() - before, 250ms);
    EXPECT_EQ(shownRow(7, 3, 10), "visible");
}

// tone only schedules a note, so the caller gets control back at once. A second tone queues behind
// the first and starts 5 ticks later. Five ticks come to about 0.2747 s, a tick of about 54.9 ms.
TEST_F(DisplayTest, SecondToneStartsWhenTheFirstEndsWhileTheCallerRunsOn) {
    const auto start = clock.now();
    display.tone(880, 5);
    EXPECT_EQ(clock.now(), start);  // the first returns at once
    display.tone(880, 5);
    ASSERT_EQ(audio.notes().size(), 2u);
    EXPECT_EQ(audio.notes()[0].start, start);
    EXPECT_EQ(audio.notes()[0].length, kToneTick * 5);
    EXPECT_EQ(audio.notes()[1].start, start + kToneTick * 5);
    EXPECT_NEAR(std::chrono::duration<double>(kToneTick * 5).count(), 0.2747, 0.0001);
}

// playMusic holds the caller for the whole 937500 µs. The note sounds for 7/8 of it, 820312500 ns,
// and the last eighth, 117187.5 µs, is silent. The next call starts its note exactly where the
// previous one ended.
TEST_F(DisplayTest, MusicLastsItsWholeNoteWithSilenceInTheLastEighth) {
    const auto start = clock.now();
    display.playMusic("C...");
    EXPECT_EQ(clock.now() - start, 937500us);
    ASSERT_EQ(audio.notes().size(), 1u);
    EXPECT_EQ(audio.notes()[0].hertz, 1047);
    EXPECT_EQ(audio.notes()[0].length, 820312500ns);
    display.playMusic("F...");
    EXPECT_EQ(audio.notes()[1].hertz, 1397);
    EXPECT_EQ(audio.notes()[1].start, start + 937500us);
}

// The bell rings only once the scheduled tone has finished, at start plus 5 ticks, not when beep
// is called.
TEST_F(DisplayTest, BeepWaitsForAToneStillSounding) {
    const auto start = clock.now();
    display.tone(880, 5);
    display.beep();
    ASSERT_EQ(terminal.bells().size(), 1u);
    EXPECT_EQ(terminal.bells()[0], start + kToneTick * 5);
}

// With no tone pending, the bell rings at once while beep holds the caller for kBeepLength. The
// last terminal update is stamped at start, which shows the drawing was presented before the wait.
TEST_F(DisplayTest, BeepLastsAsLongAsAPcBeepWithTheBellRungOnce) {
    const auto start = clock.now();
    display.print(SurfaceId::form, "drawn before the beep");
    display.beep();
    EXPECT_EQ(clock.now(), start + kBeepLength);
    ASSERT_EQ(terminal.bells().size(), 1u);
    EXPECT_EQ(terminal.bells()[0], start);
    // What was drawn before is on the screen while the beep sounds.
    ASSERT_FALSE(terminal.history().empty());
    EXPECT_EQ(terminal.history().back().at, start);
}

// soundRestsAt is empty while nothing plays, and otherwise names the moment the speaker may rest.
// With the key not due until 10 s, the first nextInput wakes at restsAt, rests the speaker and
// returns empty. The second waits on to 10 s for the key, and the speaker has rested exactly once.
TEST_F(DisplayTest, WaitingForInputRestsTheSpeakerOnceTheLastNoteHasPlayedOut) {
    EXPECT_EQ(display.soundRestsAt(), std::nullopt);
    const auto start = clock.now();
    display.tone(880, 5);
    // The device plays a little behind the clock: the rest waits for the note's tail too.
    const auto restsAt = start + kToneTick * 5 + kSoundTail;
    ASSERT_EQ(display.soundRestsAt(), restsAt);
    terminal.type('k', 10s);
    EXPECT_EQ(display.nextInput(), std::nullopt);  // woke only to rest the speaker
    EXPECT_EQ(audio.restedAt(), std::vector{restsAt});
    EXPECT_EQ(display.soundRestsAt(), std::nullopt);
    EXPECT_EQ(display.nextInput(), InputEvent(KeyPress{Key::Character, 'k'}));
    EXPECT_EQ(clock.now(), 10s);
    EXPECT_EQ(audio.rests(), 1);
}

// Break arrives at 100 ms, but pause still runs to 250 ms. The run then ends with RunEnded at the
// following call, which draws nothing, so the form's first cells stay blank.
TEST_F(DisplayTest, BreakDuringAPauseStopsAtTheNextStep) {
    terminal.press(Key::Break, 100ms);
    display.pause(1000);  // runs to its end
    EXPECT_EQ(clock.now(), 250ms);
    try {
        display.print(SurfaceId::form, "never shown");
        FAIL() << "the run went on after Ctrl+Break";
    } catch (const RunEnded& ended) {
        EXPECT_EQ(ended.cause, RunEndCause::Break);
    }
    EXPECT_EQ(shownRow(2, 1, 6), "     ");
}

TEST_F(DisplayTest, BreakCutsMusicShort) {
    terminal.press(Key::Break, 100ms);
    EXPECT_THROW(display.playMusic("C..."), RunEnded);
    EXPECT_EQ(clock.now(), 100ms);
}

// Keys that arrive during an action stay queued in arrival order. A flood of 1000 more leaves only
// kCapacity waiting.
TEST_F(DisplayTest, InputDuringAnActionWaitsInOrderUpToABound) {
    terminal.type('a', 10ms);
    terminal.type('b', 20ms);
    display.pause(1000);
    EXPECT_EQ(input.waiting(), 2u);
    EXPECT_EQ(input.pop(), InputEvent(KeyPress{Key::Character, 'a'}));
    EXPECT_EQ(input.pop(), InputEvent(KeyPress{Key::Character, 'b'}));

    for (int i = 0; i < 1000; ++i) terminal.type('x', 30ms);
    display.pause(1000);
    EXPECT_EQ(input.waiting(), InputQueue::kCapacity);
}

// The box frame spans columns 20–59 and rows 9–16, over shome rows 9–11 and pline row 15. After
// the box closes, every cell it covered is a blank in shome's back colour 7, and the text around
// it is untouched.
TEST_F(DisplayTest, MessageBoxLeavesBlanksWhereItLay) {
    for (int line = 0; line < 5; ++line) display.print(SurfaceId::shome, std::string(74, 'S'));
    display.print(SurfaceId::pline, std::string(74, 'P'));
    terminal.press(Key::Enter, 1s);
    EXPECT_EQ(display.messageBox("Hello", MessageBoxKind::Ok, std::nullopt), kAnswerOk);
    const Rect frame{20, 9, 40, 8};
    for (int row = 7; row <= 11; ++row) {
        for (int column = 3; column <= 76; ++column) {
            const Cell cell = cellAt(terminal.shown(), column, row);
            const char expected = frame.contains(column, row) ? ' ' : 'S';
            EXPECT_EQ(cell.code, expected) << column << "," << row;
            EXPECT_EQ(cell.back, 7);
        }
    }
    for (int column = 3; column <= 76; ++column) {
        const char expected = frame.contains(column, 15) ? ' ' : 'P';
        EXPECT_EQ(cellAt(terminal.shown(), column, 15).code, expected) << column;
    }
}

// While the box is open, each key and each mouse press and release goes to it in order until Enter
// answers it. A click yields a Press and a Release at the same cell. The pointer move is not
// delivered, and the 'z' typed after the answer stays for nextInput.
TEST_F(DisplayTest, MessageBoxHandsEveryKeyAndClickOverUntilAnswered) {
    terminal.type('a', 1s);
    terminal.moveMouse(3, 3, 1s);  // only moves the pointer
    terminal.click(0, 0, 1s);
    terminal.press(Key::Enter, 1s);
    terminal.type('z', 1s);  // for whatever runs after the box
    EXPECT_EQ(display.messageBox("Sure?", MessageBoxKind::YesNo, "Q"), kAnswerOk);
    const std::vector<InputEvent> delivered = {
        KeyPress{Key::Character, 'a'}, MouseEvent{MouseAction::Press, 0, 0},
        MouseEvent{MouseAction::Release, 0, 0}, KeyPress{Key::Enter, 0}};
    EXPECT_EQ(box.delivered(), delivered);
    EXPECT_EQ(box.texts(), std::vector<std::string>{"Sure?"});
    EXPECT_FALSE(box.isOpen());
    EXPECT_EQ(display.nextInput(), InputEvent(KeyPress{Key::Character, 'z'}));
}

// What the terminal delivered before the box was drawn waits for the end of the action, in front
// of what comes after the box; only Ctrl+Break never waits.
TEST_F(DisplayTest, InputTypedBeforeAMessageBoxIsNotItsAnswer) {
    terminal.press(Key::Enter);      // typed ahead during the action
    terminal.type('a', 1s);          // for the box
    terminal.press(Key::Enter, 2s);  // for the box: answers it
    terminal.type('z', 2s);          // after the answer
    display.pause(1000);             // the action runs on; the Enter is queued
    // The box sees only input that came after it was drawn, so the Enter at 2 s answers it. The
    // Enter typed ahead then comes back first from nextInput, ahead of 'z'.
    EXPECT_EQ(display.messageBox("Sure?", MessageBoxKind::Ok, std::nullopt), kAnswerOk);
    EXPECT_EQ(clock.now(), 2s);
    const std::vector<InputEvent> delivered = {KeyPress{Key::Character, 'a'},
                                               KeyPress{Key::Enter, 0}};
    EXPECT_EQ(box.delivered(), delivered);
    EXPECT_EQ(display.nextInput(), InputEvent(KeyPress{Key::Enter, 0}));
    EXPECT_EQ(display.nextInput(), InputEvent(KeyPress{Key::Character, 'z'}));

    // A Break at the same moment as 'q' ends the run at once rather than waiting behind the queued
    // key.
    terminal.type('q');
    terminal.press(Key::Break);
    EXPECT_THROW(display.messageBox("Sure?", MessageBoxKind::Ok, std::nullopt), RunEnded);
}

// Even when RunEnded leaves messageBox, the box is closed on the way out.
TEST_F(DisplayTest, MessageBoxGoesWhenTheRunEndsUnderIt) {
    terminal.press(Key::Break, 1s);
    EXPECT_THROW(display.messageBox("Sure?", MessageBoxKind::YesNo, "Q"), RunEnded);
    EXPECT_FALSE(box.isOpen());
}

// A box that opens while the last note still sounds must not keep the speaker busy for as long as
// it waits for its answer.
TEST_F(DisplayTest, SpeakerRestsOnTimeWhileAMessageBoxWaits) {
    const auto start = clock.now();
    display.tone(880, 5);
    terminal.press(Key::Enter, 10s);
    EXPECT_EQ(display.messageBox("Sure?", MessageBoxKind::Ok, std::nullopt), kAnswerOk);
    // The rest comes at the note's end plus kSoundTail, not at the Enter that answers at 10 s.
    EXPECT_EQ(audio.restedAt(), std::vector{start + kToneTick * 5 + kSoundTail});
}

// A fresh RandomGenerator reseeded with 4529678 draws 0.38528..., the first value here. The second
// value matches the draw after a second reseed of a state that has already stepped once and kept
// its low byte. So randomDraw reseeds from the time of day before every draw, not only the first.
TEST_F(DisplayTest, RandomDrawReseedsFromTheTimeOfDay) {
    clock.setTimeOfDay(4529678);  // 12:34:56.78
    EXPECT_DOUBLE_EQ(display.randomDraw(), 0.3852807879447937);
    EXPECT_DOUBLE_EQ(display.randomDraw(), 5073786.0 / 16777216.0);
}

// A float prints as a leading blank or minus sign, the digits and a trailing blank. Up to 7 digits
// stay plain; 12345678 becomes 7 significant digits with an exponent, and a fraction drops its
// leading zero.
TEST(FormatNumber, PrintsABlankOrSignTheDigitsAndABlank) {
    const std::pair<float, const char*> cases[] = {
        {7.0F, " 7 "},
        {0.0F, " 0 "},
        {18.0F, " 18 "},
        {-3.0F, "-3 "},
        {1234567.0F, " 1234567 "},
        {12345678.0F, " 1.234568E+07 "},
        {0.5F, " .5 "},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(formatNumber(value), text) << value;
}

// printNumber draws at the form's cursor, the client origin at column 1 row 2, in text colour 13
// on back colour 8. The terminal shows it only after a pause presents the screen.
TEST_F(DisplayTest, PrintNumberLandsInTheFormsCorner) {
    display.printNumber(7.0F);
    EXPECT_EQ(shownRow(2, 1, 5), "    ");  // not presented yet
    display.pause(1);
    EXPECT_EQ(shownRow(2, 1, 5), " 7  ");
    EXPECT_EQ(cellAt(terminal.shown(), 2, 2), (Cell{'7', 13, 8}));
}

// end leaves the run by throwing RunEnded with cause Finished.
TEST_F(DisplayTest, EndFinishesTheRun) {
    try {
        display.end();
    } catch (const RunEnded& ended) {
        EXPECT_EQ(ended.cause, RunEndCause::Finished);
    }
}

}  // namespace
}  // namespace quipola::display
