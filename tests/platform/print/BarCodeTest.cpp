/*
 * Verifies bar codes by having an independent reader, zbarimg, decode what was drawn, first from
 * PNG files and then from a report exported to PDF and rasterized. Between the two, the module
 * counts and quiet zones are checked by arithmetic, and values that a symbology cannot encode have
 * to raise EBarCodeError. The same rule is followed into a report, where a bad field value stops
 * the preparation. The scanning tests need zbarimg installed, and the PDF one pdftoppm as well.
 */
#include "BarCode.h"
#include "ReportComponents.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What zbarimg reads in a picture, one "SYMBOLOGY:value" per symbol found.
QStringList Scan(const QString &picture) {
  QProcess p;
  // The option switches on the reader's Interleaved 2 of 5 decoder, which the slip codes depend
  // on.
  p.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("-Si25.enable"), picture});
  p.waitForFinished(60000);
  QStringList found = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  // Sorted because the order in which symbols are found on a page is the reader's affair; expected
  // lists must therefore be in alphabetical order too.
  found.sort();
  return found;
}

const QString kAccessKey = QStringLiteral("35240112345678000190550010000012341000012345");
// Has 47 digits, an odd count that Interleaved 2 of 5 cannot encode, since it draws digits in
// pairs. The tests take the first 44, which make 22 pairs.
const QString kSlipBarCode = QStringLiteral("23793381286000782713695000063305975520000370000");
const QString kQRUrl = QStringLiteral(
    "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240112345678000190650010000012341000012345|2|2|1|ABCDEF0123456789");

}  // namespace

TEST(BarCode, EachSymbologyReadsBackFromItsPng) {
  struct Case {
    TBarCodeType type;
    QString value;
    QString zbarName;
  } cases[] = {
      {bcCode128, kAccessKey, "CODE-128"},
      {bcCode128, "Lote A-17/2024 #9", "CODE-128"},
      {bcInterleaved2of5, kSlipBarCode.left(44), "I2/5"},
      {bcInterleaved2of5, "0123456789", "I2/5"},
      {bcQRCode, kQRUrl, "QR-Code"},
      {bcQRCode, QStringLiteral("Frigorífico São João"), "QR-Code"},
  };
  QTemporaryDir dir;
  int n = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    const TBarCode code(c.type, c.value);
    // A new name per case, so that a failed save cannot leave the previous picture to be scanned.
    const QString png = dir.filePath(QStringLiteral("code%1.png").arg(++n));
    ASSERT_TRUE(code.ToImage(3, 120).save(png));
    EXPECT_EQ(Scan(png), QStringList{c.zbarName + ':' + c.value});
  }
}

TEST(BarCode, GeometryFollowsTheModulesAndQuietZones) {
  TBarCode slip(bcInterleaved2of5, kSlipBarCode.left(44));
  EXPECT_EQ(slip.Columns(), 405);  // start 4, 22 pairs of 18, stop 5
  // 405 columns plus a default quiet zone of 10 modules on either side. With 20 a side, set next,
  // the width becomes 445 modules, or 113.03 mm at 0.254 mm each.
  EXPECT_EQ(slip.ModulesWide(), 425);
  slip.SetQuietZone(20);
  EXPECT_NEAR(slip.TotalWidthMm(0.254), 445 * 0.254, 1e-9);
  const QImage image = slip.ToImage(2, 50);
  EXPECT_EQ(image.size(), QSize(445 * 2, 50));
  // The quiet zone is white, the start pattern begins right after it.
  EXPECT_EQ(image.pixelColor(39, 10), QColor(Qt::white));
  // At 2 pixels a module, the 20 quiet modules take up pixels 0 to 39, so the first bar starts at
  // 40.
  EXPECT_EQ(image.pixelColor(40, 10), QColor(Qt::black));

  const TBarCode qr(bcQRCode, kQRUrl, qrH);
  EXPECT_EQ(qr.Rows(), qr.Columns());
  // The QR code's default quiet zone is 4 modules a side, hence the 8.
  EXPECT_EQ(qr.ModulesHigh(), qr.Rows() + 8);
  // Level H stores more error correction than L for the same text, so it needs a larger symbol.
  EXPECT_GT(qr.Rows(), TBarCode(bcQRCode, kQRUrl, qrL).Rows());
}

TEST(BarCode, AValueOutsideTheAlphabetIsRefused) {
  struct Case {
    TBarCodeType type;
    QString value;
    const char *message;
  } cases[] = {
      {bcCode128, "", "Code 128: the value is empty"},
      {bcCode128, "Açougue", "Code 128: character \"ç\" at position 2 is not ASCII"},
      {bcInterleaved2of5, "12345A", "Interleaved 2 of 5: character \"A\" at position 6 is not a digit"},
      {bcInterleaved2of5, "123", "Interleaved 2 of 5: 3 digits given, an even count is needed"},
      {bcInterleaved2of5, QString(200, '1'), "Interleaved 2 of 5: "},
      {bcQRCode, QString(8000, 'x'), "QR code: "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value.left(20).toStdString());
    try {
      TBarCode code(c.type, c.value);
      ADD_FAILURE() << "accepted";
    } catch (const EBarCodeError &e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(c.message))) << e.what();
    }
  }
}

// The sizes of the documents that carry them: a slip's I2of5 of 13 mm at
// 0.254 mm a module, a DANFE key's Code 128 at 0.25 mm, an NFC-e QR code of
// 30 mm. Printed to PDF and rasterized at a printer's 300 dpi, all read back.
TEST(BarCode, ReportItemsDrawnIntoAPdfAtPhysicalSizeStayScannable) {
  TQuickRep report;
  report.SetPaperSize(210, 100);
  auto *title = new TQRBand(&report, rbTitle);
  title->SetHeight(80);
  auto *slip = new TReportBarCode(title);
  slip->SetBarCodeType(bcInterleaved2of5);
  slip->SetData(kSlipBarCode.left(44));
  slip->SetBounds(0, 0, 150, 13);
  slip->SetModuleWidth(0.254);
  slip->SetQuietZone(20);
  // No type is set for this one, so it also shows that an item's default is Code 128.
  auto *key = new TReportBarCode(title);
  key->SetData(kAccessKey);
  key->SetBounds(0, 20, 120, 10);
  key->SetModuleWidth(0.25);
  auto *qr = new TReportBarCode(title);
  qr->SetBarCodeType(bcQRCode);
  qr->SetData(kQRUrl);
  qr->SetBounds(140, 20, 30, 30);
  // An item without data draws nothing and raises no error, although an empty value given to
  // TBarCode directly does; that is why three drawing operations are expected from four items.
  auto *empty = new TReportBarCode(title);
  empty->SetBounds(0, 60, 50, 10);

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("codes.pdf"));
  report.ExportToPdf(pdf);
  ASSERT_EQ(report.PageCount(), 1);
  // The slip's bar code has the width its modules give it, from the item's left.
  const auto &ops = report.Pages()[0].ops;
  ASSERT_EQ(ops.size(), 3u);
  // The item is 150 mm wide but the code takes 113.03 mm: the module width decides, and the symbol
  // is not stretched to fill the bounds.
  EXPECT_NEAR(ops[0].rect.width(), 445 * 0.254, 1e-6);
  EXPECT_NEAR(ops[0].rect.height(), 13, 1e-6);

  // -singlefile keeps the page number out of the output name, giving codes.png. At 300 dpi a
  // module of 0.254 mm is exactly 3 pixels wide.
  QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-singlefile", pdf, dir.filePath("codes")});
  EXPECT_EQ(Scan(dir.filePath("codes.png")),
            (QStringList{"CODE-128:" + kAccessKey, "I2/5:" + kSlipBarCode.left(44), "QR-Code:" + kQRUrl}));
}

TEST(BarCode, AReportStopsOnAFieldValueOutsideTheAlphabet) {
  TMemoryTable rows({"CHAVE"});
  rows.AppendRow({"1234X"});
  TQuickRep report;
  report.SetDataSource(&rows);
  auto *detail = new TQRBand(&report, rbDetail);
  auto *code = new TReportBarCode(detail);
  code->SetBarCodeType(bcInterleaved2of5);
  code->SetDataField("CHAVE");
  // The value comes from the data row, so it is first seen, and refused, when the report is
  // prepared; assigning the field name raises nothing.
  EXPECT_THROW(report.Prepare(), EBarCodeError);
}
