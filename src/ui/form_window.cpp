#include "ui/form_window.h"

#include "ui/access_key.h"
#include "ui/control_geometry.h"
#include "ui/control_menu.h"
#include "ui/form_painter.h"
#include "ui/frame_layout.h"
#include "ui/hit_test.h"
#include "ui/key_intent.h"
#include "ui/menu_bar.h"
#include "ui/menu_layout.h"
#include "ui/mouse_routing.h"
#include "ui/pointer.h"
#include "ui/tab_order.h"
#include "ui/window_commands.h"

namespace quipola::ui {

namespace {

WindowOutcome clicked(std::optional<int> control) {
    WindowOutcome outcome;
    outcome.click = control;
    return outcome;
}

// What choosing a control-menu item or pressing a frame button did.
WindowOutcome commanded(std::optional<WindowCommand> command) {
    WindowOutcome outcome;
    if (command == WindowCommand::Close) {
        outcome.close = true;
    } else if (command) {
        outcome.command = *command;
    }
    return outcome;
}

// What a mouse button went down or up over, with whatever menu is open taken first.
struct Target {
    enum class Where {
        Control,    // a box, a button or the form's client area (control 0)
        MenuTitle,  // value: the title's place on the bar
        ControlBox,
        FrameButton,  // value: the WindowCommand of the frame's minimize or maximize button
        Frame,
        DropDownItem,     // value: the item's place in the open drop-down
        ControlMenuItem,  // value: the item's place in the control menu
        InsideMenu,       // an open menu's frame or separator
    };
    Where where = Where::Frame;
    int value = 0;

    friend bool operator==(const Target&, const Target&) = default;
};

}  // namespace

struct FormWindow::State {
    State(const FormDescription& description, display::Screen& target)
        : form(description),
          screen(target),
          frame(layOutFrame(form.controls[0])),
          menus(layOutMenus(form)),
          menuBar(form, menus, target),
          controlMenu(form.controlMenu, target,
                      frame.controlBox ? frame.controlBox->column : frame.outer.column + 1,
                      frame.outer.row + 1),
          focused(firstInTabOrder(form).value_or(0)) {}

    WindowOutcome key(const KeyPress& key);

    // For the mouse routing.
    Target targetAt(int column, int row) const;
    bool press(const Target& target);
    WindowOutcome release(const Target& target, const Target& pressed);

    std::optional<int> buttonWithAccessKey(char32_t typed) const;
    void focus(int control);
    // The buttons and the boxes' frames, which show where the focus is.
    void paintFocusables();
    void closeMenus();
    bool buttonFocused() const {
        return form.controls[static_cast<std::size_t>(focused)].kind == ControlKind::CommandButton;
    }

    FormDescription form;
    display::Screen& screen;
    FrameLayout frame;
    MenuLayout menus;
    MenuBar menuBar;
    ControlMenu controlMenu;
    int focused;
    std::optional<Target> pressed;  // where the left button went down, while it is held
    WindowAbilities abilities;
};

void FormWindow::State::focus(int control) {
    if (control == focused) return;
    focused = control;
    paintFocusables();
}

void FormWindow::State::paintFocusables() {
    for (const auto& c : form.controls) {
        if (!standsOnForm(c) || !c.visible) continue;
        const bool hasFocus = c.index == focused;
        if (c.kind == ControlKind::CommandButton)
            paintButton(screen.base(), outerRect(form, c.index), c, hasFocus);
        if (c.kind == ControlKind::PictureBox)
            paintBoxFrame(screen.base(), outerRect(form, c.index), c, hasFocus);
    }
}

void FormWindow::State::closeMenus() {
    if (menuBar.active()) menuBar.close();
    controlMenu.close();
}

WindowOutcome FormWindow::State::key(const KeyPress& k) {
    if (k.key == Key::AltF4) {
        closeMenus();
        return commanded(WindowCommand::Close);
    }
    if (k.key == Key::AltSpace) {
        const bool wasOpen = controlMenu.isOpen();
        closeMenus();
        if (!wasOpen) controlMenu.open();
        return {};
    }
    if (controlMenu.isOpen()) return commanded(controlMenu.handleKey(k));
    if (menuBar.active()) return clicked(menuBar.handleKey(k));

    switch (keyIntent(k, buttonFocused())) {
        case KeyIntent::FocusNext:
            focus(nextInTabOrder(form, focused, TabDirection::Forward));
            return {};
        case KeyIntent::FocusPrevious:
            focus(nextInTabOrder(form, focused, TabDirection::Backward));
            return {};
        case KeyIntent::PressFocused:
            return clicked(focused);
        case KeyIntent::Cancel:
        case KeyIntent::MenuBar:
            menuBar.activate();
            return {};
        case KeyIntent::AccessKey:
            return clicked(buttonWithAccessKey(k.character));
        case KeyIntent::None:
            return {};
    }
    return {};
}

std::optional<int> FormWindow::State::buttonWithAccessKey(char32_t typed) const {
    for (const auto& c : form.controls)
        if (c.kind == ControlKind::CommandButton && canTakeFocus(c) &&
            isAccessKey(c.caption, typed))
            return c.index;
    return std::nullopt;
}

Target FormWindow::State::targetAt(int column, int row) const {
    using Where = Target::Where;
    if (controlMenu.isOpen()) {
        if (const auto item = controlMenu.itemAt(column, row))
            return {Where::ControlMenuItem, static_cast<int>(*item)};
        if (controlMenu.covers(column, row)) return {Where::InsideMenu, 0};
    }
    if (menuBar.dropDownOpen()) {
        if (const auto item = menuBar.itemAt(column, row))
            return {Where::DropDownItem, static_cast<int>(*item)};
        if (menuBar.dropDownCovers(column, row)) return {Where::InsideMenu, 0};
    }
    if (const auto title = menuBar.titleAt(column, row))
        return {Where::MenuTitle, static_cast<int>(*title)};
    const FormPart part = formPartAt(form, frame, menus, column, row);
    switch (part.kind) {
        case FormPart::Kind::Control:
            return {Where::Control, part.control};
        case FormPart::Kind::ControlBox:
            return {Where::ControlBox, 0};
        case FormPart::Kind::MinimizeButton:
            return {Where::FrameButton, static_cast<int>(WindowCommand::Minimize)};
        case FormPart::Kind::MaximizeButton:
            return {Where::FrameButton, static_cast<int>(maximizeButtonCommand(abilities))};
        default:
            return {Where::Frame, 0};
    }
}

// A press over an open menu works in it; anywhere else it closes the menus and goes no further.
// A menu bar that is only lit, with no menu open, does not hold the press back.
// Returns whether the press counts towards a click.
bool FormWindow::State::press(const Target& target) {
    using Where = Target::Where;
    if (controlMenu.isOpen()) {
        if (target.where == Where::ControlMenuItem) {
            controlMenu.light(static_cast<std::size_t>(target.value));
            return true;
        }
        if (target.where != Where::InsideMenu) controlMenu.close();
        return false;
    }
    if (menuBar.active() && !menuBar.dropDownOpen() && target.where != Where::MenuTitle) {
        // Only the bar is lit (F10 or Esc): the press leaves it and goes where it lands.
        menuBar.close();
    }
    if (menuBar.active()) {
        switch (target.where) {
            case Where::MenuTitle:
                menuBar.open(static_cast<std::size_t>(target.value));
                return true;
            case Where::DropDownItem:
                menuBar.lightItem(static_cast<std::size_t>(target.value));
                return true;
            case Where::InsideMenu:
                return false;
            default:
                menuBar.close();
                return false;
        }
    }
    switch (target.where) {
        case Where::MenuTitle:
            menuBar.open(static_cast<std::size_t>(target.value));
            return true;
        case Where::ControlBox:
            controlMenu.open();
            return true;
        case Where::FrameButton:
            // Where the window cannot do what the button shows, it is part of the frame.
            return commandOffered(static_cast<WindowCommand>(target.value), abilities);
        case Where::Control:
            if (canTakeFocus(form.controls[static_cast<std::size_t>(target.value)]))
                focus(target.value);
            return true;
        default:
            return false;
    }
}

// Letting go over an item of an open menu chooses it, wherever the press began; anything else is
// a click only where the press was.
WindowOutcome FormWindow::State::release(const Target& target, const Target& pressedAt) {
    using Where = Target::Where;
    if (target.where == Where::ControlMenuItem)
        return commanded(controlMenu.choose(static_cast<std::size_t>(target.value)));
    if (target.where == Where::DropDownItem) {
        menuBar.lightItem(static_cast<std::size_t>(target.value));
        return clicked(menuBar.choose());
    }
    if (target != pressedAt) return {};
    switch (target.where) {
        case Where::MenuTitle:
            return clicked(menus.titles[static_cast<std::size_t>(target.value)].control);
        case Where::Control:
            return clicked(target.value);
        case Where::FrameButton:
            return commanded(static_cast<WindowCommand>(target.value));
        default:
            return {};
    }
}

FormWindow::FormWindow(const FormDescription& form, display::Screen& screen)
    : state_(std::make_unique<State>(form, screen)) {}

FormWindow::~FormWindow() = default;

void FormWindow::paint() {
    CellGrid& cells = state_->screen.base();
    const FormDescription& form = state_->form;
    paintFormFrame(cells, form.controls[0], state_->frame);
    state_->menuBar.paint(cells);
    state_->paintFocusables();
    state_->screen.setPointerAreas(pointerAreas());
}

WindowOutcome FormWindow::handle(const InputEvent& event) {
    if (const auto* key = std::get_if<KeyPress>(&event)) return state_->key(*key);
    if (const auto* mouse = std::get_if<MouseEvent>(&event))
        return routeMouse<WindowOutcome>(*state_, *mouse, state_->pressed);
    return {};
}

// Outside the boxes and buttons the form's frame, menu bar and client area all show the form's
// pointer; later controls lie on top of earlier ones, as on the screen.
std::vector<display::PointerArea> FormWindow::pointerAreas() const {
    const FormDescription& form = state_->form;
    std::vector<display::PointerArea> areas;
    areas.push_back({outerRect(form, 0), pointerCharacter(effectivePointer(form, 0))});
    for (const auto& c : form.controls)
        if (standsOnForm(c) && c.visible)
            areas.push_back(
                {outerRect(form, c.index), pointerCharacter(effectivePointer(form, c.index))});
    return areas;
}

void FormWindow::setWindowAbilities(const WindowAbilities& abilities) {
    state_->abilities = abilities;
    state_->controlMenu.offer(abilities);
}

int FormWindow::focusedControl() const {
    return state_->focused;
}

bool FormWindow::menuOpen() const {
    return state_->menuBar.active() || state_->controlMenu.isOpen();
}

}  // namespace quipola::ui
