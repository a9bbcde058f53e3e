#pragma once

#include <optional>
#include <string_view>

namespace quipola::app {

// Every control of the form Quipola by its stored name, in index order: the form, its two boxes
// and four buttons, then each menu title followed by its items. The order is the index.
enum class ControlName {
    Quipola,
    shome,
    pline,
    punchme,
    gogo,
    howto,
    ME,
    MIL,
    fatmil,
    uglymil,
    generalmil,
    wife,
    wifeprob,
    wifecook,
    oldfather,
    kid,
    dumbkid,
    schoolkid,
    generalkid,
    mylife,
    mydoc,
    mycar,
    mechild,
    myvac,
    nyvac,
    nyflt,
    othervac,
};

inline constexpr int kControlCount = static_cast<int>(ControlName::othervac) + 1;

constexpr int indexOf(ControlName control) {
    return static_cast<int>(control);
}

constexpr std::optional<ControlName> controlWithIndex(int index) {
    if (index < 0 || index >= kControlCount) return std::nullopt;
    return static_cast<ControlName>(index);
}

// The name as stored with the form; the compiler sees that every control has one.
constexpr std::string_view nameOf(ControlName control) {
    using enum ControlName;
    switch (control) {
        case Quipola:
            return "Quipola";
        case shome:
            return "shome";
        case pline:
            return "pline";
        case punchme:
            return "punchme";
        case gogo:
            return "gogo";
        case howto:
            return "howto";
        case ME:
            return "ME";
        case MIL:
            return "MIL";
        case fatmil:
            return "fatmil";
        case uglymil:
            return "uglymil";
        case generalmil:
            return "generalmil";
        case wife:
            return "wife";
        case wifeprob:
            return "wifeprob";
        case wifecook:
            return "wifecook";
        case oldfather:
            return "oldfather";
        case kid:
            return "kid";
        case dumbkid:
            return "dumbkid";
        case schoolkid:
            return "schoolkid";
        case generalkid:
            return "generalkid";
        case mylife:
            return "mylife";
        case mydoc:
            return "mydoc";
        case mycar:
            return "mycar";
        case mechild:
            return "mechild";
        case myvac:
            return "myvac";
        case nyvac:
            return "nyvac";
        case nyflt:
            return "nyflt";
        case othervac:
            return "othervac";
    }
    return "";
}

}  // namespace quipola::app
