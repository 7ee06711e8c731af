#pragma once
// The four windows described once, as data: every control's name, kind,
// position, size, caption, font and colour. The Qt view builds its widgets from
// this table; the in-memory form takes its initial captions and texts from it.
#include "platform/canvas.h"

#include <optional>
#include <span>
#include <string_view>

namespace kalmora {

enum class WindowId { Form1, AboutBox1, Form3, Form4 };

enum class ControlKind {
    Label,
    StaticText,
    Edit,
    Grid,
    Button,
    RadioButton,
    Shape,
    PaintBox,
    Panel,
    Image
};

inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kBtnFace{240, 240, 240};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kMarkRed{200, 0, 0};

struct ControlDesc {
    WindowId window;
    std::string_view name;
    ControlKind kind;
    int x = 0, y = 0;
    int width = 0, height = 0;     // 0: the control's natural size
    std::string_view caption = {}; // label/button caption, or an edit's initial text
    int fontPx = 0;                // 0: the window's default font size
    bool bold = false;
    bool underline = false;
    std::optional<Rgb> color = {}; // text colour (labels) or fill colour (shape, edit background)
    bool handCursor = false;
    int cols = 0, rows = 0;       // grids only
    std::string_view parent = {}; // a panel holding the control, or empty
};

struct WindowDesc {
    WindowId id;
    std::string_view name;
    std::string_view caption;
    int width, height; // client area
    Rgb background;
    std::string_view fontName;
    int fontPx;
};

struct MenuDesc {
    std::string_view name;
    std::string_view caption;     // empty for a separator
    std::string_view parent = {}; // empty: item of the menu bar itself
};

// The controls of the model-geometry and airfoil windows that their code works
// with, by role; the table's rows take their names from here.
namespace geometry_window_control {
inline constexpr std::string_view kDrawing = "PaintBox1";
inline constexpr std::string_view kClose = "Button1";
inline constexpr std::string_view kSavePicture = "Button2";
} // namespace geometry_window_control
namespace airfoil_window_control {
inline constexpr std::string_view kDrawing = "PaintBox1";
inline constexpr std::string_view kQuickA0 = "Label4"; // the 11-station method's values
inline constexpr std::string_view kExactA0 = "Label5"; // thin-airfoil theory's
inline constexpr std::string_view kQuickCm0 = "Label7";
inline constexpr std::string_view kExactCm0 = "Label8";
inline constexpr std::string_view kHint = "Label9"; // why the two differ, or why none show
inline constexpr std::string_view kApplyExact = "Button1";
inline constexpr std::string_view kSavePicture = "Button2";
inline constexpr std::string_view kClose = "Button3";
inline constexpr std::string_view kOpenFile = "Button4";
} // namespace airfoil_window_control

std::span<const WindowDesc> windowTable();
std::span<const ControlDesc> controlTable();
std::span<const MenuDesc> menuTable();
// Names of the main window's controls in tab order.
std::span<const std::string_view> tabOrder();

const ControlDesc* findControl(std::string_view name);
// Column width of a grid before FormCreate sets its own (the trim table keeps it).
int defaultColumnWidth(std::string_view gridName);
const WindowDesc& findWindow(WindowId id);

} // namespace kalmora
