/*
 * Registers the bundled DejaVu font files with Qt on first use and hands out the family name to
 * build fonts from; a QGuiApplication must already exist.
 */
#include "ReportFonts.h"

#include "Printers.h"

#include <QFontDatabase>
#include <QStringList>

namespace printfonts {
namespace {

QString Load(const QStringList &files) {
  QString family;
  for (const QString &file : files) {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(KOVRA_FONT_DIR "/") + file);
    if (id < 0) throw EPrinterError(QStringLiteral("O arquivo de fonte %1 não foi encontrado em %2").arg(file, KOVRA_FONT_DIR));
    // The first file names the family; the bold and oblique files are loaded only to register
    // their styles.
    if (family.isEmpty()) family = QFontDatabase::applicationFontFamilies(id).value(0);
  }
  return family;
}

}  // namespace

QString SansFamily() {
  // Loaded once per process; if Load throws, the static stays uninitialised and the next call
  // tries again.
  static const QString family = Load({"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"});
  return family;
}

QString MonoFamily() {
  static const QString family =
      Load({"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"});
  return family;
}

}  // namespace printfonts
