/*
 * Gathers the helpers that the module's screens share: text and number formatting, switching of
 * controls, grid export, business checks, tax calculation, database access and user preferences.
 * Database work passes mostly through NovaConsulta, which builds a query on the Data_Base
 * connection; the caller binds the parameters and opens it, and a returned unique_ptr carries the
 * ownership. Checks that talk to the user show their message themselves and return a flag, while
 * others fill a message argument or throw. RetornaConfiguracao reads a setting from the database
 * unless a TConfiguracaoDaExecucao object is alive on the thread, in which case answers are
 * remembered until the last such object ends. The key list helpers write rows under a key into
 * KOVRA.CLAUSULA_IN, which LimpaClausulaIn empties for that key.
 */
#include "U_KOVRA.h"
#include "U_KOVRA_Consultas.h"
#include "U_KOVRA_Decimal.h"
#include "SysConst.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTables.h"
#include "Modules.h"
#include "PDFSplitMerge.h"
#include "Shell.h"
#include "Spreadsheet.h"
#include "SysUtils.h"
#include "U_Utils.h"
#include "Variants.h"
#include "Workstation.h"
#include "cxEdits.h"
#include "cxGrid.h"
#include "U_Datamodule_Library.h"
#include "IniFiles.h"
#include "StdCtrls.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <bit>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace {

const char *const NomesMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                    "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The digits as a number written with at least `width` digits, cut into the
// given pieces with a separator before each piece but the first.
QString MascaraDocumento(QString &texto, int width, std::initializer_list<std::pair<int, QChar>> pieces) {
  // Leading zeros are dropped and then restored up to the width, so a number that lost its zeros
  // still formats. With the CPF pieces, "191" becomes "00000000191" and then "000.000.001-91". The
  // result replaces the caller's text as well as being returned; text without a digit throws and
  // leaves it unchanged.
  QString digits = SomenteNumeros(texto);
  if (digits.isEmpty()) throw EConvertError(SysConst::InvalidInteger(texto));
  while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
  digits = digits.rightJustified(width, u'0');
  QString out;
  int at = 0;
  for (const auto &[length, separator] : pieces) {
    if (!separator.isNull()) out += separator;
    out += digits.mid(at, length);
    at += length;
  }
  texto = out;
  return out;
}

}  // namespace

QString RemoveCaracteresInvalidos(const QString &Texto) {
  // Static, so the pattern is compiled once and reused. The listed characters are deleted rather
  // than replaced, which joins their neighbours: "a:b" becomes "ab".
  static const QRegularExpression invalid(QStringLiteral("[!:<>?Çç]"));
  return QString(Texto).remove(invalid);
}

// One pass without a regular expression or a list of lines: the TX2 writers call it for
// every field of every row.
QString JuntaLinhas(const QString &Texto) {
  // Joins the lines of a text with single spaces after trimming each one: " a \r\n b " gives "a
  // b". An empty line between two others still adds its own space, so "a\n\nb" gives "a  b" with
  // two. Whitespace here means any character code up to 32, which covers tabs and control
  // characters.
  const QChar *p = Texto.constData();
  const qsizetype n = Texto.size();
  const auto branco = [](QChar c) { return c.unicode() <= 32; };
  qsizetype quebra = 0;
  while (quebra < n && p[quebra] != u'\r' && p[quebra] != u'\n') ++quebra;
  if (quebra == n) {  // one line: its own text, unshared only when trimmed
    if (n == 0 || (!branco(p[0]) && !branco(p[n - 1]))) return Texto;
    return Trim(Texto);
  }
  QString out;
  // One more than the input is enough: each break of one or two characters turns into one space,
  // and the last line adds a space that the final trim removes.
  out.reserve(n + 1);
  for (qsizetype i = 0;;) {
    qsizetype j = i;
    while (j < n && p[j] != u'\r' && p[j] != u'\n') ++j;
    qsizetype a = i, b = j;
    while (a < b && branco(p[a])) ++a;
    while (b > a && branco(p[b - 1])) --b;
    out.append(p + a, b - a);
    out.append(u' ');
    if (j >= n) break;
    // A CR directly followed by LF counts as one break and is skipped as a pair; a lone CR or a
    // lone LF is a break too. Advancing by one on a pair would create an empty line and an extra
    // space.
    i = j + (p[j] == u'\r' && j + 1 < n && p[j + 1] == u'\n' ? 2 : 1);
  }
  qsizetype a = 0, b = out.size();
  while (a < b && branco(out[a])) ++a;
  while (b > a && branco(out[b - 1])) --b;
  return out.mid(a, b - a);
}

// Months count from 1, the array from 0. The range is tested first because an index outside it
// would read beyond the table; such a month throws with its number in the message. The names are
// stored as UTF-8 bytes, hence fromUtf8.
QString RetornaMesExtenso(int Mes) {
  if (Mes < 1 || Mes > 12) throw Exception(QStringLiteral("RetornaMesExtenso: mês %1 inválido (de 1 a 12).").arg(Mes));
  return QString::fromUtf8(NomesMeses[Mes - 1]);
}

QString RetornaNomeMes(int Mes) { return RetornaMesExtenso(Mes); }

qint64 ArredondaValor(double Valor) {
  // Rounds in two stages: first to four decimals, then to a whole number with halves going up for
  // positive values. So 2.5 becomes 25000 ten-thousandths, whose remainder 5000 lifts 2 to 3, and
  // 2.49996 also gives 3 because the first stage already makes it 2.5000.
  const qint64 tenThousandths = qint64(Round(Valor * 10000));  // the value as currency
  const qint64 whole = tenThousandths / 10000;
  return tenThousandths % 10000 >= 5000 ? whole + 1 : whole;
}

QVariant RetornaCondicional(const QVariant &Condicao, const QVariant &ValorVerdadeiro, const QVariant &ValorFalso) {
  // Null counts as false. Text counts as true when, once trimmed, it is "true" in any letter case
  // or a number other than zero, so " 1 " selects the first value and "0" or "sim" the second.
  // Other types follow QVariant's own conversion to bool.
  bool condition = false;
  if (VarIsNull(Condicao)) {
    condition = false;
  } else if (Condicao.typeId() == QMetaType::QString) {
    const QString text = Trim(Condicao.toString());
    double number = 0;
    condition = text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ||
                (TryStrToFloat(text, number) && number != 0);
  } else {
    condition = Condicao.toBool();
  }
  return condition ? ValorVerdadeiro : ValorFalso;
}

// Gives 14 digits the form 00.000.000/0000-00, so "11222333000181" becomes "11.222.333/0001-81".
// Texto itself is rewritten, so a caller that still needs the plain digits must keep a copy.
QString FormataCNPJ(QString &Texto) {
  return MascaraDocumento(Texto, 14, {{2, QChar()}, {3, u'.'}, {3, u'.'}, {4, u'/'}, {2, u'-'}});
}

// The eleven-digit counterpart of FormataCNPJ, cut 3-3-3-2; it rewrites Texto in the same way.
QString FormataCPF(QString &Texto) {
  return MascaraDocumento(Texto, 11, {{3, QChar()}, {3, u'.'}, {3, u'.'}, {2, u'-'}});
}

// ---- Screen controls and grid export -------------------------------------------

namespace {

// True when the control is, or descends from, one of the listed classes. A null pointer simply
// gives false, unlike IsExactly below, which dereferences the control to read its type.
template <class... Classes>
bool IsA(const TControl *control) {
  return (... || (dynamic_cast<const Classes *>(control) != nullptr));
}

// Compares the dynamic type itself, so a class derived from a listed one does not match. The
// control must not be null.
template <class... Classes>
bool IsExactly(const TControl *control) {
  return (... || (typeid(*control) == typeid(Classes)));
}

// The DevExpress editors stand apart from the VCL controls in the original class
// tree, whatever our platform derives them from.
bool IsDevExpressEdit(const TControl *control) {
  return IsA<TcxDateEdit, TcxDBDateEdit, TcxDBCurrencyEdit, TcxDBCalcEdit, TcxDBSpinEdit, TcxDBMemo, TcxDBCheckBox,
             TcxRadioGroup, TcxDBRadioGroup>(control);
}

// Tests VCL ancestry after ruling out the DevExpress editors. Without that first test an editor
// that the platform derives from TCustomEdit, say, would be treated as a plain edit and switched
// by the wrong rule.
template <class... Classes>
bool IsVcl(const TControl *control) {
  return !IsDevExpressEdit(control) && IsA<Classes...>(control);
}

// Each of these classes has its own SetReadOnly with no common base to call it through, hence the
// chain of casts. The first match wins, and a control of another class is left as it is without an
// error.
void SetReadOnly(TControl *control, bool readOnly) {
  if (auto *edit = dynamic_cast<TCustomEdit *>(control))
    edit->SetReadOnly(readOnly);
  else if (auto *date = dynamic_cast<TcxDateEdit *>(control))
    date->SetReadOnly(readOnly);
  else if (auto *lookup = dynamic_cast<TDBLookupComboBox *>(control))
    lookup->SetReadOnly(readOnly);
  else if (auto *combo = dynamic_cast<TDBComboBox *>(control))
    combo->SetReadOnly(readOnly);
  else if (auto *radio = dynamic_cast<TDBRadioGroup *>(control))
    radio->SetReadOnly(readOnly);
}

// Only windowed controls take part in the tab order, so others are passed over.
void SetTabStop(TControl *control, bool tabStop) {
  if (auto *windowed = dynamic_cast<TWinControl *>(control)) windowed->SetTabStop(tabStop);
}

// The controls of a container that HabilitaControles switches on and off (the
// marked variant leaves the spin edit alone).
bool SwitchedByEnabling(const TControl *control, bool withSpinEdit) {
  return IsA<TButton, TSpeedButton, TcxRadioGroup, TcxDBRadioGroup, TcxDateEdit, TcxDBDateEdit, TDBLookupComboBox,
             TcxDBCurrencyEdit, TcxGrid, TcxDBCheckBox>(control) ||
         IsVcl<TCustomRadioGroup, TCheckBox, TDBCheckBox>(control) || (withSpinEdit && IsA<TcxDBSpinEdit>(control));
}

// One control as HabilitaControles decides it (after its own controls were walked). The
// decision follows the control's class alone, so it is made once a class: a screen switches
// hundreds of controls at a time.
void SwitchControl(TControl *control, bool on, bool withSpinEdit) {
  // Plain edits become read-only, which keeps their text selectable, while the other switched
  // classes are enabled or disabled. There are two tables because the same class can get a
  // different answer with and without the spin edit. They are static and have no lock, so this is
  // meant for the one thread that owns the controls.
  enum Switch : char { Nothing, ReadOnly, Enabled };
  static std::unordered_map<std::type_index, Switch> decided[2];
  auto &byClass = decided[withSpinEdit ? 1 : 0];
  auto it = byClass.find(typeid(*control));
  // The decision is made on the first control met of this exact class and stored. A rule that
  // looked at a control's own state, such as its name or Tag, could not be added here, since later
  // controls of the class would inherit the first one's answer.
  if (it == byClass.end())
    it = byClass
             .emplace(typeid(*control), IsVcl<TEdit, TDBEdit>(control) ? ReadOnly
                                        : IsVcl<TCustomEdit>(control) || SwitchedByEnabling(control, withSpinEdit)
                                            ? Enabled
                                            : Nothing)
             .first;
  if (it->second == ReadOnly)
    SetReadOnly(control, !on);
  else if (it->second == Enabled)
    control->SetEnabled(on);
}

// Tells whether a control holds at least this many children. A true answer also proves that it is
// a TWinControl, which the callers rely on for their static_cast.
bool HasOwnControls(const TControl *control, int atLeast) {
  const auto *windowed = dynamic_cast<const TWinControl *>(control);
  return windowed && windowed->ControlCount() >= atLeast;
}

}  // namespace

// Walks the container depth first and switches the children before the control that holds them.
// Containers whose class is not switched, such as a plain panel, stay enabled while their contents
// change.
void HabilitaControles(TWinControl *Container, bool Habilita) {
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl *control = Container->Controls(i);
    if (HasOwnControls(control, 1)) HabilitaControles(static_cast<TWinControl *>(control), Habilita);
    SwitchControl(control, Habilita, true);
  }
}

// Works as a pair of calls with the same Marca. The first, with Habilita false, writes the mark
// into the Tag of the controls that are still enabled and switches them off; the second, with
// true, switches on only those that carry it. A control that was already disabled thus stays
// disabled. The mark overwrites the previous Tag, so controls that use Tag for something else
// should not be in the container.
void HabilitaControlesMarcados(TWinControl *Container, bool Habilita, int Marca) {
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl *control = Container->Controls(i);
    if (HasOwnControls(control, 1)) HabilitaControlesMarcados(static_cast<TWinControl *>(control), Habilita, Marca);
    if (Habilita) {
      // Skips this control only: its children were walked above and are judged by their own marks.
      if (control->Tag() != Marca) continue;
    } else if (control->Enabled()) {
      control->SetTag(Marca);
    }
    // The mark records Enabled only: an edit that was read-only before comes back editable.
    SwitchControl(control, Habilita, false);
  }
}

// Sets whether the user may edit, keeping edits readable where they are locked. Use 0 or 1 for
// Habilita: buttons and check boxes are enabled only by 1, while the edits are locked only by 0,
// so another number would split the two groups.
void HabilitaEdicaoControles(TWinControl *Container, int Habilita) {
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl *control = Container->Controls(i);
    // Two children or more make a control a container to walk. One with a single child is judged
    // by its own class, so an editor with one inner control is still handled as an editor.
    // DevExpress editors are never walked, however many controls they are made of.
    if (HasOwnControls(control, 2) && !IsDevExpressEdit(control))
      HabilitaEdicaoControles(static_cast<TWinControl *>(control), Habilita);
    else if (IsVcl<TCustomEdit>(control))
      AlteraEstadoEdicaoControle(control, Habilita);
    else if (IsA<TButton, TSpeedButton, TcxRadioGroup>(control) ||
             IsVcl<TCustomRadioGroup, TCheckBox, TDBCheckBox>(control))
      control->SetEnabled(Habilita == 1);
    else if (IsA<TcxDBRadioGroup>(control))
      SetReadOnly(control, Habilita == 0);
    else if (IsA<TcxDateEdit, TcxDBDateEdit, TDBLookupComboBox, TcxDBCalcEdit, TDBComboBox>(control))
      AlteraEstadoEdicaoControle(control, Habilita);
  }
}

// Locks or unlocks one editor and shows the state by colour: white when editable, the menu colour
// when not. Types are compared exactly, so a control of a derived class returns untouched. Locking
// leaves Enabled alone, which keeps the content selectable, whereas unlocking also sets Enabled,
// so an edit disabled elsewhere becomes usable again.
void AlteraEstadoEdicaoControle(TControl *Controle, int Habilita) {
  const bool editable = Habilita != 0;
  const bool memo = IsExactly<TMemo, TDBMemo>(Controle);
  // This memo changes only its read-only flag and colour; its Enabled state and tab stop stay as
  // they were.
  if (IsExactly<TcxDBMemo>(Controle)) {
    SetReadOnly(Controle, !editable);
    Controle->SetColor(editable ? clWhite : clMenu);
    return;
  }
  if (!memo && !IsExactly<TEdit, TDBEdit, TcxDateEdit, TcxDBDateEdit, TDBLookupComboBox, TDBDateEdit, TcxDBCalcEdit,
                          TDBComboBox>(Controle))
    return;
  if (editable) {
    Controle->SetEnabled(true);
    SetReadOnly(Controle, false);
    SetTabStop(Controle, true);
    Controle->SetColor(clWhite);
  } else {
    SetReadOnly(Controle, true);
    if (!memo) SetTabStop(Controle, false);  // a read-only memo is still scrolled through
    Controle->SetColor(clMenu);
  }
}

void HabilitaEdicaoControle(TControl *Controle, bool Habilita) {
  AlteraEstadoEdicaoControle(Controle, Habilita ? 1 : 0);
}

// Focuses a control that may sit on hidden tab pages. The chain is collected from the control
// upwards, stopping before the form, and then walked from the outside in, since an inner page
// cannot take the focus until the pages around it are active. The control itself comes last and so
// ends up with the focus.
void FocaControle(TControl *Controle) {
  std::vector<TControl *> chain;
  for (TControl *c = Controle; c && !dynamic_cast<TForm *>(c); c = c->Parent()) chain.push_back(c);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto *sheet = dynamic_cast<TTabSheet *>(*it);
    if (auto *pages = sheet ? dynamic_cast<TPageControl *>(sheet->Parent()) : nullptr) pages->SetActivePage(sheet);
    auto *windowed = dynamic_cast<TWinControl *>(*it);
    // CanFocus is asked at this point, after the page was activated, because the answer depends on
    // the parents being visible. Focusing a control that cannot take it raises an error in the
    // VCL.
    if (windowed && windowed->CanFocus()) windowed->SetFocus();
  }
}

// Lays the controls out from left to right in the order of their Tag. With visible widths 20 and
// 30 under tags 0 and 2 and a hidden control under tag 1, the visible ones go to 0 and 20. Tags
// must be distinct and below the number of controls: the inner loop stops at the first match, so a
// second control with the same tag is not moved.
void OrganizaToolBar(TToolBar *Barra) {
  int position = 0;
  for (int tag = 0; tag < Barra->ControlCount(); ++tag) {
    for (int i = 0; i < Barra->ControlCount(); ++i) {
      TControl *control = Barra->Controls(i);
      if (control->Tag() != tag) continue;
      if (control->Visible()) {
        control->SetLeft(position);
        position += control->Width();
      }
      break;
    }
  }
}

// Opens or closes the deferral field. Habilita 1 opens it, and -1 asks the database what the tax
// situation says. With -1 and an empty code nothing is looked up, and the value, not being 1,
// closes the field.
void HabilitaCampoDiferimento(const QString &CodigoSituacaoTributaria, TControl *Edit, int Habilita) {
  if (Habilita == -1 && !CodigoSituacaoTributaria.isEmpty()) {
    const QVariant diferimento = RetornaCampo("Kovra_fis.Situacao_Tributaria", "diferimento",
                                              "codigo_situacao_tributaria", QString(), CodigoSituacaoTributaria);
    // RetornaCampo gives null both for an unknown code and for an empty column, so either case is
    // reported here. Otherwise null would convert to 0 and quietly close the field.
    if (diferimento.isNull())
      throw EConvertError(QStringLiteral("A situação tributária %1 não informa o diferimento").arg(CodigoSituacaoTributaria));
    Habilita = diferimento.toInt();
  }
  if (Habilita == 1) {
    Edit->SetEnabled(true);
    Edit->SetColor(clWhite);
  } else {
    Edit->SetEnabled(false);
    // A closed field must not keep an old percentage, so the bound column is set to zero. Controls
    // without a data binding, or whose field is not attached, are only disabled and coloured.
    if (auto *bound = dynamic_cast<TDBControlBinding *>(Edit); bound && bound->Field()) bound->Field()->SetAsFloat(0);
    Edit->SetColor(clMenu);
  }
}

// Returns the chosen path, or an empty string when the user cancels or declines to overwrite an
// existing file. Callers take the empty string as a silent stop.
QString SelecionaArquivoExportacao() {
  TSaveDialog dialog;
  dialog.SetTitle(QStringLiteral("Exportar dados do grid"));
  dialog.SetFilter(QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS"));
  dialog.SetFilterIndex(1);
  dialog.SetDefaultExt(QStringLiteral("xlsx"));
  if (!dialog.Execute()) return {};
  if (QFileInfo::exists(dialog.FileName()) &&
      MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mtConfirmation, {mbYes, mbNo}) == mrNo)
    return {};
  return dialog.FileName();
}

// Exports the view that is active at the moment. The cast is unchecked, so that view has to be a
// TDBGrid.
void ExportaGridExcel(TcxGrid *Grid) { ExportaGridExcel(static_cast<TDBGrid *>(Grid->ActiveView())); }

void ExportaGridExcel(TDBGrid *view) {
  const QString fileName = SelecionaArquivoExportacao();
  if (fileName.isEmpty()) return;
  // The extension is compared in upper case, so "xlsx" and "XLSX" both pass. The test is needed
  // although the dialog offers a default, because the user can type another extension.
  const QString extension = UpperCase(QFileInfo(fileName).suffix());
  if (extension != "XLS" && extension != "XLSX") throw Exception(QStringLiteral("Extensão de arquivo não suportada!"));

  // Collapsed groups are opened first so that their rows are among those counted and written
  // below. The grid stays expanded afterwards.
  view->FullExpand();
  TSpreadsheetWriter sheet(fileName);
  const std::vector<TColumn *> columns = view->ExportColumns();
  for (size_t c = 0; c < columns.size(); ++c) {
    sheet.WriteCell(0, int(c), columns[c]->Caption(), {QString(), true});
    sheet.SetColumnWidth(int(c), columns[c]->Width() / 7.0);  // pixels of the grid's font to characters
  }
  // Row 0 of the sheet holds the captions, so grid row 0 lands in sheet row 1.
  for (int row = 0; row < view->RowCount(); ++row)
    for (size_t c = 0; c < columns.size(); ++c) sheet.WriteCell(row + 1, int(c), view->RowValue(row, columns[c]));
  // Called after the cells are complete and before the message, so a failure to save raises its
  // error without announcing success.
  sheet.Save();
  MessageDlg(QStringLiteral("Exportação do grid concluída."), mtInformation, {mbOK});
}

// ---- Business checks -------------------------------------------------------------

namespace {

const QString Advertencia = QStringLiteral(".:: Advertência ::.");

}  // namespace

// Looks for a homologation row for this pair of collection kind and current account. ExibeMensagem
// governs only the warning, not the result; Conta is used only in that warning. The kind is shown
// with five digits, so 7 reads "00007".
bool VerificaHomologacaoBoleto(const QString &Conta, bool ExibeMensagem, double SequencialContaCorrente,
                               double IdEspecieCobranca) {
  auto q = NovaConsulta({"select hb.versao_patch", ",  nvl(hb.homologado,0)homologado", ",  hb.chave_boleto",
                         "from kovra_fin.homologacao_boleto hb",
                         "where hb.id_especie_cobranca       = :id_especie_cobranca",
                         "and hb.sequencial_conta_corrente = :sequencial_conta_corrente"});
  q->ParamByName("id_especie_cobranca")->SetAsFloat(IdEspecieCobranca);
  q->ParamByName("sequencial_conta_corrente")->SetAsFloat(SequencialContaCorrente);
  q->Open();
  if (!q->IsEmpty()) return true;
  if (ExibeMensagem)
    Application->MessageBox("ATENÇÃO: Não está homologada a impressão de boleto para a conta " + Conta +
                                ", espécie de cobrança " + FormatFloat("00000", IdEspecieCobranca) + " " +
                                " e não será possível a emissão do boleto, por favor, contacte o administrador do "
                                "sistema!",
                            Advertencia, MB_ICONEXCLAMATION);
  return false;
}

// Decides in two steps whether a title's bank slip may be printed: the account must pass
// VerificaHomologacaoBoleto, and an electronic note behind the title must not be waiting for
// transmission. The account is the first one filled in among the title's corresponding account,
// the title's own account and the bank's account.
bool VerificaImpressaoBoletoTitulo(double SequencialTituloReceber) {
  auto conta = NovaConsulta({"select tr.*, cc.numero_conta || '-' || cc.digito conta", "from (select tr.id_especie_cobranca,",
                             "nvl(tr.seq_conta_correspondente,", "nvl(tr.sequencial_conta_corrente,",
                             "bc.sequencial_conta_corrente)) sequencial_conta_corrente",
                             "from kovra_fin.titulo_receber tr, kovra_fin.banco bc", "where tr.codigo_banco = bc.codigo_banco",
                             "and tr.sequencial_titulo_receber = :sequencial_titulo_receber) tr,",
                             "kovra_fin.conta_corrente cc",
                             "where cc.sequencial_conta_corrente = tr.sequencial_conta_corrente"});
  conta->ParamByName("sequencial_titulo_receber")->SetAsFloat(SequencialTituloReceber);
  conta->Open();
  // A title whose bank or account cannot be joined gives no row and is refused without a message.
  if (conta->IsEmpty()) return false;
  if (!VerificaHomologacaoBoleto(conta->FieldByName("conta")->AsString(), true,
                                 conta->FieldByName("sequencial_conta_corrente")->AsFloat(),
                                 conta->FieldByName("id_especie_cobranca")->AsFloat()))
    return false;

  auto nota = NovaConsulta({"SELECT nf.situacao,nf.forma_emissao", "FROM kovra_fin.titulo_receber tr,",
                            "kovra_fin.relacionamento_titulo_receber rt,", "kovra_mat.nota_saida ns,",
                            "kovra_nfe.nota_fiscal nf", "WHERE tr.sequencial_titulo_receber = rt.sequencial_titulo_receber",
                            "AND tr.sequencial_nota_saida     = ns.sequencial_nota_saida",
                            "AND ns.id_nota_fiscal            = nf.id_nota_fiscal",
                            "AND tr.sequencial_titulo_receber = :sequencial_titulo_receber"});
  nota->ParamByName("sequencial_titulo_receber")->SetAsFloat(SequencialTituloReceber);
  nota->Open();
  // Printing goes ahead when the title has no electronic note, when the note's situation is "A",
  // or when its form of emission is not 1. What remains is a note of form 1 in another situation,
  // and that is refused with a message.
  if (nota->IsEmpty() || nota->FieldByName("situacao")->AsString() == "A" ||
      nota->FieldByName("forma_emissao")->AsInteger() != 1)
    return true;
  Application->MessageBox(QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"),
                          Advertencia, MB_ICONEXCLAMATION);
  return false;
}

bool VerificaImpressaoBoletosNota(double SequencialNotaSaida) {
  // The result for a title depends largely on its kind and account, so the note's titles are
  // grouped by those two and one title, the lowest number, stands for its group. This avoids
  // repeating the same warning for each installment.
  auto grupos = NovaConsulta({" select /*PRG# 4405*/", "min(tr.sequencial_titulo_receber) sequencial_titulo_receber,",
                              "tr.id_especie_cobranca,",
                              "nvl(tr.seq_conta_correspondente,nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente)) "
                              "sequencial_conta_corrente",
                              "from kovra_fin.titulo_receber tr,", "kovra_fin.relacionamento_titulo_receber rt,",
                              "kovra_fin.banco bc", "where tr.sequencial_titulo_receber = rt.sequencial_titulo_receber",
                              "and tr.codigo_banco = bc.codigo_banco",
                              "and rt.sequencial_nota_saida in (:sequencial_nota_saida)", "group by tr.id_especie_cobranca,",
                              "nvl(tr.seq_conta_correspondente,nvl(tr.sequencial_conta_corrente,bc.sequencial_conta_corrente))"});
  grupos->ParamByName("sequencial_nota_saida")->SetAsFloat(SequencialNotaSaida);
  grupos->Open();
  bool todos = true;
  // The loop goes on after a refusal so that the user sees the warning of each group in one go. A
  // note without titles has no groups and gives true.
  for (grupos->First(); !grupos->Eof(); grupos->Next())
    if (!VerificaImpressaoBoletoTitulo(grupos->FieldByName("sequencial_titulo_receber")->AsFloat())) todos = false;
  return todos;
}

// Category 0 means that none was chosen and passes without a query. An unknown category and a
// deactivated one are both refused, each with its own message.
bool VerificaCategoriaPedidoAtiva(double SequencialCategoriaPedido) {
  if (SequencialCategoriaPedido == 0) return true;
  auto q = NovaConsulta({" Select Ativa ", "   from kovra_ven.categoria_pedido ",
                         "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"});
  q->ParamByName("sequencial_categoria_pedido")->SetAsFloat(SequencialCategoriaPedido);
  q->Open();
  if (q->IsEmpty()) {
    Application->MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"), MB_ICONEXCLAMATION);
    return false;
  }
  if (q->FieldByName("Ativa")->AsInteger() == 0) {
    Application->MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                            MB_ICONERROR);
    return false;
  }
  return true;
}

// Checks an access key and leaves the findings in Erro, which is empty when nothing was found.
// Length and check digit come first and end the check, because the positions compared later mean
// nothing in a malformed key. The later differences are collected, so the user sees them together.
void ValidaChaveAcesso(const QString &Chave, int CodigoUF, const QString &CNPJEmitente, TDateTime DataEmissao,
                       int Modelo, int Serie, int Numero, const QString &CNPJAlternativo, QString &Erro) {
  const QString quebra = QStringLiteral("\r\n");
  Erro.clear();
  if (Chave.size() != 44) {
    Erro = QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + quebra;
    return;
  }
  // The last digit must equal the modulo 11 of the 43 before it, calculated with weights up to 9.
  if (CalculaModulo11(Copy(Chave, 1, 43), 9, false) != Copy(Chave, 44, 1)) {
    Erro = QStringLiteral("Chave de Acesso Inválida!") + quebra;
    return;
  }
  // Without an issuer there is no note to compare with, so only the key's own form has been
  // verified.
  if (CNPJEmitente.isEmpty()) return;

  QString linhas;
  // Positions count from 1: state 1-2, year 3-4, month 5-6, issuer 7-20, model 21-22, series 23-25
  // and number 26-34. Numeric parts are compared as integers, so series "001" matches 1, while
  // month and year are compared as two-character text.
  if (CodigoUF != StrToInt(Copy(Chave, 1, 2))) linhas += QStringLiteral("   Estado inválido") + quebra;
  if (Copy(Chave, 5, 2) != FormatDateTime("MM", DataEmissao)) linhas += QStringLiteral("   Mês Inválido") + quebra;
  if (Copy(Chave, 3, 2) != FormatDateTime("YY", DataEmissao)) linhas += QStringLiteral("   Ano Inválido") + quebra;
  // The series 890 to 899 (notes of individual issuers) are not compared with the issuer.
  const int serieChave = StrToIntDef(Copy(Chave, 23, 3), -1);
  // The issuer takes fourteen positions in the key, so the typed document is padded with zeros on
  // the left; an eleven-digit CPF gets three.
  const QString emitenteChave = Copy(Chave, 7, 14);
  if (emitenteChave != PreencheZerosEsquerda(CNPJEmitente, 14) && !CNPJAlternativo.isEmpty() &&
      emitenteChave != CNPJAlternativo && (serieChave < 890 || serieChave > 899))
    linhas += QStringLiteral("   CNPJ/CPF inválido") + quebra;
  if (Modelo != StrToInt(Copy(Chave, 21, 2))) linhas += QStringLiteral("   Modelo inválido") + quebra;
  if (Serie != StrToInt(Copy(Chave, 23, 3))) linhas += QStringLiteral("   Série inválida") + quebra;
  if (Numero != StrToInt(Copy(Chave, 26, 9))) linhas += QStringLiteral("   Número inválido") + quebra;
  if (!linhas.isEmpty())
    Erro = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + quebra + linhas +
           QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

// Returns normally when the user may proceed and otherwise warns and calls Abort, whose silent
// exception also stops the caller. An empty permission column counts as allowed through the nvl,
// but a database user without an employee row is refused.
void VerificaPermissaoManifestarCTe() {
  auto q = NovaConsulta({"Select nvl(cte_permitir_faturar,1) cte_permitir_faturar", "from kovra_rh.funcionario",
                         "where username = TRIM(User)"});
  q->Open();
  if (!q->IsEmpty() && q->FieldByName("cte_permitir_faturar")->AsInteger() != 0) return;
  MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                            "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
             mtWarning, {mbOK});
  Abort();
}

// Checks whether a weighing can be used by a packing list and gathers the objections in Mensagem;
// empty means accepted. An unknown weighing, one outside the date window and one tied to another
// list end the check at once, while the other findings add up line by line.
void ValidaPesagemRomaneio(QString &Mensagem, double IdPesagem, double SequencialRomaneio) {
  const QString quebra = QStringLiteral("\r\n");
  Mensagem.clear();
  // A separate query for existence, so that an unknown weighing can be told apart from one that
  // the date limit of the next query filters out.
  auto existe = NovaConsulta({" SELECT P.ID_PESAGEM ", "FROM KOVRA_PEC.PESAGEM P ", "WHERE P.ID_PESAGEM = :ID_PESAGEM"});
  existe->ParamByName("ID_PESAGEM")->SetAsFloat(IdPesagem);
  existe->Open();
  if (existe->IsEmpty()) {
    Mensagem = QStringLiteral("A Pesagem informada não está cadastrada!") + quebra;
    return;
  }

  auto pesagem = NovaConsulta({" SELECT NVL(P.TARA,0) TARA, NVL(P.CANCELADO,0) CANCELADO, C.CONFERE_FATURAMENTO, "
                               "P.PESO_BRUTO, PR.DESABILITAR_PESAGEM_BALANCAO, PR.PERMITE_PESAGEM_MULT_ROMANEIO ",
                               "FROM KOVRA_PEC.PESAGEM P, ", "KOVRA_PEC.CATEGORIA_PESAGEM C,", "KOVRA_VEN.PARAMETROS PR",
                               "WHERE P.ID_CATEGORIA_PESAGEM = C.ID_CATEGORIA_PESAGEM",
                               "AND PR.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
                               "AND P.DATA_CRIACAO BETWEEN trunc(SYSDATE) - 3 AND trunc(SYSDATE) ",
                               "AND P.ID_PESAGEM = :ID_PESAGEM"});
  pesagem->ParamByName("ID_PESAGEM")->SetAsFloat(IdPesagem);
  pesagem->Open();
  if (pesagem->IsEmpty()) {
    Mensagem = QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma "
                              "nova pesagem!") +
               quebra;
    return;
  }
  if (pesagem->FieldByName("CANCELADO")->AsInteger() == 1)
    Mensagem += QStringLiteral("Esta Pesagem está cancelada!") + quebra;
  if (pesagem->FieldByName("PERMITE_PESAGEM_MULT_ROMANEIO")->AsInteger() == 0) {
    // Looks for another packing list with the same weighing, which matters only when the company
    // does not allow sharing. The NOT EXISTS spares lists tied as master and child: it holds back
    // the match when a list with this weighing is a child of the current one or is its master.
    auto outro = NovaConsulta({" SELECT R.SEQUENCIAL_ROMANEIO", "FROM KOVRA_VEN.ROMANEIO R", "WHERE R.ID_PESAGEM = :ID_PESAGEM",
                               "AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO", "AND NOT EXISTS (SELECT 1",
                               "FROM KOVRA_VEN.ROMANEIO RM,", "KOVRA_VEN.ROMANEIO RR", "WHERE RM.ID_PESAGEM = :ID_PESAGEM",
                               "AND RR.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO",
                               "AND RR.SEQUENCIAL_ROMANEIO =  RM.SEQUENCIAL_ROMANEIO", "union all", "SELECT 1",
                               "FROM KOVRA_VEN.ROMANEIO RM,", "KOVRA_VEN.ROMANEIO RR", "WHERE RM.ID_PESAGEM = :ID_PESAGEM",
                               "AND RR.SEQUENCIAL_ROMANEIO_MESTRE = RM.SEQUENCIAL_ROMANEIO",
                               "AND RR.SEQUENCIAL_ROMANEIO =  :SEQUENCIAL_ROMANEIO  )", "AND R.ID_PESAGEM = :ID_PESAGEM"});
    outro->ParamByName("ID_PESAGEM")->SetAsFloat(IdPesagem);
    outro->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(SequencialRomaneio);
    outro->Open();
    if (!outro->IsEmpty()) {
      Mensagem += QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: ") +
                  outro->FieldByName("SEQUENCIAL_ROMANEIO")->AsString() + QStringLiteral(". Verifique!") + quebra;
      return;
    }
  }
  if (pesagem->FieldByName("TARA")->AsFloat() == 0)
    Mensagem += QStringLiteral("Esta Pesagem não possui a tara informada!") + quebra;
  if (pesagem->FieldByName("CONFERE_FATURAMENTO")->AsInteger() == 0 &&
      pesagem->FieldByName("DESABILITAR_PESAGEM_BALANCAO")->AsInteger() == 0)
    Mensagem += QStringLiteral("A categoria desta Pesagem não está configurada para estar disponível no Fechamento de "
                               "Expedição! Verifique!");
}

// An entity that does not exist answers 0, the same as an inactive one.
int RetornaEntidadeAtiva(double IdEntidade) {
  auto q = NovaConsulta({" select ativa ", "from kovra_ven.entidade ", "where id_entidade = :id_entidade "});
  q->ParamByName("id_entidade")->SetAsFloat(IdEntidade);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("ativa")->AsInteger();
}

// The verdict comes from the database function, and anything but "N" passes. The number made of
// nines is refused here as well, and only in this punctuated form, since the comparison is with
// the text as given.
bool ValidaCNPJ(const QString &CNPJ) {
  auto q = NovaConsulta({"select /*PRG#4370*/ kovra_mat.cnpj(:cnpj) valido from dual"});
  q->ParamByName("cnpj")->SetAsString(CNPJ);
  q->Open();
  return q->FieldByName("valido")->AsString() != "N" && CNPJ != "99.999.999/9999-99";
}

// The resource name must match in full apart from letter case, while the API name only has to
// occur within the registered one. An API without a URL does not count, since it could not be
// called.
bool VerificaRecursoIntegracao(const QString &NomeApi, const QString &NomeRecurso) {
  auto q = NovaConsulta({"select 1", "from kovra_mat.integracao_api     ia", ",    kovra_mat.integracao_recurso ir",
                         "where upper(ir.nome_recurso) = upper(:NomeRecurso)",
                         "and ir.id_integracao_api   = ia.id_integracao_api",
                         "and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')", "and ia.url                 is not null"});
  q->ParamByName("NomeRecurso")->SetAsString(NomeRecurso);
  q->ParamByName("nomeApi")->SetAsString(NomeApi);
  q->Open();
  return !q->IsEmpty();
}

QString RetornaRegiaoUFCliente(double CodigoCliente) {
  auto cliente = NovaConsulta({"Select uf", "from Kovra_Fin.Cliente", "where codigo_cliente = :codigo_cliente"});
  cliente->ParamByName("codigo_cliente")->SetAsFloat(CodigoCliente);
  cliente->Open();
  // The client's state is read first and the region of that state second. A missing client, a
  // blank state or a state that is not registered gives an empty string, and the blank case saves
  // the second query.
  const QString uf = cliente->IsEmpty() ? QString() : cliente->FieldByName("uf")->AsString();
  if (Trim(uf).isEmpty()) return {};
  auto estado = NovaConsulta({"Select codigo_regiao_uf", "from kovra_mat.estado", "where uf = :uf"});
  estado->ParamByName("uf")->SetAsString(uf);
  estado->Open();
  return estado->IsEmpty() ? QString() : estado->FieldByName("codigo_regiao_uf")->AsString();
}

// Passes the five values to the database package and returns its integer unchanged; the rule for
// releasing a due date lives there. Parameters are bound by name, so their order here need not
// follow the function's.
int VerificaLiberacaoVencimentoPagar(const QString &NumeroTitulo, const QString &UsuarioLiberado,
                                     double CodigoEmpresa, double CodigoFornecedor, TDateTime DataVencimento) {
  auto q = NovaConsulta({"select kovra_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,",
                         ":codigo_fornecedor,", ":numero_titulo,", ":usuario_liberado,", ":data_vencimento )liberacao",
                         "from kovra.dual"});
  q->ParamByName("codigo_empresa")->SetAsFloat(CodigoEmpresa);
  q->ParamByName("codigo_fornecedor")->SetAsFloat(CodigoFornecedor);
  q->ParamByName("numero_titulo")->SetAsString(NumeroTitulo);
  q->ParamByName("usuario_liberado")->SetAsString(UsuarioLiberado);
  q->ParamByName("data_vencimento")->SetAsDateTime(DateTimeToQDateTime(DataVencimento));
  q->Open();
  return q->FieldByName("liberacao")->AsInteger();
}

QString FormataNumeroTituloReceber(const QString &NumeroTitulo, const QString &Separador, const QString &Formato,
                                   double CodigoEmpresa, double Parcela) {
  // The formatting is done by the database package so that titles look alike wherever they are
  // shown. The FROM table serves only to produce a row; if it is empty the result is an empty
  // string.
  auto q = NovaConsulta({"select", "kovra_fin.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa,",
                         ":p_numero_titulo,", ":p_parcela,", ":p_separador,", ":p_formato) retorno",
                         "from kovra.config_kovra"});
  q->ParamByName("p_codigo_empresa")->SetAsFloat(CodigoEmpresa);
  q->ParamByName("p_numero_titulo")->SetAsString(NumeroTitulo);
  q->ParamByName("p_parcela")->SetAsFloat(Parcela);
  q->ParamByName("p_separador")->SetAsString(Separador);
  q->ParamByName("p_formato")->SetAsString(Formato);
  q->Open();
  return q->IsEmpty() ? QString() : q->FieldByName("retorno")->AsString();
}

// True means that the query should be made. Only an existing entity with the ignore flag set gives
// false; id 0, for no entity, gives true whatever the table holds.
bool VerificaEntidadeConsultaSefaz(double IdEntidade) {
  auto q = NovaConsulta({"select ignorar_consulta_sefaz", "from kovra_ven.entidade", "where id_entidade = :id_entidade"});
  q->ParamByName("id_entidade")->SetAsFloat(IdEntidade);
  q->Open();
  const bool ignora = !q->IsEmpty() && q->FieldByName("ignorar_consulta_sefaz")->AsInteger() != 0;
  return !(ignora && IdEntidade != 0);
}

// Combines the company's switch for a given context with the entity's own exemption. Contexto has
// to match one of the listed names exactly, including case, and an unknown one gives false.
// Supporting a new context means adding both its pair to this list and its column to the SELECT.
bool VerificaConsultaSefaz(const QString &Contexto, double CodigoEmpresa, double IdEntidade) {
  static const QList<QPair<QString, QString>> chaves = {
      {"ENTIDADE", "CONSULTAR_SEFAZ_CADASTRO"},       {"PEDIDO", "CONSULTAR_SEFAZ_PEDIDO"},
      {"ROMANEIO", "CONSULTAR_SEFAZ_ROMANEIO"},       {"EXPEDICAO", "CONSULTAR_SEFAZ_EXPEDICAO"},
      {"FATSAIDA", "CONSULTAR_SEFAZ_FAT_SAIDA"},      {"OCORIGINACAO", "CONSULTAR_SEFAZ_OC_ORIGINACAO"},
      {"FATORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"}};
  // A company of 0 or null is replaced by the session's company inside the DECODE, so callers
  // without a company at hand can pass 0.
  auto q = NovaConsulta({"select P.CONSULTAR_SEFAZ_CADASTRO ,", "P.CONSULTAR_SEFAZ_PEDIDO ,", "P.CONSULTAR_SEFAZ_ROMANEIO ,",
                         "P.CONSULTAR_SEFAZ_EXPEDICAO ,", "P.CONSULTAR_SEFAZ_FAT_SAIDA ,",
                         "P.CONSULTAR_SEFAZ_OC_ORIGINACAO ,", "P.CONSULTAR_SEFAZ_FAT_ORIGINACAO",
                         "FROM KOVRA_VEN.PARAMETROS P",
                         "WHERE CODIGO_EMPRESA = DECODE( NVL(:CODIGO_EMPRESA , 0 ), 0 , KOVRA.PKG_KOVRA.Get_Empresa, "
                         ":CODIGO_EMPRESA  )"});
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q->Open();
  for (const auto &[contexto, chave] : chaves)
    if (contexto == Contexto)
      return !q->IsEmpty() && q->FieldByName(chave)->AsInteger() == 1 && VerificaEntidadeConsultaSefaz(IdEntidade);
  return false;
}

// ---- Files, programs, components and text scrambling -----------------------------

namespace {

// The installation's scrambling key when KOVRA_TEXT_SCRAMBLE_KEY does not name one.
const char *const ChaveCriptografiaPadrao = "Kv7#Rq2!Lm9@Tx4$Wz8%Np3&Hs6*Dj1(Fb5)Gc0-Yk=Ue+~";

// The caller's prefix and the installation's key. Its characters stay below 128 so
// that every scrambled character fits two hexadecimal digits.
QString ChaveCriptografia(const QString &prefixo) {
  // The environment variable takes precedence over the built-in key. Text scrambled under one key
  // or prefix can only be read back with the same one, so changing either makes stored texts
  // unreadable.
  const QString configured = qEnvironmentVariable("KOVRA_TEXT_SCRAMBLE_KEY");
  const QString key = prefixo + (configured.isEmpty() ? QString::fromLatin1(ChaveCriptografiaPadrao) : configured);
  // The prefix is checked together with the key. A character that fails the test throws here,
  // before any text is processed.
  for (QChar c : key)
    if (c.unicode() < 32 || c.unicode() > 126)
      throw Exception(QStringLiteral("A chave de criptografia deve ter apenas caracteres ASCII imprimíveis."));
  return key;
}

}  // namespace

QString RetornaDiretorioTemporario() { return TempFolder(); }

QString RetornaDiretorioEspecial(int Pasta) { return SpecialFolder(Pasta); }

QString RetornaDiretorioDadosComuns() { return RetornaDiretorioEspecial(CSIDL_COMMON_APPDATA); }

bool AbreArquivo(const QString &Arquivo) { return ShellOpen(Arquivo); }

bool ImprimeArquivo(const QString &Arquivo) { return ShellPrint(Arquivo); }

bool ExecutaComoAdministrador(const QString &Programa, const QStringList &Parametros) {
  return ExecuteProgram(Programa, Parametros, true);
}

// Registers or unregisters a library. One that cannot be loaded is skipped without a message,
// whereas a failed registration is reported even when ExibeMensagem is false, since that flag
// covers only the message of success.
void RegistraDLL(const QString &Arquivo, bool Registra, bool ExibeMensagem) {
  if (!LibraryLoadable(Arquivo)) return;
  if (!RegisterServer(Arquivo, Registra)) {
    MessageDlg(Format("Atenção não foi possível registrar a DLL %s", {Arquivo}) + "\r" +
                   QStringLiteral("A biblioteca não é um componente registrável neste sistema."),
               mtError, {mbOK});
    return;
  }
  if (ExibeMensagem) MessageDlg(Format("DLL %s registrada com sucesso!", {Arquivo}), mtInformation, {mbOK});
}

bool VerificaDLLCarregavel(const QString &Biblioteca) { return LibraryLoadable(Biblioteca); }

void InstalaPDFSplitMerge(bool ExibeMensagem) {
  RegistraDLL(RetornaDiretorioDadosComuns() + "/Albiron/" + TPDFSplitMerge::LibraryFiles().first(), true,
              ExibeMensagem);
}

QString MesclaPDFs(const QStringList &Arquivos, const QString &Nome) {
  // The folder and the name are joined without a separator, so the folder has to end in one. The
  // input paths go to Merge as one string divided by "|", which therefore cannot occur in a path.
  const QString saida = RetornaDiretorioTemporario() + Nome;
  TPDFSplitMerge().Merge(Arquivos.join('|'), saida);
  return saida;
}

QString RetornaNomeComputador() {
  const QString cliente = qEnvironmentVariable("ClientName");
  const QString aparado = Trim(cliente);
  // Uses the client name that a terminal session supplies, as long as it looks like a real one:
  // not blank, not one of the two fixed words, at least four characters once trimmed, and free of
  // "?" and character 255. Otherwise the local computer's name is taken. Either result is returned
  // in upper case.
  const bool usavel = !aparado.isEmpty() && aparado != "Console" && aparado != "MS Sans Serif" &&
                      aparado.size() >= 4 && !cliente.contains(u'?') && !cliente.contains(QChar(0xFF));
  return UpperCase(usavel ? cliente : ComputerName());
}

QString RemoveCaracteresNomeArquivo(const QString &Texto) {
  QString resultado = Texto;
  // Each forbidden character becomes a hyphen, so the length stays the same: "NF 12/3" gives "NF
  // 12-3". The slash and backslash are among them, so this takes a file name and not a full path.
  for (QChar c : QStringLiteral("\"*/:<>?\\|")) resultado.replace(c, u'-');
  return resultado;
}

void DivideTexto(const QString &Texto, const QString &Delimitador, QStringList &Lista) {
  QString texto = Texto;
  // Line breaks are removed before splitting and do not separate pieces: text on both sides of a
  // break runs together.
  texto.remove(QStringLiteral("\r\n")).remove(u'\r').remove(u'\n');
  Lista.clear();
  QString peca;
  for (QChar c : texto) {
    // Each character of Delimitador is a separator by itself, not the string as a whole. With ";,"
    // the text "a;b,,c" gives "a", "b", "" and "c".
    if (Delimitador.contains(c)) {
      Lista << peca;
      peca.clear();
    } else {
      peca += c;
    }
  }
  // The last piece is added even when empty, so the list has one entry more than there were
  // separators, and an empty text gives a single empty entry.
  Lista << peca;
}

// Scrambles with "E" and restores with "D"; another operation leaves Resultado empty. The output
// starts with a random byte in hexadecimal, and each character then adds a byte that depends on
// the previous one and on the next key character, so the same text gives different results from
// call to call. PrefixoChave must be the same in both directions.
void CriptografaTexto(const QString &Operacao, const QString &Texto, const QString &PrefixoChave,
                      QString &Resultado) {
  Resultado.clear();
  if (Operacao != "E" && Operacao != "D") return;
  const QString chave = ChaveCriptografia(PrefixoChave);
  int posicao = 0;  // before the first key character; 1-based once advanced
  const auto proximaChave = [&]() {
    // The key is used in a circle: after its last character it starts again at the first.
    posicao = posicao < chave.size() ? posicao + 1 : 1;
    return int(chave[posicao - 1].unicode());
  };
  const auto hex = [](int valor) { return QString::number(valor, 16).toUpper().rightJustified(2, u'0'); };

  if (Operacao == "E") {
    // a state of FF before "ÿ" reads back as a NUL: another start value keeps the text whole
    for (int tentativa = 0; tentativa < 256; ++tentativa) {
      posicao = 0;
      int s = int(QRandomGenerator::global()->bounded(256));
      Resultado = hex(s);
      bool volta = true;
      for (QChar c : Texto) {
        if (s == 255 && c.unicode() == 255) volta = false;
        // The sum modulo 255 stays between 0 and 254, and a key character below 128 cannot lift
        // the XOR above 255, which keeps the two digits. With state 10, "A" (65) and key code 35:
        // 75 XOR 35 is 104, written as "68", and 104 becomes the next state.
        s = ((s + int(c.unicode())) % 255) ^ proximaChave();
        Resultado += hex(s);
      }
      if (volta) return;
    }
    return;
  }
  int s = StrToInt("$" + Copy(Texto, 1, 2));
  int i = 3;
  do {
    const int v = StrToInt("$" + Copy(Texto, i, 2));
    const int d = v ^ proximaChave();
    // Reverses the step above. Byte 104 XOR 35 gives 75, and 75 minus the state 10 is 65 again.
    // When the sum had wrapped, 255 is put back: state 200 plus 65 gave 10, and 10 - 200 + 255 is
    // 65. The state then becomes the byte just read, not the character.
    Resultado += QChar(char16_t(s < d ? d - s : d - s + 255));
    s = v;
    i += 2;
  } while (i <= Texto.size());
}

// ---- Tax lookups and the ICMS of incoming items ------------------------------------

namespace {

// Binds the two decimals used for money amounts.
double Arredonda2(double valor) { return ArredondaCasasDecimais(2, valor); }

// The item's share of a note amount is its part of the note total: a note without a
// total has nothing to share it by.
void VerificaTotalNota(double totalNota) {
  if (totalNota == 0)
    throw Exception(QStringLiteral("O total de produtos e serviços da nota é zero: não é possível ratear o desconto "
                                   "e as despesas acessórias da nota entre os itens."));
}

// The rounding residue of the note's discount and expenses goes to the item with the
// largest value.
void ApuraResiduoRateio(double &desconto, double &despesas, double valorProduto, double descontosNota,
                        double despesasNota, double sequencialNota, double sequencialItem) {
  // Compares the note's discount and expenses with the sum of the shares stored on the other items
  // plus the share just calculated for this one, which is passed in because its stored row may be
  // out of date. A discount of 10.00 over three equal items gives 3.33 each, 9.99 in total, and a
  // difference of 0.01. A note with no other item returns no row, so nothing is adjusted.
  auto diferenca = NovaConsulta(
      {"SELECT nvl(t.descontos,0) - (nvl(t.desconto_nota,0) + :p_valor_desconto ) diferenca_desconto",
       ",nvl(t.despesas_acessorias,0) - (nvl(t.acrescimo_nota,0) + :p_valor_acrescimo) diferenca_despesas_acessorias",
       ",t.sequencial_item_entrada", ",t.total_produtos_item + :p_valor_produto", ",t.total_produtos_nota", "FROM (",
       "SELECT SUM(ie.despesas_acessorias) over() acrescimo_nota", ",SUM(ie.desconto_nota)  over() desconto_nota",
       ",SUM(ie.valor_total)    over() total_produtos_item", ",ie.valor_total", ",ie.sequencial_item_entrada",
       ",nvl(:p_desconto_nota,0) descontos", ",nvl(:p_acrescimo_nota,0) despesas_acessorias",
       ",nvl(ne.total_produtos,0) + nvl(ne.valor_servico,0) total_produtos_nota", "FROM kovra_mat.nota_entrada ne",
       ",kovra_mat.item_entrada ie", "WHERE ne.sequencial_nota_entrada = ie.sequencial_nota_entrada",
       "AND ne.sequencial_nota_entrada = :p_sequencial_nota_entrada",
       "AND ie.sequencial_item_entrada <> :p_sequencial_item_entrada", "ORDER BY ie.valor_total DESC",
       ")t WHERE ((t.descontos > 0) OR (t.despesas_acessorias > 0))", "AND ROWNUM = 1"});
  diferenca->ParamByName("p_sequencial_item_entrada")->SetAsFloat(sequencialItem);
  diferenca->ParamByName("p_sequencial_nota_entrada")->SetAsFloat(sequencialNota);
  diferenca->ParamByName("p_valor_produto")->SetAsFloat(valorProduto);
  diferenca->ParamByName("p_valor_desconto")->SetAsFloat(desconto);
  diferenca->ParamByName("p_valor_acrescimo")->SetAsFloat(despesas);
  diferenca->ParamByName("p_desconto_nota")->SetAsFloat(descontosNota);
  diferenca->ParamByName("p_acrescimo_nota")->SetAsFloat(despesasNota);
  diferenca->Open();
  if (diferenca->IsEmpty()) return;
  const double diferencaDesconto = diferenca->FieldByName("diferenca_desconto")->AsFloat();
  const double diferencaDespesas = diferenca->FieldByName("diferenca_despesas_acessorias")->AsFloat();
  if (diferencaDesconto == 0 && diferencaDespesas == 0) return;

  auto maior = NovaConsulta({"SELECT sequencial_item_entrada", "from ( select sequencial_item_entrada",
                             "FROM kovra_mat.item_entrada", "WHERE sequencial_nota_entrada = :sequencial_nota_entrada",
                             "order by valor_total desc", ") where rownum = 1"});
  maior->ParamByName("sequencial_nota_entrada")->SetAsFloat(sequencialNota);
  maior->Open();
  // Only the item with the largest stored value takes the difference, so in the example its share
  // becomes 3.34 and the other items keep 3.33. The share of an item is thus adjusted only in the
  // call made for that item.
  if (!maior->IsEmpty() && maior->FieldByName("sequencial_item_entrada")->AsFloat() == sequencialItem) {
    desconto += diferencaDesconto;
    despesas += diferencaDespesas;
  }
}

}  // namespace

void RetornaOperacaoStDief(const QString &Tipos, QVariant &Operacao, double CodigoNaturezaOperacao,
                           double ValorImposto) {
  // Tipos goes into the statement as it is, inside the IN list, so it must be a ready SQL list
  // with its own commas and quotes. It cannot be a parameter, because one parameter stands for one
  // value. A tax value of 0 selects the column for operations without the tax; no matching row
  // makes Operacao null.
  auto q = NovaConsulta({" SELECT decode(:p_valorImposto, 0, o.operacao_st_dief_sem, o.operacao_st_dief) "
                         "operacao_st_dief FROM kovra_mat.natureza_operacao o WHERE o.tipo_natureza in (" +
                         Tipos + ")",
                         " AND o.codigo_natureza_operacao = :p_codigo_natureza"});
  q->ParamByName("p_valorImposto")->SetAsFloat(ValorImposto);
  q->ParamByName("p_codigo_natureza")->SetAsFloat(CodigoNaturezaOperacao);
  q->Open();
  Operacao = q->IsEmpty() ? QVariant() : q->FieldByName("operacao_st_dief")->Value();
}

bool VerificaCSTMonofasico(const QString &CodigoSituacaoTributaria) {
  auto q = NovaConsulta({"select st.tributacao_monofasica", "from kovra_fis.situacao_tributaria st",
                         "where nvl(st.tributacao_monofasica,0) = 1",
                         "and st.codigo_situacao_tributaria   = :codigo_situacao_tributaria"});
  q->ParamByName("codigo_situacao_tributaria")->SetAsString(CodigoSituacaoTributaria);
  q->Open();
  // Two conditions must hold: the table marks the code as single-phase, and the code ends in 02,
  // 15, 53 or 61. The code needs three characters or more, an origin digit before the two that are
  // tested, so "061" can pass and "61" alone cannot.
  if (q->IsEmpty() || CodigoSituacaoTributaria.size() < 3) return false;
  const int final = StrToIntDef(CodigoSituacaoTributaria.right(2), 0);
  return final == 2 || final == 15 || final == 53 || final == 61;
}

int RetornaTributacaoMonofasicaProduto(const QString &Tipo, double SequencialProduto) {
  auto q = NovaConsulta({"select kovra_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica(:sequencial_produto",
                         ",:tipo)tributacao_monofasica", "from kovra.dual"});
  q->ParamByName("sequencial_produto")->SetAsFloat(SequencialProduto);
  q->ParamByName("tipo")->SetAsString(Tipo);
  q->Open();
  return q->FieldByName("tributacao_monofasica")->AsInteger();
}

// The unit comes from the product's fiscal classification, reached by an inner join: a product
// without a classification gives an empty string, the same as an unknown product.
QString RetornaUnidadeTributavel(double SequencialProduto) {
  auto q = NovaConsulta({"select cf.unidade_tributavel", "from kovra_ven.produto p",
                         "inner join kovra_fis.classificacao_fiscal cf",
                         "on(p.id_classificacao_fiscal = cf.id_classificacao_fiscal)",
                         "where p.sequencial_produto = :sequencial_produto"});
  q->ParamByName("sequencial_produto")->SetAsFloat(SequencialProduto);
  q->Open();
  return q->IsEmpty() ? QString() : q->FieldByName("unidade_tributavel")->AsString();
}

// The caller knows the product by its code, while the package wants the sequential number, so the
// statement finds the product and calls the function for it in one go. An unknown code answers 0.
int VerificaSomaIPIBaseICMS(const QString &CodigoProduto, double SequencialCategoriaPedido, double CodigoCliente) {
  auto q = NovaConsulta({"select p.sequencial_produto",
                         ",    kovra_mat.pkg_item_nota_servico.soma_ipi_base_calculo_icms(:sequencial_categoria_pedido",
                         ",:codigo_cliente", ", p.sequencial_produto)soma_ipi_base_calculo_icms", "from kovra_ven.produto p",
                         "where p.codigo_produto = :codigo_produto"});
  q->ParamByName("sequencial_categoria_pedido")->SetAsFloat(SequencialCategoriaPedido);
  q->ParamByName("codigo_cliente")->SetAsFloat(CodigoCliente);
  q->ParamByName("codigo_produto")->SetAsString(CodigoProduto);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("soma_ipi_base_calculo_icms")->AsInteger();
}

void RetornaAdRemICMSCombustivel(double &AdRemICMS, double &IndiceMistura, double CodigoMaterial,
                                 TDateTime DataEntrada) {
  // Both results are cleared first, so a material without a matching fuel returns zeros instead of
  // the caller's old values.
  AdRemICMS = 0;
  IndiceMistura = 0;
  // The material leads to the product that has the same material code and the same unit, and its
  // ANP code leads to the fuel table. Validity is compared by whole days and includes both end
  // dates; an empty start or end leaves that side open.
  auto q = NovaConsulta({"select p.codigo_produto_anp", ",   c.adrem_icms", ",   p.indice_mistura",
                         "from kovra_ven.produto             p", "inner join(kovra_mat.material  m)",
                         "on(p.codigo_material       = m.codigo_material and",
                         "p.codigo_unidade_medida = m.codigo_unidade_medida)",
                         "inner join kovra_fis.combustiveis_trib_monofasic c",
                         "on(c.codigo_produto_anp = p.codigo_produto_anp)",
                         "where (trunc(:data_entrada) >= trunc(nvl(c.inicio_vigencia, sysdate)) or (c.inicio_vigencia is null))",
                         "and (trunc(:data_entrada) <= trunc(nvl(c.fim_vigencia, sysdate))  or (c.fim_vigencia is null))",
                         "and m.codigo_material      = :codigo_material"});
  q->ParamByName("data_entrada")->SetAsDate(DateTimeToQDateTime(DataEntrada).date());
  q->ParamByName("codigo_material")->SetAsFloat(CodigoMaterial);
  q->Open();
  if (q->IsEmpty()) return;
  AdRemICMS = q->FieldByName("ADREM_ICMS")->AsFloat();
  IndiceMistura = q->FieldByName("INDICE_MISTURA")->AsFloat();
}

// Calculates an incoming item's share of the note's discount and expenses, its ICMS base and its
// ICMS value. The order matters: the shares come first because the base includes them, and the
// value comes from the finished base. ICMS, ReducaoICMS, BaseCalculoICMS and ValorICMSNFe are read
// as well as written, so the caller must fill them before the call.
void CalculaICMSItemEntrada(TDecimal &ICMS, TDecimal &ReducaoICMS, TDecimal &BaseCalculoICMS,
                            const TDecimal &DescontosNota, const TDecimal &ValorMercadoria, const TDecimal &TotalNota,
                            const TDecimal &DespesasNota, const TDecimal &ValorFrete, const TDecimal &ValorIPIBase,
                            int CodigoTipoTributacao, int ApuraResiduo, TDecimal &DescontoNota,
                            TDecimal &DespesasAcessorias, TDecimal &ValorICMSNFe, int AtualizaBase, int CalculaValor,
                            double SequencialNotaEntrada, double SequencialItemEntrada, int NaoConsideraDesconto,
                            int Transferencia, const TDecimal &ICMSDiferido, const TDecimal &ValorDescontoItem,
                            int ModalidadeICMS, const TDecimal &ValorPauta) {
  const TDecimal cem = 100;
  DescontoNota = 0;
  DespesasAcessorias = 0;
  const TDecimal mercadoria = ValorMercadoria + ValorDescontoItem;  // before the item's own discount
  if (DescontosNota > 0) {
    VerificaTotalNota(TotalNota.ToDouble());
    // The product is formed before the division so that rounding happens once. An item of 200.00
    // in a note of 1000.00 with a discount of 50.00 gets 200 × 50 / 1000 = 10.00. The zero total
    // is tested only when there is an amount to share, so a note without discount or expenses may
    // have a total of zero.
    DescontoNota = (mercadoria * DescontosNota).Div(TotalNota, 2);
  }
  if (DespesasNota > 0) {
    VerificaTotalNota(TotalNota.ToDouble());
    DespesasAcessorias = (DespesasNota * mercadoria).Div(TotalNota, 2);
  }
  if (ApuraResiduo == 1) {
    // The residue helper works in double because its amounts come from query fields, so the shares
    // are converted for the call and brought back to decimals afterwards.
    double desconto = DescontoNota.ToDouble(), despesas = DespesasAcessorias.ToDouble();
    ApuraResiduoRateio(desconto, despesas, mercadoria.ToDouble(), DescontosNota.ToDouble(), DespesasNota.ToDouble(),
                       SequencialNotaEntrada, SequencialItemEntrada);
    DescontoNota = TDecimal::FromDouble(desconto);
    DespesasAcessorias = TDecimal::FromDouble(despesas);
  }

  // Builds the base from the goods, or from the fixed reference value when the modality is 1 and
  // that value is positive, plus IPI, expenses and freight, minus the discount unless told to
  // ignore it. Then the reduction is taken off: 1000 + 20 + 30 - 50 gives 1000, and a reduction of
  // 10% leaves 900.00. The lambda reads ReducaoICMS when it is called, not when it is defined.
  const auto baseComReducao = [&]() {
    const TDecimal valor = ModalidadeICMS == 1 && ValorPauta > 0 ? ValorPauta : mercadoria;
    TDecimal soma = valor + ValorIPIBase + DespesasAcessorias + ValorFrete;
    if (NaoConsideraDesconto != 1) soma -= DescontoNota;
    return (soma - (soma * ReducaoICMS).Div(cem, 2)).RoundHalfEven(2);
  };
  // Keeps the part of the tax that is not deferred. Dividing by 100 needs two decimals more than
  // the dividend has, so nothing is rounded: 18.00 with 33.33% deferred gives 12.0006. The final
  // value can therefore carry more than two decimals.
  const auto diferido = [&](const TDecimal &valor) {
    const TDecimal v = valor * (cem - ICMSDiferido);
    return v.Div(cem, v.Scale() + 2);
  };

  // Items taxed by another type and not in a transfer carry no ICMS. The rate and the reduction
  // are cleared before the base is built, so the base comes out unreduced. An existing base is
  // kept unless AtualizaBase is 1, and the value is set to zero only when its calculation was
  // asked for.
  if (CodigoTipoTributacao != 1 && Transferencia == 0) {
    ICMS = 0;
    ReducaoICMS = 0;
    if (BaseCalculoICMS.IsZero() || AtualizaBase == 1) BaseCalculoICMS = baseComReducao();
    if (CalculaValor == 1) ValorICMSNFe = 0;
    return;
  }
  // In a transfer the base and the rate are used as they came in, and the value is calculated
  // whatever CalculaValor says.
  if (CodigoTipoTributacao != 1) {
    ValorICMSNFe = diferido((BaseCalculoICMS * ICMS).Div(cem, 2));
    return;
  }
  // A base already given is respected unless an update is requested. An item whose goods value is
  // not positive keeps its base in either case.
  if ((BaseCalculoICMS.IsZero() || AtualizaBase == 1) && mercadoria > 0) BaseCalculoICMS = baseComReducao();
  if (CalculaValor != 1) return;
  if (RetornaConfiguracao("codigo_pais_empresa").toDouble() == 5860) {
    // Paraguay: the base holds the tax, and the national currency has no cents.
    auto moeda = NovaConsulta({" select n.codigo_indice", "from kovra_mat.nota_entrada n",
                               "where n.sequencial_nota_entrada = :p_sequencial_nota_entrada"});
    moeda->ParamByName("p_sequencial_nota_entrada")->SetAsFloat(SequencialNotaEntrada);
    moeda->Open();
    const QVariant indice = moeda->IsEmpty() ? QVariant() : moeda->FieldByName("codigo_indice")->Value();
    const QVariant nacional = RetornaConfiguracao("moeda_nacional");
    // No decimals when the note's currency is the national one, two otherwise. If either currency
    // is null they cannot be compared and two decimals are used.
    const int casas = !indice.isNull() && !nacional.isNull() && indice.toDouble() == nacional.toDouble() ? 0 : 2;
    BaseCalculoICMS = BaseCalculoICMS.RoundHalfEven(casas);
    if (ICMS.IsZero()) {
      ValorICMSNFe = 0;
    } else {
      // This rate would make the divisor 100 + ICMS zero, so it is refused before the division.
      if (ICMS == -100) throw Exception(QStringLiteral("Alíquota de ICMS inválida: -100%."));
      ValorICMSNFe = (BaseCalculoICMS * ICMS).Div(cem + ICMS, casas);
    }
    // Takes the tax out of the base that held it: 110 at 10% gives 110 × 10 / 110 = 10, leaving a
    // base of 100. This happens before the deferral below, so the base loses the full tax even
    // when part of it is deferred.
    BaseCalculoICMS -= ValorICMSNFe;
  } else {
    ValorICMSNFe = (BaseCalculoICMS * ICMS).Div(cem, 2);
  }
  ValorICMSNFe = diferido(ValorICMSNFe);
}

// The same calculation for callers that hold doubles: values are converted to decimals, worked out
// by the overload above and converted back. The two shares need no starting value because that
// overload sets them to zero first. If it throws, none of the caller's variables has changed.
void CalculaICMSItemEntrada(double &ICMS, double &ReducaoICMS, double &BaseCalculoICMS, double DescontosNota,
                            double ValorMercadoria, double TotalNota, double DespesasNota, double ValorFrete,
                            double ValorIPIBase, int CodigoTipoTributacao, int ApuraResiduo, double &DescontoNota,
                            double &DespesasAcessorias, double &ValorICMSNFe, int AtualizaBase, int CalculaValor,
                            double SequencialNotaEntrada, double SequencialItemEntrada, int NaoConsideraDesconto,
                            int Transferencia, double ICMSDiferido, double ValorDescontoItem, int ModalidadeICMS,
                            double ValorPauta) {
  const auto d = [](double v) { return TDecimal::FromDouble(v); };
  TDecimal icms = d(ICMS), reducao = d(ReducaoICMS), base = d(BaseCalculoICMS), desconto, despesas,
           valor = d(ValorICMSNFe);
  CalculaICMSItemEntrada(icms, reducao, base, d(DescontosNota), d(ValorMercadoria), d(TotalNota), d(DespesasNota),
                         d(ValorFrete), d(ValorIPIBase), CodigoTipoTributacao, ApuraResiduo, desconto, despesas, valor,
                         AtualizaBase, CalculaValor, SequencialNotaEntrada, SequencialItemEntrada, NaoConsideraDesconto,
                         Transferencia, d(ICMSDiferido), d(ValorDescontoItem), ModalidadeICMS, d(ValorPauta));
  ICMS = icms.ToDouble();
  ReducaoICMS = reducao.ToDouble();
  BaseCalculoICMS = base.ToDouble();
  DescontoNota = desconto.ToDouble();
  DespesasAcessorias = despesas.ToDouble();
  ValorICMSNFe = valor.ToDouble();
}

// ---- Database access ----------------------------------------------------------

namespace {

// A value's text form under the module's settings (a date as "dd/mm/yyyy").
QString TextoDoValor(const QVariant &Valor) {
  TParam texto;
  texto.SetValue(Valor);
  return texto.AsString();
}

// The text form of a value bound as text for the database to convert: as above, but
// numbers with a decimal point, which is what the server reads (Oracle read the
// session's decimal comma; PostgreSQL has no such setting).
QString TextoParaBanco(const QVariant &Valor) {
  switch (Valor.typeId()) {
    case QMetaType::Float: case QMetaType::Double:
      // Fifteen significant digits hide the binary noise of a double, so 0.1 + 0.2 is sent as
      // "0.3" and not with a long tail of digits.
      return QString::number(Valor.toDouble(), 'g', 15);
    default:
      return TextoDoValor(Valor);
  }
}

std::unique_ptr<TQuery> ConsultaCampo(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                                      const QString &Condicao) {
  auto query = NovaConsulta({});
  // Table, columns and condition become part of the statement text, so they have to come from the
  // program and not from user input; only the key is a parameter. The brackets around the
  // condition keep an OR inside it from cancelling the key test.
  query->SQL()->Add("SELECT " + Campo + " FROM " + Tabela + " WHERE " + CampoChave + " = :1");
  if (!Condicao.isEmpty()) query->SQL()->Add("AND (" + Condicao + ")");
  return query;
}

}  // namespace

// Returns the first column of the first row. A null result means either that no row matched or
// that the column is empty, and the caller cannot tell which. The key is bound as text, unlike in
// ConsultaCampos, where it keeps its own type.
QVariant RetornaCampo(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                      const QString &Condicao, const QVariant &Chave) {
  auto query = ConsultaCampo(Tabela, Campo, CampoChave, Condicao);
  query->ParamByName("1")->SetAsString(TextoParaBanco(Chave));
  query->Open();
  return query->IsEmpty() ? QVariant() : query->Fields(0)->Value();
}

// The query is returned unopened and belongs to the caller, who decides when to run it.
std::unique_ptr<TQuery> ConsultaCampos(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                                       const QString &Condicao, const QVariant &Chave) {
  auto query = ConsultaCampo(Tabela, Campo, CampoChave, Condicao);
  query->ParamByName("1")->SetValue(Chave);
  return query;
}

std::unique_ptr<TParams> RetornaCampos(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                                       const QString &Condicao, const QVariant &Chave) {
  auto query = ConsultaCampos(Tabela, Campo, CampoChave, Condicao, Chave);
  query->Open();
  // No row gives a null pointer, which callers must test before reading the parameters.
  if (query->IsEmpty()) return nullptr;
  auto campos = std::make_unique<TParams>();
  for (TField *field : query->Fields()) {
    TParam *param = campos->CreateParam(field->DataType(), field->FieldName(), ptInputOutput);
    // Values are carried over as text, with null turned into an empty string, while the parameter
    // was created with the column's type. After this a null column can no longer be told from an
    // empty one.
    param->SetValue(field->IsNull() ? QString() : field->AsString());
  }
  return campos;
}

namespace {

// The answers of the run under way (TConfiguracaoDaExecucao), by column name in lower case.
struct ConfiguracaoDaExecucao {
  int execucoes = 0;
  std::unordered_map<QString, QVariant> lidas;
};
// One set of answers for each thread, so a run on one thread neither shares nor clears what
// another has read, and no lock is needed.
thread_local ConfiguracaoDaExecucao Execucao;

QVariant LeConfiguracao(const QString &Campo) {
  auto query = ConsultaConfiguracao(Campo);
  query->Open();
  return query->IsEmpty() ? QVariant() : query->FieldByName(Campo)->Value();
}

}  // namespace

// The column name is part of the statement text and cannot be bound as a parameter. The query is
// returned unopened.
std::unique_ptr<TQuery> ConsultaConfiguracao(const QString &Campo) {
  return NovaConsulta({"SELECT " + Campo + " FROM KOVRA.CONFIG_KOVRA"});
}

TConfiguracaoDaExecucao::TConfiguracaoDaExecucao() { ++Execucao.execucoes; }

// Runs may be nested: the counter lets an inner object end without discarding the answers that the
// outer one still uses. They are dropped when the last one ends, so the next run reads fresh
// settings.
TConfiguracaoDaExecucao::~TConfiguracaoDaExecucao() {
  if (--Execucao.execucoes == 0) Execucao.lidas.clear();
}

// Uses the same trimmed lower-case key as RetornaConfiguracao; the two must stay alike or a stored
// answer would not be found.
bool ConfiguracaoGuardada(const QString &Campo) {
  return Execucao.execucoes > 0 && Execucao.lidas.count(Campo.trimmed().toLower()) > 0;
}

// Outside a run each call reads the database. Within one, the first answer is kept, a null
// included, so a setting changed meanwhile is not noticed until the run ends. " Moeda_Nacional "
// and "moeda_nacional" share one entry.
QVariant RetornaConfiguracao(const QString &Campo) {
  if (Execucao.execucoes == 0) return LeConfiguracao(Campo);
  const QString chave = Campo.trimmed().toLower();
  if (auto lida = Execucao.lidas.find(chave); lida != Execucao.lidas.end()) return lida->second;
  // a failed read stores nothing: the next call reads again and fails as the first did
  return Execucao.lidas.emplace(chave, LeConfiguracao(Campo)).first->second;
}

std::unique_ptr<TQuery> ConsultaEmpresa() { return NovaConsulta({"select KOVRA.PKG_KOVRA.Get_Empresa EMPRESA from dual"}); }

// The company is the one the database session is set to, so the answer can change when the session
// switches company.
int RetornaEmpresa() {
  auto query = ConsultaEmpresa();
  query->Open();
  return query->FieldByName("EMPRESA")->AsInteger();
}

QString RetornaUsuario() {
  auto query = NovaConsulta({});
  query->SQL()->Add("SELECT USER \"USER\" FROM DUAL");
  query->Open();
  return query->FieldByName("USER")->AsString();
}

int RetornaCodigoUsuario() {
  auto query = NovaConsulta({});
  query->SQL()->Add("SELECT UID CODIGO_USER FROM DUAL");
  query->Open();
  return query->FieldByName("CODIGO_USER")->AsInteger();
}

// Takes the next number of a sequence. Numbers drawn are not given back when the transaction is
// rolled back, so gaps are normal and a call should be made only when the number will be used.
double RetornaProximoSequencial(const QString &Sequencia) {
  const QString nome = Trim(Sequencia);
  // the name is spliced into the statement: a plain [schema.]sequence name or nothing
  static const QRegularExpression simples("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$");
  if (!simples.match(nome).hasMatch()) throw Exception("Sequence " + nome + QString::fromUtf8(" não existe!"));
  try {
    auto query = NovaConsulta({});
    query->SQL()->Add("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
    query->Open();
    return query->FieldByName("SEQUENCIAL")->AsFloat();
  } catch (const std::exception &) {
    throw Exception("Sequence " + nome + QString::fromUtf8(" não existe!"));
  }
}

std::unique_ptr<TQuery> ConsultaDataHoraServidor() { return NovaConsulta({"SELECT SYSDATE \"Data\" FROM DUAL"}); }

// Reads the clock of the database server, so that workstations with differing clocks record
// comparable times.
TDateTime RetornaDataHoraServidor() {
  auto query = ConsultaDataHoraServidor();
  query->Open();
  return QDateTimeToDateTime(query->FieldByName("Data")->AsDateTime());
}

QString RetornaNomeInstalacao() {
  auto query = NovaConsulta({});
  query->SQL()->Add("select UPPER(min(name)) NAME from KOVRA.parameters");
  query->Open();
  return query->FieldByName("NAME")->AsString();
}

QString RetornaNomeEmpresa(double Empresa) {
  // Zero or a negative number stands for all companies and returns a label for display, without a
  // query. A positive code that is not found returns an empty string.
  if (Empresa <= 0) return QStringLiteral("<Todas>");
  auto query = NovaConsulta({});
  query->SQL()->Add("select RAZAO_SOCIAL NOME from KOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
  query->ParamByName("empresa")->SetAsFloat(Empresa);
  query->Open();
  return query->IsEmpty() ? QString() : AnsiUpperCase(query->FieldByName("NOME")->AsString());
}

std::unique_ptr<TQuery> ConsultaRamoAtividade(double Empresa) {
  auto query = NovaConsulta({"SELECT RAMO_ATIVIDADE FROM KOVRA_FIS.EMPRESA ", " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "});
  query->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Empresa);
  return query;
}

QString RetornaRamoAtividade(double Empresa) {
  auto query = ConsultaRamoAtividade(Empresa);
  query->Open();
  return query->IsEmpty() ? QString() : query->FieldByName("RAMO_ATIVIDADE")->AsString();
}

// Gives the logo of the session's company, owned by the caller, or a null pointer when the company
// has none or when reading or decoding it fails. Callers have to test the pointer before drawing.
std::unique_ptr<TPicture> RetornaLogotipoEmpresa() {
  try {
    auto query = NovaConsulta({});
    query->SQL()->Add("SELECT LOGOTIPO FROM KOVRA_FIS.EMPRESA");
    query->SQL()->Add(" WHERE CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA");
    query->Open();
    if (query->IsEmpty() || query->FieldByName("LOGOTIPO")->IsNull()) return nullptr;
    auto logotipo = std::make_unique<TPicture>();
    logotipo->LoadFromData(query->FieldByName("LOGOTIPO")->AsBytes());
    return logotipo;
  } catch (const std::exception &) {
    return nullptr;  // reports print without a logo rather than not at all
  }
}

QString TraduzMensagemErro(const QString &Mensagem) {
  auto query = NovaConsulta({});
  query->SQL()->Add("select kovra.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual");
  query->ParamByName("mensagem")->SetAsString(Mensagem);
  query->Open();
  const QString traducao = query->FieldByName("mensagem")->AsString();
  // When the database has no translation, or only blanks, the message comes back as it was, so the
  // user does not get an empty text.
  return Trim(traducao).isEmpty() ? Mensagem : traducao;
}

// Reads the stored session parameters as "name=value" lines, in the order of n_value, and then
// deletes them. The marker "*BDE*" is removed from the names. Because of the deletion a second
// call returns nothing unless new rows were written, so the caller must keep the result.
QString RetornaParametrosSessaoBDE() {
  TQuery query(nullptr);
  query.SetDatabaseName("data_base");
  query.SQL()->Add("select * from kovra.kovra_session where name like '*BDE*%' order by n_value");
  query.Open();
  TDBStringList parametros;
  for (; !query.Eof(); query.Next())
    parametros.Add(query.FieldByName("name")->AsString().remove("*BDE*") + "=" +
                   query.FieldByName("c_value")->AsString());
  // The query object is used again for the DELETE, so it is closed before its text is replaced.
  query.Close();
  query.SQL()->Clear();
  query.SQL()->Add("delete kovra.kovra_session where name like '*BDE*%'");
  query.ExecSQL();
  return parametros.Text();
}

// The base of the other overloads on the Data_Base connection. The query has no owner component,
// so the returned pointer is what keeps it alive: fields and parameters taken from it must not be
// used after it goes.
std::unique_ptr<TQuery> NovaConsulta(const QString &Texto) {
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(Texto);
  return q;
}

void DefineParametro(TQuery *Query, const char *Nome, const QVariant &Valor) {
  TParam *p = Query->ParamByName(Nome);
  // A null variant carries no type of its own, so the parameter is given one, float, and is marked
  // as bound; Clear alone would leave it looking like a parameter that nobody had filled in.
  if (Valor.isNull()) {
    p->SetDataType(ftFloat);
    p->Clear();
    p->SetBound(true);
  } else {
    p->SetValue(Valor);
  }
}

// For statements that must run on a given connection instead of the one named Data_Base. The
// connection is not owned and has to outlive the query.
std::unique_ptr<TQuery> NovaConsulta(TDatabase *Banco, const QString &Texto) {
  auto q = std::make_unique<TQuery>();
  q->SetDatabase(Banco);
  q->SQL()->SetText(Texto);
  return q;
}

// Adds the lines one by one, so words at the end of one line and the start of the next stay
// separated by the line break and need no extra blanks.
std::unique_ptr<TQuery> NovaConsulta(std::initializer_list<QString> Linhas) {
  auto q = NovaConsulta(QString());
  for (const QString &linha : Linhas) q->SQL()->Add(linha);
  return q;
}

std::unique_ptr<TQuery> NovaConsulta(const QString &Texto, TParametrosConsulta Parametros) {
  auto q = NovaConsulta(Texto);
  for (const auto &[nome, valor] : Parametros) DefineParametro(q.get(), nome, valor);
  return q;
}

// Returns the query already open and on its first row, if there is one. When the opening fails the
// exception passes through and the query is freed.
std::unique_ptr<TQuery> AbreConsulta(const QString &Texto, TParametrosConsulta Parametros) {
  auto q = NovaConsulta(Texto, Parametros);
  q->Open();
  return q;
}

void ExecutaComando(const QString &Texto, TParametrosConsulta Parametros) { NovaConsulta(Texto, Parametros)->ExecSQL(); }

// Asks only whether the statement yields a row; the temporary query is freed at the end of the
// expression.
bool ExisteLinha(const QString &Texto, TParametrosConsulta Parametros) { return !AbreConsulta(Texto, Parametros)->IsEmpty(); }

// Creates a query that belongs to Dono, which frees it, so the caller must not delete it. It is
// returned unopened.
TQuery *ConsultaNomeada(TComponent *Dono, const QString &Nome, const QString &Texto) {
  auto *q = new TQuery(Dono);
  q->SetName(Nome);
  q->SetDatabaseName("Data_Base");
  // A screen makes its named queries again at every opening, each with its one text: the
  // text's lines are split once per name and shared, where splitting a long statement
  // again cost more than the rest of making the query. One entry per name, so a name whose
  // text changes only takes the new one.
  struct Linhas {
    QString texto;
    TDBStringList linhas;
  };
  thread_local QHash<QString, Linhas> feitas;
  Linhas &l = feitas[Nome];
  // The sizes are compared first because most differing texts already differ there. A new name
  // starts with an empty entry, so its first text is split and stored here.
  if (l.texto.size() != Texto.size() || l.texto != Texto) {
    l.texto = Texto;
    l.linhas.SetText(Texto);
  }
  q->SQL()->Assign(l.linhas);
  return q;
}

TQuery *AbreQuery(const QString &TextoSQL, TQuery *&Query) {
  auto query = NovaConsulta({});
  query->SQL()->Clear();
  query->SQL()->Add(TextoSQL);
  query->Open();
  // Ownership passes to the caller at this point, who has to free the query. Until then the
  // unique_ptr holds it, so if Open throws the query is freed and the caller's pointer keeps its
  // old value. An object that Query pointed to before is overwritten, not freed.
  Query = query.release();
  return Query;
}

void ReabreDataSet(TDataSet *DataSet) {
  // Reloads the rows and returns to the one that was current. The bookmark is tested after
  // opening, since that row may have been deleted or may no longer meet the query's conditions; in
  // that case the dataset stays on its first row.
  TBookmark marca = DataSet->GetBookmark();
  DataSet->Close();
  DataSet->Open();
  if (!DataSet->IsEmpty() && DataSet->BookmarkValid(marca)) DataSet->GotoBookmark(marca);
  DataSet->FreeBookmark(marca);
}

namespace {

// Whether two values read alike (TextoDoValor): a number, text or flag equal to the other
// and of its type does without the text, which every close of a screen asks for each column.
bool MesmoTexto(const QVariant &A, const QVariant &B) {
  // The shortcut can only confirm that values are alike. Values that differ here still go through
  // the text comparison, because two different doubles may print the same, and an integer 5 and a
  // double 5 both read "5".
  if (A.metaType() == B.metaType() && A.isNull() == B.isNull()) {
    if (A.isNull()) return true;
    switch (A.typeId()) {
      case QMetaType::Double:  // bit for bit: -0 reads apart from 0
        if (std::bit_cast<quint64>(A.toDouble()) == std::bit_cast<quint64>(B.toDouble())) return true;
        break;
      case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Bool: case QMetaType::QString:
        if (A == B) return true;
        break;
      default:
        break;
    }
  }
  return TextoDoValor(A) == TextoDoValor(B);
}

}  // namespace

// Tells whether leaving the record would lose something. In edit mode new and old values are
// compared by their text; in insert mode one filled column is enough, so a default value counts as
// a change as well. Blobs are asked for their own modified flag and are not compared.
bool VerificaRegistroAlterado(TDataSet *Query) {
  if (!Query || !Query->Active() || Query->IsEmpty()) return false;
  for (TField *field : Query->Fields()) {
    if (field->IsBlob()) {
      if (field->Modified()) return true;
    } else if (Query->State() == dsEdit) {
      if (!MesmoTexto(field->NewValue(), field->OldValue())) return true;
    } else if (Query->State() == dsInsert) {
      if (!field->IsNull()) return true;
    }
  }
  return false;
}

// Closes the open queries among the components owned directly by the form. Those owned by a
// component inside it are not reached.
void FechaQuerys(TComponent *Form) {
  for (int i = 0; i < Form->ComponentCount(); ++i)
    if (auto *query = dynamic_cast<TQuery *>(Form->Components(i)); query && query->Active()) query->Close();
}

QString SubstituiTexto(const QString &Texto, const QString &Antigo, const QString &Novo) {
  // An empty search text would be found at each position without advancing, so the text is
  // returned as it is.
  if (Antigo.isEmpty()) return Texto;
  QString resultado;
  qsizetype de = 0;
  // The search resumes after the piece just replaced and never looks at inserted text, so ":" can
  // be replaced by "::" without an endless loop. In "aaa", replacing "aa" by "b" gives "ba".
  for (qsizetype achado; (achado = Texto.indexOf(Antigo, de)) >= 0; de = achado + Antigo.size()) {
    resultado += QStringView(Texto).mid(de, achado - de);
    resultado += Novo;
  }
  resultado += QStringView(Texto).mid(de);
  return resultado;
}

void SubstituiNoSQL(TQuery *Query, const QString &Antigo, const QString &Novo) {
  TDBStringList *sql = Query->SQL();
  // Works on one line at a time, so the searched text is not found when it is spread over two
  // lines of the statement.
  for (int i = 0; i < sql->Count(); ++i) sql->SetStrings(i, SubstituiTexto(sql->Strings(i), Antigo, Novo));
}

void AtivaTrechosSQL(TQuery *Query, const QStringList &Trechos, bool Ativa) {
  QString sql = Query->SQL()->Text();
  for (const QString &nome : Trechos) {
    const QString ativoInicio = "/*" + nome + "(I)*/", ativoFim = "/*" + nome + "(F)*/";
    const QString inativoInicio = "/*" + nome + "(R)", inativoFim = nome + "(R)*/";
    const QString &inicio = Ativa ? inativoInicio : ativoInicio, &fim = Ativa ? inativoFim : ativoFim;
    const QString &novoInicio = Ativa ? ativoInicio : inativoInicio, &novoFim = Ativa ? ativoFim : inativoFim;
    // Repeats until no block of this name is left in the state being searched for. Each pass
    // rewrites the markers of the block it found, so the next search moves on to another one, and
    // a part already in the wanted state is not touched.
    for (;;) {
      const qsizetype a = sql.indexOf(inicio), f = sql.indexOf(fim);
      // An end marker before its start is no block: leave the text as it is.
      if (a < 0 || f < 0 || f + fim.size() <= a) break;
      const qsizetype depois = f + fim.size();
      QString bloco = sql.mid(a, depois - a);
      bloco = SubstituiTexto(SubstituiTexto(bloco, inicio, novoInicio), fim, novoFim);
      // A doubled colon stands for a plain colon and not for the start of a parameter, so a part
      // that is switched off asks for no values. Switching on halves them again. The replacement
      // covers the whole block, so colons inside quoted text change as well, and come back in the
      // same way.
      bloco = Ativa ? SubstituiTexto(bloco, "::", ":") : SubstituiTexto(bloco, ":", "::");
      sql = sql.left(a) + bloco + sql.mid(depois);
    }
  }
  Query->SQL()->SetText(sql);
}

// ---- Key lists, audit log and user preferences ----------------------------------

bool FormularioGradeCriado = false;

namespace {

// The check boxes inside a container, at any depth, in the order of its controls.
void CaixasDeMarcacao(TWinControl *Container, std::vector<TCheckBox *> &Caixas) {
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl *control = Container->Controls(i);
    // A check box is collected and not searched further; other windowed controls are entered.
    if (auto *caixa = dynamic_cast<TCheckBox *>(control)) Caixas.push_back(caixa);
    else if (auto *interno = dynamic_cast<TWinControl *>(control)) CaixasDeMarcacao(interno, Caixas);
  }
}

QString TextoBooleano(bool Valor) { return Valor ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

// Removes the rows of one key. The inserts below only add, so a key that is used again has to be
// emptied first or the old values remain in the list.
void LimpaClausulaIn(int Chave) {
  auto query = NovaConsulta({});
  query->SQL()->Add("DELETE KOVRA.CLAUSULA_IN WHERE CHAVE = :Chave");
  query->ParamByName("Chave")->SetAsInteger(Chave);
  query->ExecSQL();
}

void InsereClausulaIn(int Chave, const QVariant &Valor) {
  QString coluna;
  // The type of the value decides which column receives it: number, date or text. Null and types
  // outside these lists leave the column empty and throw before anything is inserted.
  if (!VarIsNull(Valor)) {
    switch (Valor.typeId()) {
      case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
      case QMetaType::UChar: case QMetaType::Float: case QMetaType::Double:
        coluna = "NUMERO ) ";
        break;
      case QMetaType::QDate: case QMetaType::QDateTime:
        coluna = "DATA )";
        break;
      case QMetaType::QString:
        coluna = "CARACTER ) ";
        break;
      default:
        break;
    }
  }
  if (coluna.isEmpty()) throw Exception(QString::fromUtf8("Tipo de dado inválido!"));
  auto query = NovaConsulta({});
  query->SQL()->Add("INSERT INTO KOVRA.CLAUSULA_IN ( CHAVE , ");
  query->SQL()->Add(coluna);
  query->SQL()->Add("VALUES ( :CHAVE , :DADOS )");
  query->ParamByName("CHAVE")->SetAsInteger(Chave);
  // The value is bound as text and converted by the server to the column's type, hence the form
  // with a decimal point.
  query->ParamByName("DADOS")->SetAsString(TextoParaBanco(Valor));
  query->ExecSQL();
}

// Inserts a list of numbers with a single statement instead of one for each value. The list
// travels as a PostgreSQL array literal, so 1 and 2.5 become "{1,2.5}", and unnest turns it back
// into rows. An empty list returns before the connection is needed.
void InsereClausulaInNumeros(int Chave, const QList<double> &Valores) {
  if (Valores.isEmpty()) return;
  QStringList numeros;
  numeros.reserve(Valores.size());
  // Seventeen significant digits are enough to restore a double exactly, so large sequence numbers
  // arrive unchanged.
  for (double v : Valores) numeros << QString::number(v, 'g', 17);
  TDatabase *banco = TDatabase::FindDatabase("Data_Base");
  if (!banco) DatabaseError("O banco de dados \"Data_Base\" não está configurado.");
  // RunNative is called on the connection directly, without a TQuery that would open it, so the
  // connection is checked first.
  banco->CheckConnected();
  banco->RunNative("INSERT INTO kovra.clausula_in (chave, numero) SELECT $1::numeric, unnest($2::numeric[])",
                   {Chave, "{" + numeros.join(',') + "}"});
}

void GravaLogAuditoria(const QString &Descricao, const QString &Acao, const QString &Formulario) {
  const QVariant ativa = RetornaConfiguracao("ativa_log_auditoria");
  if (VarIsNull(ativa) || ativa.toDouble() != 0) return;
  // Nothing is recorded for the KOVRA user, nor before FormularioGradeCriado has been set.
  if (RetornaUsuario() == QLatin1String("KOVRA") || !FormularioGradeCriado) return;
  try {
    TQuery query(nullptr);
    // The block commits by itself, so it is given the connection of ConexaoAuditoria() instead of
    // Data_Base: a commit on the connection in use by the caller would end the caller's
    // transaction too.
    query.SetDatabase(DataModule_Library->ConexaoAuditoria());
    for (const char *linha : {"begin", " begin", "  insert into KOVRA.LOG_KOVRA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                              "    values (USER, sysdate, :form, :action, :log ); ", "  commit;",
                              " EXCEPTION WHEN others THEN", "   null;", " end;", "end;"})
      query.SQL()->Add(QString::fromLatin1(linha));
    query.ParamByName("form")->SetAsString(Formulario);
    query.ParamByName("action")->SetAsString(Acao);
    query.ParamByName("log")->SetAsString(Descricao);
    query.ExecSQL();
  } catch (const std::exception &) {
    // the audit log never stops the action it records
  }
}

void GravaPreferenciaUsuario(const QString &Formulario, TWinControl *GroupBox) {
  std::vector<TCheckBox *> caixas;
  CaixasDeMarcacao(GroupBox, caixas);
  // An INI without a file name exists only in memory and serves to produce the text. Each check
  // box gets a section with its component name, so renaming a box loses its saved state.
  TMemIniFile ini(QString{});
  for (TCheckBox *caixa : caixas) ini.WriteString(caixa->Name(), "Checked", TextoBooleano(caixa->Checked()));
  QStringList linhas;
  ini.GetStrings(linhas);
  TDBStringList texto;
  for (const QString &linha : linhas) texto.Add(linha);

  // Tries the UPDATE first and inserts only when no row was changed, which keeps one row for each
  // user and form. Both steps are in one block, so the preference travels to the server once.
  auto query = NovaConsulta({});
  for (const char *linha :
       {"BEGIN ", "  UPDATE KOVRA.PREFERENCIA_USUARIO ", "     SET PREFERENCIA = :PREFERENCIA ",
        "   WHERE USERNAME = USER ", "     AND FORM = :FORM; ", " IF SQL%NOTFOUND THEN ",
        "   INSERT INTO KOVRA.PREFERENCIA_USUARIO ( ", "     ID_PREFERENCIA_USUARIO, ", "     USERNAME, ",
        "     FORM, ", "     PREFERENCIA) ", "   VALUES ( ", "     KOVRA.SQ_PREFERENCIA_USUARIO.NEXTVAL, ",
        "     USER, ", "     :FORM, ", "     :PREFERENCIA ", "   ); ", " END IF; ", "END; "})
    query->SQL()->Add(QString::fromLatin1(linha));
  query->ParamByName("FORM")->SetAsString(Formulario);
  // Stored as UTF-8 bytes in a blob, the form in which CarregaPreferenciaUsuario writes it back to
  // a file.
  query->ParamByName("PREFERENCIA")->SetAsBlob(texto.Text().toUtf8());
  query->ExecSQL();
}

void CarregaPreferenciaUsuario(const QString &Formulario, TWinControl *GroupBox) {
  auto query = NovaConsulta({});
  query->SQL()->Add("SELECT P.PREFERENCIA ");
  query->SQL()->Add("  FROM KOVRA.PREFERENCIA_USUARIO P ");
  query->SQL()->Add(" WHERE P.USERNAME = USER ");
  query->SQL()->Add("   AND P.FORM = :FORM ");
  query->ParamByName("FORM")->SetAsString(Formulario);
  query->Open();
  const QByteArray preferencia = query->IsEmpty() ? QByteArray() : query->FieldByName("PREFERENCIA")->AsBytes();

  // TIniFile reads from disk, so the stored text passes through a file in the temp folder named
  // after the form; Formulario therefore has to be valid as a file name.
  const QString arquivo = TempFolder() + Formulario + ".INI";
  QFile saida(arquivo);
  // The file is truncated even when nothing is stored, so that leftovers of an earlier call are
  // not read as preferences. A short write counts as a failure, since half a file would restore
  // only some of the boxes.
  if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) || saida.write(preferencia) != preferencia.size())
    throw Exception(QString::fromUtf8("Não foi possível gravar o arquivo %1").arg(arquivo));
  // Closed before TIniFile opens it, so that buffered data is on disk when it is read.
  saida.close();

  TIniFile ini(arquivo);
  std::vector<TCheckBox *> caixas;
  CaixasDeMarcacao(GroupBox, caixas);
  for (TCheckBox *caixa : caixas) {
    bool marcada = false;
    // The present state of the box is the default, so a box added to the screen after the
    // preferences were saved keeps its initial state. A saved value that cannot be read as a
    // boolean leaves the box unchanged as well.
    if (TryStrToBool(ini.ReadString(caixa->Name(), "Checked", TextoBooleano(caixa->Checked())), marcada))
      caixa->SetChecked(marcada);
  }
}

// The database package decides for the session's user whether the action is allowed on the form.
// Only the answer 1 grants it.
bool VerificaPermissao(const QString &Acao, const QString &Formulario) {
  auto query = NovaConsulta({});
  query->SQL()->Add("select KOVRA.PKG_KOVRA.VERIFICA_PERMISSAO(:ACAO, :FORM) PERMITIDO from dual");
  query->ParamByName("ACAO")->SetAsString(Acao);
  query->ParamByName("FORM")->SetAsString(Formulario);
  query->Open();
  return query->FieldByName("PERMITIDO")->AsInteger() == 1;
}
