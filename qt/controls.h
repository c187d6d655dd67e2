#pragma once

// A control of the shared tables as a Qt widget, for the window and its dialog alike: placed from
// twips, in the window's faces, a result with its single-line border.

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <string>

#include "form/form_table.h"

// Where "宋体" is not installed, Debian's Simplified Chinese Song face stands in, never a Japanese one;
// and the Greek letters' own face is made known.
void SubstituteSongFace();

// The family of the Greek letters' own face, and a face's families with it first: each letter comes
// from the first that has it, so Greek from this one, all else from the face asked for.
inline constexpr char kGreekFamily[] = "Formula Greek";
QStringList WithGreekFirst(const char* family);
// The window's face at the scale of the screen it opens on.
QFont FontFor(Face face, qreal devicePixelRatio);
QRect PixelsOf(const TwipsRect& twips);
// The control as its kind's widget, named as in the table, showing `initialText`.
QWidget* BuildControl(const Control& control, const std::string& initialText, QWidget* parent);
