// The dataset interface on in-memory tables: navigation, states and events,
// fields, searching, filtering, sorting and the data-source observers.
#include "MemData.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// CODIGO, NOME, VALOR with the rows (1,'Alfa',10) (2,'beta',20) (3,'Gama',30).
struct Items {
  TRxMemoryData table;
  Items() {
    table.FieldDefs().Add("CODIGO", ftInteger);
    table.FieldDefs().Add("NOME", ftString, 30);
    table.FieldDefs().Add("VALOR", ftFloat);
    table.CreateDataSet();
    Add(1, "Alfa", 10);
    Add(2, "beta", 20);
    Add(3, "Gama", 30);
    table.First();
  }
  void Add(int codigo, const QString &nome, double valor) {
    table.Append();
    table.FieldByName("CODIGO")->SetAsInteger(codigo);
    table.FieldByName("NOME")->SetAsString(nome);
    table.FieldByName("VALOR")->SetAsFloat(valor);
    table.Post();
  }
  QList<int> Codes() {
    QList<int> codes;
    for (table.First(); !table.Eof(); table.Next()) codes << table.FieldByName("codigo")->AsInteger();
    return codes;
  }
};

TEST(DataSet, NavigatesWithBofEofAndRecNo) {
  Items t;
  TDataSet &ds = t.table;
  EXPECT_EQ(ds.RecordCount(), 3);
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(ds.RecNo(), 1);
  ds.Prior();
  EXPECT_TRUE(ds.Bof());
  EXPECT_EQ(ds.MoveBy(5), 2);  // stops at the last record
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.FieldByName("NOME")->AsString(), "Gama");
  ds.Next();
  EXPECT_TRUE(ds.Eof());
  EXPECT_EQ(ds.RecNo(), 3);
  ds.SetRecNo(2);
  EXPECT_FALSE(ds.Eof());
  EXPECT_EQ(ds.Fields(1)->AsString(), "beta");
  EXPECT_EQ(t.Codes(), (QList<int>{1, 2, 3}));
  ds.Close();
  EXPECT_THROW(ds.First(), EDatabaseError);
}

// Names match without regard to case, whatever string type asks, accents included.
TEST(DataSet, FieldNamesMatchWithoutRegardToCase) {
  TRxMemoryData table;
  for (const char *name : {"NOME", "NOME_2", "A@B", "DESCRIÇÃO", "Ação"}) table.FieldDefs().Add(QString::fromUtf8(name), ftString, 10);
  table.CreateDataSet();
  const struct {
    QAnyStringView asked;
    int field;  // -1: none
  } cases[] = {
      {"nome", 0}, {u"Nome", 0}, {QLatin1StringView("NOME"), 0}, {"nome_2", 1}, {"NOM", -1}, {"NOMEX", -1},
      {"a@b", 2}, {"A`B", -1}, {"descrição", 3}, {u"Descrição", 3}, {QLatin1StringView("DESCRI\xC7\xC3O"), 3},
      {"AÇÃO", 4}, {"ACAO", -1}, {"", -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.asked.toString().toStdString());
    EXPECT_EQ(table.FindField(c.asked), c.field < 0 ? nullptr : table.Fields(c.field));
  }
  EXPECT_THROW(table.FieldByName("NOM"), EDatabaseError);
}

// Long lists are searched through an index of names: it answers as a search from the
// first field would, the first field of a name winning, and follows renames, fields
// added and fields removed.
TEST(DataSet, LongFieldListsFindTheFirstFieldOfAName) {
  TRxMemoryData table;
  table.FieldDefs().Add(QString::fromUtf8("\u212AG"), ftString, 10);  // Kelvin sign: folds to "kg"
  for (int i = 0; i < 40; ++i) table.FieldDefs().Add(QString("CAMPO_%1").arg(i), ftInteger);
  table.FieldDefs().Add("campo_3", ftString, 10);
  table.FieldDefs().Add("KG", ftString, 10);
  table.FieldDefs().Add(QString::fromUtf8("DESCRIÇÃO"), ftString, 10);
  table.CreateDataSet();
  const struct {
    QAnyStringView asked;
    int field;  // -1: none
  } cases[] = {
      {"campo_3", 4}, {u"CAMPO_3", 4}, {QLatin1StringView("Campo_39"), 40}, {"CAMPO_40", -1}, {"CAMPO_", -1},
      {"kg", 0}, {u"Kg", 0}, {"descrição", 43}, {"", -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.asked.toString().toStdString());
    EXPECT_EQ(table.FindField(c.asked), c.field < 0 ? nullptr : table.Fields(c.field));
  }
  table.Fields(4)->SetFieldName("NOVO");
  EXPECT_EQ(table.FindField("novo"), table.Fields(4));
  EXPECT_EQ(table.FindField("CAMPO_3"), table.Fields(41));  // the other column of the name now
  table.Fields(0)->SetFieldName("PESO");
  EXPECT_EQ(table.FindField("KG"), table.Fields(42));
  EXPECT_THROW(table.FieldByName("CAMPO_40"), EDatabaseError);

  TRxMemoryData persistent;
  std::vector<std::unique_ptr<TField>> owned;
  auto add = [&](const QString &name) {
    owned.emplace_back(new TIntegerField);
    owned.back()->SetFieldName(name);
    owned.back()->SetDataSet(&persistent);
    return owned.back().get();
  };
  for (int i = 0; i < 12; ++i) add(QString("F%1").arg(i));
  ASSERT_EQ(persistent.FindField("f11"), owned[11].get());
  TField *late = add("F12");
  EXPECT_EQ(persistent.FindField("f12"), late);
  owned[11].reset();
  EXPECT_EQ(persistent.FindField("F11"), nullptr);
  TField *again = add("F3");
  owned[3]->SetDataSet(nullptr);
  EXPECT_EQ(persistent.FindField("F3"), again);
}

// Code asks for fields by the same text row after row; a text changed in place, at the same
// address and of the same length, asks for its new name, in short and in long lists.
TEST(DataSet, ANameChangedInPlaceFindsItsOwnField) {
  for (int extra : {0, 20}) {
    SCOPED_TRACE(extra);
    TRxMemoryData table;
    for (const char *name : {"NOME", "DATA", "RUA"}) table.FieldDefs().Add(name, ftString, 10);
    for (int i = 0; i < extra; ++i) table.FieldDefs().Add(QString("CAMPO_%1").arg(i), ftInteger);
    table.CreateDataSet();
    // the same buffers throughout: "NOME", "nome" and "Nome", then "DATA", "dome" and "Dome"
    char utf8[] = "NOME";
    QString utf16 = "nome";
    QByteArray latin1 = "Nome";
    const auto rewrite = [&](const char *upper) {
      memcpy(utf8, upper, 4);
      utf16[0] = QChar::fromLatin1(upper[0]).toLower();
      latin1[0] = upper[0];
    };
    const auto found = [&] {
      return std::vector<TField *>{table.FindField(QUtf8StringView(utf8)), table.FindField(utf16),
                                   table.FindField(QLatin1StringView(latin1))};
    };
    for (int round = 0; round < 2; ++round) {  // the second round asks what the first one found
      rewrite("NOME");
      EXPECT_EQ(found(), std::vector<TField *>(3, table.Fields(0)));
      rewrite("DATA");
      EXPECT_EQ(found(), (std::vector<TField *>{table.Fields(1), nullptr, nullptr}));
    }
    rewrite("NOME");
    table.Fields(0)->SetFieldName("NOMES");
    EXPECT_EQ(found(), std::vector<TField *>(3, nullptr));
  }
}

// A name kept from an earlier search is compared with the one asked for byte by byte, at
// every length and every place: one letter changed in place anywhere finds the other field.
TEST(DataSet, ANameChangedInPlaceAtAnyLetterFindsItsOwnField) {
  constexpr int kLongest = 20;
  TRxMemoryData table;
  for (int length = 1; length <= kLongest; ++length) {
    table.FieldDefs().Add(QString(length, 'A'), ftInteger);
    for (int at = 0; at < length; ++at) table.FieldDefs().Add(QString(length, 'A').replace(at, 1, 'B'), ftInteger);
  }
  table.CreateDataSet();
  for (int length = 1; length <= kLongest; ++length) {
    char utf8[kLongest + 1] = {};
    std::memset(utf8, 'A', size_t(length));
    QString utf16(length, 'A');
    const auto expect = [&](const QString &name) {
      TField *field = table.FindField(name);
      ASSERT_NE(field, nullptr);
      EXPECT_EQ(table.FindField(QUtf8StringView(utf8, length)), field) << utf8;
      EXPECT_EQ(table.FindField(QStringView(utf16)), field) << qPrintable(utf16);
    };
    expect(QString(length, 'A'));
    for (int at = 0; at < length; ++at) {
      utf8[at] = 'B';
      utf16[at] = 'B';
      expect(QString(length, 'A').replace(at, 1, 'B'));
      utf8[at] = 'A';
      utf16[at] = 'A';
      expect(QString(length, 'A'));
    }
  }
}

TEST(DataSet, EventsRunInTheComponentOrder) {
  Items t;
  QStringList log;
  auto note = [&](const char *name) { return [&log, name](TDataSet *) { log << name; }; };
  TDataSet &ds = t.table;
  ds.BeforeInsert = note("BeforeInsert");
  ds.OnNewRecord = [&](TDataSet *d) {
    log << "OnNewRecord";
    d->FieldByName("VALOR")->SetAsFloat(1);  // defaults set here do not count as a change
  };
  ds.AfterInsert = note("AfterInsert");
  ds.BeforePost = note("BeforePost");
  ds.AfterPost = note("AfterPost");
  ds.BeforeScroll = note("BeforeScroll");
  ds.AfterScroll = note("AfterScroll");
  ds.BeforeEdit = note("BeforeEdit");
  ds.AfterEdit = note("AfterEdit");
  ds.BeforeCancel = note("BeforeCancel");
  ds.AfterCancel = note("AfterCancel");
  ds.BeforeDelete = note("BeforeDelete");
  ds.AfterDelete = note("AfterDelete");

  ds.Insert();
  EXPECT_EQ(ds.State(), dsInsert);
  EXPECT_FALSE(ds.Modified());
  ds.FieldByName("CODIGO")->SetAsInteger(9);
  ds.Next();  // moving posts the pending insert
  EXPECT_EQ(log, (QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll",
                              "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}));
  log.clear();
  ds.Edit();
  ds.Cancel();
  ds.Delete();
  EXPECT_EQ(log, (QStringList{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel", "BeforeDelete",
                              "BeforeScroll", "AfterDelete", "AfterScroll"}));
  EXPECT_EQ(t.Codes(), (QList<int>{9, 2, 3}));
}

TEST(DataSet, SilentAbortInBeforePostKeepsTheEdit) {
  Items t;
  TDataSet &ds = t.table;
  ds.BeforePost = [](TDataSet *d) {
    if (d->FieldByName("VALOR")->AsFloat() < 0) Abort();
  };
  ds.Edit();
  ds.FieldByName("VALOR")->SetAsFloat(-5);
  EXPECT_THROW(ds.Post(), EAbort);
  EXPECT_EQ(ds.State(), dsEdit);
  EXPECT_EQ(ds.FieldByName("VALOR")->AsFloat(), -5);
  EXPECT_EQ(ds.FieldByName("VALOR")->OldValue().toDouble(), 10);
  ds.Cancel();
  EXPECT_EQ(ds.FieldByName("VALOR")->AsFloat(), 10);
  EXPECT_THROW(ds.FieldByName("VALOR")->SetAsFloat(1), EDatabaseError);  // not in edit
}

TEST(DataSet, FieldValidateSeesTheNewValueAndCanRefuseIt) {
  Items t;
  TField *nome = t.table.FieldByName("NOME");
  QString seen, changed;
  nome->OnValidate = [&](TField *f) {
    seen = f->AsString();
    if (seen == "x") throw EDatabaseError("no x");
  };
  nome->OnChange = [&](TField *f) { changed = f->AsString(); };
  t.table.Edit();
  EXPECT_THROW(nome->SetAsString("x"), EDatabaseError);
  EXPECT_EQ(seen, "x");
  EXPECT_EQ(nome->AsString(), "Alfa");
  EXPECT_TRUE(changed.isEmpty());
  nome->SetAsString("Delta");
  EXPECT_EQ(changed, "Delta");
  t.table.Post();
  EXPECT_EQ(nome->AsString(), "Delta");
}

TEST(DataSet, ValuesConvertAsTheComponentsDid) {
  TFDMemTable t;
  t.FieldDefs().Add("TEXTO", ftString, 10);
  t.FieldDefs().Add("NUMERO", ftFloat);
  t.FieldDefs().Add("DATA", ftDateTime);
  t.FieldDefs().Add("INTEIRO", ftInteger);
  t.Open();
  t.Append();
  TField *texto = t.FieldByName("texto"), *numero = t.FieldByName("Numero"), *data = t.FieldByName("DATA"),
         *inteiro = t.FieldByName("INTEIRO");
  texto->SetAsString("");
  EXPECT_TRUE(texto->IsNull());  // Oracle keeps no empty strings
  numero->SetAsString("1234,5");
  EXPECT_DOUBLE_EQ(numero->AsFloat(), 1234.5);
  EXPECT_EQ(numero->AsString(), "1234,5");
  numero->SetAsString("");
  EXPECT_TRUE(numero->IsNull());
  EXPECT_EQ(numero->AsFloat(), 0);
  numero->SetAsFloat(2.5);
  EXPECT_EQ(numero->AsInteger(), 2);  // rounds half to even, as Delphi's Round
  numero->SetAsFloat(1234.5);
  numero->SetDisplayFormat("#,##0.00");
  EXPECT_EQ(numero->DisplayText(), "1.234,50");
  inteiro->SetAsString("7");
  EXPECT_EQ(inteiro->AsInteger(), 7);
  EXPECT_THROW(inteiro->SetAsString("abc"), EConvertError);
  data->SetAsString("25/12/2024");
  EXPECT_EQ(data->AsDateTime(), QDateTime(QDate(2024, 12, 25), QTime(0, 0)));
  EXPECT_EQ(data->AsString(), "25/12/2024");
  data->SetAsDateTime(QDateTime(QDate(2024, 12, 25), QTime(10, 30)));
  EXPECT_EQ(data->AsString(), "25/12/2024 10:30:00");
  EXPECT_DOUBLE_EQ(data->AsFloat(), 45651 + 10.5 / 24);  // days since 1899-12-30
  texto->OnGetText = [](TField *f, QString &text, bool display) {
    if (display) text = "[" + f->AsString() + "]";
  };
  texto->SetAsString("a");
  EXPECT_EQ(texto->DisplayText(), "[a]");
  EXPECT_EQ(texto->Text(), "a");
  EXPECT_THROW(t.FieldByName("NADA"), EDatabaseError);
  EXPECT_EQ(t.FindField("NADA"), nullptr);
}

// A text field with an edit mask shows its value laid into the mask, as its bound edit shows
// it; what is read (AsString, Text) stays the stored value. Numbers and dates keep their
// display formats whatever mask they carry; a null shows empty; OnGetText has the last word.
TEST(DataSet, ATextFieldsDisplayTextIsItsValueInItsEditMask) {
  TFDMemTable t;
  t.FieldDefs().Add("TEXTO", ftString, 60);
  t.FieldDefs().Add("LARGO", ftWideString, 60);
  t.FieldDefs().Add("NUMERO", ftFloat);
  t.FieldDefs().Add("DATA", ftDate);
  t.Open();
  t.Append();
  const char *chave = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
  const struct {
    const char *field, *mask, *value, *shown;
  } cases[] = {
      {"TEXTO", chave, "35231245321987000184550010000012341000012345",
       "35-2312-45.321.987/0001-84-55-001-000001234-100001234-5"},
      {"LARGO", chave, "35231245321987000184550010000012341000012345",
       "35-2312-45.321.987/0001-84-55-001-000001234-100001234-5"},
      {"TEXTO", "LLL 0A00", "ABC1D23", "ABC 1D23"},
      {"TEXTO", "00000-000;1;_", "74000-100", "74000-100"},  // stored with its literal
      {"TEXTO", "000.000.000-00;0;_", "1234", "123.4__.___-__"},
      {"TEXTO", "(99) 9999-9999;0; ", "6232", "(62) 32  -    "},
      {"TEXTO", "000.000.000-00;0;_", nullptr, ""},
      {"NUMERO", "999,99;1;_", "1234,5", "1234,5"},
      {"DATA", "!99/99/0000;1;_", "25/12/2024", "25/12/2024"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.mask);
    TField *f = t.FieldByName(c.field);
    f->SetEditMask(c.mask);
    if (c.value) f->SetAsString(c.value);
    else f->Clear();
    EXPECT_EQ(f->DisplayText(), c.shown);
    EXPECT_EQ(f->AsString(), c.value ? c.value : "");
    EXPECT_EQ(f->Text(), f->AsString());
  }
  TField *numero = t.FieldByName("NUMERO");
  numero->SetDisplayFormat("#,##0.00");
  EXPECT_EQ(numero->DisplayText(), "1.234,50");
  TField *texto = t.FieldByName("TEXTO");
  texto->SetEditMask("LLL 0A00");
  texto->SetAsString("ABC1D23");
  texto->OnGetText = [](TField *f, QString &text, bool display) {
    if (display) text = "<" + f->AsString() + ">";
  };
  EXPECT_EQ(texto->DisplayText(), "<ABC1D23>");
  texto->OnGetText = nullptr;
  t.Post();
  EXPECT_EQ(texto->DisplayText(), "ABC 1D23");  // the stored row as well as the edit buffer
  EXPECT_EQ(texto->Value().toString(), "ABC1D23");
}

TEST(DataSet, CalculatedAndLookupFields) {
  TRxMemoryData nomes;
  nomes.FieldDefs().Add("ID", ftInteger);
  nomes.FieldDefs().Add("DESCRICAO", ftString, 20);
  nomes.Open();
  for (auto [id, d] : {std::pair{1, "um"}, std::pair{2, "dois"}}) {
    nomes.Append();
    nomes.FieldByName("ID")->SetAsInteger(id);
    nomes.FieldByName("DESCRICAO")->SetAsString(d);
    nomes.Post();
  }
  TRxMemoryData itens;
  auto *qtde = new TFloatField(&itens);
  qtde->SetFieldName("QTDE");
  qtde->SetDataSet(&itens);
  auto *id = new TIntegerField(&itens);
  id->SetFieldName("ID");
  id->SetDataSet(&itens);
  auto *dobro = new TFloatField(&itens);
  dobro->SetFieldName("DOBRO");
  dobro->SetFieldKind(fkCalculated);
  dobro->SetDataSet(&itens);
  auto *descricao = new TStringField(&itens);
  descricao->SetFieldName("DESCRICAO");
  descricao->SetFieldKind(fkLookup);
  descricao->SetKeyFields("ID");
  descricao->SetLookupDataSet(&nomes);
  descricao->SetLookupKeyFields("ID");
  descricao->SetLookupResultField("DESCRICAO");
  descricao->SetDataSet(&itens);
  itens.OnCalcFields = [](TDataSet *d) {
    d->FieldByName("DOBRO")->SetAsFloat(d->FieldByName("QTDE")->AsFloat() * 2);
  };
  itens.Open();
  for (auto [q, i] : {std::pair{1.5, 1}, std::pair{4.0, 2}}) {
    itens.Append();
    qtde->SetAsFloat(q);
    id->SetAsInteger(i);
    EXPECT_EQ(dobro->AsFloat(), q * 2);  // recalculated while editing
    itens.Post();
  }
  itens.First();
  EXPECT_EQ(dobro->AsFloat(), 3);
  EXPECT_EQ(descricao->AsString(), "um");
  QString other;
  itens.ReadRecord(2, [&] { other = descricao->AsString() + "/" + dobro->AsString(); });
  EXPECT_EQ(other, "dois/8");
  EXPECT_EQ(itens.RecNo(), 1);
  EXPECT_EQ(dobro->AsFloat(), 3);
}

TEST(DataSet, LocateAndLookup) {
  Items t;
  TDataSet &ds = t.table;
  EXPECT_TRUE(ds.Locate("NOME", "BE", loCaseInsensitive | loPartialKey));
  EXPECT_EQ(ds.FieldByName("CODIGO")->AsInteger(), 2);
  EXPECT_FALSE(ds.Locate("NOME", "BE", loPartialKey));
  EXPECT_EQ(ds.RecNo(), 2);  // a failed search does not move
  EXPECT_TRUE(ds.Locate("CODIGO;NOME", QVariantList{3, "Gama"}));
  EXPECT_FALSE(ds.Locate("CODIGO;NOME", QVariantList{3, "Alfa"}));
  ds.First();
  EXPECT_EQ(ds.Lookup("CODIGO", 3, "NOME").toString(), "Gama");
  EXPECT_EQ(ds.Lookup("CODIGO", 3, "NOME;VALOR").toList(), (QVariantList{"Gama", 30.0}));
  EXPECT_TRUE(ds.Lookup("CODIGO", 7, "NOME").isNull());
  EXPECT_EQ(ds.RecNo(), 1);
}

TEST(DataSet, FilterExpressionsEventAndSort) {
  Items t;
  TDataSet &ds = t.table;
  const struct {
    const char *filter;
    TFilterOptions options;
    QList<int> codes;
  } cases[] = {
      {"VALOR >= 20", 0, {2, 3}},
      {"NOME = 'g*'", foCaseInsensitive, {3}},
      {"NOME = 'g*'", 0, {}},
      {"(CODIGO = 1 OR CODIGO = 3) AND NOT NOME = 'Gama'", 0, {1}},
      {"NOME <> 'beta' and VALOR < 30", 0, {1}},
      {"NOME IS NULL", 0, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.filter);
    ds.SetFilterOptions(c.options);
    ds.SetFilter(c.filter);
    ds.SetFiltered(true);
    EXPECT_EQ(t.Codes(), c.codes);
    ds.SetFiltered(false);
  }
  ds.SetFilter("");
  ds.OnFilterRecord = [](TDataSet *d, bool &accept) { accept = d->FieldByName("CODIGO")->AsInteger() != 2; };
  ds.SetFiltered(true);
  EXPECT_EQ(t.Codes(), (QList<int>{1, 3}));
  ds.OnFilterRecord = nullptr;
  EXPECT_THROW(ds.SetFilter("VALOR >"), EDatabaseError);
  ds.SetFilter("");
  ds.SetFiltered(false);
  t.table.SortOnFields("VALOR", true, true);
  EXPECT_EQ(t.Codes(), (QList<int>{3, 2, 1}));
  t.table.SetIndexFieldNames("NOME");  // case-sensitive: upper case first
  EXPECT_EQ(t.Codes(), (QList<int>{1, 3, 2}));
}

TEST(DataSet, BookmarksSurviveChangesAndReopen) {
  Items t;
  TDataSet &ds = t.table;
  ds.SetRecNo(3);
  TBookmark mark = ds.GetBookmark();
  ds.First();
  ds.Insert();
  ds.FieldByName("CODIGO")->SetAsInteger(0);
  ds.Post();
  ds.GotoBookmark(mark);
  EXPECT_EQ(ds.FieldByName("CODIGO")->AsInteger(), 3);
  ds.Delete();
  EXPECT_FALSE(ds.BookmarkValid(mark));
  EXPECT_THROW(ds.GotoBookmark(mark), EDatabaseError);
  ds.First();
  EXPECT_EQ(ds.RecordCount(), 3);
}

// Counts what a data-aware control would be told.
struct RecordingLink : TDataLink {
  QStringList events;
  void ActiveChanged() override { events << "active"; }
  void DataSetChanged() override { events << "changed"; }
  void DataSetScrolled(int distance) override { events << QString("scrolled %1").arg(distance); }
  void RecordChanged(TField *field) override { events << "record " + (field ? field->FieldName() : "*"); }
  void FieldsChanged(const std::vector<TField *> &fields) override {
    QStringList names;
    for (TField *f : fields) names << f->FieldName();
    events << "fields " + names.join(' ');
  }
  void EditingChanged() override { events << "editing"; }
  void UpdateData() override { events << "update"; }
};

// The table with a data source, a link on it and the states the source told.
struct Linked : Items {
  TDataSource ds;
  RecordingLink link;
  QStringList states;
  Linked() {
    ds.SetDataSet(&table);
    link.SetDataSource(&ds);
    ds.OnStateChange = [this](TDataSource *s) { states << QString::number(s->State()); };
  }
};

TEST(DataSet, DataSourceTellsItsLinks) {
  Linked t;
  RecordingLink &link = t.link;
  QStringList &states = t.states;
  link.events.clear();
  t.table.Next();
  EXPECT_EQ(link.events, QStringList{"scrolled 1"});
  link.events.clear();
  EXPECT_TRUE(link.Edit());
  t.table.FieldByName("NOME")->SetAsString("x");
  t.table.Post();
  EXPECT_EQ(link.events, (QStringList{"editing", "record *", "record NOME", "update", "editing", "changed"}));
  EXPECT_EQ(states, (QStringList{QString::number(dsEdit), QString::number(dsBrowse)}));
  link.events.clear();
  t.table.DisableControls();
  t.table.Last();
  t.table.First();
  EXPECT_TRUE(link.events.isEmpty());
  t.table.EnableControls();
  EXPECT_EQ(link.events, QStringList{"changed"});
  link.events.clear();
  t.table.Close();
  EXPECT_EQ(link.events, QStringList{"active"});
}

// Enabled again, the controls hear once what the disabled span did: only the fields written
// when nothing else happened, a move between browse and editing only when the state differs.
TEST(DataSet, EnabledControlsHearWhatTheDisabledSpanDid) {
  Linked t;
  TDataSource &ds = t.ds;
  RecordingLink &link = t.link;
  QStringList &states = t.states;
  t.table.Edit();
  int dataChanges = 0;
  ds.OnDataChange = [&](TDataSource *, TField *) { ++dataChanges; };
  link.events.clear();
  states.clear();
  {
    TControlsDisabled held(&t.table);
    t.table.FieldByName("NOME")->SetAsString("x");
    t.table.FieldByName("VALOR")->SetAsFloat(1);
    t.table.FieldByName("NOME")->SetAsString("y");
    EXPECT_TRUE(link.events.isEmpty());
  }
  EXPECT_EQ(link.events, QStringList{"fields NOME VALOR"});
  EXPECT_EQ(dataChanges, 1);
  t.table.Post();

  // rows added and posted: the state is as before, the rows changed wholesale
  link.events.clear();
  states.clear();
  {
    TControlsDisabled held(&t.table);
    t.Add(4, "Delta", 40);
    t.Add(5, "Epsilon", 50);
  }
  EXPECT_EQ(link.events, (QStringList{"update", "update", "changed"})) << "each post asks for the controls' text";
  EXPECT_TRUE(states.isEmpty());
  EXPECT_EQ(t.table.RecordCount(), 5);

  // an edit begun inside is told at the end, the rows' wholesale change after it
  link.events.clear();
  {
    TControlsDisabled held(&t.table);
    t.table.Edit();
    t.table.FieldByName("NOME")->SetAsString("z");
    EXPECT_TRUE(states.isEmpty());
  }
  EXPECT_EQ(link.events, (QStringList{"editing", "changed"}));
  EXPECT_EQ(states, QStringList{QString::number(dsEdit)});
  t.table.Cancel();

  // closing and opening are told at once
  link.events.clear();
  {
    TControlsDisabled held(&t.table);
    t.table.Close();
    EXPECT_EQ(link.events, QStringList{"active"});
  }
}

// A link that hears one field's changes, or every change when it names none, and writes in a
// log shared by the links of a source what it heard, so that the order shows.
struct HearingLink : TDataLink {
  QString name;
  QStringList *log;
  std::function<void(TField *)> onHeard;
  HearingLink(const QString &name, QStringList *log) : name(name), log(log) {}
  void Hears(TField *field) { TakesChangesOf(field); }
  void RecordChanged(TField *field) override {
    if (field && oneField && field != own) return;
    *log << name;
    if (onHeard) onHeard(field);
  }
  // as a control bound to a field does: it decides by its field as it is when told
  void Bind(TField *field) {
    oneField = true;
    own = field;
    Hears(field);
  }
  bool oneField = false;
  TField *own = nullptr;
};

// A field written reaches its own links and those that hear every field, in the order the
// links came, also after links came, left or moved to another field; never the others.
TEST(DataSet, AFieldWrittenReachesItsOwnLinksAndTheWholeRecordsInTheirOrder) {
  Items t;
  TDataSource ds;
  ds.SetDataSet(&t.table);
  QStringList log;
  TField *nome = t.table.FieldByName("NOME"), *valor = t.table.FieldByName("VALOR");
  HearingLink all1("all1", &log), nome1("nome1", &log), valor1("valor1", &log), all2("all2", &log),
      nome2("nome2", &log), none("none", &log);
  for (HearingLink *l : {&all1, &nome1, &valor1, &all2, &nome2, &none}) l->SetDataSource(&ds);
  nome1.Bind(nome);
  valor1.Bind(valor);
  nome2.Bind(nome);
  none.Bind(nullptr);
  t.table.Edit();
  const auto heard = [&](const char *field) {
    log.clear();
    t.table.FieldByName(field)->SetAsString("7");
    return log.join(' ');
  };
  struct Case {
    const char *step, *field, *heard;
    std::function<void()> before;
  };
  HearingLink all3("all3", &log);
  const Case cases[] = {
      {"as bound", "NOME", "all1 nome1 all2 nome2", {}},
      {"as bound", "VALOR", "all1 valor1 all2", {}},
      {"as bound", "CODIGO", "all1 all2", {}},
      {"a link moved", "NOME", "all1 all2 nome2", [&] { nome1.Bind(valor); }},
      {"a link moved", "VALOR", "all1 nome1 valor1 all2", {}},
      {"a link came and one left", "VALOR", "all1 nome1 all2 all3",
       [&] {
         all3.SetDataSource(&ds);
         valor1.SetDataSource(nullptr);
       }},
      {"a link of none named a field", "NOME", "all1 all2 nome2 none all3", [&] { none.Bind(nome); }},
  };
  for (const Case &c : cases) {
    if (c.before) c.before();
    EXPECT_EQ(heard(c.field), c.heard) << c.step << ", " << c.field;
  }
  // the whole record still reaches every link
  t.table.Cancel();
  log.clear();
  t.table.RefreshRecord({1, "Alfa", 10.0});
  EXPECT_EQ(log.join(' '), "all1 nome1 all2 nome2 none all3");
}

// A link told of a field may bind a later link to that field or drop a later one: the rest
// are told as if every link had been asked in turn.
TEST(DataSet, LinksMovedWhileAFieldIsToldHearItAsTheyStandWhenTheirTurnComes) {
  Items t;
  TDataSource ds;
  ds.SetDataSet(&t.table);
  QStringList log;
  TField *nome = t.table.FieldByName("NOME"), *valor = t.table.FieldByName("VALOR");
  HearingLink first("first", &log), later("later", &log), last("last", &log);
  for (HearingLink *l : {&first, &later, &last}) l->SetDataSource(&ds);
  first.Bind(nome);
  later.Bind(valor);
  last.Bind(nome);
  t.table.Edit();
  log.clear();
  first.onHeard = [&](TField *) { later.Bind(nome); };
  nome->SetAsString("x");
  EXPECT_EQ(log.join(' '), "first later last");
  log.clear();
  first.onHeard = [&](TField *) { later.Bind(valor); };
  nome->SetAsString("y");
  EXPECT_EQ(log.join(' '), "first last") << "moved away before its turn";
}

// A link that says it would do nothing at changes of the whole record, or of the editing
// state, is passed over at those; it still hears its field, the layout and the opening, and
// hears everything again once it says so; the others hear what they heard, in their order.
TEST(DataSet, ALinkRestingAtRecordOrStateChangesIsPassedOverThereOnly) {
  struct Logged : HearingLink {
    using HearingLink::HearingLink;
    void Rests(bool ofRecord, bool ofEditing) { RestsAtChanges(ofRecord, ofEditing); }
    void DataSetChanged() override { *log << name + ":data"; }
    void DataSetScrolled(int) override { *log << name + ":scroll"; }
    void RecordChanged(TField *field) override { *log << name + (field ? ":field" : ":record"); }
    void EditingChanged() override { *log << name + ":editing"; }
    void LayoutChanged() override { *log << name + ":layout"; }
    void ActiveChanged() override { *log << name + ":active"; }
  };
  Items t;
  TDataSource ds;
  ds.SetDataSet(&t.table);
  QStringList log;
  Logged a("a", &log), r("r", &log), b("b", &log);
  for (Logged *l : {&a, &r, &b}) l->SetDataSource(&ds);
  TField *nome = t.table.FieldByName("NOME");
  r.Bind(nome);
  struct Step {
    const char *what;
    bool ofRecord, ofEditing;
    std::function<void()> change;
    const char *heard;
  };
  const Step steps[] = {
      {"an edit, awake", false, false, [&] { t.table.Edit(); }, "a:editing r:editing b:editing a:record r:record b:record"},
      {"a cancel, resting at both", true, true, [&] { t.table.Cancel(); }, "a:editing b:editing a:data b:data"},
      {"an edit, resting at the record", true, false, [&] { t.table.Edit(); },
       "a:editing r:editing b:editing a:record b:record"},
      {"its field, resting", true, true, [&] { nome->SetAsString("x"); }, "a:field r:field b:field"},
      {"a cancel, resting at the state", false, true, [&] { t.table.Cancel(); }, "a:editing b:editing a:data r:data b:data"},
      {"a move, resting", true, true, [&] { t.table.Next(); }, "a:scroll b:scroll"},
      {"read again, resting", true, true, [&] { t.table.RefreshRecord({2, "Beta", 5.0}); }, "a:record b:record"},
      {"a move back, awake again", false, false, [&] { t.table.Prior(); }, "a:scroll r:scroll b:scroll"},
      {"closed and opened, resting", true, true, [&] { t.table.Close(), t.table.Open(); },
       "a:active r:active b:active a:active r:active b:active a:layout r:layout b:layout"},
  };
  for (const Step &step : steps) {
    r.Rests(step.ofRecord, step.ofEditing);
    log.clear();
    step.change();
    EXPECT_EQ(log.join(QChar(' ')).toStdString(), step.heard) << step.what;
  }
}

// Values read again from the database replace what the current record shows, as a reopening
// would, but in place: no edit, nothing marked modified, one change of the record told, and
// the record stays where it stood though its filter and sort would now put it elsewhere.
TEST(DataSet, ARecordReadAgainShowsItsStoredValuesWhereItStands) {
  Linked t;
  t.table.SetFilter("VALOR >= 20");
  t.table.SetFiltered(true);
  t.table.SortOnFields("VALOR", true, true);
  ASSERT_EQ(t.Codes(), (QList<int>{3, 2}));
  t.link.events.clear();
  t.states.clear();
  t.table.RefreshRecord({2, "Beta", 5.0});
  EXPECT_EQ(t.link.events, QStringList{"record *"});
  EXPECT_TRUE(t.states.isEmpty());
  EXPECT_EQ(t.table.State(), dsBrowse);
  EXPECT_FALSE(t.table.Modified());
  EXPECT_EQ(t.table.UpdateStatus(), usUnmodified);
  EXPECT_EQ(t.table.RecNo(), 2);
  EXPECT_EQ(t.table.FieldByName("NOME")->AsString() + " " + t.table.FieldByName("VALOR")->AsString(), "Beta 5");
  EXPECT_EQ(t.Codes(), (QList<int>{3, 2}));
  t.table.Refilter();
  EXPECT_EQ(t.Codes(), QList<int>{3}) << "the filter reads the new value";

  t.table.SetFiltered(false);
  EXPECT_THROW(t.table.RefreshRecord({1, "Alfa"}), EDatabaseError) << "one value per field";
  t.table.Edit();
  EXPECT_THROW(t.table.RefreshRecord({3, "Gama", 30.0}), EDatabaseError) << "an edit is not read over";
  t.table.Cancel();
  t.table.Close();
  EXPECT_THROW(t.table.RefreshRecord({3, "Gama", 30.0}), EDatabaseError);
}

TEST(DataSet, LoadsFromAnotherDataSet) {
  Items t;
  t.table.SetRecNo(2);
  TClientDataSet copy;
  copy.LoadFromDataSet(&t.table);
  EXPECT_EQ(copy.RecordCount(), 3);
  EXPECT_EQ(copy.FieldCount(), 3);
  copy.Last();
  EXPECT_EQ(copy.FieldByName("NOME")->AsString(), "Gama");
  EXPECT_EQ(copy.FieldByName("VALOR")->DataType(), ftFloat);
  EXPECT_EQ(t.table.RecNo(), 2);
  copy.EmptyTable();
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_TRUE(copy.Active());
}

}  // namespace
