#include "app/form_table.h"

#include "kalmora_version.h"
#include "output/messages.h"

#include <array>

namespace kalmora {

namespace {

using K = ControlKind;
using W = WindowId;
constexpr std::optional<Rgb> none = std::nullopt;

constexpr std::array kWindows{
    WindowDesc{W::Form1, "Form1", "Kalmora", 1021, 876, kSilver, "MS Sans Serif", 10},
    WindowDesc{W::AboutBox1, "AboutBox1", "Info", 298, 213, kBtnFace, "MS Sans Serif", 11},
    WindowDesc{W::Form3, "Form3", "Modellgeometrie", 800, 774, kBtnFace, "MS Sans Serif", 11},
    WindowDesc{W::Form4, "Form4", "Profil", 760, 520, kBtnFace, "MS Sans Serif", 11},
};

// Positions are those of the original 96 dpi layout, except where the
// substitute font (Liberation Sans) is wider: Label1, Label36 and Label46 stand
// a little further right (left for Label46) so that no caption touches another
// or leaves the window.
// clang-format off
constexpr std::array kControls{
    // ---- main window, input side
    ControlDesc{W::Form1, "StaticText1", K::StaticText, 0, 2, 0, 0, "Modellname:", 16, true, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit7", K::Edit, 104, 0, 163, 28, "", 16, false, false, kBtnFace, true, 0, 0, {}},
    ControlDesc{W::Form1, "Label2", K::Label, 0, 31, 0, 0, "Eingaben", 15, true, false, kGreen, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label1", K::Label, 70, 33, 0, 0, "( Alle Massangaben bitte in Millimeter )", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label3", K::Label, 0, 52, 0, 0, "Flügel", 15, false, true, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label5", K::Label, 283, 54, 0, 0, "Anzahl der Trapeze :", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit1", K::Edit, 387, 51, 12, 21, "", 0, false, false, none, true, 0, 0, {}},
    ControlDesc{W::Form1, "StringGrid1", K::Grid, 0, 72, 409, 130, "", 0, false, false, none, true, 4, 6, {}},
    ControlDesc{W::Form1, "Label4", K::Label, 0, 212, 0, 0, "Höhenleitwerk", 15, false, true, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label6", K::Label, 283, 212, 0, 0, "Anzahl der Trapeze :", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit2", K::Edit, 387, 209, 12, 21, "", 0, false, false, none, true, 0, 0, {}},
    ControlDesc{W::Form1, "StringGrid2", K::Grid, 0, 232, 409, 87, "", 0, false, false, none, true, 4, 4, {}},
    ControlDesc{W::Form1, "Label7", K::Label, 0, 333, 0, 0, "Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit3", K::Edit, 286, 329, 45, 21, "", 0, false, false, none, true, 0, 0, {}},
    ControlDesc{W::Form1, "StaticText2", K::StaticText, 0, 360, 0, 0, "Höhe des Höhenleitwerks über der Flügelebene", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit12", K::Edit, 286, 356, 45, 21, "0", 0, false, false, none, true, 0, 0, {}},
    ControlDesc{W::Form1, "Label8", K::Label, 0, 386, 0, 0, "Flügelprofil", 15, false, true, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "Button2", K::Button, 124, 403, 91, 21, "Profildatei", 0, false, false, none, true, 0, 0, {}},
    ControlDesc{W::Form1, "Label9", K::Label, 0, 438, 0, 0, "Profilname", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit4", K::Edit, 124, 430, 91, 21, "", 0, false, false, none, true, 0, 0, {}},
    ControlDesc{W::Form1, "Label10", K::Label, 0, 465, 0, 0, "Momentenbeiwert (cm0)", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit5", K::Edit, 124, 458, 91, 21, "", 0, false, false, none, true, 0, 0, {}},
    ControlDesc{W::Form1, "Label11", K::Label, 0, 493, 0, 0, "Nullauftriebswinkel (a0)", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit6", K::Edit, 124, 485, 91, 21, "", 0, false, false, none, true, 0, 0, {}},
    ControlDesc{W::Form1, "RadioButton1", K::RadioButton, 264, 427, 0, 0, "ca-Bereich  0,1 bis 1,2", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "RadioButton2", K::RadioButton, 264, 459, 0, 0, "ca-Bereich  0,5 bis 1,6", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "RadioButton3", K::RadioButton, 264, 491, 0, 0, "ca-Bereich  1,2 bis 2,3", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Button3", K::Button, 282, 522, 97, 20, "Modellgeometrie", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label44", K::Label, 0, 531, 0, 0, "Modellgewicht", 13, false, true, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label45", K::Label, 0, 563, 0, 0, "Modellgewicht in kg", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit11", K::Edit, 121, 557, 91, 21, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Button1", K::Button, 282, 559, 98, 20, "Rechnen", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Shape1", K::Shape, 432, 33, 5, 744, "", 0, false, false, kGrey, false, 0, 0, {}},
    // ---- main window, result side
    ControlDesc{W::Form1, "Label12", K::Label, 465, 33, 0, 0, "Ergebnisse", 15, true, false, kGreen, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label13", K::Label, 465, 53, 0, 0, "Geometrische Werte", 15, false, true, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "StringGrid3", K::Grid, 465, 72, 360, 109, "", 0, false, false, none, false, 4, 5, {}},
    ControlDesc{W::Form1, "Label35", K::Label, 832, 101, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label14", K::Label, 465, 186, 0, 0, "Neutralpunkt und Schwerpunkt des Modells", 15, false, true, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label36", K::Label, 760, 186, 0, 0, "", 15, false, false, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label24", K::Label, 465, 206, 0, 0, "Lage an der Wurzelrippe ab Nase gemessen in Millimeter", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label29", K::Label, 560, 225, 0, 0, "Neutralpkt.", 11, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label30", K::Label, 633, 225, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label31", K::Label, 730, 225, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label15", K::Label, 464, 249, 0, 0, "nach Schenk", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label16", K::Label, 464, 265, 0, 0, "nach Altenkirch", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label17", K::Label, 464, 281, 0, 0, "nach Russow", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label18", K::Label, 570, 249, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label19", K::Label, 570, 265, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label20", K::Label, 570, 281, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label21", K::Label, 650, 249, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label22", K::Label, 650, 265, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label23", K::Label, 650, 281, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label32", K::Label, 745, 249, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label33", K::Label, 745, 265, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label34", K::Label, 745, 281, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label47", K::Label, 464, 297, 0, 0, kLatticeRowName, 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label48", K::Label, 570, 297, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label49", K::Label, 650, 297, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label50", K::Label, 745, 297, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label51", K::Label, 464, 315, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label25", K::Label, 465, 337, 0, 0, "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass", 15, false, true, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label26", K::Label, 465, 356, 0, 0, "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "StringGrid4", K::Grid, 465, 376, 536, 129, "", 0, false, false, none, false, 13, 6, {}},
    ControlDesc{W::Form1, "Label27", K::Label, 465, 518, 0, 0, "Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%], Geschwindigkeit Vx in [m/sec], Rezahl [x 1000] bei Tiefe ", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label46", K::Label, 966, 518, 0, 0, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label28", K::Label, 464, 537, 0, 0, kBandNoteText, 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label37", K::Label, 464, 569, 0, 0, "Einzelwerte rechnen", 13, false, true, kBlue, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label38", K::Label, 464, 596, 0, 0, "Schwerpunkt", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit8", K::Edit, 536, 593, 41, 21, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label41", K::Label, 584, 596, 0, 0, "mm", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label39", K::Label, 632, 596, 0, 0, "Einstellwinkeldifferenz", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit9", K::Edit, 744, 593, 41, 21, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label42", K::Label, 792, 596, 0, 0, "°", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label40", K::Label, 832, 596, 0, 0, "Stabilitätsmass", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Edit10", K::Edit, 912, 593, 41, 21, " ", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form1, "Label43", K::Label, 960, 596, 0, 0, "%", 0, false, false, none, false, 0, 0, {}},
    // ---- About box
    ControlDesc{W::AboutBox1, "Panel1", K::Panel, 8, 8, 281, 161, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::AboutBox1, "ProgramIcon", K::Image, 24, 24, 33, 33, "", 0, false, false, none, false, 0, 0, "Panel1"},
    ControlDesc{W::AboutBox1, "ProductName", K::Label, 88, 16, 0, 0, "Kalmora", 13, false, true, kBlue, false, 0, 0, "Panel1"},
    ControlDesc{W::AboutBox1, "Version", K::Label, 88, 40, 0, 0, "Version " KALMORA_VERSION_TEXT, 0, false, false, none, false, 0, 0, "Panel1"},
    ControlDesc{W::AboutBox1, "Copyright", K::Label, 8, 80, 0, 0, "Die Kalmora-Entwickler, Modellbau-Werkstatt", 0, false, false, none, false, 0, 0, "Panel1"},
    ControlDesc{W::AboutBox1, "Comments", K::Label, 8, 104, 263, 39, "Das Programm darf frei kopiert und weitergegeben werden. Anregungen und Kommentare sind willkommen.", 0, false, false, none, false, 0, 0, "Panel1"},
    ControlDesc{W::AboutBox1, "OKButton", K::Button, 111, 180, 75, 25, "OK", 0, false, false, none, false, 0, 0, {}},
    // ---- model-geometry window
    ControlDesc{W::Form3, "PaintBox1", K::PaintBox, 32, 8, 735, 689, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form3, "Button1", K::Button, 360, 712, 75, 20, "Schließen", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form3, "Button2", K::Button, 656, 712, 111, 20, "Bild speichern…", 0, false, false, none, false, 0, 0, {}},
    // ---- airfoil window
    ControlDesc{W::Form4, "PaintBox1", K::PaintBox, 12, 8, 735, 330, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label1", K::Label, 250, 350, 0, 0, "Schnellverfahren (11 Stellen)", 0, true, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label2", K::Label, 470, 350, 0, 0, "Profiltheorie (exakt)", 0, true, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label3", K::Label, 12, 374, 0, 0, "Nullauftriebswinkel (a0)", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label4", K::Label, 250, 374, 120, 16, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label5", K::Label, 470, 374, 120, 16, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label6", K::Label, 12, 396, 0, 0, "Momentenbeiwert (cm0)", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label7", K::Label, 250, 396, 120, 16, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label8", K::Label, 470, 396, 120, 16, "", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Label9", K::Label, 12, 424, 735, 40, "", 0, false, false, kMarkRed, false, 0, 0, {}},
    ControlDesc{W::Form4, "Button1", K::Button, 12, 480, 180, 22, "Exakte Werte übernehmen", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Button2", K::Button, 520, 480, 111, 22, "Bild speichern…", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Button3", K::Button, 672, 480, 75, 22, "Schließen", 0, false, false, none, false, 0, 0, {}},
    ControlDesc{W::Form4, "Button4", K::Button, 204, 480, 150, 22, "Profildatei öffnen…", 0, false, false, none, false, 0, 0, {}},
};

// The letter after "&" is the item's mnemonic (Alt+letter); the English
// catalogue gives each English caption its own.
constexpr std::array kMenu{
    MenuDesc{"Datei1", "&Datei", ""},
    MenuDesc{"Neu1", "&Neu", "Datei1"},
    MenuDesc{"ffnen1", "Ö&ffnen", "Datei1"},
    MenuDesc{"Speichern1", "&Speichern", "Datei1"},
    MenuDesc{"Speichernunter1", "Speichern &unter", "Datei1"},
    MenuDesc{"N3", "", "Datei1"},
    MenuDesc{"ErgebnisDrucken1", "&Drucken", "Datei1"},
    MenuDesc{"AlsPDF1", "Als &PDF speichern…", "Datei1"},
    MenuDesc{"BauplanDrucken1", "&Bauplan drucken…", "Datei1"},
    MenuDesc{"BauplanPDF1", "Bauplan &als PDF speichern…", "Datei1"},
    MenuDesc{"BauplanExportieren1", "Bauplan e&xportieren…", "Datei1"},
    MenuDesc{"N1", "D&rucker einstellen", "Datei1"},
    MenuDesc{"N2", "", "Datei1"},
    MenuDesc{"Ende2", "&Ende", "Datei1"},
    MenuDesc{"Modell1", "&Modell", ""},
    MenuDesc{"Rechnen1", "&Rechnen", "Modell1"},
    MenuDesc{"Modellgeometrie1", "Modell&geometrie", "Modell1"},
    MenuDesc{"Profil1", "&Profil", ""},
    MenuDesc{"Sprache1", "&Sprache", ""},
    MenuDesc{"Deutsch1", "&Deutsch", "Sprache1"},
    MenuDesc{"English1", "&English", "Sprache1"},
    MenuDesc{"Info1", "&Info", ""},
    MenuDesc{"Hilfe1", "&Hilfe", ""},
};

// Reading order: down the input side (the model name first, the weight before
// "Rechnen"), then the results and the single-value fields. The three range
// buttons are one stop, as a group of radio buttons is.
constexpr std::array<std::string_view, 22> kTabOrder{
    "Edit7", "Edit1", "StringGrid1", "Edit2", "StringGrid2", "Edit3", "Edit12", "Button2",
    "Edit4", "Edit5", "Edit6", "RadioButton1", "RadioButton2", "RadioButton3", "Button3",
    "Edit11", "Button1", "StringGrid3", "StringGrid4", "Edit8", "Edit9", "Edit10",
};
// clang-format on

} // namespace

std::span<const WindowDesc> windowTable() {
    return kWindows;
}
std::span<const ControlDesc> controlTable() {
    return kControls;
}
std::span<const MenuDesc> menuTable() {
    return kMenu;
}
std::span<const std::string_view> tabOrder() {
    return kTabOrder;
}

const ControlDesc* findControl(std::string_view name) {
    for (const auto& c : kControls)
        if (c.window == WindowId::Form1 && c.name == name) return &c;
    for (const auto& c : kControls)
        if (c.name == name) return &c;
    return nullptr;
}

int defaultColumnWidth(std::string_view gridName) {
    return gridName == "StringGrid4" ? 40 : 64;
}

const WindowDesc& findWindow(WindowId id) {
    for (const auto& w : kWindows)
        if (w.id == id) return w;
    return kWindows[0];
}

} // namespace kalmora
