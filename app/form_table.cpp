/*
 * Holds the layout of the program's windows as compile-time arrays and hands them out as read-only
 * spans, so that code building or filling a form can walk rows instead of naming widgets itself.
 * Rows refer to one another by key, not by pointer: a control gives its window's id and its
 * panel's name, a menu item names the menu above it, and the tab order lists control names.
 * findControl and findWindow turn such keys back into rows. Nothing here changes at run time, so
 * the calls may come in any order, and the spans and pointers stay valid until the program ends.
 */
#include "app/form_table.h"

#include "app/messages.h"
#include "kalmora_version.h"

#include <array>

namespace kalmora {

namespace {

using K = ControlKind;
using W = WindowId;

// The array's length is deduced from the rows, so a window is added by adding a row, with its
// fields in the order WindowDesc declares them, as designated initialisers require. Form1 must
// stay first, because findWindow falls back to element 0. Each fontPx is also the size for those
// controls of the window that leave their own at 0: Label5 of Form1 gets 10 pixels and Label3 of
// Form4 gets 11, while Label29 of Form1 asks for 11 itself.
constexpr std::array kWindows{
    WindowDesc{.id = W::Form1,
               .name = "Form1",
               .caption = "Kalmora",
               .width = 1021,
               .height = 876,
               .background = kSilver,
               .fontName = "MS Sans Serif",
               .fontPx = 10},
    WindowDesc{.id = W::AboutBox1,
               .name = "AboutBox1",
               .caption = "Info",
               .width = 298,
               .height = 213,
               .background = kBtnFace,
               .fontName = "MS Sans Serif",
               .fontPx = 11},
    WindowDesc{.id = W::Form3,
               .name = "Form3",
               .caption = "Modellgeometrie",
               .width = 800,
               .height = 774,
               .background = kBtnFace,
               .fontName = "MS Sans Serif",
               .fontPx = 11},
    WindowDesc{.id = W::Form4,
               .name = "Form4",
               .caption = "Profil",
               .width = 760,
               .height = 520,
               .background = kBtnFace,
               .fontName = "MS Sans Serif",
               .fontPx = 11},
};

// Positions are those of the original 96 dpi layout, except where the
// substitute font (Liberation Sans) is wider: Label1, Label36 and Label46 stand
// a little further right (left for Label46) so that no caption touches another
// or leaves the window. The two trapezoid counts are wide enough for two digits
// inside their frame, and the model name reaches to the grids' right edge so
// that a long name shows whole.
// clang-format off
constexpr std::array kControls{
    // ---- main window, input side
    ControlDesc{.window = W::Form1, .name = "StaticText1", .kind = K::StaticText, .x = 0, .y = 2, .caption = "Modellname:", .fontPx = 16, .bold = true},
    ControlDesc{.window = W::Form1, .name = "Edit7", .kind = K::Edit, .x = 104, .y = 0, .width = 305, .height = 28, .fontPx = 16, .color = kBtnFace, .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "Label2", .kind = K::Label, .x = 0, .y = 31, .caption = "Eingaben", .fontPx = 15, .bold = true, .color = kGreen},
    ControlDesc{.window = W::Form1, .name = "Label1", .kind = K::Label, .x = 70, .y = 33, .caption = "( Alle Massangaben bitte in Millimeter )"},
    ControlDesc{.window = W::Form1, .name = "Label3", .kind = K::Label, .x = 0, .y = 52, .caption = "Flügel", .fontPx = 15, .underline = true, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "Label5", .kind = K::Label, .x = 283, .y = 54, .caption = "Anzahl der Trapeze :"},
    ControlDesc{.window = W::Form1, .name = "Edit1", .kind = K::Edit, .x = 387, .y = 51, .width = 28, .height = 21, .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "StringGrid1", .kind = K::Grid, .x = 0, .y = 72, .width = 409, .height = 130, .handCursor = true, .cols = 4, .rows = 6},
    ControlDesc{.window = W::Form1, .name = "Label4", .kind = K::Label, .x = 0, .y = 212, .caption = "Höhenleitwerk", .fontPx = 15, .underline = true, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "Label6", .kind = K::Label, .x = 283, .y = 212, .caption = "Anzahl der Trapeze :"},
    ControlDesc{.window = W::Form1, .name = "Edit2", .kind = K::Edit, .x = 387, .y = 209, .width = 28, .height = 21, .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "StringGrid2", .kind = K::Grid, .x = 0, .y = 232, .width = 409, .height = 87, .handCursor = true, .cols = 4, .rows = 4},
    ControlDesc{.window = W::Form1, .name = "Label7", .kind = K::Label, .x = 0, .y = 333, .caption = "Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk"},
    ControlDesc{.window = W::Form1, .name = "Edit3", .kind = K::Edit, .x = 286, .y = 329, .width = 45, .height = 21, .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "StaticText2", .kind = K::StaticText, .x = 0, .y = 360, .caption = "Höhe des Höhenleitwerks über der Flügelebene"},
    ControlDesc{.window = W::Form1, .name = "Edit12", .kind = K::Edit, .x = 286, .y = 356, .width = 45, .height = 21, .caption = "0", .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "Label8", .kind = K::Label, .x = 0, .y = 386, .caption = "Flügelprofil", .fontPx = 15, .underline = true, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "Button2", .kind = K::Button, .x = 124, .y = 403, .width = 91, .height = 21, .caption = "Profildatei", .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "Button4", .kind = K::Button, .x = 222, .y = 403, .width = 150, .height = 21, .caption = "Aus den Rippenprofilen", .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "Label9", .kind = K::Label, .x = 0, .y = 438, .caption = "Profilname"},
    ControlDesc{.window = W::Form1, .name = "Edit4", .kind = K::Edit, .x = 124, .y = 430, .width = 91, .height = 21, .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "Label10", .kind = K::Label, .x = 0, .y = 465, .caption = "Momentenbeiwert (cm0)"},
    ControlDesc{.window = W::Form1, .name = "Edit5", .kind = K::Edit, .x = 124, .y = 458, .width = 91, .height = 21, .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "Label11", .kind = K::Label, .x = 0, .y = 493, .caption = "Nullauftriebswinkel (a0)"},
    ControlDesc{.window = W::Form1, .name = "Edit6", .kind = K::Edit, .x = 124, .y = 485, .width = 91, .height = 21, .handCursor = true},
    ControlDesc{.window = W::Form1, .name = "RadioButton1", .kind = K::RadioButton, .x = 264, .y = 427, .caption = "ca-Bereich  0,1 bis 1,2"},
    ControlDesc{.window = W::Form1, .name = "RadioButton2", .kind = K::RadioButton, .x = 264, .y = 459, .caption = "ca-Bereich  0,5 bis 1,6"},
    ControlDesc{.window = W::Form1, .name = "RadioButton3", .kind = K::RadioButton, .x = 264, .y = 491, .caption = "ca-Bereich  1,2 bis 2,3"},
    ControlDesc{.window = W::Form1, .name = "Button3", .kind = K::Button, .x = 282, .y = 522, .width = 97, .height = 20, .caption = "Modellgeometrie"},
    ControlDesc{.window = W::Form1, .name = "Label44", .kind = K::Label, .x = 0, .y = 531, .caption = "Modellgewicht", .fontPx = 13, .underline = true, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "Label45", .kind = K::Label, .x = 0, .y = 563, .caption = "Modellgewicht in kg"},
    ControlDesc{.window = W::Form1, .name = "Edit11", .kind = K::Edit, .x = 121, .y = 557, .width = 91, .height = 21},
    ControlDesc{.window = W::Form1, .name = "Button1", .kind = K::Button, .x = 282, .y = 559, .width = 98, .height = 20, .caption = "Rechnen"},
    ControlDesc{.window = W::Form1, .name = "Shape1", .kind = K::Shape, .x = 432, .y = 33, .width = 5, .height = 744, .color = kGrey},
    // ---- main window, result side
    ControlDesc{.window = W::Form1, .name = "Label12", .kind = K::Label, .x = 465, .y = 33, .caption = "Ergebnisse", .fontPx = 15, .bold = true, .color = kGreen},
    ControlDesc{.window = W::Form1, .name = "Label13", .kind = K::Label, .x = 465, .y = 53, .caption = "Geometrische Werte", .fontPx = 15, .underline = true, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "StringGrid3", .kind = K::Grid, .x = 465, .y = 72, .width = 360, .height = 109, .cols = 4, .rows = 5},
    ControlDesc{.window = W::Form1, .name = "Label35", .kind = K::Label, .x = 832, .y = 101},
    ControlDesc{.window = W::Form1, .name = "Label14", .kind = K::Label, .x = 465, .y = 186, .caption = "Neutralpunkt und Schwerpunkt des Modells", .fontPx = 15, .underline = true, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "Label36", .kind = K::Label, .x = 760, .y = 186, .fontPx = 15, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "Label24", .kind = K::Label, .x = 465, .y = 206, .caption = "Lage an der Wurzelrippe ab Nase gemessen in Millimeter"},
    ControlDesc{.window = W::Form1, .name = "Label29", .kind = K::Label, .x = 560, .y = 225, .caption = "Neutralpkt.", .fontPx = 11},
    ControlDesc{.window = W::Form1, .name = "Label30", .kind = K::Label, .x = 633, .y = 225},
    ControlDesc{.window = W::Form1, .name = "Label31", .kind = K::Label, .x = 730, .y = 225},
    ControlDesc{.window = W::Form1, .name = "Label15", .kind = K::Label, .x = 464, .y = 249, .caption = "nach Schenk"},
    ControlDesc{.window = W::Form1, .name = "Label16", .kind = K::Label, .x = 464, .y = 265, .caption = "nach Altenkirch"},
    ControlDesc{.window = W::Form1, .name = "Label17", .kind = K::Label, .x = 464, .y = 281, .caption = "nach Russow"},
    ControlDesc{.window = W::Form1, .name = "Label18", .kind = K::Label, .x = 570, .y = 249},
    ControlDesc{.window = W::Form1, .name = "Label19", .kind = K::Label, .x = 570, .y = 265},
    ControlDesc{.window = W::Form1, .name = "Label20", .kind = K::Label, .x = 570, .y = 281},
    ControlDesc{.window = W::Form1, .name = "Label21", .kind = K::Label, .x = 650, .y = 249},
    ControlDesc{.window = W::Form1, .name = "Label22", .kind = K::Label, .x = 650, .y = 265},
    ControlDesc{.window = W::Form1, .name = "Label23", .kind = K::Label, .x = 650, .y = 281},
    ControlDesc{.window = W::Form1, .name = "Label32", .kind = K::Label, .x = 745, .y = 249},
    ControlDesc{.window = W::Form1, .name = "Label33", .kind = K::Label, .x = 745, .y = 265},
    ControlDesc{.window = W::Form1, .name = "Label34", .kind = K::Label, .x = 745, .y = 281},
    ControlDesc{.window = W::Form1, .name = "Label47", .kind = K::Label, .x = 464, .y = 297, .caption = kLatticeRowName},
    ControlDesc{.window = W::Form1, .name = "Label48", .kind = K::Label, .x = 570, .y = 297},
    ControlDesc{.window = W::Form1, .name = "Label49", .kind = K::Label, .x = 650, .y = 297},
    ControlDesc{.window = W::Form1, .name = "Label50", .kind = K::Label, .x = 745, .y = 297},
    ControlDesc{.window = W::Form1, .name = "Label51", .kind = K::Label, .x = 464, .y = 315},
    ControlDesc{.window = W::Form1, .name = "Label25", .kind = K::Label, .x = 465, .y = 337, .caption = "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass", .fontPx = 15, .underline = true, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "Label26", .kind = K::Label, .x = 465, .y = 356, .caption = "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)"},
    ControlDesc{.window = W::Form1, .name = "StringGrid4", .kind = K::Grid, .x = 465, .y = 376, .width = 536, .height = 129, .cols = 13, .rows = 6},
    ControlDesc{.window = W::Form1, .name = "Label27", .kind = K::Label, .x = 465, .y = 518, .caption = "Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%], Geschwindigkeit Vx in [m/sec], Rezahl [x 1000] bei Tiefe "},
    ControlDesc{.window = W::Form1, .name = "Label46", .kind = K::Label, .x = 966, .y = 518},
    ControlDesc{.window = W::Form1, .name = "Label28", .kind = K::Label, .x = 464, .y = 537, .caption = kBandNoteText},
    ControlDesc{.window = W::Form1, .name = "Label37", .kind = K::Label, .x = 464, .y = 569, .caption = "Einzelwerte rechnen", .fontPx = 13, .underline = true, .color = kBlue},
    ControlDesc{.window = W::Form1, .name = "Label38", .kind = K::Label, .x = 464, .y = 596, .caption = "Schwerpunkt"},
    ControlDesc{.window = W::Form1, .name = "Edit8", .kind = K::Edit, .x = 536, .y = 593, .width = 41, .height = 21},
    ControlDesc{.window = W::Form1, .name = "Label41", .kind = K::Label, .x = 584, .y = 596, .caption = "mm"},
    ControlDesc{.window = W::Form1, .name = "Label39", .kind = K::Label, .x = 632, .y = 596, .caption = "Einstellwinkeldifferenz"},
    ControlDesc{.window = W::Form1, .name = "Edit9", .kind = K::Edit, .x = 744, .y = 593, .width = 41, .height = 21},
    ControlDesc{.window = W::Form1, .name = "Label42", .kind = K::Label, .x = 792, .y = 596, .caption = "°"},
    ControlDesc{.window = W::Form1, .name = "Label40", .kind = K::Label, .x = 832, .y = 596, .caption = "Stabilitätsmass"},
    ControlDesc{.window = W::Form1, .name = "Edit10", .kind = K::Edit, .x = 912, .y = 593, .width = 41, .height = 21, .caption = " "},
    ControlDesc{.window = W::Form1, .name = "Label43", .kind = K::Label, .x = 960, .y = 596, .caption = "%"},
    ControlDesc{.window = W::Form1, .name = "Label52", .kind = K::Label, .x = 464, .y = 622},
    // ---- About box
    ControlDesc{.window = W::AboutBox1, .name = "Panel1", .kind = K::Panel, .x = 8, .y = 8, .width = 281, .height = 161},
    ControlDesc{.window = W::AboutBox1, .name = "ProgramIcon", .kind = K::Image, .x = 24, .y = 24, .width = 33, .height = 33, .parent = "Panel1"},
    ControlDesc{.window = W::AboutBox1, .name = "ProductName", .kind = K::Label, .x = 88, .y = 16, .caption = "Kalmora", .fontPx = 13, .underline = true, .color = kBlue, .parent = "Panel1"},
    ControlDesc{.window = W::AboutBox1, .name = "Version", .kind = K::Label, .x = 88, .y = 40, .caption = "Version " KALMORA_VERSION_TEXT, .parent = "Panel1"},
    ControlDesc{.window = W::AboutBox1, .name = "Copyright", .kind = K::Label, .x = 8, .y = 80, .caption = "Die Kalmora-Entwickler, Modellbau-Werkstatt", .parent = "Panel1"},
    ControlDesc{.window = W::AboutBox1, .name = "Comments", .kind = K::Label, .x = 8, .y = 104, .width = 263, .height = 39, .caption = "Das Programm darf frei kopiert und weitergegeben werden. Anregungen und Kommentare sind willkommen.", .parent = "Panel1"},
    ControlDesc{.window = W::AboutBox1, .name = "OKButton", .kind = K::Button, .x = 111, .y = 180, .width = 75, .height = 25, .caption = "OK"},
    // ---- model-geometry window
    ControlDesc{.window = W::Form3, .name = geometry_window_control::kDrawing, .kind = K::PaintBox, .x = 32, .y = 8, .width = 735, .height = 689},
    ControlDesc{.window = W::Form3, .name = geometry_window_control::kClose, .kind = K::Button, .x = 360, .y = 712, .width = 75, .height = 20, .caption = "Schließen"},
    ControlDesc{.window = W::Form3, .name = geometry_window_control::kSavePicture, .kind = K::Button, .x = 656, .y = 712, .width = 111, .height = 20, .caption = "Bild speichern…"},
    // ---- airfoil window
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kDrawing, .kind = K::PaintBox, .x = 12, .y = 8, .width = 735, .height = 330},
    ControlDesc{.window = W::Form4, .name = "Label1", .kind = K::Label, .x = 250, .y = 350, .caption = "Schnellverfahren (11 Stellen)", .bold = true},
    ControlDesc{.window = W::Form4, .name = "Label2", .kind = K::Label, .x = 470, .y = 350, .caption = "Profiltheorie (exakt)", .bold = true},
    ControlDesc{.window = W::Form4, .name = "Label3", .kind = K::Label, .x = 12, .y = 374, .caption = "Nullauftriebswinkel (a0)"},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kQuickA0, .kind = K::Label, .x = 250, .y = 374, .width = 120, .height = 16},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kExactA0, .kind = K::Label, .x = 470, .y = 374, .width = 120, .height = 16},
    ControlDesc{.window = W::Form4, .name = "Label6", .kind = K::Label, .x = 12, .y = 396, .caption = "Momentenbeiwert (cm0)"},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kQuickCm0, .kind = K::Label, .x = 250, .y = 396, .width = 120, .height = 16},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kExactCm0, .kind = K::Label, .x = 470, .y = 396, .width = 120, .height = 16},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kHint, .kind = K::Label, .x = 12, .y = 424, .width = 735, .height = 40, .color = kMarkRed},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kApplyExact, .kind = K::Button, .x = 12, .y = 480, .width = 180, .height = 22, .caption = "Exakte Werte übernehmen"},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kSavePicture, .kind = K::Button, .x = 520, .y = 480, .width = 111, .height = 22, .caption = "Bild speichern…"},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kClose, .kind = K::Button, .x = 672, .y = 480, .width = 75, .height = 22, .caption = "Schließen"},
    ControlDesc{.window = W::Form4, .name = airfoil_window_control::kOpenFile, .kind = K::Button, .x = 204, .y = 480, .width = 150, .height = 22, .caption = "Profildatei öffnen…"},
};

// The letter after "&" is the item's mnemonic (Alt+letter); the English
// catalogue gives each English caption its own.
constexpr std::array kMenu{
    MenuDesc{.name = "Datei1", .caption = "&Datei"},
    MenuDesc{.name = "Neu1", .caption = "&Neu", .parent = "Datei1"},
    MenuDesc{.name = "ffnen1", .caption = "Ö&ffnen…", .parent = "Datei1"},
    MenuDesc{.name = "Speichern1", .caption = "&Speichern", .parent = "Datei1"},
    MenuDesc{.name = "Speichernunter1", .caption = "Speichern &unter…", .parent = "Datei1"},
    MenuDesc{.name = "N3", .caption = "", .parent = "Datei1"},
    MenuDesc{.name = "ErgebnisDrucken1", .caption = "&Drucken", .parent = "Datei1"},
    MenuDesc{.name = "AlsPDF1", .caption = "Als &PDF speichern…", .parent = "Datei1"},
    MenuDesc{.name = "BauplanDrucken1", .caption = "&Bauplan drucken…", .parent = "Datei1"},
    MenuDesc{.name = "BauplanPDF1", .caption = "Bauplan &als PDF speichern…", .parent = "Datei1"},
    MenuDesc{.name = "BauplanExportieren1", .caption = "Bauplan e&xportieren…", .parent = "Datei1"},
    MenuDesc{.name = "Exportieren1", .caption = "Expor&tieren", .parent = "Datei1"},
    MenuDesc{.name = "AVLExport1", .caption = "&AVL…", .parent = "Exportieren1"},
    MenuDesc{.name = "XFLR5Export1", .caption = "&XFLR5…", .parent = "Exportieren1"},
    MenuDesc{.name = "N1", .caption = "D&rucker einstellen", .parent = "Datei1"},
    MenuDesc{.name = "N2", .caption = "", .parent = "Datei1"},
    MenuDesc{.name = "Ende2", .caption = "&Ende", .parent = "Datei1"},
    MenuDesc{.name = "Modell1", .caption = "&Modell"},
    MenuDesc{.name = "Rechnen1", .caption = "&Rechnen", .parent = "Modell1"},
    MenuDesc{.name = "Modellgeometrie1", .caption = "Modell&geometrie", .parent = "Modell1"},
    MenuDesc{.name = "Rippen1", .caption = "R&ippen…", .parent = "Modell1"},
    MenuDesc{.name = "Massen1", .caption = "&Massen…", .parent = "Modell1"},
    MenuDesc{.name = "VForm1", .caption = "&V-Form…", .parent = "Modell1"},
    MenuDesc{.name = "Profil1", .caption = "&Profil"},
    MenuDesc{.name = "Sprache1", .caption = "&Sprache"},
    MenuDesc{.name = "Deutsch1", .caption = "&Deutsch", .parent = "Sprache1"},
    MenuDesc{.name = "English1", .caption = "&English", .parent = "Sprache1"},
    MenuDesc{.name = "Info1", .caption = "&Info"},
    MenuDesc{.name = "Hilfe1", .caption = "&Hilfe"},
};

// Reading order: down the input side (the model name first, the weight before
// "Rechnen"), then the results and the single-value fields. The three range
// buttons are one stop, as a group of radio buttons is.
// The result grids (StringGrid3, StringGrid4) are no stops: nothing is typed
// there, and a click still selects their cells for copying.
constexpr std::array<std::string_view, 21> kTabOrder{
    "Edit7", "Edit1", "StringGrid1", "Edit2", "StringGrid2", "Edit3", "Edit12", "Button2",
    "Button4", "Edit4", "Edit5", "Edit6", "RadioButton1", "RadioButton2", "RadioButton3", "Button3",
    "Edit11", "Button1", "Edit8", "Edit9", "Edit10",
};
// clang-format on

} // namespace

// Gives one row for each WindowId, in the order of the enumerators. Nothing checks that order, and
// findWindow compares ids rather than using the enumerator as an index, so only the place of the
// first row matters to it.
std::span<const WindowDesc> windowTable() {
    return kWindows;
}
// Rows of all four windows come in one list, grouped by window, and a name is unique only within
// its window: "Button1" is "Rechnen" in Form1, the closing button in Form3 and the one that
// applies the exact values in Form4. A caller that wants one window's control must therefore
// compare both window and name. Panel1 stands before the five rows that name it as parent, so a
// single pass meets the panel first; keep that order when adding rows.
std::span<const ControlDesc> controlTable() {
    // Positions are plain numbers with nothing to recompute them, so a moved control may need its
    // neighbours moved as well. Edit7 starts at 104, is 305 wide and ends at 409, the right edge
    // of StringGrid1 and StringGrid2; Edit1 ends at 387 + 28 = 415, short of Shape1 at 432. The
    // cols and rows of the rib grids are literals too, while readRibCells loops up to rib_grid's
    // constants, so the two have to agree.
    return kControls;
}
// The menu tree is flattened: an empty parent puts an item on the menu bar, otherwise parent holds
// the name of another row. Each parent stands above its children, as on the three-level path
// Datei1, Exportieren1, AVLExport1, so one pass can attach every item to a menu it has already
// met. An item placed above its parent would break such a pass.
std::span<const MenuDesc> menuTable() {
    // The caption, not the name, tells what a row is: N2 and N3 have an empty one and are
    // separators, but N1 carries "D&rucker einstellen" and is an ordinary item. Within one menu no
    // two mnemonics share a letter, so a new item under Datei1 needs one other than N, F, S, U, D,
    // P, B, A, X, T, R and E.
    return kMenu;
}
// The entries are names of Form1's controls, and other windows reuse some of them. Resolve an
// entry through findControl, which looks in Form1 first, or compare the window as well: "Button3"
// here is "Modellgeometrie", not the airfoil window's closing button.
std::span<const std::string_view> tabOrder() {
    // The length of this array is written out as 21, unlike the deduced ones above. A name added
    // without raising it fails to compile, but a name removed without lowering it leaves an empty
    // entry at the end, for which findControl returns null. The entries keep the relative order of
    // their rows in kControls, so a control moved in the layout may need a new place in both
    // lists.
    return kTabOrder;
}

// Looks a control up by name alone, and a name that Form1 uses hides the same name in the other
// windows. airfoil_window_control::kQuickA0, for instance, is "Label4", which yields the heading
// "Höhenleitwerk" of Form1 and not the value field of Form4. The comparison is exact, including
// case. The pointer refers to a row of kControls, so the caller doesn't own it.
const ControlDesc* findControl(std::string_view name) {
    // As the table stands, Form1's rows come first anyway, but the window test makes the main
    // window's precedence independent of how the groups are ordered.
    for (const auto& c : kControls)
        if (c.window == WindowId::Form1 && c.name == name) return &c;
    // Reached only when Form1 has no such name, as with "OKButton" or "Panel1" of the About box.
    // Where several other windows share the name, table order decides: "PaintBox1" gives the 735
    // by 689 drawing area of Form3, never the 735 by 330 one of Form4, because Form3's rows come
    // earlier.
    for (const auto& c : kControls)
        if (c.name == name) return &c;
    // An unknown name is not treated as an error, and neither is an empty one, which matches no
    // row; callers have to test the pointer before using it.
    return nullptr;
}

// Goes by the name alone and doesn't check that it belongs to a grid, so StringGrid1 to
// StringGrid3 and any misspelt name all get 64.
int defaultColumnWidth(std::string_view gridName) {
    // With the narrower width all 13 columns of StringGrid4 fit: 13 × 40 = 520 of its 536 pixels,
    // leaving 16 for lines and borders, whereas 13 × 64 would take 832. The four-column grids need
    // just 4 × 64 = 256 of their 409 or 360 pixels. A fourteenth column in StringGrid4 would make
    // 560, so its width or this value would have to change too.
    return gridName == "StringGrid4" ? 40 : 64;
}

// Returns a reference, so unlike findControl it leaves the caller no null to test for, but also no
// way to notice a failed lookup.
const WindowDesc& findWindow(WindowId id) {
    for (const auto& w : kWindows)
        if (w.id == id) return w;
    // Every WindowId has a row, so this is reached only by a value outside the enumeration or by
    // an enumerator added without a row in kWindows. The caller then silently gets the main
    // window's row; a new window that opens as "Kalmora" at 1021 by 876 is a sign of it.
    return kWindows[0];
}

} // namespace kalmora
