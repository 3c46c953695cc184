// The numbers of Zodikon's resources, menu commands and controls, shared by
// the resource script and the program. Only #define lines and comments, so
// that the resource compiler reads this file as well.
#pragma once

// ---- Icons and the frame's menu

#define IDI_PROGRAM 100
#define IDI_DOCUMENT 101
#define IDR_FRAME_MENU 200

// ---- Dialog templates of the document windows

#define IDD_HOROSCOPE 261
#define IDD_DELETE_FILE 450
#define IDD_GET_FILE 460
#define IDD_ABOUT 470
#define IDD_BIRTH_PLACE 480
#define IDD_BIRTH_INFO 490

// ---- Menu commands. Those that open a document window are also the kind of
// the window they open.

#define IDM_EXIT 257
#define IDM_BIRTH_PLACE 259
#define IDM_NEW 260
#define IDM_HOROSCOPE 261
#define IDM_GET_FILE 262
#define IDM_DELETE_FILE 264
#define IDM_BIRTH_INFO 265
#define IDM_TILE 288
#define IDM_CASCADE 289
#define IDM_ARRANGE_ICONS 290
#define IDM_CLOSE_ALL 291
#define IDM_SERIOUS 292
#define IDM_SILLY 293
#define IDM_ABOUT 304
#define IDM_HELP_TOPICS 336
// The first item of the window list that the MDI client adds to "&Window".
#define IDM_FIRST_WINDOW 320
// Puts a menu on the frame: lParam MAKELONG(menu, window-list popup), or 0
// for the frame's own menu. Sent by the document windows, not in a menu.
#define IDM_SET_FRAME_MENU 0x8000

// ---- Controls of the Birth Information window

#define IDC_NAME 701
#define IDC_BIRTH_DATE 702
#define IDC_SUN_SIGN_TEXT 703
#define IDC_BIRTH_TIME 705
#define IDC_BIRTHPLACE_BUTTON 721
#define IDC_HOROSCOPE_BUTTON 722

// ---- Controls of the horoscope window. The report view is made by the
// program, not by the template; the three spare fields are never shown.

#define IDC_REPORT_VIEW 101
#define IDC_SPARE_FIELD_1 102
#define IDC_SPARE_FIELD_2 103
#define IDC_SPARE_FIELD_3 104
#define IDC_HOROSCOPE_DATE 800
#define IDC_DAY_BACK 1113
#define IDC_DAY_FORWARD 1114

// ---- Controls of the Get File and Delete File windows

#define IDC_GET_FILE_OK 517
#define IDC_DELETE_LIST 604
#define IDC_GET_LIST 605
#define IDC_DELETE_BUTTON 610

// ---- Controls of the About box

#define IDC_VERSION 518
#define IDC_ABOUT_TEXT 519
