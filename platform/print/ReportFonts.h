#pragma once
#include <QString>

// The fonts every printed output draws with, loaded by path from the Debian
// package so that widths and line breaks do not depend on the machine's
// configuration: DejaVu Sans for reports, DejaVu Sans Mono for text jobs.
namespace printfonts {

QString SansFamily();
QString MonoFamily();

}  // namespace printfonts
