#pragma once
// The program's twelve window classes, registered once at start.
#include <windows.h>

namespace zekodis::win {

inline constexpr char kEditorClass[] = "DiroVerProgEdi";
inline constexpr char kFileManagerClass[] = "DiroVerArchivos";
inline constexpr char kDataWindowClass[] = "DiroVerDat";
inline constexpr char kDataListClass[] = "DiroVerDatLis";
inline constexpr char kDistributionClass[] = "DiroVerReparto";
inline constexpr char kDataCellClass[] = "ProgDatCas";
inline constexpr char kDistributionCellClass[] = "ProgRepCas";
inline constexpr char kLabelCellClass[] = "ProgDatCasNivTip";
inline constexpr char kHoverPopupClass[] = "DiroVerToolVista";
inline constexpr char kSplitterNorthSouthClass[] = "DiroVerDesplaz";
inline constexpr char kSplitterWestEastClass[] = "DiroVerIDDesplaz";

// False when any class cannot be registered.
bool RegisterWindowClasses(HINSTANCE instance);

}  // namespace zekodis::win
