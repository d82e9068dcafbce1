// TQuery and TDatabase against the real server: fields, parameters, errors,
// master-detail, transactions, own and adopted connections, a lost connection.
#include "DbFixture.h"
#include "StatementQueue.h"

#include <charconv>
#include <cstring>
#include <libpq-events.h>

namespace {

class Queries : public DbFixture {};

TEST_F(Queries, ReadsColumnsAsTheBdeOracleDriverDid) {
  testDb.Exec("create table public.t (valor numeric(12,2), nome varchar(30), data timestamp(0), b bytea, n integer)");
  testDb.Exec("insert into public.t values (1.5, 'ação', '2024-12-25 10:30:00', '\\x00ff', 7), (null, null, null, null, null)");
  auto q = Query("select valor, nome, data, b, n, n + 1 \"Mixed\" from public.t order by valor");
  q->Open();
  ASSERT_EQ(q->FieldCount(), 6);
  EXPECT_EQ(q->Fields(0)->FieldName(), "VALOR");  // unquoted names come back in upper case
  EXPECT_EQ(q->Fields(5)->FieldName(), "Mixed");
  EXPECT_EQ(q->FieldByName("valor")->DataType(), ftFloat);
  EXPECT_EQ(q->FieldByName("N")->DataType(), ftFloat);  // every number is a float
  EXPECT_EQ(q->FieldByName("NOME")->DataType(), ftString);
  EXPECT_EQ(q->FieldByName("NOME")->Size(), 30);
  EXPECT_EQ(q->FieldByName("DATA")->DataType(), ftDateTime);
  EXPECT_EQ(q->FieldByName("B")->DataType(), ftBlob);
  EXPECT_DOUBLE_EQ(q->FieldByName("VALOR")->AsFloat(), 1.5);
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "ação");
  EXPECT_EQ(q->FieldByName("DATA")->AsDateTime(), QDateTime(QDate(2024, 12, 25), QTime(10, 30)));
  EXPECT_EQ(q->FieldByName("B")->AsBytes(), QByteArray::fromHex("00ff"));
  EXPECT_EQ(q->FieldByName("Mixed")->AsInteger(), 8);
  q->Next();
  for (int i = 0; i < q->FieldCount(); ++i) EXPECT_TRUE(q->Fields(i)->IsNull()) << i;
  EXPECT_EQ(q->RecordCount(), 2);
  EXPECT_THROW(q->Edit(), EDatabaseError);  // no cache and no update object: read-only
  // Reopening returns to a bookmark by its record number.
  const TBookmark mark = q->GetBookmark();
  q->Close();
  q->Open();
  ASSERT_TRUE(q->BookmarkValid(mark));
  q->GotoBookmark(mark);
  EXPECT_EQ(q->RecNo(), 2);
}

// A number kept in a text column (a product code) reads as its text reads; a text that is no
// number under the settings is refused as StrToFloat refuses it; null reads 0.
// A field made by code keeps its place and its object across opens; the fields made for the
// other columns are those of each open, and a name found before a close finds nothing after it.
TEST_F(Queries, EachOpenHasTheFieldsOfItsOwnColumns) {
  auto q = Query("select 1 a, 2 b, 3 c");
  TFloatField b;
  b.SetFieldName("B");
  b.SetDataSet(q.get());
  const QString a = "A";
  q->Open();
  ASSERT_EQ(q->FieldCount(), 3);
  EXPECT_EQ(q->Fields(0), &b);
  EXPECT_EQ(q->FieldByName(a)->AsInteger(), 1);
  EXPECT_EQ(q->FieldByName("C")->AsInteger(), 3);
  q->Close();
  ASSERT_EQ(q->FieldCount(), 1);
  EXPECT_EQ(q->FindField(a), nullptr);
  EXPECT_EQ(q->FindField("C"), nullptr);
  q->SQL()->SetText("select 4 d, 5 b, 6 a");
  q->Open();
  ASSERT_EQ(q->FieldCount(), 3);
  EXPECT_EQ(q->Fields(0), &b);
  EXPECT_EQ(b.AsInteger(), 5);
  EXPECT_EQ(q->Fields(1)->FieldName(), "D");
  EXPECT_EQ(q->FieldByName(a)->AsInteger(), 6);
  EXPECT_EQ(q->FindField("C"), nullptr);
}

// A reopen of the same columns shows its fields as a first open makes them: nothing set on
// them before the close stays, and the names found before it read this open's row; a field
// made by code while the query is closed takes its column from the one made for it.
// One query reopened on texts whose columns change a little at a time: each open shows the
// columns of its own result (name as given, a repeated name numbered, type, size), whatever the
// open before it showed.
TEST_F(Queries, EachReopenShowsTheColumnsOfItsOwnResult) {
  const struct {
    const char *sql, *fields;
  } casos[] = {
      {"select 1 a, cast('x' as varchar(5)) b", "A:float,B:string5"},
      {"select 1 a, cast('x' as varchar(5)) b", "A:float,B:string5"},
      {"select 1 a, cast('x' as varchar(9)) b", "A:float,B:string9"},
      {"select 1 a, 2 b", "A:float,B:float"},
      {"select 1 a, 2 \"B\"", "A:float,B:float"},
      {"select 1 a, 2 \"Bx\"", "A:float,Bx:float"},
      {"select 1 a, 2 bx", "A:float,BX:float"},
      {"select 1 a, 2 \"bX\"", "A:float,bX:float"},
      {"select 1 a, 2 \"BX\"", "A:float,BX:float"},
      {"select 1 a, 2 \"bX\"", "A:float,bX:float"},
      {"select 1 a, 2 a", "A:float,A_1:float"},
      {"select 1 a, 2 a_1", "A:float,A_1:float"},
      {"select 1 a, 2 a", "A:float,A_1:float"},
      {"select 1 a, 2 \"Ação\"", "A:float,Ação:float"},
      {"select 1 a, 2 \"ação\"", "A:float,AÇÃO:float"},
      {"select 1 a, 2 \"ação\", 3 c", "A:float,AÇÃO:float,C:float"},
      {"select 1 a", "A:float"},
  };
  TQuery q;
  q.SetDatabaseName("Data_Base");
  for (const auto &c : casos) {
    q.Close();
    q.SQL()->SetText(c.sql);
    q.Open();
    QStringList fields;
    for (int i = 0; i < q.FieldCount(); ++i) {
      TField *f = q.Fields(i);
      fields << f->FieldName() + ":" +
                    (f->DataType() == ftFloat ? QString("float") : f->DataType() == ftString ? "string" + QString::number(f->Size()) : "?");
      EXPECT_EQ(q.FieldDefs().Items(i).Name, f->FieldName()) << c.sql;
    }
    EXPECT_EQ(fields.join(",").toStdString(), c.fields) << c.sql;
    EXPECT_EQ(q.FieldDefs().Count(), q.FieldCount()) << c.sql;
    EXPECT_DOUBLE_EQ(q.FieldByName("A")->AsFloat(), 1) << c.sql;
  }
}

TEST_F(Queries, AReopenOfTheSameColumnsShowsItsFieldsAsNew) {
  testDb.Exec("create table public.t (n integer, nome varchar(30))");
  testDb.Exec("insert into public.t values (1, 'um')");
  auto q = Query("select n, nome from public.t");
  q->Open();
  TField *nome = q->FieldByName("NOME");
  EXPECT_EQ(q->FieldByName("N")->AsInteger(), 1);
  nome->SetDisplayLabel("Nome");
  nome->SetDisplayFormat("0");
  nome->SetEditMask("999");
  nome->SetReadOnly(true);
  nome->SetVisible(false);
  nome->SetRequired(true);
  nome->SetDisplayWidth(3);
  nome->SetTag(7);
  nome->OnGetText = [](TField *, QString &text, bool) { text = "posto"; };
  nome->OnChange = nome->OnValidate = [](TField *) {};
  q->Close();
  EXPECT_EQ(q->FindField("NOME"), nullptr);
  EXPECT_EQ(q->FieldCount(), 0);
  testDb.Exec("update public.t set n = 2, nome = 'dois'");
  q->Open();
  nome = q->FieldByName("NOME");
  EXPECT_EQ(nome->DisplayLabel(), "NOME");
  EXPECT_EQ(nome->DisplayFormat(), "");
  EXPECT_EQ(nome->EditMask(), "");
  EXPECT_FALSE(nome->ReadOnly());
  EXPECT_TRUE(nome->Visible());
  EXPECT_FALSE(nome->Required());
  EXPECT_EQ(nome->DisplayWidth(), 30);
  EXPECT_EQ(nome->Tag(), 0);
  EXPECT_FALSE(nome->OnChange || nome->OnValidate || nome->OnGetText);
  EXPECT_EQ(nome->Text(), "dois");
  EXPECT_EQ(q->FieldByName("N")->AsInteger(), 2);
  q->Close();
  TFloatField n;
  n.SetFieldName("N");
  n.SetDataSet(q.get());
  q->Open();
  ASSERT_EQ(q->FieldCount(), 2);
  EXPECT_EQ(q->FieldByName("N"), &n);
  EXPECT_EQ(n.AsInteger(), 2);
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "dois");
}

// A reopen of the same wide columns finds every field by its name, whatever was looked up while
// the query was closed; persistent fields of their own columns among them.
TEST_F(Queries, EachNameFindsItsFieldAcrossReopens) {
  QStringList colunas;
  for (int i = 1; i <= 12; ++i) colunas << QString("%1 c%1").arg(i);
  auto q = Query("select " + colunas.join(", ") + " from dual");
  std::vector<std::unique_ptr<TFloatField>> persistentes;
  // each time in another case, so that no name is found as the same text asked before
  int vez = 0;
  const auto confere = [&q, &vez](const char *quando) {
    ++vez;
    for (int i = 1; i <= 12; ++i) {
      QString nome = QString("c%1").arg(i);
      for (int k = 0; k < nome.size(); ++k)
        if ((vez >> k) & 1) nome[k] = nome[k].toUpper();
      TField *f = q->FindField(nome);
      ASSERT_NE(f, nullptr) << quando << " C" << i;
      EXPECT_EQ(f->AsInteger(), i) << quando;
    }
    EXPECT_EQ(q->FindField("C13"), nullptr) << quando;
  };
  q->Open();
  confere("first open");
  q->Close();
  q->Open();
  confere("reopen");
  q->Close();
  for (int i = 1; i <= 9; ++i) {  // columns of fields of their own, enough for a list indexed by name
    persistentes.push_back(std::make_unique<TFloatField>());
    persistentes.back()->SetFieldName(QString("C%1").arg(i));
    persistentes.back()->SetDataSet(q.get());
  }
  q->Open();
  confere("persistent fields");
  EXPECT_EQ(q->FindField("c2"), persistentes[1].get());
  q->Close();
  EXPECT_EQ(q->FindField("C3"), persistentes[2].get());  // looked up while closed
  EXPECT_EQ(q->FindField("C11"), nullptr);
  q->Open();
  confere("reopen after a lookup while closed");
  q->Close();
  q->Open();
  confere("reopen of persistent fields");
}

TEST_F(Queries, ATextColumnReadsAsTheNumberItsTextIs) {
  testDb.Exec("create table public.t (id integer, codigo varchar(20))");
  testDb.Exec("insert into public.t values (1, ' 12,5 '), (2, '007'), (3, 'ação'), (4, null), (5, '1.5')");
  auto q = Query("select codigo from public.t order by id");
  q->Open();
  TField *codigo = q->FieldByName("CODIGO");
  EXPECT_DOUBLE_EQ(codigo->AsFloat(), 12.5);
  q->Next();
  EXPECT_DOUBLE_EQ(codigo->AsFloat(), 7);
  q->Next();
  EXPECT_THROW(codigo->AsFloat(), EConvertError);
  q->Next();
  EXPECT_EQ(codigo->AsFloat(), 0);
  q->Next();
  EXPECT_THROW(codigo->AsFloat(), EConvertError);
}

// Read as local time, the server's wall clock; the last value falls in a daylight-saving
// overlap where the zone has one (run under TZ=America/Sao_Paulo to see it).
TEST_F(Queries, DateTimesReadAsTheServersWallClock) {
  const struct {
    const char *text;
    QDateTime local;
  } cases[] = {
      {"2024-12-25 10:30:00", QDateTime(QDate(2024, 12, 25), QTime(10, 30))},
      {"2024-02-29", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
      {"2024-03-01 08:00:00.125", QDateTime(QDate(2024, 3, 1), QTime(8, 0, 0, 125))},
      {"1969-12-31 23:59:59.5", QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500))},
      {"1900-03-01 00:00:00", QDateTime(QDate(1900, 3, 1), QTime(0, 0))},
      {"2100-12-31 23:59:59", QDateTime(QDate(2100, 12, 31), QTime(23, 59, 59))},
      {"2019-02-16 23:30:00", QDateTime(QDate(2019, 2, 16), QTime(23, 30))},
  };
  testDb.Exec("create table public.t (n integer, d timestamp(3))");
  for (size_t i = 0; i < std::size(cases); ++i)
    testDb.Exec(QString("insert into public.t values (%1, '%2')").arg(i).arg(cases[i].text));
  testDb.Exec("insert into public.t values (99, null)");
  auto q = Query("select d from public.t order by n");
  q->Open();
  for (const auto &c : cases) {
    const QDateTime read = q->FieldByName("D")->AsDateTime();
    EXPECT_EQ(read, c.local) << c.text;
    EXPECT_EQ(read.date(), c.local.date()) << c.text;
    EXPECT_EQ(read.time(), c.local.time()) << c.text;
    q->Next();
  }
  EXPECT_TRUE(q->FieldByName("D")->IsNull());
  EXPECT_FALSE(q->FieldByName("D")->AsDateTime().isValid());
}

// Every form the server writes a date or timestamp in: a timestamptz is the instant its offset
// says, whatever the session's zone (the company's, not this machine's); fractions beyond the
// millisecond are dropped; an era before Christ and a year past 9999 keep their year (Qt counts
// 1 BC as -1); infinity reads as no date, which is not null.
TEST_F(Queries, EachFormOfADateTheServerWritesReadsAsItsDate) {
  const struct {
    const char *column, *value;
    QDateTime read;
  } cases[] = {
      {"ts0", "2024-03-05 13:45:30", QDateTime(QDate(2024, 3, 5), QTime(13, 45, 30))},
      {"ts6", "2024-03-05 13:45:30.123456", QDateTime(QDate(2024, 3, 5), QTime(13, 45, 30, 123))},
      {"ts4", "2024-03-05 13:45:30.9999", QDateTime(QDate(2024, 3, 5), QTime(13, 45, 30, 999))},
      {"ts6", "2024-03-05 13:45:30.05", QDateTime(QDate(2024, 3, 5), QTime(13, 45, 30, 50))},
      {"d", "2024-03-05", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
      {"od", "2024-03-05 13:45:30", QDateTime(QDate(2024, 3, 5), QTime(13, 45, 30))},
      {"tz", "2024-03-05 13:45:30+00", QDateTime(QDate(2024, 3, 5), QTime(13, 45, 30), Qt::UTC)},
      {"tz", "2024-03-05 13:45:30.25-03:30", QDateTime(QDate(2024, 3, 5), QTime(17, 15, 30, 250), Qt::UTC)},
      {"ts0", "0044-03-15 12:00:00 BC", QDateTime(QDate(-44, 3, 15), QTime(12, 0))},
      {"d", "0001-01-01 BC", QDateTime(QDate(-1, 1, 1), QTime(0, 0))},
      {"d", "0005-02-29 BC", QDateTime(QDate(-5, 2, 29), QTime(0, 0))},  // 5 BC is a leap year
      {"ts6", "12024-03-05 10:00:00.5", QDateTime(QDate(12024, 3, 5), QTime(10, 0, 0, 500))},
      {"ts0", "infinity", QDateTime()},
      {"ts6", "-infinity", QDateTime()},
      {"d", "infinity", QDateTime()},
  };
  testDb.Exec("create table public.t (n integer, ts0 timestamp(0), ts4 timestamp(4), ts6 timestamp(6), "
              "tz timestamptz, d date, od oracle.date)");
  for (size_t i = 0; i < std::size(cases); ++i)
    testDb.Exec(QString("insert into public.t (n, %1) values (%2, '%3')").arg(cases[i].column).arg(i).arg(cases[i].value));
  auto q = Query("select ts0, ts4, ts6, tz, d, od from public.t order by n");
  q->Open();
  for (const auto &c : cases) {
    TField *f = q->FieldByName(c.column);
    EXPECT_EQ(f->DataType(), ftDateTime) << c.value;
    EXPECT_FALSE(f->IsNull()) << c.value;
    const QDateTime read = f->AsDateTime();
    EXPECT_EQ(read.isValid(), c.read.isValid()) << c.value;
    EXPECT_EQ(read, c.read) << c.value;
    // the same through the variant, as grids and parameters read it
    EXPECT_EQ(f->Value().toDateTime(), c.read) << c.value;
    q->Next();
  }
  EXPECT_TRUE(q->Eof());
}

// Numbers read as std::from_chars reads the server's text of them, to the last bit: the
// digits that fit a double, those that do not, signs, zeros, and the float types' own forms.
TEST_F(Queries, NumbersReadAsTheirTextToTheLastBit) {
  testDb.Exec("create table public.t (n integer, v numeric, f double precision, vt text, ft text)");
  testDb.Exec("insert into public.t select g, ((g * 7919) % 1000003 - 500000) / power(10, g % 16)::numeric, "
              "((g * 7919) % 1000003) / 997.0 from generate_series(1, 2000) g");
  testDb.Exec("insert into public.t values (-1, -0.00, '-0'), (-2, 0, 'NaN'), (-3, 123456789012345, 'Infinity'), "
              "(-4, 1234567890123456.5, '-Infinity'), (-5, 0.000000000000001, 1e300), (-6, 99999999999999.9, 5e-324), "
              "(-7, 1.0 / 3, 0.1), (-8, -7, -1e-7), (-9, null, null)");
  testDb.Exec("update public.t set vt = v::text, ft = f::text");
  auto q = Query("select v, vt, f, ft from public.t order by n");
  q->Open();
  int rows = 0;
  for (; !q->Eof(); q->Next(), ++rows) {
    for (const auto &[value, text] : {std::pair{"V", "VT"}, std::pair{"F", "FT"}}) {
      const QByteArray t = q->FieldByName(text)->AsString().toUtf8();
      double expected = 0;
      std::from_chars(t.constData(), t.constData() + t.size(), expected);
      const double read = q->FieldByName(value)->AsFloat(), variant = q->FieldByName(value)->Value().toDouble();
      EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << t.constData() << " read " << read;
      EXPECT_EQ(std::memcmp(&variant, &expected, sizeof variant), 0) << t.constData();
    }
  }
  EXPECT_EQ(rows, 2009);
}

// Text arrives as UTF-8 whatever it holds: plain letters, accents and signs beyond the BMP, as
// fromUtf8 reads them, and an empty value of a null.
TEST_F(Queries, TextReadsAsItsUtf8) {
  const QString texts[] = {"nome 12345", "ação", "A", "café com leite, pão de queijo e um texto mais longo que dezesseis",
                           QString::fromUtf8("boi \xF0\x9F\x90\x82"), QString::fromUtf8("x\xC3\xA9"), "exatamente 16 ch"};
  testDb.Exec("create table public.t (n integer, texto varchar(100))");
  for (size_t i = 0; i < std::size(texts); ++i)
    testDb.Exec(QString("insert into public.t values (%1, '%2')").arg(i).arg(texts[i]));
  testDb.Exec("insert into public.t values (99, null)");
  auto q = Query("select texto from public.t order by n");
  q->Open();
  for (const QString &t : texts) {
    EXPECT_EQ(q->FieldByName("TEXTO")->AsString(), t);
    EXPECT_EQ(q->FieldByName("TEXTO")->Value().toString(), t);
    q->Next();
  }
  EXPECT_TRUE(q->FieldByName("TEXTO")->IsNull());
  EXPECT_EQ(q->FieldByName("TEXTO")->AsString(), "");
}

TEST_F(Queries, ChangingTheSqlClosesTheQueryAndKeepsParameterValues) {
  auto q = Query("select :A + 1 as x");
  q->SQL()->Add("from dual");
  EXPECT_EQ(q->SQL()->Text(), "select :A + 1 as x\r\nfrom dual\r\n");
  q->ParamByName("a")->SetAsInteger(41);
  q->Open();
  EXPECT_EQ(q->FieldByName("X")->AsInteger(), 42);
  q->SQL()->SetStrings(0, "select :A + :b as x");
  EXPECT_FALSE(q->Active());
  ASSERT_EQ(q->ParamCount(), 2);
  EXPECT_EQ(q->ParamByName("A")->AsInteger(), 41);
  EXPECT_THROW(q->Open(), EDatabaseError);  // B has no value
  q->ParamByName("B")->SetAsFloat(0.5);
  q->Open();
  EXPECT_DOUBLE_EQ(q->FieldByName("X")->AsFloat(), 41.5);
  EXPECT_THROW(q->ParamByName("C"), EDatabaseError);
}

// The text a query runs, and Text() itself, follow every kind of change of its lines.
TEST_F(Queries, EachChangeOfTheLinesIsWhatRunsNext) {
  auto q = Query("select 1");
  q->SQL()->Add("as x");
  q->SQL()->Add("from dual");
  TDBStringList other;
  other.Add("select 7 as x from dual");
  struct Change {
    std::function<void(TDBStringList &)> apply;
    QString text;
    int x;  // -1: no row
  };
  const std::vector<Change> changes = {
      {[](TDBStringList &) {}, "select 1\r\nas x\r\nfrom dual\r\n", 1},
      {[](TDBStringList &l) { l.SetStrings(0, "select 2"); }, "select 2\r\nas x\r\nfrom dual\r\n", 2},
      {[](TDBStringList &l) { l.Insert(1, "+ 1"); }, "select 2\r\n+ 1\r\nas x\r\nfrom dual\r\n", 3},
      {[](TDBStringList &l) { l.Delete(1); }, "select 2\r\nas x\r\nfrom dual\r\n", 2},
      {[](TDBStringList &l) { l.Add("where 1 = 0"); }, "select 2\r\nas x\r\nfrom dual\r\nwhere 1 = 0\r\n", -1},
      {[](TDBStringList &l) {
         l.Clear();
         l.Add("select 5 as x from dual");
       },
       "select 5 as x from dual\r\n", 5},
      {[](TDBStringList &l) { l.SetText("select 6 as x\r\nfrom dual"); }, "select 6 as x\r\nfrom dual\r\n", 6},
      // a text set whole is split on every kind of break, its lines read and changed as any
      {[](TDBStringList &l) {
         l.SetText("select 61\ras x\n\nfrom dual\r\n");
         EXPECT_EQ(l.Count(), 4);
         EXPECT_EQ(l.Strings(2), "");
         EXPECT_EQ(l.IndexOf("FROM DUAL"), 3);
       },
       "select 61\r\nas x\r\n\r\nfrom dual\r\n", 61},
      {[](TDBStringList &l) {
         l.SetText("select 62 as x from dual");
         l.SetStrings(0, "select 63 as x");
         l.Add("from dual");
       },
       "select 63 as x\r\nfrom dual\r\n", 63},
      {[](TDBStringList &l) {
         l.SetText("");
         EXPECT_EQ(l.Count(), 0);
         l.SetText("\n");
         EXPECT_EQ(l.Count(), 1);
         l.SetText("select 64 as x\n");
         EXPECT_EQ(l.Lines(), QStringList{"select 64 as x"});
       },
       "select 64 as x\r\n", 64},
      {[&](TDBStringList &l) { l.Assign(other); }, "select 7 as x from dual\r\n", 7},
      {[](TDBStringList &l) {
         l.BeginUpdate();
         l.SetStrings(0, "select 8 as x from dual");
         EXPECT_EQ(l.Text(), "select 8 as x from dual\r\n");
         l.EndUpdate();
       },
       "select 8 as x from dual\r\n", 8},
  };
  for (const Change &c : changes) {
    c.apply(*q->SQL());
    EXPECT_EQ(q->SQL()->Text(), c.text);
    q->Open();
    EXPECT_EQ(q->IsEmpty() ? -1 : q->FieldByName("X")->AsInteger(), c.x) << c.text.toStdString();
    q->Close();
    q->Open();  // again on the same text, which the dialect now finds by its buffer
    EXPECT_EQ(q->IsEmpty() ? -1 : q->FieldByName("X")->AsInteger(), c.x) << c.text.toStdString();
  }
}

TEST_F(Queries, DateParametersCountDaysAsOracleDoes) {
  auto q = Query("select trunc(:vencimento) - trunc(:emissao) dias, :emissao + 1 seguinte, sysdate - :emissao desde from dual");
  q->ParamByName("vencimento")->SetAsDateTime(QDateTime(QDate(2024, 3, 10), QTime(15, 0)));
  q->ParamByName("emissao")->SetAsDate(QDate(2024, 3, 1));
  q->Open();
  EXPECT_DOUBLE_EQ(q->FieldByName("DIAS")->AsFloat(), 9);
  EXPECT_EQ(q->FieldByName("SEGUINTE")->AsDateTime(), QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
  EXPECT_EQ(q->FieldByName("DESDE")->DataType(), ftFloat);
  EXPECT_GT(q->FieldByName("DESDE")->AsFloat(), 300);
}

// A date or a moment reaches the server as the day and second it holds, from the first year to
// the last of four digits and past it; a moment's milliseconds stay behind, and no date is null.
TEST_F(Queries, DateParametersReachTheServerAsTheirDay) {
  struct Caso {
    QVariant enviado;
    QString lido;
  };
  const Caso casos[] = {
      {QDate(2024, 2, 29), "2024-02-29 00:00:00"},
      {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)), "2024-12-31 23:59:59"},
      {QDateTime(QDate(2025, 1, 2), QTime(7, 5, 3)), "2025-01-02 07:05:03"},
      {QDate(1, 1, 1), "0001-01-01 00:00:00"},
      {QDateTime(QDate(999, 9, 9), QTime(9, 9, 9)), "0999-09-09 09:09:09"},
      {QDate(9999, 12, 31), "9999-12-31 00:00:00"},
      {QDateTime(QDate(12345, 6, 7), QTime(8, 9, 10)), "12345-06-07 08:09:10"},
      {QDate(), ""},
      {QDateTime(), ""},
  };
  auto q = Query("select to_char(:d, 'YYYY-MM-DD HH24:MI:SS') texto, nvl2(:d, 0, 1) nulo from dual");
  for (const Caso &c : casos) {
    q->Close();
    q->ParamByName("d")->SetValue(c.enviado);
    q->Open();
    EXPECT_EQ(q->FieldByName("TEXTO")->AsString(), c.lido) << c.enviado.toString().toStdString();
    EXPECT_EQ(q->FieldByName("NULO")->AsInteger(), c.lido.isEmpty() ? 1 : 0) << c.enviado.toString().toStdString();
  }
}

TEST_F(Queries, ParameterValuesAreNeverSql) {
  testDb.Exec("create table public.t (id numeric, texto varchar(100))");
  const QStringList values = {"O'Brien", "x'); drop table public.t; --", "/* c */ 1", "a::b", ":nome", "\\", "ação;"};
  auto ins = Query("insert into public.t (id, texto) values (:id, :texto)");
  for (int i = 0; i < values.size(); ++i) {
    ins->ParamByName("id")->SetAsInteger(i);
    ins->ParamByName("texto")->SetAsString(values[i]);
    ins->ExecSQL();
    EXPECT_EQ(ins->RowsAffected(), 1);
  }
  auto q = Query("select texto from public.t where texto = :v");
  for (const QString &v : values) {
    q->Close();
    q->ParamByName("v")->SetAsString(v);
    q->Open();
    ASSERT_EQ(q->RecordCount(), 1) << v.toStdString();
    EXPECT_EQ(q->FieldByName("TEXTO")->AsString(), v);
  }
  EXPECT_EQ(Committed("select count(*) from public.t"), "7");
}

// A statement of many parameters takes each one's value by its name in any case and order, the
// first of a name when the list holds it twice, and names a parameter that has no value.
TEST_F(Queries, ManyParametersTakeTheirValuesByName) {
  QStringList columns, binds;
  for (int k = 1; k <= 20; ++k) {
    columns << QString("c%1 numeric").arg(k);
    binds << (k % 2 ? QString(":C%1") : QString(":c%1")).arg(k);
  }
  testDb.Exec("create table public.t (id numeric, " + columns.join(", ") + ")");
  const QString insert = "insert into public.t values (:Id, " + binds.join(", ") + ")";
  TParams params;
  params.CreateParam(ftInteger, "ID", ptInput)->SetAsInteger(7);
  for (int k = 20; k >= 1; --k) params.CreateParam(ftInteger, QString("c%1").arg(k), ptInput)->SetAsInteger(k);
  params.CreateParam(ftInteger, "C5", ptInput)->SetAsInteger(999);
  EXPECT_EQ(db->Execute(insert, &params), 1);
  QStringList sums;
  for (int k = 1; k <= 20; ++k) sums << QString("c%1").arg(k);
  EXPECT_EQ(Committed("select concat_ws('|', id, " + sums.join(", ") + ") from public.t"),
            "7|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20");
  TParams missing;
  missing.Assign(params);
  missing.ParamByName("c13")->SetName("c31");
  try {
    db->Execute(insert, &missing);
    ADD_FAILURE() << "a parameter without a value was sent";
  } catch (const EDatabaseError &e) {
    EXPECT_EQ(e.Message(), "No value for parameter 'C13'");
  }
  EXPECT_EQ(Committed("select count(*) from public.t"), "1");
}

// A number a clerk keys in is stored with the digits it shows, whole or not, small or beyond
// what an integer holds; the count of rows a statement wrote comes back with it.
TEST_F(Queries, NumbersAreStoredWithTheDigitsTheyShow) {
  testDb.Exec("create table public.t (k integer, v numeric)");
  const struct {
    double value;
    const char *stored;
  } cases[] = {
      {1.25, "1.25"},           {-3.5, "-3.5"},
      {0.0001234, "0.0001234"}, {0.00001, "0.00001"},
      {123456789.125, "123456789.125"}, {7, "7"},
      {3e9, "3000000000"},      {1.5e19, "15000000000000000000"},
      {12345678901234567890.0, "12345678901234567000"},  // the shortest digits, not the double's exact value
      {1.5e-7, "0.00000015"},
  };
  TParams params;
  params.CreateParam(ftInteger, "k", ptInput);
  params.CreateParam(ftFloat, "v", ptInput);
  for (int k = 0; k < int(std::size(cases)); ++k) {
    params.ParamByName("k")->SetAsInteger(k);
    params.ParamByName("v")->SetAsFloat(cases[k].value);
    EXPECT_EQ(db->Execute("insert into public.t (k, v) values (:k, :v)", &params), 1);
  }
  for (int k = 0; k < int(std::size(cases)); ++k)
    EXPECT_EQ(Committed(QString("select v::text from public.t where k = %1").arg(k)).toStdString(), cases[k].stored) << cases[k].value;
  EXPECT_EQ(db->Execute("update public.t set v = 0 where k < 3"), 3);
}

TEST_F(Queries, ErrorsCarryTheServerMessage) {
  testDb.Exec("create table public.t (id numeric primary key)");
  auto ins = Query("insert into public.t values (1)");
  ins->ExecSQL();
  try {
    ins->ExecSQL();
    FAIL() << "a duplicate key was accepted";
  } catch (const EDBEngineError &e) {
    EXPECT_EQ(e.SQLState(), "23505");
    EXPECT_TRUE(e.ServerMessage().contains("duplicate key")) << e.ServerMessage().toStdString();
    EXPECT_FALSE(e.Message().isEmpty());
  }
  auto upd = Query("update public.t set id = 2");
  EXPECT_THROW(upd->Open(), EDatabaseError);  // a statement without rows opens no cursor
  auto other = std::make_unique<TQuery>();
  other->SetDatabaseName("Nowhere");
  other->SQL()->Add("select 1 from dual");
  EXPECT_THROW(other->Open(), EDatabaseError);
}

// A query named by an alias runs on the database that has the name when it runs: the name
// given to another database, a new one taking it, and none left with it.
TEST_F(Queries, AQueryNamedByAnAliasRunsOnTheDatabaseThatHasItNow) {
  auto q = Query("select current_user u from dual");
  const auto user = [&] {
    q->Open();
    const QString u = q->FieldByName("U")->AsString();
    q->Close();
    return u;
  };
  EXPECT_NE(user(), "faturista");
  PGconn *clerk = testDb.ConnectAs("faturista", "faturista");
  ASSERT_EQ(PQstatus(clerk), CONNECTION_OK);
  {
    db->SetDatabaseName("Antiga");
    TDatabase other;
    other.SetDatabaseName("Data_Base");
    other.SetHandle(clerk);
    EXPECT_EQ(user(), "faturista");
    other.SetHandle(nullptr);
  }
  try {
    user();
    ADD_FAILURE() << "a database no longer named was used";
  } catch (const EDatabaseError &e) {
    EXPECT_EQ(e.Message(), "Database 'Data_Base' not found");
  }
  PQfinish(clerk);
}

TEST_F(Queries, DetailFollowsItsMaster) {
  testDb.Exec("create table public.m (id numeric); insert into public.m values (1), (2), (3)");
  testDb.Exec("create table public.d (id numeric, item varchar(5));"
              "insert into public.d values (1, 'a'), (1, 'b'), (3, 'c')");
  auto master = Query("select id from public.m order by id");
  TDataSource ds;
  ds.SetDataSet(master.get());
  auto detail = Query("select item from public.d where id = :ID order by item");
  detail->SetDataSource(&ds);
  master->Open();
  detail->Open();
  EXPECT_EQ(detail->RecordCount(), 2);
  master->Next();
  EXPECT_TRUE(detail->Active());
  EXPECT_TRUE(detail->IsEmpty());
  master->Next();
  EXPECT_EQ(detail->FieldByName("ITEM")->AsString(), "c");
  detail->ParamByName("ID")->SetAsInteger(1);  // a value of its own wins over the master's
  master->First();
  EXPECT_EQ(detail->RecordCount(), 2);
}

TEST_F(Queries, TransactionsFollowSharedAutocommit) {
  testDb.Exec("create table public.t (id numeric primary key)");
  auto ins = Query("insert into public.t values (:id)");
  auto insert = [&](int id) {
    ins->ParamByName("id")->SetAsInteger(id);
    ins->ExecSQL();
  };
  insert(1);  // outside a transaction: committed at once
  EXPECT_EQ(Committed("select count(*) from public.t"), "1");
  db->StartTransaction();
  EXPECT_TRUE(db->InTransaction());
  EXPECT_THROW(db->StartTransaction(), EDatabaseError);
  insert(2);
  EXPECT_EQ(Committed("select count(*) from public.t"), "1");  // a second connection sees only committed rows
  db->Rollback();
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(Committed("select count(*) from public.t"), "1");
  db->StartTransaction();
  insert(3);
  EXPECT_THROW(insert(1), EDBEngineError);  // fails alone; the transaction goes on, as on Oracle
  insert(4);
  db->Commit();
  EXPECT_EQ(Committed("select string_agg(id::text, ',' order by id) from public.t"), "1,3,4");
}

// Inside a transaction each failure tells its own error and is undone alone, whether it is the
// first statement the connection runs in one, a text the server refuses to read, a statement
// that fails when run or one that fails once it was run before; the rest is committed.
TEST_F(Queries, EachFailureInsideATransactionTellsItsOwnErrorAndIsUndoneAlone) {
  testDb.Exec("create table public.t (id numeric primary key, n numeric check (n < 10))");
  auto ins = Query("insert into public.t values (:id, :n)");
  auto insert = [&](int id, int n) {
    ins->ParamByName("id")->SetAsInteger(id);
    ins->ParamByName("n")->SetAsInteger(n);
    ins->ExecSQL();
  };
  auto message = [](const std::function<void()> &run) {
    try {
      run();
    } catch (const EDBEngineError &e) {
      return e.Message().section('\n', 0, 0);
    }
    return QString("no failure");
  };
  for (int round = 0; round < 2; ++round) {
    const int base = round * 10;
    db->StartTransaction();
    EXPECT_EQ(message([&] { Query("select * from public.nenhuma")->Open(); }), "ORA-00942: table or view does not exist");
    insert(base + 1, 1);
    EXPECT_EQ(message([&] { insert(base + 1, 2); }), "ORA-00001: unique constraint (T_PKEY) violated");
    EXPECT_EQ(message([&] { insert(base + 2, 10); }).left(18), "ORA-02290: check c");
    EXPECT_EQ(message([&] { Query("update public.t set n = n / 0")->ExecSQL(); }), "ORA-01476: divisor is equal to zero");
    insert(base + 2, 2);
    db->Commit();
  }
  EXPECT_EQ(Committed("select string_agg(id || ':' || n, ',' order by id) from public.t"), "1:1,2:2,11:1,12:2");
}

// Work that stands or falls whole: inside the caller's transaction a failure undoes all of it
// and nothing before it; outside one it is a transaction of its own. A failure caught inside
// and let pass does not let the rest be kept: the release refuses, and the work is undone.
TEST_F(Queries, WorkInAScopeStandsOrFallsWhole) {
  testDb.Exec("create table public.t (id numeric primary key)");
  auto ins = Query("insert into public.t values (:id)");
  auto insert = [&](int id) {
    ins->ParamByName("id")->SetAsInteger(id);
    ins->ExecSQL();
  };
  auto work = [&](std::initializer_list<int> ids, bool letPass) {
    TDatabase::ApplyScope scope(db.get(), false);
    for (int id : ids) {
      try {
        insert(id);
      } catch (const EDBEngineError &) {
        if (!letPass) throw;
      }
    }
    scope.Release();
  };
  db->StartTransaction();
  insert(1);
  EXPECT_THROW(work({2, 3, 1, 4}, false), EDBEngineError);
  work({5, 6}, false);
  EXPECT_THROW(work({7, 1, 8}, true), EDBEngineError);
  insert(9);
  db->Commit();
  EXPECT_EQ(Committed("select string_agg(id::text, ',' order by id) from public.t"), "1,5,6,9");
  EXPECT_THROW(work({10, 9}, false), EDBEngineError);
  EXPECT_FALSE(db->InTransaction());
  work({11}, false);
  EXPECT_EQ(Committed("select string_agg(id::text, ',' order by id) from public.t"), "1,5,6,9,11");
}

// A block that is one routine call runs as that call, kept prepared on the connection: the
// routine gets the values the block would have given it (bytes too), its exception text reaches
// the caller as from any block, and inside a transaction a failing call is undone alone.
TEST_F(Queries, ABlockThatIsOneCallGivesTheRoutineItsValuesAndItsErrors) {
  testDb.Exec("create table public.t (id numeric primary key, texto varchar(100), quando oracle.date, arquivo bytea);"
              "create function kovra.\"pkg_t.grava\"(p_id numeric, p_texto text, p_quando oracle.date, p_arquivo bytea)"
              " returns void language plpgsql as $$ begin"
              "  if p_id < 0 then raise exception 'ORA-20001: Item % recusado', -p_id; end if;"
              "  insert into public.t values (p_id, p_texto, p_quando, p_arquivo); end $$");
  auto call = Query("BEGIN\n  KOVRA.PKG_T.GRAVA(:ID, :TEXTO, :QUANDO, :ARQUIVO);\nEND;");
  auto notACall = Query("BEGIN NULL; KOVRA.PKG_T.GRAVA(:ID, :TEXTO, :QUANDO, :ARQUIVO); END;");
  const auto grava = [&](TQuery *q, double id, const QString &texto = "x", const QByteArray &arquivo = {}) {
    q->ParamByName("ID")->SetAsFloat(id);
    q->ParamByName("TEXTO")->SetAsString(texto);
    q->ParamByName("QUANDO")->SetAsDateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
    if (arquivo.isEmpty()) q->ParamByName("ARQUIVO")->Clear();
    else q->ParamByName("ARQUIVO")->SetAsBlob(arquivo);
    q->ExecSQL();
  };
  const auto message = [&](TQuery *q, double id) {
    try {
      grava(q, id);
    } catch (const EDBEngineError &e) {
      return e.Message().section('\n', 0, 0);
    }
    return QString("no failure");
  };
  grava(call.get(), 1, "O'Brien'); drop table public.t; --");
  grava(call.get(), 2, "");
  grava(call.get(), 3.5, "bytes", QByteArray("\x00\xff", 2));
  EXPECT_TRUE(call->LastWasBlock());
  EXPECT_EQ(call->RowsAffected(), 0);
  EXPECT_EQ(message(call.get(), -7), "ORA-20001: Item 7 recusado");
  EXPECT_EQ(message(notACall.get(), -7), "ORA-20001: Item 7 recusado");
  db->StartTransaction();
  grava(call.get(), 4);
  EXPECT_EQ(message(call.get(), -8), "ORA-20001: Item 8 recusado");
  EXPECT_EQ(message(call.get(), 4), "ORA-00001: unique constraint (T_PKEY) violated");
  grava(call.get(), 5);
  db->Commit();
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', id, coalesce(texto, '<null>'), quando, encode(arquivo, 'hex')), ',' "
                      "order by id) from public.t"),
            "1|O'Brien'); drop table public.t; --|2024-02-29 23:59:58,2|<null>|2024-02-29 23:59:58,"
            "3.5|bytes|2024-02-29 23:59:58|00ff,4|x|2024-02-29 23:59:58,5|x|2024-02-29 23:59:58");
  auto kept = Query("select count(*) from pg_prepared_statements where statement like 'SELECT kovra.\"pkg_t.grava\"%'");
  kept->Open();
  EXPECT_GE(kept->Fields(0)->AsInteger(), 1);
}

// The host's copy of this layer began the transaction on the shared handle: a statement of the
// module's copy that fails is undone alone all the same, and the later ones still run.
TEST_F(Queries, AStatementFailsAloneInsideATransactionAnotherCopyBegan) {
  testDb.Exec("create table public.t (id numeric primary key)");
  auto ins = Query("insert into public.t values (:id)");
  auto insert = [&](int id) {
    ins->ParamByName("id")->SetAsInteger(id);
    ins->ExecSQL();
  };
  insert(1);
  PQclear(PQexec(handle, "BEGIN"));
  insert(2);
  EXPECT_THROW(insert(1), EDBEngineError);
  EXPECT_THROW(Query("begin insert into public.t values (2); end;")->ExecSQL(), EDBEngineError);
  // a block that fails after some work is undone whole; one that runs keeps its work
  EXPECT_THROW(Query("begin insert into public.t values (5); insert into public.t values (1); end;")->ExecSQL(),
               EDBEngineError);
  Query("begin insert into public.t values (6); end;")->ExecSQL();
  insert(3);
  PGresult *r = PQexec(handle, "COMMIT");
  EXPECT_EQ(QString(PQcmdStatus(r)), "COMMIT");
  PQclear(r);
  EXPECT_EQ(Committed("select string_agg(id::text, ',' order by id) from public.t"), "1,2,3,6");
}

// A named savepoint undoes the work since it and keeps the transaction and what came before;
// released, its work stays; a name that is not an identifier, or no transaction, is refused.
TEST_F(Queries, SavepointsUndoTheirOwnWorkOnly) {
  testDb.Exec("create table public.t (id numeric primary key)");
  auto insert = [&](int id) {
    auto ins = Query("insert into public.t (id) values (:id)");
    ins->ParamByName("id")->SetAsInteger(id);
    ins->ExecSQL();
  };
  EXPECT_THROW(db->Savepoint("PARCIAL"), EDatabaseError);
  db->StartTransaction();
  insert(1);
  db->Savepoint("PARCIAL");
  insert(2);
  EXPECT_THROW(insert(2), EDBEngineError);
  insert(3);
  db->RollbackToSavepoint("PARCIAL");
  EXPECT_TRUE(db->InTransaction());
  db->Savepoint("PARCIAL");
  insert(4);
  db->ReleaseSavepoint("PARCIAL");
  EXPECT_THROW(db->Savepoint("X; DROP TABLE public.t"), EDatabaseError);
  db->Commit();
  EXPECT_EQ(Committed("select string_agg(id::text, ',' order by id) from public.t"), "1,4");
}

// A statement with parameters is kept prepared from its first run, one built with its values
// from its second: it still reads what the table holds now, also once the table's columns
// changed under it, in or out of a transaction; the statements kept on a handle are bounded,
// and let go with the handle.
TEST_F(Queries, RepeatedStatementsFollowTheirTables) {
  testDb.Exec("create table public.t (id numeric, nome varchar(10))");
  testDb.Exec("insert into public.t values (1, 'um')");
  const auto kept = [&] {
    TQuery n;
    n.SetDatabaseName("Data_Base");
    n.SQL()->Add("select count(*) qtd from pg_prepared_statements where statement like 'select * from public.t%'");
    n.Open();
    return n.FieldByName("qtd")->AsInteger();
  };
  auto q = Query("select * from public.t where id = :id");
  const auto open = [&] {
    q->Close();
    q->ParamByName("id")->SetAsInteger(1);
    q->Open();
    return q->FieldCount();
  };
  auto literal = Query("select * from public.t where id = 1");
  literal->Open();
  EXPECT_EQ(kept(), 0);  // built with its values and run once: nothing kept
  literal->Close();
  literal->Open();
  EXPECT_EQ(kept(), 1);
  EXPECT_EQ(open(), 2);
  EXPECT_EQ(kept(), 2);  // with parameters: kept from its first run
  testDb.Exec("insert into public.t values (1, 'outro')");
  EXPECT_EQ(open(), 2);
  EXPECT_EQ(q->RecordCount(), 2);
  testDb.Exec("alter table public.t add column valor numeric default 7");
  EXPECT_EQ(open(), 3);
  EXPECT_EQ(q->FieldByName("VALOR")->AsInteger(), 7);
  db->StartTransaction();
  testDb.Exec("alter table public.t drop column nome");
  EXPECT_EQ(open(), 2);
  db->Commit();

  for (int i = 0; i < 300; ++i)
    for (int vez = 0; vez < 2; ++vez) {
      auto r = Query(QString("select %1 n from public.t").arg(i));
      r->Open();
      ASSERT_EQ(r->Fields(0)->AsInteger(), i);
    }
  EXPECT_LE(kept(), 256);
  db->SetHandle(nullptr);
  EXPECT_EQ(testDb.Scalar("select 1"), "1");
  PGresult *r = PQexec(handle, "select count(*) from pg_prepared_statements");
  EXPECT_STREQ(PQgetvalue(r, 0, 0), "0");
  PQclear(r);
}

// What the session holds of the statements kept: by their text, how often the server ran each on
// the plan it made once, and how often it planned one for the run's values.
struct Kept {
  int count = 0, generic = 0, custom = 0;
};
Kept KeptOf(PGconn *handle, const char *like) {
  const QByteArray sql = QByteArray("select count(*), coalesce(sum(generic_plans), 0), coalesce(sum(custom_plans), 0)"
                                    " from pg_prepared_statements where statement like '") + like + "'";
  PGresult *r = PQexec(handle, sql.constData());
  Kept k{std::atoi(PQgetvalue(r, 0, 0)), std::atoi(PQgetvalue(r, 0, 1)), std::atoi(PQgetvalue(r, 0, 2))};
  PQclear(r);
  return k;
}

// A list opened again is not planned again: its first opening is planned for its values, the
// second runs on a plan the server makes once for any values, and every later opening runs on it,
// as does the statement read ahead; the session's own setting of plans is left as it was, also
// after a statement that failed. A statement whose plan made once runs slower than the plan for
// its values (here a scan of every row where the values' plan reads one by its key) is planned
// for its values from then on.
TEST_F(Queries, AStatementWithParametersIsPlannedOncePerSession) {
  testDb.Exec("create table public.t (id numeric primary key, nome varchar(10))");
  testDb.Exec("insert into public.t select g, 'n' || g from generate_series(1, 300000) g");
  testDb.Exec("analyze public.t");
  auto q = Query("select nome from public.t where id = :id");
  for (int id : {1, 2, 3, 1}) {
    q->Close();
    q->ParamByName("id")->SetAsInteger(id);
    q->Open();
    EXPECT_EQ(q->FieldByName("nome")->AsString(), "n" + QString::number(id));
  }
  Kept k = KeptOf(handle, "select nome from public.t where id = $1%");
  EXPECT_EQ(k.count, 1);
  EXPECT_EQ(k.custom, 1);
  EXPECT_EQ(k.generic, 3);
  {
    TDatabase::ReadAhead leitura(db.get());
    q->ParamByName("id")->SetAsInteger(7);
    leitura.Add(q.get());
    leitura.Send();
    q->Close();
    q->Open();
    EXPECT_EQ(q->FieldByName("nome")->AsString(), "n7");
  }
  k = KeptOf(handle, "select nome from public.t where id = $1%");
  EXPECT_EQ(k.custom, 1);
  EXPECT_EQ(k.generic, 4);
  auto todos = Query("select nome from public.t where (:id = 0 or id = :id)");
  for (int id : {5, 6, 7, 8}) {
    todos->Close();
    todos->ParamByName("id")->SetAsInteger(id);
    todos->Open();
    EXPECT_EQ(todos->RecordCount(), 1);
    EXPECT_EQ(todos->FieldByName("nome")->AsString(), "n" + QString::number(id));
  }
  k = KeptOf(handle, "select nome from public.t where ($1 = 0%");
  EXPECT_EQ(k.generic, 1);  // the second opening's trial
  EXPECT_GE(k.custom, 3);   // the first, the third and the fourth (and the second's, past its limit)
  auto zero = Query("select 10 / (id - 1) from public.t where id = :id");
  zero->ParamByName("id")->SetAsInteger(1);
  EXPECT_THROW(zero->Open(), EDBEngineError);
  db->StartTransaction();
  EXPECT_THROW(zero->Open(), EDBEngineError);
  db->Rollback();
  PGresult *r = PQexec(handle, "show plan_cache_mode");
  EXPECT_STREQ(PQgetvalue(r, 0, 0), "auto");
  PQclear(r);
  r = PQexec(handle, "show statement_timeout");
  EXPECT_STREQ(PQgetvalue(r, 0, 0), "0");
  PQclear(r);
}

// The server dropped what the session kept (DISCARD ALL, DEALLOCATE ALL by another copy of this
// layer on the handle, in or out of a transaction): each statement is prepared again and runs,
// the clerk sees nothing of it, and the transaction goes on with its work. A statement that
// fails leaves nothing kept for it; a change of the schema lets every kept statement go.
TEST_F(Queries, WhatTheServerDroppedIsPreparedAgainAndAFailureKeepsNothing) {
  testDb.Exec("create table public.t (id numeric primary key, nome varchar(10))");
  testDb.Exec("insert into public.t values (1, 'um'), (2, 'dois')");
  auto q = Query("select nome from public.t where id = :id");
  auto ins = Query("insert into public.t values (:id, :nome)");
  const auto nome = [&](int id) {
    q->Close();
    q->ParamByName("id")->SetAsInteger(id);
    q->Open();
    return q->IsEmpty() ? QString() : q->FieldByName("nome")->AsString();
  };
  const auto insert = [&](int id) {
    ins->ParamByName("id")->SetAsInteger(id);
    ins->ParamByName("nome")->SetAsString("n" + QString::number(id));
    ins->ExecSQL();
  };
  EXPECT_EQ(nome(1), "um");
  insert(3);
  PQclear(PQexec(handle, "DISCARD ALL"));
  EXPECT_EQ(nome(2), "dois");
  insert(4);
  {
    TDatabase::ReadAhead leitura(db.get());
    q->ParamByName("id")->SetAsInteger(1);
    leitura.Add(q.get());
    PQclear(PQexec(handle, "DISCARD ALL"));
    leitura.Send();
    EXPECT_EQ(nome(1), "um");
  }
  for (const TDatabase::Begin begin : {TDatabase::Begin::Now, TDatabase::Begin::WithNextCommand}) {
    db->StartTransaction(begin);
    insert(begin == TDatabase::Begin::Now ? 5 : 7);
    PQclear(PQexec(handle, "DEALLOCATE ALL"));
    EXPECT_EQ(nome(1), "um");
    PQclear(PQexec(handle, "DEALLOCATE ALL"));
    insert(begin == TDatabase::Begin::Now ? 6 : 8);
    TStatementQueue fila(db.get());
    ins->ParamByName("id")->SetAsInteger(begin == TDatabase::Begin::Now ? 9 : 10);
    fila.Add(ins.get());
    PQclear(PQexec(handle, "DEALLOCATE ALL"));
    fila.Send();
    db->Commit();
  }
  EXPECT_EQ(Committed("select string_agg(id::text, ',' order by id) from public.t"), "1,2,3,4,5,6,7,8,9,10");
  // a write that fails, and a read that fails for its values, are not kept
  EXPECT_THROW(insert(1), EDBEngineError);
  EXPECT_EQ(KeptOf(handle, "insert into public.t%").count, 0);
  auto falha = Query("select 1 / (id - 1) from public.t where id = :id");
  falha->ParamByName("id")->SetAsInteger(1);
  EXPECT_THROW(falha->Open(), EDBEngineError);
  EXPECT_EQ(KeptOf(handle, "select 1 / (id - 1)%").count, 0);
  EXPECT_EQ(nome(2), "dois");
  EXPECT_EQ(KeptOf(handle, "select nome from public.t%").count, 1);
  Query("create table public.u (id numeric)")->ExecSQL();
  EXPECT_EQ(KeptOf(handle, "%").count, 0);
  EXPECT_EQ(nome(2), "dois");
}

// What the session keeps is bounded by its texts' bytes as by their number, in a transaction too
// (where nothing is let go, and a statement past the bound runs planned for its values).
TEST_F(Queries, TheStatementsKeptAreBoundedByTheirBytes) {
  testDb.Exec("create table public.t (id numeric)");
  testDb.Exec("insert into public.t values (1)");
  const QString longo = " and '" + QString(40000, u'x') + "' is not null";
  const auto run = [&](int i) {
    auto r = Query(QString("select %1 n from public.t where id = :id").arg(i) + longo);
    r->ParamByName("id")->SetAsInteger(1);
    r->Open();
    ASSERT_EQ(r->Fields(0)->AsInteger(), i);
  };
  const auto bytes = [&] {
    PGresult *r = PQexec(handle, "select coalesce(sum(length(statement)), 0) from pg_prepared_statements");
    const long long n = std::atoll(PQgetvalue(r, 0, 0));
    PQclear(r);
    return n;
  };
  for (int i = 0; i < 200; ++i) run(i);
  EXPECT_LE(bytes(), 4 << 20);
  EXPECT_GE(bytes(), 2 << 20);
  db->StartTransaction();
  for (int i = 200; i < 400; ++i) run(i);
  EXPECT_LE(bytes(), 4 << 20);
  db->Commit();
}

// What is read ahead answers the opens of the same text and values while the read-ahead
// lives (the table changed by someone else meanwhile shows it); any other open asks the server.
TEST_F(Queries, ReadAheadAnswersTheSameStatementWithTheSameValues) {
  testDb.Exec("create table public.t (id numeric, nome varchar(10))");
  testDb.Exec("insert into public.t values (1, 'um'), (2, 'dois'), (0, 'zero')");
  auto q = Query("select nome, 10 / id dez from public.t where id = :id order by nome");
  const auto nomes = [&](const QVariant &id) {
    q->Close();
    q->ParamByName("id")->SetValue(id);
    q->Open();
    QStringList lidos;
    for (q->First(); !q->Eof(); q->Next()) lidos << q->FieldByName("nome")->AsString();
    return lidos.join(",");
  };
  {
    TDatabase::ReadAhead leitura(db.get());
    for (int id : {0, 1, 2}) {
      q->ParamByName("id")->SetAsInteger(id);
      leitura.Add(q.get());
    }
    leitura.Send();
    testDb.Exec("insert into public.t values (1, 'outro'), (3, 'tres')");
    EXPECT_EQ(nomes(1), "um");
    EXPECT_EQ(nomes(1), "um");  // as often as it is opened
    EXPECT_EQ(nomes(2), "dois");
    EXPECT_EQ(nomes(3), "tres");  // not read ahead
    EXPECT_EQ(nomes(1.0), "um");  // the same value bound the same way
    // The read that failed took none of the others with it; opened, it runs and fails again.
    EXPECT_THROW(nomes(0), EDatabaseError);
  }
  EXPECT_EQ(nomes(1), "outro,um");
  // Within a transaction too, reading what the transaction wrote. A read that fails takes none
  // of the transaction's work with it; the reads after it are not kept and go to the server
  // when opened.
  db->StartTransaction();
  Query("insert into public.t values (2, 'mais')")->ExecSQL();
  {
    TDatabase::ReadAhead leitura(db.get());
    for (int id : {2, 0, 1}) {
      q->ParamByName("id")->SetAsInteger(id);
      leitura.Add(q.get());
    }
    leitura.Send();
    testDb.Exec("insert into public.t values (2, 'outra'), (1, 'outra')");
    EXPECT_EQ(nomes(2), "dois,mais");
    EXPECT_THROW(nomes(0), EDatabaseError);
    EXPECT_EQ(nomes(1), "outra,outro,um");
  }
  db->Commit();
  EXPECT_EQ(Committed("select string_agg(nome, ',' order by nome) from public.t where id = 2"), "dois,mais,outra");
}

// The transaction is the server's as soon as it starts: another copy of this layer on the
// handle (a module the host calls) writes in it. Inside it an apply's savepoint and release
// wait for the next command, whichever kind it is: the apply's work stands or falls whole,
// the work before it stays, and an apply that ran nothing leaves nothing.
TEST_F(Queries, AnApplyInsideATransactionGoesWithTheCommandsAroundIt) {
  testDb.Exec("create table public.t (id numeric primary key)");
  const auto insere = [&](int id) {
    auto q = Query("insert into public.t (id) values (:id)");
    q->ParamByName("id")->SetAsInteger(id);
    return q;
  };
  const auto linhas = [&] { return Committed("select coalesce(string_agg(id::text, ',' order by id), '') from public.t"); };
  TDatabase outra;
  outra.SetDatabaseName("Outra");
  outra.SetHandle(handle);
  db->StartTransaction();
  TQuery daOutra;
  daOutra.SetDatabaseName("Outra");
  daOutra.SQL()->Add("insert into public.t (id) values (100)");
  daOutra.ExecSQL();
  db->Rollback();
  EXPECT_EQ(linhas(), "");

  const struct {
    const char *nome;
    std::function<void(int)> comando;  // writes id (or, for a read, writes it after)
  } casos[] = {
      {"statement", [&](int id) { insere(id)->ExecSQL(); }},
      {"block", [&](int id) { Query(QString("begin insert into public.t (id) values (%1); end;").arg(id))->ExecSQL(); }},
      {"queue", [&](int id) {
         TStatementQueue fila(db.get());
         fila.Add(insere(id).get());
         fila.Send();
       }},
      {"read-ahead", [&](int id) {
         auto q = Query("select count(*) n from public.t");
         TDatabase::ReadAhead leitura(db.get());
         leitura.Add(q.get());
         leitura.Send();
         insere(id)->ExecSQL();
       }},
  };
  for (const auto &c : casos)
    for (const bool falha : {false, true}) {
      testDb.Exec("delete from public.t");
      db->StartTransaction();
      insere(1)->ExecSQL();
      {
        TDatabase::ApplyScope vazia(db.get(), false);
        vazia.Release();
      }
      try {
        TDatabase::ApplyScope aplica(db.get(), false);
        c.comando(2);
        if (falha) insere(1)->ExecSQL();
        aplica.Release();
      } catch (const EDBEngineError &) {
        EXPECT_TRUE(falha) << c.nome;
      }
      c.comando(3);  // the release goes with it
      EXPECT_TRUE(db->InTransaction()) << c.nome;
      db->Commit();
      EXPECT_EQ(linhas(), falha ? "1,3" : "1,2,3") << c.nome << falha;
    }
  db->StartTransaction();
  {
    TDatabase::ApplyScope aplica(db.get(), false);
    insere(4)->ExecSQL();
    aplica.Release();
  }
  db->Rollback();  // the release still waiting goes with the transaction
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_IDLE);
  EXPECT_EQ(linhas(), "1,3");
}

// One who measures a flow sees what was read ahead as sent once, at the read-ahead's send, and
// an opening answered from it as nothing sent.
TEST_F(Queries, WhatIsReadAheadIsSeenAsSentOnce) {
  testDb.Exec("create table public.t (id numeric, nome varchar(10))");
  testDb.Exec("insert into public.t values (1, 'um')");
  auto nome = Query("select nome from public.t where id = :id");
  auto conta = Query("select count(*) n from public.t");
  nome->ParamByName("id")->SetAsInteger(1);
  QList<QByteArray> vistos;
  db->OnStatement = [&](const QByteArray &sql, int, const Oid *, const char *const *, const int *, const int *) {
    vistos << sql;
  };
  {
    TDatabase::ReadAhead leitura(db.get());
    leitura.Add(nome.get());
    leitura.Add(conta.get());
    leitura.Send();
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_TRUE(vistos[0].contains("where id = $1")) << vistos[0].constData();
    EXPECT_TRUE(vistos[1].contains("count(*)")) << vistos[1].constData();
    nome->Open();
    conta->Open();
    EXPECT_EQ(nome->FieldByName("nome")->AsString(), "um");
    EXPECT_EQ(vistos.size(), 2);
  }
  db->OnStatement = nullptr;
}

// The write count moves with every statement the database runs, a read among them (a function
// it calls may write), and stays with what a read-ahead sends and the openings it answers.
TEST_F(Queries, TheWriteCountStaysOnlyWithWhatIsReadAhead) {
  testDb.Exec("create table public.t (id numeric, nome varchar(10))");
  testDb.Exec("insert into public.t values (1, 'um')");
  auto nome = Query("select nome from public.t where id = :id");
  nome->ParamByName("id")->SetAsInteger(1);
  const struct {
    const char *nome;
    int move;
    std::function<void()> comando;
  } casos[] = {
      {"statement", 1, [&] { Query("insert into public.t values (2, 'dois')")->ExecSQL(); }},
      {"block", 1, [&] { Query("begin update public.t set nome = 'outro' where id = 2; end;")->ExecSQL(); }},
      {"queue", 2, [&] {
         TStatementQueue fila(db.get());
         fila.Add(Query("delete from public.t where id = 2").get());
         fila.Add(Query("insert into public.t values (3, 'tres')").get());
         fila.Send();
       }},
      {"read", 1, [&] {
         nome->Close();
         nome->Open();
       }},
      {"read-ahead", 0, [&] {
         TDatabase::ReadAhead leitura(db.get());
         nome->Close();
         leitura.Add(nome.get());
         leitura.Send();
         nome->Open();
         nome->Close();
         nome->Open();
       }},
  };
  for (const auto &c : casos) {
    const quint64 antes = db->WriteCount();
    c.comando();
    EXPECT_EQ(db->WriteCount() - antes, quint64(c.move)) << c.nome;
  }
}

// The same statement read ahead with several values: each opening takes the rows its values give
// alone, in its order (none where they give none); when one value makes the statement fail,
// the others are still answered from what was read, and that one fails when opened.
TEST_F(Queries, ReadAheadForManyValuesAnswersEachAsAlone) {
  testDb.Exec("create table public.t (id numeric, nome varchar(10), ordem integer)");
  testDb.Exec("insert into public.t values (1, 'b', 2), (1, 'a', 1), (1, 'c', 3), (2, 'dois', 1), (0, 'zero', 1)");
  auto q = Query("select nome, '$1 :id' || :rotulo texto, 10 / id dez from public.t where id = :id"
                 " and length(:rotulo) > 1 order by ordem");
  const auto valores = [&](double id, const QString &rotulo) {
    q->Close();
    q->ParamByName("id")->SetAsFloat(id);
    q->ParamByName("rotulo")->SetAsString(rotulo);
  };
  const auto lidos = [&](double id, const QString &rotulo) {
    valores(id, rotulo);
    q->Open();
    QStringList linhas;
    for (q->First(); !q->Eof(); q->Next())
      linhas << q->FieldByName("nome")->AsString() + " " + q->FieldByName("texto")->AsString() + " " +
                    q->FieldByName("dez")->AsString();
    return linhas.join(",");
  };
  const struct {
    double id;
    const char *rotulo, *alone;
  } casos[] = {{1, "um", "a $1 :idum 10,b $1 :idum 10,c $1 :idum 10"},
               {2, "dois", "dois $1 :iddois 5"},
               {2, "x", ""},
               {3, "tres", ""},
               {1, "outro", "a $1 :idoutro 10,b $1 :idoutro 10,c $1 :idoutro 10"}};
  for (const auto &c : casos) EXPECT_EQ(lidos(c.id, c.rotulo), c.alone) << c.id << c.rotulo;
  for (const bool falha : {false, true}) {
    TDatabase::ReadAhead leitura(db.get());
    for (const auto &c : casos) {
      valores(c.id, c.rotulo);
      leitura.Add(q.get());
    }
    if (falha) {
      valores(0, "zero");
      leitura.Add(q.get());
    }
    leitura.Send();
    if (!falha) {  // the five went to the server as one statement
      auto juntas = Query("select count(*) n from pg_prepared_statements where statement like '%unnest(%public.t%'");
      juntas->Open();
      EXPECT_EQ(juntas->FieldByName("n")->AsInteger(), 1);
    }
    testDb.Exec("insert into public.t values (1, 'novo', 0), (3, 'tres', 1)");
    for (const auto &c : casos) EXPECT_EQ(lidos(c.id, c.rotulo), c.alone) << c.id << c.rotulo << falha;
    if (falha) EXPECT_THROW(lidos(0, "zero"), EDatabaseError);
    testDb.Exec("delete from public.t where nome in ('novo', 'tres')");
  }
}

// A read added again before the send goes once, in a send of a few reads as in one of many,
// and every opening of it is answered from what was read.
TEST_F(Queries, AReadAddedTwiceBeforeTheSendGoesOnce) {
  testDb.Exec("create table public.t (id numeric, nome varchar(10))");
  testDb.Exec("insert into public.t select g, 'n' || g from generate_series(1, 40) g");
  auto q = Query("select nome from public.t where id = :id");
  int sent = 0;
  QByteArray ids;  // the values of the last statement sent, as one array
  db->OnStatement = [&](const QByteArray &, int n, const Oid *, const char *const *values, const int *, const int *) {
    ++sent;
    ids = n == 1 && values[0] ? QByteArray(values[0]) : QByteArray();
  };
  for (const int reads : {3, 40}) {
    sent = 0;
    TDatabase::ReadAhead leitura(db.get());
    for (int vez = 0; vez < 2; ++vez)
      for (int id = 1; id <= reads; ++id) {
        q->ParamByName("id")->SetAsInteger(id);
        leitura.Add(q.get());
      }
    leitura.Send();
    EXPECT_EQ(sent, 1) << reads;
    EXPECT_EQ(ids.count(',') + 1, reads) << ids.constData();
    for (int id = 1; id <= reads; ++id) {
      q->Close();
      q->ParamByName("id")->SetAsInteger(id);
      q->Open();
      EXPECT_EQ(q->FieldByName("nome")->AsString(), QString("n%1").arg(id));
    }
    EXPECT_EQ(sent, 1) << reads;
  }
  db->OnStatement = nullptr;
}

class OwnConnection : public DbFixture {
protected:
  void SetUp() override {
    DbFixture::SetUp();
    own.SetDatabaseName("Own");
    own.Params()->Add(QString("SERVER NAME=%1:%2/%3").arg(TestDatabase::Host()).arg(TestDatabase::Port()).arg(testDb.Name()));
    own.Params()->Add("USER NAME=" + TestDatabase::Admin());
    own.AfterConnect = [this](TDatabase *sender) {
      ++connects;
      TQuery q;
      q.SetDatabaseName(sender->DatabaseName());
      q.SQL()->Add("BEGIN KOVRA.SET_NLS_PARAMETERS; END;");
      q.ExecSQL();
    };
  }
  TDatabase own;
  int connects = 0;
};

TEST_F(OwnConnection, OpensFromItsParametersAndRunsAfterConnect) {
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("own");
  q->SQL()->Add("select current_setting('datestyle') ds from dual");
  q->Open();  // opening the query connects the database
  EXPECT_TRUE(own.Connected());
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(q->FieldByName("DS")->AsString(), "ISO, DMY");
  EXPECT_EQ(own.DataSetCount(), 1);
  own.Close();
  EXPECT_FALSE(q->Active());
  // Database1 adopting a handle runs no AfterConnect.
  int adoptedConnects = 0;
  db->AfterConnect = [&](TDatabase *) { ++adoptedConnects; };
  db->SetHandle(handle);
  EXPECT_EQ(adoptedConnects, 0);
  EXPECT_EQ(db->Handle(), handle);
}

TEST_F(OwnConnection, SecondConnectionTakesTheCredentialsOfAHandle) {
  PGconn *user = testDb.ConnectAs("faturista", "faturista");
  ASSERT_EQ(PQstatus(user), CONNECTION_OK);
  TDatabase second;
  second.SetDatabaseName("Second");
  second.CopyConnectionFrom(user);
  second.Open();
  EXPECT_NE(second.Handle(), user);
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Second");
  q->SQL()->Add("select current_user u from dual");
  q->Open();
  EXPECT_EQ(q->FieldByName("U")->AsString(), "faturista");
  second.Close();
  PQfinish(user);
  TDatabase wrong;
  wrong.SetDatabaseName("Wrong");
  wrong.Params()->Add(QString("SERVER NAME=127.0.0.1:%1/%2").arg(TestDatabase::Port()).arg(testDb.Name()));
  wrong.Params()->Add("USER NAME=faturista");
  wrong.Params()->Add("PASSWORD=errada");
  EXPECT_THROW(wrong.Open(), EDBEngineError);
  EXPECT_FALSE(wrong.Connected());
}

// A second connection reads the clock in the zone the handle's company set, not in the one
// the handle's session started with (the machine's), SYSDATE as well.
TEST_F(OwnConnection, SecondConnectionReadsTheClockOfTheHandlesCompany) {
  PGconn *user = testDb.ConnectAs("faturista", "faturista");
  ASSERT_EQ(PQstatus(user), CONNECTION_OK);
  PQclear(PQexec(user, "select kovra.\"pkg_kovra.set_empresa\"(2)"));
  const QString zona = PQparameterStatus(user, "TimeZone");
  ASSERT_EQ(zona, "Etc/GMT+4") << "Mato Grosso's offset, west-positive";
  TDatabase second;
  second.SetDatabaseName("Second");
  second.CopyConnectionFrom(user);
  second.Open();
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Second");
  q->SQL()->Add("select current_setting('TimeZone') || '|' || current_setting('orafce.timezone') z,"
                " abs(extract(epoch from (oracle.sysdate() - localtimestamp))) < 60 igual from dual");
  q->Open();
  EXPECT_EQ(q->FieldByName("Z")->AsString(), zona + "|" + zona);
  EXPECT_TRUE(q->FieldByName("IGUAL")->AsBoolean());
  EXPECT_EQ(second.SessionTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()), -4 * 3600);
  second.Close();
  PQfinish(user);
}

TEST_F(OwnConnection, LostConnectionIsReportedAndNothingClaimsSuccess) {
  testDb.Exec("create table public.t (id numeric)");
  auto pid = [&] {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName("Own");
    q->SQL()->Add("select pg_backend_pid() pid from dual");
    q->Open();
    return q->FieldByName("PID")->AsInteger();
  };
  own.StartTransaction();
  auto ins = std::make_unique<TQuery>();
  ins->SetDatabaseName("Own");
  ins->SQL()->Add("insert into public.t values (1)");
  ins->ExecSQL();
  testDb.Exec(QString("select pg_terminate_backend(%1)").arg(pid()));
  try {
    own.Commit();
    FAIL() << "a commit on a lost connection claimed success";
  } catch (const EDBEngineError &e) {
    EXPECT_TRUE(e.ConnectionLost()) << e.Message().toStdString();
  }
  EXPECT_FALSE(own.InTransaction());
  EXPECT_EQ(Committed("select count(*) from public.t"), "0");
  ins->ExecSQL();  // the own connection comes back, with its set-up
  EXPECT_EQ(connects, 2);
  EXPECT_EQ(Committed("select count(*) from public.t"), "1");

  // An adopted handle is its owner's (the host's): the use that meets the loss fails saying so,
  // and the next one connects the handle again, on a new session its owner sets up (the reset
  // event the owner registered on it).
  PGconn *victim = testDb.ConnectAdmin();
  static int resets;
  resets = 0;
  ASSERT_TRUE(PQregisterEventProc(
      victim,
      [](PGEventId event, void *, void *) {
        if (event == PGEVT_CONNRESET) ++resets;
        return 1;
      },
      "owner", nullptr));
  TDatabase adopted;
  adopted.SetDatabaseName("Adopted");
  adopted.SetHandle(victim);
  const int lost = PQbackendPID(victim);
  testDb.Exec(QString("select pg_terminate_backend(%1)").arg(lost));
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Adopted");
  q->SQL()->Add("select 1 x from dual");
  try {
    q->Open();
    FAIL() << "a read on a lost connection claimed success";
  } catch (const EDBEngineError &e) {
    EXPECT_TRUE(e.ConnectionLost()) << e.Message().toStdString();
  }
  EXPECT_EQ(resets, 0);
  q->Close();
  q->Open();
  EXPECT_EQ(q->FieldByName("X")->AsInteger(), 1);
  EXPECT_NE(PQbackendPID(victim), lost);
  EXPECT_EQ(resets, 1);
  q->Close();
  adopted.SetHandle(nullptr);
  PQfinish(victim);
}

}  // namespace

namespace {

// Rows fetched as needed: a packet at a time, in the statement's order, the next one
// when the dataset moves past the last fetched, every one for a count, a search or Last;
// a cached change of a fetched row survives the next packets.
TEST_F(Queries, APacketAtATimeInTheStatementsOrder) {
  testDb.Exec("create table public.t (n integer primary key, nome varchar(10))");
  testDb.Exec("insert into public.t select g, 'n' || g from generate_series(1, 7) g");
  auto q = Query("select n, nome from public.t where n > :menor order by n desc");
  q->ParamByName("menor")->SetAsInteger(0);
  q->SetPacketRecords(3);
  q->Open();
  EXPECT_EQ(q->FetchedRecordCount(), 3);
  EXPECT_TRUE(q->RowsPending());
  QStringList lidos;
  for (; !q->Eof(); q->Next()) lidos << q->FieldByName("N")->AsString();
  EXPECT_EQ(lidos, QStringList({"7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_FALSE(q->RowsPending());
  // a packet that ends exactly at the last row: one empty fetch more, nothing added
  q->Close();
  q->ParamByName("menor")->SetAsInteger(1);
  q->Open();
  EXPECT_EQ(q->FetchedRecordCount(), 3);
  EXPECT_EQ(q->RecordCount(), 6);
  q->Close();
  q->Open();
  ASSERT_TRUE(q->Locate("N", 2));
  EXPECT_EQ(q->RecNo(), 6);
  q->Close();
  q->Open();
  q->Last();
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "n2");
  // a row changed in the cache keeps its change while the rest arrives
  q->Close();
  q->SetCachedUpdates(true);
  q->Open();
  q->Edit();
  q->FieldByName("NOME")->SetAsString("sete");
  q->Post();
  EXPECT_EQ(q->RecordCount(), 6);
  q->First();
  EXPECT_EQ(q->FieldByName("NOME")->AsString(), "sete");
  EXPECT_TRUE(q->UpdatesPending());
  q->CancelUpdates();
  q->SetCachedUpdates(false);
  // without packets every row at once
  q->Close();
  q->SetPacketRecords(0);
  q->Open();
  EXPECT_EQ(q->FetchedRecordCount(), 6);
  EXPECT_FALSE(q->RowsPending());
}

}  // namespace

namespace {
class RepeatedColumns : public DbFixture {};
}  // namespace

// Unquoted names (folded to lower case by the server) read in upper case, as Oracle gives
// them, accented ones too; a quoted name with a capital keeps its case.
TEST_F(RepeatedColumns, NamesReadInTheCaseOracleGivesThem) {
  auto q = Query("select 1 valor_total2, 2 \"código\", 3 \"Descrição\", 4 \"x_Y\" from dual");
  q->Open();
  QStringList nomes;
  for (int i = 0; i < q->FieldCount(); ++i) nomes << q->Fields(i)->FieldName();
  EXPECT_EQ(nomes.join(","), "VALOR_TOTAL2,CÓDIGO,Descrição,x_Y");
}

// A column whose name an earlier one has (in any case) takes the first free number.
// A statement of many columns (their names kept folded) numbers them as one of a few does.
TEST_F(RepeatedColumns, TakeTheFirstFreeNumber) {
  for (int extras : {0, 20}) {
    QString sql = "select 1 a, 2 a, 3 \"a_1\", 4 A, 5 \"Mixed\", 6 \"MIXED\"";
    for (int k = 0; k < extras; ++k) sql += QString(", 0 z%1").arg(k);
    auto q = Query(sql + " from dual");
    q->Open();
    QStringList nomes;
    for (int i = 0; i < 6; ++i) nomes << q->Fields(i)->FieldName() + "=" + q->Fields(i)->AsString();
    EXPECT_EQ(nomes.join(","), "A=1,A_1=2,A_1_1=3,A_2=4,Mixed=5,MIXED_1=6") << extras;
    EXPECT_EQ(q->FieldCount(), 6 + extras);
  }
}

// Beyond ASCII too: an unquoted name comes in upper case, and case never tells two apart.
TEST_F(RepeatedColumns, BeyondAsciiAreToldApartWithoutRegardToCase) {
  auto q = Query("select 1 \"Ação\", 2 \"AÇÃO\", 3 ação, 4 \"ação_1\" from dual");
  q->Open();
  QStringList nomes;
  for (int i = 0; i < q->FieldCount(); ++i) nomes << q->Fields(i)->FieldName() + "=" + q->Fields(i)->AsString();
  EXPECT_EQ(nomes.join(",").toStdString(), "Ação=1,AÇÃO_1=2,AÇÃO_2=3,AÇÃO_1_1=4");
}
