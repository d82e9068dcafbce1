// The banded report over a real query of the database layer.
#include "DBTables.h"
#include "NotesReport.h"
#include "TestDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace notesreport;

TEST(ReportOverQuery, TwoGroupsAndSummaryGiveTheExpectedPagesAndTotals) {
  TestDatabase testDb;
  // Six customers with 15 notes each give 90 rows, customers 1 to 3 in Norte and 4 to 6 in Sul, so
  // 45 per region. Cliente 5 adds up to 15 * 502.5 + 10.25 * 120 = 8767.5.
  testDb.Exec(
      "create table public.nota_relatorio as "
      "select case when c <= 3 then 'Norte' else 'Sul' end regiao, 'Cliente ' || c cliente, "
      "       1000 + (c - 1) * 15 + i nota, 100.5 * c + i * 10.25 valor "
      "  from generate_series(1, 6) c, generate_series(1, 15) i");
  PGconn *handle = testDb.ConnectAdmin();
  ASSERT_EQ(PQstatus(handle), CONNECTION_OK);
  {
    // The inner block destroys the report, the query and the database object before PQfinish
    // closes the connection they use.
    TDatabase db;
    db.SetDatabaseName("Data_Base");
    db.SetHandle(handle);
    TQuery q_relatorio;
    // The query finds its connection by this name, which must equal the one given to the database
    // object.
    q_relatorio.SetDatabaseName("Data_Base");
    q_relatorio.SQL()->Add("select regiao, cliente, nota, valor from public.nota_relatorio order by regiao, cliente, nota");
    q_relatorio.Open();
    TDataSource ds_relatorio;
    ds_relatorio.SetDataSet(&q_relatorio);
    NotesReport r(&ds_relatorio);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("notas.pdf");
    r.report.SetDeviceType(QStringLiteral("PDFFile"));
    r.report.SetTextFileName(pdf);
    r.report.Print();

    EXPECT_EQ(r.report.PageCount(), 3);
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished();
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed, so the count equals the number of pages.
    EXPECT_EQ(out.count('\f'), 3);
    // Joins the words of the label and the total with " +", since the layout mode pads columns
    // with blanks, and escapes each word so that the dot in an amount matches only a dot.
    auto expectLine = [&](const QString &label, const QString &sql) {
      const QString total = Money(testDb.Scalar(sql).toDouble());
      QStringList parts = label.split(' ', Qt::SkipEmptyParts) << total;
      for (QString &part : parts) part = QRegularExpression::escape(part);
      EXPECT_TRUE(out.contains(QRegularExpression(parts.join(" +"))))
          << label.toStdString() << " " << total.toStdString() << "\n" << out.toStdString();
    };
    expectLine("Total do cliente Cliente 5", "select sum(valor) from public.nota_relatorio where cliente = 'Cliente 5'");
    // The 45 is the printed row count, which stands between the region's name and its sum.
    expectLine("Total da região Norte 45", "select sum(valor) from public.nota_relatorio where regiao = 'Norte'");
    expectLine("Total geral 90", "select sum(valor) from public.nota_relatorio");
  }
  PQfinish(handle);
}
