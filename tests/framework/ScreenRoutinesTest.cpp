// The screen-control routines on real controls of an offscreen form, and the grid
// export read back from the written spreadsheet.
#include "Buttons.h"
#include "ComCtrls.h"
#include "MemData.h"
#include "RoutinesFixture.h"
#include "U_KOVRA.h"
#include "Zip.h"
#include "cxEdits.h"
#include "cxGrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <pugixml.hpp>

namespace {

// Read-only as each class keeps it.
bool ReadOnly(TControl *control) {
  // The classes are tried one by one and the first match answers. A control of none of them, such
  // as a label or a group box, counts as not read-only.
  if (auto *edit = dynamic_cast<TCustomEdit *>(control)) return edit->ReadOnly();
  if (auto *date = dynamic_cast<TcxDateEdit *>(control)) return date->ReadOnly();
  if (auto *lookup = dynamic_cast<TDBLookupComboBox *>(control)) return lookup->ReadOnly();
  if (auto *combo = dynamic_cast<TDBComboBox *>(control)) return combo->ReadOnly();
  if (auto *radio = dynamic_cast<TDBRadioGroup *>(control)) return radio->ReadOnly();
  return false;
}

// The form is a member, so each test gets a new one.
class ScreenRoutines : public ::testing::Test {
protected:
  ScreenRoutines() { form.SetBounds(0, 0, 640, 480); }
  template <class T>
  T *Add(TWinControl *parent, const QString &name) {
    // The form is passed first whatever the parent is, so the tests keep plain pointers and delete
    // nothing themselves.
    return CreateControl<T>(&form, parent, name);
  }
  TForm form{nullptr};
};

// There are three outcomes by class: edits become read-only but stay enabled, a second group loses
// Enabled, and classes the routine doesn't list are left as they were.
TEST_F(ScreenRoutines, HabilitaControlesSwitchesEachClassItsWay) {
  auto *panel = Add<TPanel>(&form, "Panel1");
  auto *edit = Add<TEdit>(panel, "Edit1");
  auto *memo = Add<TMemo>(panel, "Memo1");
  auto *button = Add<TButton>(panel, "Button1");
  auto *inner = Add<TGroupBox>(panel, "GroupBox1");  // walked first
  auto *dbEdit = Add<TDBEdit>(inner, "DBEdit1");
  auto *check = Add<TCheckBox>(inner, "CheckBox1");
  auto *speed = Add<TSpeedButton>(inner, "SpeedButton1");
  auto *currency = Add<TcxDBCurrencyEdit>(inner, "cxCurrency");
  auto *spin = Add<TcxDBSpinEdit>(inner, "cxSpin");
  auto *cxMemo = Add<TcxDBMemo>(inner, "cxMemo");      // no class of the list
  auto *calc = Add<TcxDBCalcEdit>(inner, "cxCalc");    // idem
  auto *label = Add<TLabel>(inner, "Label1");

  HabilitaControles(panel, false);
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(edit->Enabled());
  EXPECT_TRUE(dbEdit->ReadOnly());
  EXPECT_TRUE(dbEdit->Enabled());
  for (TControl *off : std::initializer_list<TControl *>{memo, button, check, speed, currency, spin})
    EXPECT_FALSE(off->Enabled()) << off->Name().toStdString();
  // The group box is in this list although its children were switched: a container is walked but
  // not switched itself.
  for (TControl *untouched : std::initializer_list<TControl *>{cxMemo, calc, label, inner}) {
    EXPECT_TRUE(untouched->Enabled()) << untouched->Name().toStdString();
    EXPECT_FALSE(ReadOnly(untouched)) << untouched->Name().toStdString();
  }

  HabilitaControles(panel, true);
  EXPECT_FALSE(edit->ReadOnly());
  EXPECT_FALSE(dbEdit->ReadOnly());
  for (TControl *on : std::initializer_list<TControl *>{memo, button, check, speed, currency, spin})
    EXPECT_TRUE(on->Enabled()) << on->Name().toStdString();
}

// The Tag is the memory between the two calls. Switching off writes the mark into each control
// that was enabled, and switching on brings back only controls that carry the same mark.
TEST_F(ScreenRoutines, HabilitaControlesMarcadosRestoresWhatItSwitchedOff) {
  auto *panel = Add<TPanel>(&form, "Panel1");
  auto *ativo = Add<TButton>(panel, "B_Ativo");
  auto *inativo = Add<TButton>(panel, "B_Inativo");
  // Off before the first call, so it must not get the mark. This is how the routine later knows to
  // leave it off.
  inativo->SetEnabled(false);
  auto *edit = Add<TEdit>(panel, "Edit1");
  auto *spin = Add<TcxDBSpinEdit>(panel, "cxSpin");  // not one of the marked variant's classes

  HabilitaControlesMarcados(panel, false, 99);
  EXPECT_FALSE(ativo->Enabled());
  EXPECT_FALSE(inativo->Enabled());
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(spin->Enabled());
  EXPECT_EQ(ativo->Tag(), 99);
  EXPECT_EQ(inativo->Tag(), 0);
  EXPECT_EQ(spin->Tag(), 99) << "every enabled control takes the mark";

  HabilitaControlesMarcados(panel, true, 99);
  EXPECT_TRUE(ativo->Enabled());
  EXPECT_FALSE(inativo->Enabled()) << "was off before: stays off";
  EXPECT_FALSE(edit->ReadOnly());

  // Another mark switches nothing back.
  HabilitaControlesMarcados(panel, false, 99);
  // B_Ativo carries 99 and the call asks for 7, so it stays off.
  HabilitaControlesMarcados(panel, true, 7);
  EXPECT_FALSE(ativo->Enabled());
}

// A container is entered only if it holds more than one control. The buttons of a TRadioGroup
// count as its controls, so the same class is treated in two ways, depending on its number of
// items.
TEST_F(ScreenRoutines, HabilitaEdicaoControlesWalksOnlyContainersOfSeveralControls) {
  auto *panel = Add<TPanel>(&form, "Panel1");
  auto *alone = Add<TGroupBox>(panel, "GroupBox_Um");
  // The only control in its group box, so the walk never reaches it and it stays editable.
  auto *lonely = Add<TDBEdit>(alone, "DBEdit_Sozinho");
  auto *pair = Add<TGroupBox>(panel, "GroupBox_Dois");
  auto *first = Add<TDBEdit>(pair, "DBEdit1");
  auto *second = Add<TEdit>(pair, "Edit2");
  auto *radios = Add<TRadioGroup>(panel, "RadioGroup1");
  radios->Items()->Assign({"Sim", "Não"});  // two buttons of its own: walked, not switched
  auto *single = Add<TRadioGroup>(panel, "RadioGroup2");
  // With one item the group isn't walked but switched as a control, so it ends up disabled, unlike
  // RadioGroup1 with its two.
  single->Items()->Add("Único");
  auto *cxRadios = Add<TcxDBRadioGroup>(panel, "cxRadioGroup1");
  cxRadios->Items()->Assign({"A", "B", "C"});  // a DevExpress edit: switched as an edit
  auto *check = Add<TCheckBox>(panel, "CheckBox1");
  auto *cxCheck = Add<TcxDBCheckBox>(panel, "cxCheckBox1");
  auto *lookup = Add<TDBLookupComboBox>(panel, "DBLookup1");

  // 0 makes the controls read-only, 1 gives them back for editing.
  HabilitaEdicaoControles(panel, 0);
  EXPECT_FALSE(lonely->ReadOnly());
  // The casts give both pointers one type; without them the braced list has no common element type
  // and doesn't compile.
  for (TCustomEdit *edit : {static_cast<TCustomEdit *>(first), static_cast<TCustomEdit *>(second)}) {
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->Color(), clMenu);
  }
  EXPECT_TRUE(radios->Enabled());
  EXPECT_FALSE(single->Enabled());
  EXPECT_TRUE(cxRadios->ReadOnly());
  EXPECT_TRUE(cxRadios->Enabled());
  EXPECT_FALSE(check->Enabled());
  // The plain check box is disabled, but the DevExpress one keeps Enabled.
  EXPECT_TRUE(cxCheck->Enabled());
  EXPECT_TRUE(lookup->ReadOnly());

  HabilitaEdicaoControles(panel, 1);
  EXPECT_FALSE(first->ReadOnly());
  EXPECT_EQ(first->Color(), clWhite);
  EXPECT_TRUE(single->Enabled());
  EXPECT_FALSE(cxRadios->ReadOnly());
  EXPECT_TRUE(check->Enabled());
  EXPECT_FALSE(lookup->ReadOnly());
}

// A class of the screens derived from an edit: not one of the routine's exact classes.
class TEditProprio : public TEdit {
public:
  using TEdit::TEdit;
};

// The class must match exactly: TEditProprio derives from TEdit and is still left alone. Each
// control goes through read-only and back, and four properties are checked after each step:
// ReadOnly, Enabled, Color and TabStop.
TEST_F(ScreenRoutines, AlteraEstadoEdicaoControleByExactClass) {
  struct Case {
    TControl *control;
    // switched: the routine handles this class at all. memoLike: read-only leaves TabStop as it
    // was, but editing sets it to true. devExpressMemo: only ReadOnly and Color change, while
    // Enabled and TabStop stay as they were in both directions.
    bool switched, memoLike, devExpressMemo;
  };
  auto *cxMemo = Add<TcxDBMemo>(&form, "cxMemo");
  // Both start as false, so that leaving them alone can be told from setting them to true.
  cxMemo->SetTabStop(false);
  cxMemo->SetEnabled(false);
  const Case cases[] = {
      {Add<TEdit>(&form, "Edit"), true, false, false},
      {Add<TDBEdit>(&form, "DBEdit"), true, false, false},
      {Add<TcxDateEdit>(&form, "cxDateEdit"), true, false, false},
      {Add<TcxDBDateEdit>(&form, "cxDBDateEdit"), true, false, false},
      {Add<TDBLookupComboBox>(&form, "DBLookup"), true, false, false},
      {Add<TDBDateEdit>(&form, "DBDateEdit"), true, false, false},
      {Add<TcxDBCalcEdit>(&form, "cxCalc"), true, false, false},
      {Add<TDBComboBox>(&form, "DBCombo"), true, false, false},
      {Add<TMemo>(&form, "Memo"), true, true, false},
      {Add<TDBMemo>(&form, "DBMemo"), true, true, false},
      {cxMemo, true, false, true},
      {Add<TEditProprio>(&form, "EditProprio"), false, false, false},
      {Add<TMaskEdit>(&form, "MaskEdit"), false, false, false},
      {Add<TcxDBCurrencyEdit>(&form, "cxCurrency"), false, false, false},
  };
  for (const Case &c : cases) {
    // An unchecked cast: a control added to the table must be a TWinControl, since TabStop is read
    // through it.
    auto *windowed = static_cast<TWinControl *>(c.control);
    const std::string name = c.control->Name().toStdString();
    // Starts disabled to test both directions: read-only must not touch Enabled, and editing must
    // turn it on.
    if (!c.devExpressMemo) c.control->SetEnabled(false);
    // Taken just before the call, as the values expected wherever the routine should change
    // nothing.
    const bool tabStop = windowed->TabStop();
    const TColor color = c.control->Color();

    AlteraEstadoEdicaoControle(c.control, 0);
    EXPECT_EQ(ReadOnly(c.control), c.switched) << name;
    EXPECT_FALSE(c.control->Enabled()) << name << ": read-only leaves Enabled alone";
    EXPECT_EQ(c.control->Color(), c.switched ? clMenu : color) << name;
    // The && part is evaluated before the ?:. For TEdit it is true and false is expected; for
    // TMemo, cxMemo and MaskEdit the earlier value is expected.
    EXPECT_EQ(windowed->TabStop(), c.switched && !c.memoLike && !c.devExpressMemo ? false : tabStop) << name;

    HabilitaEdicaoControle(c.control, true);
    EXPECT_FALSE(ReadOnly(c.control)) << name;
    // A TMemo is enabled here, cxMemo stays disabled although it was switched, and MaskEdit stays
    // disabled because its class isn't handled.
    EXPECT_EQ(c.control->Enabled(), c.switched && !c.devExpressMemo) << name;
    EXPECT_EQ(c.control->Color(), c.switched ? clWhite : color) << name;
    EXPECT_EQ(windowed->TabStop(), c.switched && !c.devExpressMemo ? true : tabStop) << name;
  }
}

// The edit sits two page controls deep, so both the outer and the inner page have to be brought
// forward before it can take the focus.
TEST_F(ScreenRoutines, FocaControleShowsThePagesOnTheWay) {
  auto *pages = Add<TPageControl>(&form, "PageControl1");
  auto *geral = Add<TTabSheet>(pages, "TabGeral");
  auto *fiscal = Add<TTabSheet>(pages, "TabFiscal");
  auto *inner = Add<TPageControl>(fiscal, "PageControl2");
  auto *icms = Add<TTabSheet>(inner, "TabICMS");
  auto *ipi = Add<TTabSheet>(inner, "TabIPI");
  auto *panel = Add<TPanel>(ipi, "Panel1");
  auto *edit = Add<TEdit>(panel, "Edit_NotaRemessa");
  Add<TEdit>(geral, "Edit_Geral");
  // Both page controls start on the wrong page, so the pages found active afterwards are the work
  // of FocaControle.
  pages->SetActivePage(geral);
  inner->SetActivePage(icms);
  form.Show();

  FocaControle(edit);
  EXPECT_EQ(pages->ActivePage(), fiscal);
  EXPECT_EQ(inner->ActivePage(), ipi);
  EXPECT_EQ(form.ActiveControl(), edit);
  form.Hide();
}

TEST_F(ScreenRoutines, OrganizaToolBarByTag) {
  auto *bar = Add<TToolBar>(&form, "ToolBar1");
  // Created out of order; Tag 2 is hidden and takes no room.
  struct Button {
    int tag, width;
    bool visible;
  };
  std::map<int, TToolButton *> byTag;
  // The order of creation is 3, 1, 2, 0, so neither this order nor its reverse gives the expected
  // positions.
  for (const Button &b : {Button{3, 50, true}, Button{1, 40, true}, Button{2, 25, false}, Button{0, 30, true}}) {
    auto *button = Add<TToolButton>(bar, QString("B_%1").arg(b.tag));
    button->SetWidth(b.width);
    button->SetTag(b.tag);
    button->SetVisible(b.visible);
    byTag[b.tag] = button;
  }
  OrganizaToolBar(bar);
  // Tag 0 is 30 wide and starts at 0, tag 1 is 40 wide and starts at 30, so tag 3 starts at 70. If
  // the hidden button of 25 took room, it would start at 95.
  EXPECT_EQ(byTag[0]->Left(), 0);
  EXPECT_EQ(byTag[1]->Left(), 30);
  EXPECT_EQ(byTag[3]->Left(), 70);
}

// Needs the database of RoutinesFixture, because with -1 the routine looks up the tax situation.
// The field it changes is in a table in memory.
class DeferralField : public RoutinesFixture {
protected:
  void SetUp() override {
    RoutinesFixture::SetUp();
    // The field has to be defined before CreateDataSet builds the table from the definitions.
    table.FieldDefs().Add("ICMS_DIFERIDO", ftFloat);
    table.CreateDataSet();
    // The record is appended but not posted, so the dataset stays in a state in which the routine
    // can write to the field.
    table.Append();
    table.FieldByName("ICMS_DIFERIDO")->SetAsFloat(33.33);
    source.SetDataSet(&table);
    edit->SetDataSource(&source);
    edit->SetDataField("ICMS_DIFERIDO");
  }
  double Value() { return table.FieldByName("ICMS_DIFERIDO")->AsFloat(); }
  TForm form{nullptr};
  TRxMemoryData table;
  TDataSource source;
  // Must stay below form, because members are initialized in the order of declaration and this one
  // uses it.
  TcxDBCurrencyEdit *edit = CreateControl<TcxDBCurrencyEdit>(&form, &form, "cxDBCurrencyEdit_Diferido");
};

// Closing the field also sets its value to zero, while opening it keeps the value. With a code and
// -1 the tax situation decides; with another flag the caller does.
TEST_F(DeferralField, FollowsTheTaxSituation) {
  HabilitaCampoDiferimento("051", edit, -1);  // a deferral situation
  EXPECT_TRUE(edit->Enabled());
  EXPECT_EQ(edit->Color(), clWhite);
  EXPECT_DOUBLE_EQ(Value(), 33.33);

  HabilitaCampoDiferimento("000", edit, -1);
  EXPECT_FALSE(edit->Enabled());
  EXPECT_EQ(edit->Color(), clMenu);
  EXPECT_DOUBLE_EQ(Value(), 0);

  HabilitaCampoDiferimento("000", edit, 1);  // the caller's flag, no lookup
  EXPECT_TRUE(edit->Enabled());
  // Made non-zero again, so that the zero checked below is known to come from the next call.
  table.FieldByName("ICMS_DIFERIDO")->SetAsFloat(5);
  HabilitaCampoDiferimento("", edit, -1);  // no code: -1 is just another flag
  EXPECT_FALSE(edit->Enabled());
  EXPECT_DOUBLE_EQ(Value(), 0);

  Exec("insert into kovra_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento) values ('190', null)");
  // A null deferral flag isn't read as "no deferral": the conversion fails and the exception
  // reaches the caller. Code 999 ends the same way.
  EXPECT_THROW(HabilitaCampoDiferimento("190", edit, -1), EConvertError);
  EXPECT_THROW(HabilitaCampoDiferimento("999", edit, -1), EConvertError);
}

// The cells of the first sheet as a spreadsheet program shows them: texts resolved.
std::map<std::string, std::string> ReadSheet(const QString &fileName) {
  TZipFile zip;
  zip.Open(fileName, zmRead);
  const QByteArray sheetXml = zip.Read("xl/worksheets/sheet1.xml");
  const QByteArray stringsXml = zip.Read("xl/sharedStrings.xml");
  pugi::xml_document sheet, strings;
  sheet.load_buffer(sheetXml.constData(), size_t(sheetXml.size()));
  strings.load_buffer(stringsXml.constData(), size_t(stringsXml.size()));
  std::vector<std::string> shared;
  // One entry for each si element, empty ones included, since the cells refer to these texts by
  // position.
  for (pugi::xml_node si : strings.child("sst").children("si")) shared.push_back(si.child("t").text().get());
  std::map<std::string, std::string> cells;
  for (pugi::xml_node row : sheet.child("worksheet").child("sheetData").children("row"))
    for (pugi::xml_node c : row.children("c")) {
      std::string value = c.child("v").text().get();
      // For a cell of type "s" the value is an index: "0" means the first shared text. at() throws
      // if the index is out of range, so a broken file doesn't pass unnoticed.
      if (std::string(c.attribute("t").value()) == "s") value = shared.at(size_t(std::stoi(value)));
      cells[c.attribute("r").value()] = value;
    }
  return cells;
}

// The base SetUp has to run first, because the query opens through the "Data_Base" connection made
// there.
class GridExport : public RoutinesFixture {
protected:
  void SetUp() override {
    RoutinesFixture::SetUp();
    query.SetDatabaseName("Data_Base");
    // The fixed keys and the order by give three rows in a known order, which fill rows 2 to 4 of
    // the sheet under the titles.
    query.SQL()->Add("select numero_titulo, parcela, valor, codigo_cliente from kovra_fin.titulo_receber "
                     "where sequencial_titulo_receber in (1, 2, 3) order by sequencial_titulo_receber");
    query.Open();
    source.SetDataSet(&query);
    view->SetDataSource(&source);
    view->CreateColumn("cxNumero", "NUMERO_TITULO", QString::fromUtf8("Título"));
    view->CreateColumn("cxParcela", "PARCELA", "Parcela");
    // Hidden and placed before Valor, so the test can tell a skipped column from an empty one:
    // Valor has to move up to column C.
    view->CreateColumn("cxCliente", "CODIGO_CLIENTE", "Cliente")->SetVisible(false);
    view->CreateColumn("cxValor", "VALOR", "Valor");
    // The routine is given only the grid, and this is what links the view to it.
    grid->SetActiveView(view);
  }
  TForm form{nullptr};
  TQuery query;
  TDataSource source;
  TcxGrid *grid = CreateControl<TcxGrid>(&form, &form, "cxGrid1");
  TcxGridDBTableView *view = CreateControl<TcxGridDBTableView>(&form, nullptr, "cxGrid1DBTableView1");
  QTemporaryDir folder;
};

TEST_F(GridExport, WritesTheVisibleColumnsAndEveryRow) {
  // The second file type is *.XLS, so the routine has to complete the name to "titulos.XLS", in
  // the upper case of the filter.
  dialogs.AnswerFile(folder.filePath("titulos"), 2);  // typed without extension, XLS type chosen
  dialogs.Answer(mrOk, QString::fromUtf8("Exportação do grid concluída."));
  ExportaGridExcel(grid);
  EXPECT_EQ(dialogs.Pending(), 0);
  const TDialogRequest &save = dialogs.Calls()[0].Request;
  EXPECT_EQ(save.Caption, "Exportar dados do grid");
  EXPECT_EQ(save.Filter, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
  // The type offered when the dialog opens; the 2 in the answer is what the user changes it to.
  EXPECT_EQ(save.FilterIndex, 1);
  EXPECT_EQ(dialogs.Calls()[1].Request.Type, mtInformation);

  const QString written = folder.filePath("titulos.XLS");
  ASSERT_TRUE(QFile::exists(written));
  // Values are compared as stored in the file, not as displayed: 12730.4 has a point and no
  // trailing zero. The whole map is compared, so an extra cell fails the test too.
  const std::map<std::string, std::string> expected = {
      {"A1", "Título"}, {"B1", "Parcela"}, {"C1", "Valor"},                   // no hidden column
      {"A2", "1234"},   {"B2", "1"},       {"C2", "4850.75"},  {"A3", "1234"}, {"B3", "2"},
      {"C3", "4850.75"}, {"A4", "1235"},   {"B4", "1"},        {"C4", "12730.4"}};
  EXPECT_EQ(ReadSheet(written), expected);
}

TEST_F(GridExport, AsksBeforeReplacingAndRefusesOtherTypes) {
  const QString existing = folder.filePath("titulos.xlsx");
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Not a spreadsheet, so an untouched file can be told from a replaced one.
  file.write("old");
  file.close();

  // Answers are used in the order of the dialogs: the file name first, then the question about
  // replacing.
  dialogs.AnswerFile(existing).Answer(mrNo, "Arquivo já existe. Deseja substituí-lo?");
  ExportaGridExcel(grid);
  EXPECT_EQ(dialogs.Calls().back().Request.Type, mtConfirmation);
  QFile kept(existing);
  kept.open(QIODevice::ReadOnly);
  EXPECT_EQ(kept.readAll(), "old");

  // Three dialogs this time: the file name, the question and the closing message. The expected
  // texts are only parts of the messages.
  dialogs.AnswerFile(existing).Answer(mrYes, "Arquivo já existe").Answer(mrOk, "concluída");
  ExportaGridExcel(grid);
  EXPECT_EQ(ReadSheet(existing).at("A1"), "Título");

  dialogs.AnswerFile(folder.filePath("titulos.csv"));
  // Written out instead of EXPECT_THROW because the message is checked as well.
  try {
    ExportaGridExcel(grid);
    ADD_FAILURE() << "a .csv was accepted";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QString::fromUtf8("Extensão de arquivo não suportada!"));
  }
  // The type is refused before anything is written, so no empty file is left behind.
  EXPECT_FALSE(QFile::exists(folder.filePath("titulos.csv")));

  dialogs.AnswerFile({});  // cancelled
  const size_t before = dialogs.Calls().size();
  ExportaGridExcel(grid);
  // Only the save dialog itself was added: cancelling ends the export without a message.
  EXPECT_EQ(dialogs.Calls().size(), before + 1);
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
}

}  // namespace
