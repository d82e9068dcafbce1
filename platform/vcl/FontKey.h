#pragma once
#include <QFont>
#include <QString>

// QFont::key() of a font, remembered for the few fonts last asked: the measures the
// controls keep by caption and font ask it for every caption a screen builds.
QString FontKey(const QFont &font);
