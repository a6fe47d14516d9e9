#include "language/TextTargets.h"

namespace ktr::app {
namespace {

using enum TextWindow;
using enum TextPlacement;

constexpr std::string_view kStatusIndent = "     ";

constexpr TextTarget kTargets[] = {
    // About box, dialogs and status bars
    {1, Main, "A1", Text, {}, "..."},
    {1, About, {}, WindowTitle, {}, "..."},
    {2, About, "bsSkinButton2"},
    {2, Transfer, "bsSkinButton2"},
    {3, About, "bsSkinStdLabel3"},
    {4, About, "bsSkinStdLabel4"},
    {5, About, "bsSkinStdLabel2"},
    {6, About, "bsSkinStdLabel1"},
    {7, Message, "bsSkinButton1"},
    {8, Message, "bsSkinButton2"},
    {61, Main, "bsSkinStatusPanel1", Text, kStatusIndent},
    {61, Transfer, "bsSkinStatusPanel1", Text, kStatusIndent},
    {8, Transfer, "cancelButton"},

    // Menus and tool bar
    {9, Main, "fefs1"},
    {10, Main, "sgse1"},
    {11, Main, "N7"},
    {12, Main, "H1"},
    {12, Main, "H2", Text, {}, "..."},
    {13, Main, "fsef1"},
    {14, Main, "rsgg1"},
    {15, Main, "segs1"},
    {16, Main, "E1"},
    {17, Main, "gs1"},
    {18, Main, "N2"},
    {19, Main, "N4"},
    {19, Main, "bsSkinTabSheet1", TabCaption},
    {20, Main, "N5"},
    {20, Main, "bsSkinTabSheet2", TabCaption},
    {20, Main, "bsSkinNotebook1"},
    {21, Main, "T1"},
    {21, Main, "bsSkinTabSheet3", TabCaption},
    {22, Main, "gsegs1"},
    {23, Main, "Language1"},
    {24, Main, "S1"},
    {56, Main, "Chinese1"},
    {57, Main, "English1"},
    {93, Main, "sk1"},
    {94, Main, "sk2"},
    {95, Main, "sk3"},
    {97, Main, "bsSkinSpeedButton4"},
    {98, Main, "bsSkinSpeedButton5"},
    {99, Main, "N8"},
    {99, Main, "bsSkinTabSheet10", TabCaption},
    {99, Main, "bsSkinNotebook3"},
    {99, Main, "bsSkinStdLabel49"},
    {100, Main, "N9"},
    {100, Main, "bsSkinTabSheet11", TabCaption},
    {100, Main, "bsSkinNotebook10"},
    {141, Main, "N11"},
    {142, Main, "N12"},
    {143, Main, "N13"},
    {300, Main, "ImportCsv1"},
    {301, Main, "ExportCsv1"},
    {302, Main, "Print1"},
    {303, Main, "ExportPdf1"},

    // Channel grid page and single-channel page
    {26, Main, "bsSkinStdLabel50", Text, {}, "[MHz]"},
    {27, Main, "bsSkinStdLabel52"},
    {28, Main, "bsSkinStdLabel51", Text, {}, "[MHz]"},
    {29, Main, "bsSkinStdLabel53"},
    {30, Main, "bsSkinStdLabel54"},
    {73, Main, "bsSkinStdLabel55"},
    {31, Main, "bsSkinCheckRadioBox2"},
    {101, Main, "bsSkinStdLabel13"},
    {32, Main, "bsSkinCheckRadioBox7"},
    {76, Main, "bsSkinCheckRadioBox3"},
    {77, Main, "bsSkinStdLabel56"},
    {144, Main, "bsSkinCheckRadioBox23"},
    {65, Main, "bsSkinButton3"},
    {66, Main, "bsSkinButton4"},
    {67, Main, "bsSkinButton5"},
    {80, Main, "bsSkinButton6"},
    {96, Main, "bsSkinButton9"},

    // Function options page and band page
    {38, Main, "bsSkinStdLabel4"},
    {39, Main, "bsSkinCheckRadioBox10"},
    {40, Main, "bsSkinStdLabel10"},
    {41, Main, "bsSkinCheckRadioBox8"},
    {42, Main, "bsSkinCheckRadioBox13"},
    {43, Main, "bsSkinStdLabel17"},
    {45, Main, "bsSkinStdLabel24"},
    {46, Main, "bsSkinStdLabel25"},
    {47, Main, "bsSkinCheckRadioBox9"},
    {81, Main, "bsSkinStdLabel18"},
    {82, Main, "bsSkinCheckRadioBox11"},
    {83, Main, "bsSkinStdLabel21"},
    {84, Main, "bsSkinCheckRadioBox14"},
    {85, Main, "bsSkinStdLabel15"},
    {87, Main, "bsSkinCheckRadioBox12"},
    {88, Main, "bsSkinNotebook4"},
    {89, Main, "bsSkinNotebook6"},
    {103, Main, "bsSkinStdLabel48"},
    {145, Main, "bsSkinCheckRadioBox21"},
    {70, Main, "bsSkinGroupBox1"},
    {90, Main, "bsSkinStdLabel26"},
    {90, Main, "bsSkinStdLabel28"},
    {91, Main, "bsSkinStdLabel27"},
    {91, Main, "bsSkinStdLabel29"},

    // DTMF pages
    {106, Main, "bsSkinTabSheet28", TabCaption},
    {106, Main, "bsSkinNotebook2"},
    {107, Main, "bsSkinTabSheet29", TabCaption},
    {108, Main, "bsSkinStdLabel47"},
    {109, Main, "bsSkinStdLabel30"},
    {110, Main, "bsSkinStdLabel31"},
    {112, Main, "bsSkinStdLabel32"},
    {113, Main, "bsSkinStdLabel33"},
    {114, Main, "bsSkinCheckRadioBox19"},
    {115, Main, "bsSkinCheckRadioBox1"},
    {116, Main, "bsSkinCheckRadioBox20"},
    {117, Main, "bsSkinStdLabel35"},
    {118, Main, "bsSkinStdLabel36"},
    {119, Main, "bsSkinStdLabel37"},
    {121, Main, "bsSkinNotebook5"},
    {122, Main, "bsSkinStringGrid1", HeaderCell, {}, {}, 0},
    {123, Main, "bsSkinStringGrid1", HeaderCell, {}, {}, 1},
    {124, Main, "bsSkinNotebook11"},
    {125, Main, "bsSkinStdLabel85"},
    {126, Main, "bsSkinStdLabel86"},
    {127, Main, "bsSkinStdLabel14"},
    {128, Main, "bsSkinCheckRadioBox18"},
    {129, Main, "bsSkinCheckRadioBox6"},
    {130, Main, "bsSkinCheckRadioBox17"},
    {131, Main, "bsSkinCheckRadioBox16"},
    {132, Main, "bsSkinStdLabel88"},
    {133, Main, "bsSkinStdLabel34"},
    {140, Main, "bsSkinNotebook9"},
    {146, Main, "bsSkinCheckRadioBox22"},

    // Undo, backups, verify after write
    {200, Main, "Undo1"},
    {201, Main, "Redo1"},
    {202, Main, "Backups1"},
    {216, Transfer, "VerifyCheck"},
    // The link's own items (catalog texts)
    {287, Main, "FastTransfer1"},
    {288, Main, "TestConnection1"},
    {289, Main, "SerialPorts1"},
    // The radio's programming kept before a write, compare with the radio
    {400, Transfer, "KeepRadioCheck"},
    {408, Main, "CompareRadio1"},
};

} // namespace

std::span<const TextTarget> textTargets() {
    return kTargets;
}

} // namespace ktr::app
