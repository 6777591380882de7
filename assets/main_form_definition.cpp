// main_form_definition.cpp: the game's one window, every control in definition order
// (bottom to top within a parent), with its place, flags, fonts, pictures and handlers.
#include "assets/window_definition.h"

namespace frost {
namespace {

using enum ControlClass;
// Holds the whole main window as constant data: fonts first, then the controls that point to them,
// then the timers, all gathered in one window definition that a single function hands out. Nothing
// here runs by itself; the form builder walks the tables in order and makes the live controls.
// Parents, pictures and handlers are tied together by plain strings, so a misspelt name compiles
// and shows up only when the window is built. Places and flags are starting values, which the
// game's code can change once the window exists.
constexpr TFontCharset kDefault = TFontCharset::DEFAULT_CHARSET;
// Goes with Comic Sans MS, Brush Script and Courier, while the MS Sans Serif fonts take the
// default set, which on Windows follows the system's locale.
constexpr TFontCharset kAnsi = TFontCharset::ANSI_CHARSET;
// Styles are bits in one byte, and a font with 0 is plain.
constexpr std::uint8_t kBold = fsBold;
// Both bits are set with a bitwise or, and the builder passes the byte on whole.
constexpr std::uint8_t kBoldItalic = fsBold | fsItalic;

// The fields are name, height, colour, style and character set, in that order. By the Windows
// convention a negative height is the height of the characters in pixels, without the extra
// leading: 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67, rounded to 11. The window itself
// uses this font, and it passes down to each control that has no font of its own and no parent
// with another, such as Hightext inside HighPanel.
constexpr FontDefinition kWindowFont{"MS Sans Serif", -11, clWindowText, 0, kDefault};
constexpr FontDefinition kPauseFont{"MS Sans Serif", -19, clWhite, kBoldItalic, kDefault};
constexpr FontDefinition kOnOffFont{"MS Sans Serif", -16, clBlack, kBold, kDefault};
// Given to PanelIntro for its caption. The images inside that panel name no font, so they are
// handed this one and not the window's.
constexpr FontDefinition kThemeFont{"Comic Sans MS", -16, clWhite, kBold, kAnsi};
// Shared by VisaPoint on the playfield and Point on the score panel, so a change here shows in
// both. Their boxes are fixed, 60 by 45 and 102 by 44, and do not grow with a larger font or a
// longer number.
constexpr FontDefinition kPointsFont{"Comic Sans MS", -32, clRed, kBoldItalic, kAnsi};
// At 48 pixels the digits must fit LevelText's fixed box of 85 by 61.
constexpr FontDefinition kLevelFont{"Comic Sans MS", -48, clRed, kBoldItalic, kAnsi};
constexpr FontDefinition kNameFont{"MS Sans Serif", -13, clWhite, kBold, kDefault};
// Differs from kOnOffFont in colour alone: this one follows the system's window text colour, the
// other is black.
constexpr FontDefinition kButtonFont{"MS Sans Serif", -16, clWindowText, kBold, kDefault};
// Used for ranks 1 to 8. The labels' tops run from 1 to 113 in steps of 15 to 17 pixels, to keep
// level with the 16-pixel rows of HighList beside them.
constexpr FontDefinition kRankFont{"Brush Script", -16, clGray, 0, kAnsi};
// The same face and size as kRankFont in white, so switching a rank between the two does not move
// its text. At the start only Label21, rank 9, has it.
constexpr FontDefinition kRankLitFont{"Brush Script", -16, clWhite, 0, kAnsi};
// Courier gives each character the same width, which the dot triangle below needs, as its shape is
// made of leading spaces. The height of 16 matches the list's item_height, so the nine rows take 9
// * 16 = 144 pixels and fit the list's 148.
constexpr FontDefinition kListFont{"Courier", -16, clGray, 0, kAnsi};

// A triangle of dots until the high-score file is read.
constexpr const char* kHighListItems[] = {
    "      .",       "     ...",      "    .....",
    "   .......",    "  .........",   " ...........",
    ".............", " ............", "  ..........",
};

// For the six 20 by 20 pictures placed straight on the window, from ImgS to IMGUN, which have the
// size of one playfield cell. They are never seen in their own places at the start, so it does not
// matter what they overlap. The b pictures in panelbilder carry kHidden alone and are not
// transparent.
constexpr std::uint32_t kTile = kTransparent | kHidden;

// Order matters twice: a parent must stand before its children, and among siblings a later one
// lies higher, so Imageback comes first. Designated fields must keep the order of their
// declaration, and those left out take their defaults. Names must be unique after numbering: Image
// with 616 members takes Image1 to Image616. That count is the full grid, 440 / 20 = 22 columns by
// 560 / 20 = 28 rows, and the caps 420 and 540 are its last column and row. Handler names are
// matched by case, so LabelonoffClick must stay spelt as in the handler table.
constexpr ControlDefinition kControls[] = {
    // The window itself.
    {.name = "Imageback", .control_class = Image, .parent = nullptr, .left = 0, .top = 0, .width = 1280, .height = 768,
     .flags = kAutoSize | kCrossCursor, .picture = "Imageback"},
    {.name = "ImageStart", .control_class = Image, .parent = nullptr, .left = 8, .top = 92, .width = 121, .height = 30,
     .flags = kHidden, .on_click = "ImageStartClick"},
    {.name = "ImageHigh", .control_class = Image, .parent = nullptr, .left = 47, .top = 142, .width = 119, .height = 30,
     .flags = kHidden, .on_click = "ImageHighClick"},
    {.name = "ImageQuit", .control_class = Image, .parent = nullptr, .left = 47, .top = 234, .width = 120, .height = 31,
     .flags = kHidden, .on_click = "ImageQuitClick"},
    {.name = "Labelpause", .control_class = Label, .parent = nullptr, .left = 21, .top = 165, .width = 103, .height = 24,
     .flags = kTransparent | kCrossCursor | kHidden, .font = &kPauseFont, .caption = "Pause (P)"},
    {.name = "Imagemusic", .control_class = Image, .parent = nullptr, .left = 14, .top = 337, .width = 115, .height = 31,
     .flags = kStretch | kHidden, .on_click = "ImagemusicClick"},
    {.name = "LabelOnOff", .control_class = Label, .parent = nullptr, .left = 25, .top = 432, .width = 63, .height = 20,
     .flags = kTransparent | kHidden, .font = &kOnOffFont, .caption = "ON / off", .on_click = "LabelonoffClick"},
    {.name = "ImgS", .control_class = Image, .parent = nullptr, .left = 700, .top = 32, .width = 20, .height = 20,
     .flags = kTile, .picture = "ImgS"},
    {.name = "ImgC", .control_class = Image, .parent = nullptr, .left = 708, .top = 8, .width = 20, .height = 20,
     .flags = kTile, .picture = "ImgC"},
    {.name = "ImgB", .control_class = Image, .parent = nullptr, .left = 740, .top = 8, .width = 20, .height = 20,
     .flags = kTile, .picture = "ImgB"},
    {.name = "Imgsmallblock", .control_class = Image, .parent = nullptr, .left = 764, .top = 8, .width = 20, .height = 20,
     .flags = kTile, .picture = "Imgsmallblock"},
    {.name = "IMGHV", .control_class = Image, .parent = nullptr, .left = 732, .top = 32, .width = 20, .height = 20,
     .flags = kTile, .picture = "IMGHV"},
    {.name = "IMGUN", .control_class = Image, .parent = nullptr, .left = 780, .top = 32, .width = 20, .height = 20,
     .flags = kTile, .picture = "IMGUN"},
    {.name = "PanelSpel", .control_class = Panel, .parent = nullptr, .left = 184, .top = 8, .width = 440, .height = 560,
     .flags = kNoBevel | kCrossCursor, .color = clBlack},
    {.name = "PanelFakta", .control_class = Panel, .parent = nullptr, .left = 40, .top = 45, .width = 300, .height = 600,
     .flags = kNoBevel | kCrossCursor, .color = clGreen},
    {.name = "PanelIntro", .control_class = Panel, .parent = nullptr, .left = 272, .top = 88, .width = 1280, .height = 768,
     .flags = kNoBevel, .font = &kThemeFont, .color = clBlack, .caption = "Choose Theme",
     .on_mouse_move = "PanelIntroMouseMove"},
    {.name = "HighPanel", .control_class = Panel, .parent = nullptr, .left = 229, .top = 118, .width = 440, .height = 560,
     .flags = kNoBevel | kHidden, .color = clBlack},
    {.name = "panelbilder", .control_class = Panel, .parent = nullptr, .left = 784, .top = 72, .width = 137, .height = 161,
     .flags = kHidden},

    // The playfield. The cells start on a diagonal; the grid is laid out when the window is
    // created.
    {.name = "imggameback", .control_class = Image, .parent = "PanelSpel", .left = 0, .top = 0, .width = 440, .height = 560,
     .flags = kAlignClient, .picture = "imggameback"},
    {.name = "Image", .control_class = Image, .parent = "PanelSpel", .left = 0, .top = 0, .width = 20, .height = 20,
     .flags = kHidden, .family_first = 1, .family_count = 616, .step_left = 20, .step_top = 20,
     .max_left = 420, .max_top = 540},
    {.name = "f", .control_class = Image, .parent = "PanelSpel", .left = 44, .top = 308, .width = 20, .height = 20,
     .flags = kHidden, .family_first = 1, .family_count = 5, .step_left = 8, .step_top = 8},
    {.name = "VisaPoint", .control_class = Label, .parent = "PanelSpel", .left = 168, .top = 248, .width = 60, .height = 45,
     .flags = kCentered | kFixedSize | kTransparent, .font = &kPointsFont, .caption = "0"},

    // Score, level and the next piece.
    {.name = "Imagescore", .control_class = Image, .parent = "PanelFakta", .left = 0, .top = 0, .width = 300, .height = 600,
     .flags = kAlignClient | kAutoSize, .picture = "Imagescore"},
    {.name = "LevelText", .control_class = Label, .parent = "PanelFakta", .left = 103, .top = 339, .width = 85, .height = 61,
     .flags = kCentered | kFixedSize | kTransparent | kCrossCursor, .font = &kLevelFont, .caption = "1"},
    {.name = "Point", .control_class = Label, .parent = "PanelFakta", .left = 98, .top = 258, .width = 102, .height = 44,
     .flags = kCentered | kFixedSize | kTransparent | kCrossCursor, .font = &kPointsFont, .caption = "0"},
    {.name = "s2", .control_class = Image, .parent = "PanelFakta", .left = 12, .top = 39, .width = 40, .height = 40,
     .flags = kStretch | kTransparent | kCrossCursor},
    {.name = "s3", .control_class = Image, .parent = "PanelFakta", .left = 44, .top = 39, .width = 40, .height = 40,
     .flags = kStretch | kTransparent | kCrossCursor},
    {.name = "s5", .control_class = Image, .parent = "PanelFakta", .left = 52, .top = 111, .width = 40, .height = 40,
     .flags = kStretch | kTransparent | kCrossCursor},
    {.name = "s4", .control_class = Image, .parent = "PanelFakta", .left = 44, .top = 167, .width = 40, .height = 40,
     .flags = kStretch | kTransparent | kCrossCursor},
    {.name = "s1", .control_class = Image, .parent = "PanelFakta", .left = 52, .top = 130, .width = 40, .height = 40,
     .flags = kStretch | kTransparent | kCrossCursor},
    {.name = "imgcloudbonus", .control_class = Image, .parent = "PanelFakta", .left = 0, .top = 0, .width = 300, .height = 217,
     .flags = kAutoSize | kStretch | kHidden, .picture = "imgcloudbonus"},

    // The intro and its theme thumbnails; Img2 ... Img10 lie on top of each other.
    {.name = "Img1", .control_class = Image, .parent = "PanelIntro", .left = 88, .top = 8, .width = 105, .height = 105,
     .flags = kStretch, .on_click = "Img1Click", .on_mouse_move = "Img1MouseMove"},
    {.name = "Img", .control_class = Image, .parent = "PanelIntro", .left = 72, .top = -40, .width = 105, .height = 105,
     .flags = kStretch, .on_click = "Img*Click", .on_mouse_move = "Img*MouseMove", .family_first = 2,
     .family_count = 9},
    {.name = "Img0", .control_class = Image, .parent = "PanelIntro", .left = 0, .top = 0, .width = 1280, .height = 768,
     .picture = "Img0"},

    // The high-score screen.
    {.name = "Imagehighscore", .control_class = Image, .parent = "HighPanel", .left = 0, .top = 0, .width = 440, .height = 560,
     .flags = kAlignClient | kAutoSize, .picture = "Imagehighscore"},
    {.name = "Label12", .control_class = Label, .parent = "HighPanel", .left = 151, .top = 261, .width = 46, .height = 16,
     .flags = kTransparent, .font = &kNameFont, .caption = "Name:"},
    {.name = "Hightext", .control_class = Edit, .parent = "HighPanel", .left = 151, .top = 277, .width = 132, .height = 21,
     .flags = kDisabled, .on_key_down = "HightextKeyDown"},
    {.name = "PanelOK", .control_class = Panel, .parent = "HighPanel", .left = 142, .top = 299, .width = 155, .height = 38,
     .flags = kNoBevel, .color = clBlack},
    {.name = "Panel22", .control_class = Panel, .parent = "HighPanel", .left = 128, .top = 112, .width = 189, .height = 151,
     .flags = kNoBevel, .color = clBlack, .caption = "Panel22"},
    {.name = "Buttonok", .control_class = Button, .parent = "PanelOK", .left = 15, .top = 7, .width = 123, .height = 34,
     .font = &kButtonFont, .caption = "OK", .on_click = "ButtonokClick"},
    {.name = "Label13", .control_class = Label, .parent = "Panel22", .left = 4, .top = 1, .width = 13, .height = 18,
     .font = &kRankFont, .color = clBlack, .caption = "1 "},
    {.name = "Label14", .control_class = Label, .parent = "Panel22", .left = 4, .top = 17, .width = 13, .height = 18,
     .font = &kRankFont, .color = clBlack, .caption = "2 "},
    {.name = "Label15", .control_class = Label, .parent = "Panel22", .left = 4, .top = 32, .width = 13, .height = 20,
     .flags = kFixedSize, .font = &kRankFont, .color = clBlack, .caption = "3 "},
    {.name = "Label16", .control_class = Label, .parent = "Panel22", .left = 4, .top = 48, .width = 13, .height = 27,
     .flags = kFixedSize, .font = &kRankFont, .color = clBlack, .caption = "4 "},
    {.name = "Label17", .control_class = Label, .parent = "Panel22", .left = 4, .top = 65, .width = 13, .height = 20,
     .flags = kFixedSize, .font = &kRankFont, .color = clBlack, .caption = "5 "},
    {.name = "Label18", .control_class = Label, .parent = "Panel22", .left = 4, .top = 81, .width = 13, .height = 20,
     .flags = kFixedSize, .font = &kRankFont, .color = clBlack, .caption = "6 "},
    {.name = "Label19", .control_class = Label, .parent = "Panel22", .left = 4, .top = 97, .width = 13, .height = 20,
     .flags = kFixedSize, .font = &kRankFont, .color = clBlack, .caption = "7 "},
    {.name = "Label20", .control_class = Label, .parent = "Panel22", .left = 4, .top = 113, .width = 13, .height = 20,
     .flags = kFixedSize, .font = &kRankFont, .color = clBlack, .caption = "8 "},
    {.name = "Label21", .control_class = Label, .parent = "Panel22", .left = 4, .top = 129, .width = 13, .height = 20,
     .flags = kFixedSize, .font = &kRankLitFont, .color = clBlack, .caption = "9 "},
    {.name = "HighList", .control_class = ListBox, .parent = "Panel22", .left = 16, .top = 2, .width = 169, .height = 148,
     .flags = kNoBorder | kDisabled, .font = &kListFont, .color = clBlack, .items = kHighListItems, .item_height = 16},

    // The hidden store of piece pictures, four columns by three rows.
    {.name = "b1", .control_class = Image, .parent = "panelbilder", .left = 4, .top = 12, .width = 20, .height = 20, .flags = kHidden, .picture = "b1"},
    {.name = "b2", .control_class = Image, .parent = "panelbilder", .left = 28, .top = 12, .width = 20, .height = 20, .flags = kHidden, .picture = "b2"},
    {.name = "b3", .control_class = Image, .parent = "panelbilder", .left = 52, .top = 12, .width = 20, .height = 20, .flags = kHidden, .picture = "b3"},
    {.name = "b4", .control_class = Image, .parent = "panelbilder", .left = 76, .top = 12, .width = 20, .height = 20, .flags = kHidden, .picture = "b4"},
    {.name = "b5", .control_class = Image, .parent = "panelbilder", .left = 4, .top = 36, .width = 20, .height = 20, .flags = kHidden, .picture = "b5"},
    {.name = "b6", .control_class = Image, .parent = "panelbilder", .left = 28, .top = 36, .width = 20, .height = 20, .flags = kHidden, .picture = "b6"},
    {.name = "b7", .control_class = Image, .parent = "panelbilder", .left = 52, .top = 36, .width = 20, .height = 20, .flags = kHidden, .picture = "b7"},
    {.name = "b8", .control_class = Image, .parent = "panelbilder", .left = 76, .top = 36, .width = 20, .height = 20, .flags = kHidden, .picture = "b8"},
    {.name = "b0", .control_class = Image, .parent = "panelbilder", .left = 4, .top = 60, .width = 20, .height = 20, .flags = kHidden, .picture = "b0"},
    {.name = "b9", .control_class = Image, .parent = "panelbilder", .left = 28, .top = 60, .width = 20, .height = 20, .flags = kHidden, .picture = "b9"},
    {.name = "b10", .control_class = Image, .parent = "panelbilder", .left = 52, .top = 60, .width = 20, .height = 20, .flags = kHidden, .picture = "b10"},
    {.name = "b11", .control_class = Image, .parent = "panelbilder", .left = 76, .top = 60, .width = 20, .height = 20, .flags = kHidden, .picture = "b11"},
};

// The fields are name, enabled at the start, interval in milliseconds and handler. TimerHigh and
// TimerCool run from the start, five and ten times a second, so their handlers must cope with
// being called before a game has begun. The other three stay still until the game's code enables
// them; TimerStartMusic would then first fire after 50 seconds. A timer is owned by the form under
// its name, like a control, so the two kinds must not share names.
constexpr TimerDefinition kTimers[] = {
    {"TimerSpel", false, 1000, "TimerSpelTimer"},
    {"TimerScore", false, 100, "TimerScoreTimer"},
    {"TimerHigh", true, 200, "TimerHighTimer"},
    {"TimerCool", true, 100, "TimerCoolTimer"},
    {"TimerStartMusic", false, 50000, "TimerStartMusicTimer"},
};

// The client area of 961 by 623 is smaller than the 1280 by 768 background, so the edges of the
// picture are cut off until the window grows. The create, activate and resize names are looked up
// among the plain notify handlers, but FormKeyDown among the key handlers, so each must be entered
// in the right table. FormCreate lays out the playfield and therefore needs the controls to exist;
// the builder binds it after making them all.
constexpr WindowDefinition kMainForm{
    .name = "MainForm",
    .left = 240,
    .top = 256,
    .client_width = 961,
    .client_height = 623,
    .caption = "Frostvale",
    .color = clNavy,
    .font = kWindowFont,
    .on_create = "FormCreate",
    .on_activate = "FormActivate",
    .on_resize = "FormResize",
    .on_key_down = "FormKeyDown",
    .controls = kControls,
    .timers = kTimers,
};

}  // namespace

// The one name other files can reach. The reference is to a compile-time constant, so it costs no
// copy, stays valid for the whole run and can be used even while other static objects are being
// set up.
const WindowDefinition& main_form_definition() { return kMainForm; }

}  // namespace frost
