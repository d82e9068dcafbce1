#pragma once
#include "CodePage.h"
#include "TextJob.h"

#include <QByteArray>

// The job as the raw byte stream of an Epson ESC/P printer: each text is placed
// by absolute position (so that compressed or expanded texts do not push the
// columns that follow), lines end with CR LF, pages with a form feed.
QByteArray EncodeEscP(const textprint::Job &job, TCodePage codePage);
