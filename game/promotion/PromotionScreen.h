// The promotion screen's life cycle and input: its set-up at start-up, the direct-link test, the
// opening and reset of the page view, the per-frame update on one key code, the paint that also
// opens a pending link, the menu entry's blinking image and the touch handed over by the canvas.
#pragma once

#include "runtime/JavaTypes.h"
#include "runtime/String.h"

namespace profile {
struct Graphics;
struct Image;
} // namespace profile

namespace game::promotion {

using runtime::jboolean;
using runtime::jint;
using runtime::String;

// States of the screen (promotionState).
inline constexpr jint kStateLoading = 0;
inline constexpr jint kStatePages = 1;
inline constexpr jint kStateFinished = 4;
inline constexpr jint kStateOpenLink = 6;
inline constexpr jint kStateLinkMode = 7;

// The screen's key codes that the menu handler does not give (kAction* of IGP.h give the rest).
inline constexpr jint kCodeNone = 0;

// Once: the screen's geometry for width x height, the midlet, and the configuration.
void initialize(jint width, jint height);
// Whether a direct link is configured (sets linkAvailable).
jboolean isLinkAvailable();
// Link mode: with a direct link, the next paint opens it.
void enter();
// Prepares the page view with loadingText for language; records the visit.
void open(String* loadingText, jint language);
// Restarts loading for language when it is one of the configured ones.
void reset(String* loadingText, jint language);
// One frame on keyCode; true when the screen is finished.
jboolean update(jint keyCode);
// Draws the current state; opens a pending link.
void paint(profile::Graphics* g);
// The left (0) or right (1) command of the screen.
void commandAction(jint command);
// The menu entry's image, blinking until the screen has been visited.
void drawImage(profile::Graphics* g, profile::Image* image, jint x, jint y, jint anchor);
// Touch in menu state 38.
void pointerPressed(jint x, jint y);
void pointerReleased(jint x, jint y);
void pointerDragged(jint x, jint y);

// The link of the current page, or of the selected row on a list page, with the language put in
// when the configuration asks for it; null when there is none.
String* currentLink();
// link with the language code put in after the marker (or the marker and the code appended).
String* insertLanguage(String* link, String* code);

} // namespace game::promotion
