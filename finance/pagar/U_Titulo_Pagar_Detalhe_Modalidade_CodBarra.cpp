// Bank slips, bills and tributes paid by barcode on the modality screen: the slip's barcode or
// typed line checked by its digits and cut into the fields its barcode type configures (with
// the grid where the clerk corrects them), and the collection barcode of a bill or tribute
// with its four blocks, value and due date.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <map>


#include <Dialogs.h>
#include <Febraban.h>

#include "C_PesquisaGlobal.h"
#include "Recusa.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade_Dados.h"
#include "U_Utils.h"

namespace {

// The digits 0 to 9 only: a full-width digit is a digit to Unicode, not to a bank.
bool Digito(QChar c) { return c >= u'0' && c <= u'9'; }

// An empty text passes as all digits, so where emptiness or length matters the caller tests it as
// well, as the slip's 44 and 47 digit checks do.
bool SoDigitos(const QString &Texto) { return std::all_of(Texto.begin(), Texto.end(), Digito); }

// Integer types are not in this list, so the code below moves their values as text; the listed
// types go through double and are shown with FormatFloat.
bool CampoNumerico(const TField *f) {
  switch (f->DataType()) {
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: return true;
    default: return false;
  }
}

// The check routines take digits only: the first other character is named to the clerk (a
// blank, a minus or a full-width digit looks like nothing wrong on the screen), not let
// through as a conversion error.
[[noreturn]] void RecusaLetra(TWinControl *Edit, const QString &Campo, const QString &Texto) {
  // Finds the first character that is no digit and counts its position from 1: in "123 5" the
  // blank is reported at position 4. When every character is a digit the message goes out without
  // the detail.
  const auto c = std::find_if_not(Texto.begin(), Texto.end(), Digito);
  QString qual;
  if (c != Texto.end()) {
    const QString posicao = QString::number(c - Texto.begin() + 1);
    if (*c == u' ') qual = "\rHá um espaço na posição " + posicao + ".";
    else if (c->isDigit()) qual = "\rO dígito \"" + QString(*c) + "\" da posição " + posicao + " foi digitado em largura dupla.";
    else qual = "\rO caractere \"" + QString(*c) + "\" da posição " + posicao + " não é um dígito de 0 a 9.";
  }
  Recusa("Atenção! " + Campo + " deve conter somente dígitos!" + qual, mtError, Edit);
}

[[noreturn]] void Advertencia(TWinControl *Edit) {
  Recusa("Informe o banco do fornecedor/pagamento para continuar!", ".:: Advertência ::.", MB_ICONWARNING, Edit);
}

}  // namespace

// ---- building --------------------------------------------------------------------------------

TSpeedButton *TF_Titulo_Pagar_Detalhe_Modalidade::CriaBotaoLimpa(TWinControl *Pai, const QString &Nome, int x, int y) {
  // Starts from the ordinary lookup button, so its bounds are set a second time to make room for
  // the caption.
  TSpeedButton *b = CriaBotaoPesquisa(this, Pai, Nome, x, y);
  b->SetCaption("Limpar");
  b->SetHint("Limpar o código de barras");
  b->SetBounds(x, y, 60, 22);
  return b;
}

// Led and Label are returned through the caller's own pointers, which lets the slip and the bills
// sub-tabs share this code. The change handler keeps its own copy of the label pointer, so it does
// not depend on the caller's variable afterwards.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaLuz(TWinControl *Pai, const QString &Luz, const QString &Rotulo,
                                                  const QString &Titulo, int x, int y, TComLed *&Led, TLabel *&Label) {
  Led = CreateControl<TComLed>(this, Pai, Luz);
  Led->SetBounds(x, y, 16, 16);
  Led->SetComPort(ComPortLeitor);
  Label = CriaRotulo(this, Pai, Rotulo, Titulo, x + 20, y, 200);
  TLabel *l = Label;
  Led->OnChange = [l](TComponent *, TLedState s) {
    l->SetCaption(s == lsOn ? "Leitor CodBar ativado" : "Leitor CodBar desativado");
  };
}

// Builds the slip sub-tab from top to bottom, with y as a running cursor: it enters as the first
// free row and leaves just below the grid, where the caller can go on placing controls. The
// handlers keep the address of t, so that entry must stay where it is in memory for as long as the
// controls live; growing the vector that holds it would leave them pointing at the old place.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaBoleto(TTelaBanco &t, TWinControl *aba, int &y) {
  TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
  const TBoletoDef &b = BoletoDoBanco(t.Banco, t.Cnab240);
  const bool pagfor = t.Banco == 237 && !t.Cnab240;
  // These starting names belong to the PAGFOR tab of 237; 399 has its own pair and the other tabs
  // take theirs from the bank's name table.
  QString edit = "ed_Codigo_Barra", grupo = "rg_Linha_Barra";
  if (t.Banco == 399) edit = "edtCodBarHSBC", grupo = "rgTipoLayoutHSBC";
  else if (!pagfor) edit = NomesDoBanco(t.Banco, t.Cnab240).codigoBarra, grupo = NomesDoBanco(t.Banco, t.Cnab240).tipoLayout;
  CriaRotulo(this, aba, "lblTipoCodBarra" + t.Sufixo, "Tipo CodBar", 8, y + 3, 200);
  t.TipoCodBar = CriaEditDados(this, aba, b.tipoCodBar, ds, "ID_TIPO_CODBAR", 212, y, 60);
  t.PesquisaTipo = CriaBotaoPesquisa(this, aba, b.pesquisaTipo, 274, y);
  t.LabelTipo = CriaRotulo(this, aba, b.labelTipo, "", 300, y + 3, 380);
  y += 28;
  t.TipoLayout = CreateControl<TRadioGroup>(this, aba, grupo);
  t.TipoLayout->SetCaption(" Tipo Lay-Out ");
  t.TipoLayout->Items()->Add("Código de Barra");
  t.TipoLayout->Items()->Add("Linha Digitável");
  t.TipoLayout->SetColumns(2);
  t.TipoLayout->SetBounds(8, y, 300, 44);
  // The index is set before OnClick is attached further down, so building the tab does not run the
  // layout handler.
  t.TipoLayout->SetItemIndex(0);
  CriaLuz(aba, b.led, b.labelLed, b.ledTitulo, 330, y + 16, t.Led, t.LabelLed);
  y += 50;
  t.RotuloBarra = CriaRotulo(this, aba, pagfor ? QString("lb_Linha_Barra") : "lblCodBar" + t.Sufixo, "Código de Barra", 8,
                             y + 3, 200);
  t.CodigoBarra = CreateControl<TEdit>(this, aba, edit);
  // One edit serves both layouts, so it admits the longer one, the 47-digit typed line; the limit
  // of 44 for a barcode is left to ConfereCodBar.
  t.CodigoBarra->SetMaxLength(47);
  t.CodigoBarra->SetBounds(212, y, 420, 22);
  TSpeedButton *limpa = CriaBotaoLimpa(aba, b.limpa, 636, y);
  y += 28;
  t.Grid = CreateControl<TDBCtrlGrid>(this, aba, "grdCampoBoleto" + t.Sufixo);
  // Safra's sub-tab carries its document type and occurrence below: fewer rows, the grid scrolls
  const int linhas = t.Banco == 422 ? 6 : 8;
  t.Grid->SetRowCount(linhas);
  t.Grid->SetBounds(8, y, 624, linhas * 26);
  t.Grid->SetDataSource(DS_Grid);
  auto *descricao = CreateControl<TDBText>(this, t.Grid, "dbtCampoBoleto" + t.Sufixo);
  descricao->SetDataSource(DS_Grid);
  descricao->SetDataField("DESCRICAO_CAMPO");
  descricao->SetBounds(4, 4, 250, 18);
  // The edit is bound to the grid's own dataset and not to the modality record, so what the clerk
  // corrects reaches the record through SetaValorCampoBoleto when the edit is left.
  auto *valor = CreateControl<TDBEdit>(this, t.Grid, t.Banco == 756 ? QString("DBEdit184") : "dbeCampoBoleto" + t.Sufixo);
  valor->SetDataSource(DS_Grid);
  valor->SetDataField("VALOR_CAMPO");
  valor->SetBounds(260, 2, 340, 22);
  // Eight rows of 26 pixels advance the cursor by 214, six rows by 162.
  y += linhas * 26 + 6;

  TTelaBanco *tela = &t;
  valor->OnExit = [this](TComponent *) { SetaValorCampoBoleto(false); };
  t.CodigoBarra->OnExit = [this, tela](TComponent *) { CodBarExit(*tela); };
  t.CodigoBarra->OnKeyDown = [this, tela](TComponent *, int &k, TShiftState) { CodBarKeyDown(*tela, k); };
  limpa->OnClick = [this, tela](TComponent *) { LimpaCodBar(*tela); };
  // The PAGFOR tab has its own layout handler, which may also run the exit of the supplier's bank;
  // the other tabs rename the label and rebuild the grid.
  t.TipoLayout->OnClick = [this, tela](TComponent *s) {
    if (tela->Banco == 237 && !tela->Cnab240) return rg_Linha_BarraClick(s);
    TipoLayoutClick(*tela);
  };
  t.TipoCodBar->OnExit = [this, tela](TComponent *) { TipoCodBarExit(*tela); };
  t.TipoCodBar->OnKeyDown = [this, tela](TComponent *, int &k, TShiftState) { TipoCodBarKeyDown(*tela, k); };
  t.PesquisaTipo->OnClick = [this, tela](TComponent *) { TipoCodBarClick(*tela); };
}

// Call it only for a bank that has an entry in the bills table: the result of ContasDoBanco is
// dereferenced without a test. The edits here are bound to the modality record, unlike the slip's
// barcode entry, so the exits below read and write the same fields the controls show.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaContas(TTelaBanco &t, TWinControl *aba) {
  TDataSource *ds = Detalhe->DS_Titulo_Modalidade;
  const TContasDef &c = *ContasDoBanco(t.Banco);
  t.TipoLayoutContas = CreateControl<TRadioGroup>(this, aba, c.tipoLayout);
  t.TipoLayoutContas->SetCaption(" Tipo Lay-Out ");
  t.TipoLayoutContas->Items()->Add("Código de Barra");
  t.TipoLayoutContas->Items()->Add("Linha Digitável");
  t.TipoLayoutContas->SetColumns(2);
  t.TipoLayoutContas->SetBounds(8, 8, 300, 44);
  t.TipoLayoutContas->SetItemIndex(0);
  if (c.led) CriaLuz(aba, c.led, c.labelLed, "Leitor CodBar", 330, 24, t.LedContas, t.LabelLedContas);
  int y = 60;
  CriaRotulo(this, aba, "lblCodBarContas" + t.Sufixo, "Código de Barra", 8, y + 3, 200);
  t.CodBarContas = CriaEditDados(this, aba, c.codBar, ds, "CODIGO_BARRA_BOLETO", 212, y, 420);
  TSpeedButton *limpaBarra = CriaBotaoLimpa(aba, c.limpaCodBar, 636, y);
  y += 28;
  CriaRotulo(this, aba, "lblLinhaContas" + t.Sufixo, "Linha Digitável", 8, y + 3, 200);
  for (int n = 0; n < 4; ++n) {
    QString nome = QString(c.bloco).arg(n + 1);
    // Bank 41 gives its first block a name with a different first letter; the field it is bound to
    // follows the same numbering as in the other banks.
    if (t.Banco == 41 && n == 0) nome[0] = 'E';
    t.Blocos[n] = CriaEditDados(this, aba, nome, ds, QString("LINHA_DIGITAVEL_BLOCO%1").arg(n + 1), 212 + n * 104, y, 100);
    // A block is 11 digits of the barcode plus one check digit, so the four together make the 48
    // digits BlocoContasExit waits for.
    t.Blocos[n]->SetMaxLength(12);
  }
  TSpeedButton *limpaLinha = CriaBotaoLimpa(aba, c.limpaLinha, 636, y);
  y += 28;
  CriaRotulo(this, aba, "lblVencimentoContas" + t.Sufixo, "Data Vencimento", 8, y + 3, 200);
  t.VencimentoContas = CriaEditDados(this, aba, c.vencimento, ds, "DATA_VENCIMENTO_BOLETO", 212, y, 100);
  y += 28;
  CriaRotulo(this, aba, "lblPagamentoContas" + t.Sufixo, "Data Pagamento", 8, y + 3, 200);
  CriaEditDados(this, aba, "dbePagamentoContas" + t.Sufixo, ds, "DATA_PAGAMENTO_BOLETO", 212, y, 100);
  y += 28;
  CriaRotulo(this, aba, "lblValorContas" + t.Sufixo, "Valor", 8, y + 3, 200);
  t.ValorContas = CriaEditDados(this, aba, c.valor, ds, "VALOR", 212, y, 110);

  TTelaBanco *tela = &t;
  t.CodBarContas->OnExit = [this, tela](TComponent *) { CodBarContasExit(*tela); };
  // The block pointer is captured by value, so each of the four handlers knows which edit was left
  // and can name it and focus it in a refusal.
  for (TDBEdit *bloco : t.Blocos) bloco->OnExit = [this, tela, bloco](TComponent *) { BlocoContasExit(*tela, bloco); };
  limpaBarra->OnClick = [this, tela](TComponent *) { LimpaCodBarContas(*tela); };
  limpaLinha->OnClick = [this, tela](TComponent *) { LimpaLinhaContas(*tela); };
  t.TipoLayoutContas->OnClick = [this, tela](TComponent *) {
    AjustaLayoutContasTributos(tela->TipoLayoutContas->ItemIndex() == 0 ? "B" : "L");
  };
}

// ---- the slip's barcode and typed line -------------------------------------------------------

QString TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelParaCodBarra(const QString &Linha) {
  return febraban::CodigoBarrasDaLinha(Linha);
}

// Every check runs before anything is cut, on leaving the edit and on Enter alike: a refused
// code leaves the record and the grid as they were.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereCodBar(TTelaBanco &Tela) {
  const TBoletoDef &b = BoletoDoBanco(Tela.Banco, Tela.Cnab240);
  TEdit *edit = Tela.CodigoBarra;
  const QString texto = edit->Text();
  // This test stands before the filter by launch form, so a bank that demands the supplier's bank
  // does so for a slip of any form. An empty barcode edit can still be left without it.
  if (b.exigeBanco && Tela.BancoBoleto && Tela.BancoBoleto->Text().trimmed().isEmpty() && !texto.trimmed().isEmpty())
    Advertencia(Tela.BancoBoleto);
  // The list of checked forms is read in one of two ways: as a substring search, or as exact words
  // split at blanks, where "4" does not match "45". A form outside the list skips the checks
  // below, but SetarCodBarraBoleto still tests the digits itself before it stores the standard
  // fields.
  const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
  const bool checada = b.contido ? FormaNaLista(forma, b.checadas) : QString(b.checadas).split(' ').contains(forma);
  if (!checada || texto.isEmpty()) return;
  const bool linha = Tela.TipoLayout->ItemIndex() != 0;
  const QString campo = linha ? "A Linha Digitável" : "O Código de Barra";
  if (linha && texto.size() > 47)
    Recusa("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!", mtError, edit);
  if (!linha && texto.size() > 44)
    Recusa("Atenção! Quantidade de dígitos do Código de Barra Incorreta!", mtError, edit);
  // This must come before the check-digit routines, which take digits only. The tests then go from
  // the plainest fault to the subtlest, so the clerk is told the most specific reason.
  if (!SoDigitos(texto)) RecusaLetra(edit, campo, texto);
  // product 8 is the collection layout of utility bills and tributes, no bank's code
  if (texto.startsWith(u'8'))
    Recusa("Atenção! " + campo + " é de uma conta ou tributo (começa por 8), não de um boleto!\r"
           "Informe-o na forma de lançamento de contas e tributos com código de barras.",
           mtError, edit);
  // The check digits inside the line cover its first three fields. The due-date factor and the
  // value have none of their own and are covered by the general digit tested next, which is why
  // the two failures have separate messages.
  if (linha && !ConferemDacsLinhaDigitavel(texto))
    Recusa("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!", mtError, edit);
  if (linha && !ConfereDigitoGeralLinhaDigitavel(texto))
    Recusa("Atenção! Linha Digitável Incorreta!\rO dígito verificador geral (posição 33) não confere com o banco, o "
           "vencimento, o valor e o campo livre digitados!",
           mtError, edit);
  if (!linha && !ValidaCodigoBarrasBoleto(texto))
    Recusa("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!", mtError, edit);
  // The banks are compared as numbers, so "001" in the slip matches a record that holds "1"; the
  // message pads the record's bank back to three digits. With no supplier bank in the record there
  // is nothing to compare.
  const QString bancoBoleto = Campo("CODIGO_BANCO_FORNECEDOR")->AsString();
  if (!bancoBoleto.isEmpty() && texto.left(3).toInt() != bancoBoleto.toInt())
    Recusa("Atenção! " + campo + " é de um boleto do banco " + texto.left(3) + " e o banco do fornecedor/pagamento "
           "informado é " + QString::number(bancoBoleto.toInt()).rightJustified(3, u'0') + "!\r"
           "Informe o boleto desse banco ou corrija o banco do fornecedor.",
           mtError, edit);
  // Bank 33 stores the barcode as soon as the checks pass, even when no cut follows, as on leaving
  // the edit in barcode layout. A typed line is converted first, so the field receives a barcode
  // in both layouts.
  if (Tela.Banco == 33 && Editando())
    Campo("CODIGO_BARRA_BOLETO")->SetAsString(linha ? LinhaDigitavelParaCodBarra(texto) : texto);
}

namespace {
// The text each bar-code edit's Enter refused last: leaving the edit with it unchanged does not
// tell the same fault twice.
std::map<const TEdit *, QString> RecusadoNoEnter;
}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarExit(TTelaBanco &Tela) {
  // The text that Enter has just refused is left in the edit without a second message, and neither
  // checked nor cut. The entry stays until the text differs; it is then dropped and the new text
  // goes through all the checks.
  const auto recusado = RecusadoNoEnter.find(Tela.CodigoBarra);
  if (recusado != RecusadoNoEnter.end()) {
    if (recusado->second == Tela.CodigoBarra->Text()) return;
    RecusadoNoEnter.erase(recusado);
  }
  ConfereCodBar(Tela);
  // A typed line is cut on leaving the edit, while a barcode waits for Enter.
  if (Tela.TipoLayout->ItemIndex() == 1) CortaCodBar(Tela);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarKeyDown(TTelaBanco &Tela, int &Key) {
  if (Key != 13 || !TemCodBar(Tela)) return;
  // The text is noted before the check because a refusal leaves ConfereCodBar by exception: the
  // erase below is then skipped and CodBarExit finds the entry. When the check passes, the entry
  // is removed before the cut.
  RecusadoNoEnter[Tela.CodigoBarra] = Tela.CodigoBarra->Text();  // kept only when the check refuses it
  ConfereCodBar(Tela);
  RecusadoNoEnter.erase(Tela.CodigoBarra);
  CortaCodBar(Tela);
}

// Whether blanks count depends on the bank: with trimming on, a text of blanks is nothing to cut;
// without it, the same text counts as present.
bool TF_Titulo_Pagar_Detalhe_Modalidade::TemCodBar(TTelaBanco &Tela) {
  QString texto = Tela.CodigoBarra->Text();
  if (BoletoDoBanco(Tela.Banco, Tela.Cnab240).apara) texto = texto.trimmed();
  return !texto.isEmpty() && texto != "!";
}

// The tab is not passed on: SetarCodBarraBoleto finds it again by the record's
// CODIGO_BANCO_MODALIDADE, so Tela must be the tab of that bank.
void TF_Titulo_Pagar_Detalhe_Modalidade::CortaCodBar(TTelaBanco &Tela) {
  if (TemCodBar(Tela)) SetarCodBarraBoleto();
}

// Clears the entry alone. The fields already cut from an earlier slip stay in the record and in
// the grid.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBar(TTelaBanco &Tela) {
  Tela.CodigoBarra->Clear();
  if (Tela.CodigoBarra->CanFocus()) Tela.CodigoBarra->SetFocus();
}

// ---- the configured fields -------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
  TTelaBanco *tela = TelaDoBanco(Campo("CODIGO_BANCO_MODALIDADE")->AsInteger());
  if (!tela || !tela->CodigoBarra) return;
  // Repeats the trimming and the test of TemCodBar, because this method is public and reads the
  // edit for itself.
  QString texto = tela->CodigoBarra->Text();
  if (BoletoDoBanco(tela->Banco, tela->Cnab240).apara) texto = texto.trimmed();
  if (texto.isEmpty() || texto == "!") return;
  using TSegmento = TSegmentoBoleto;
  std::vector<TSegmento> segmentos;
  int fim = 0;
  {
    // The layout's index in the radio group, 0 for barcode and 1 for typed line, is the TIPO of
    // the configuration. NVL lets rows without a barcode type answer for type 0. The order
    // matters, since segments naming the same field are joined in the order read.
    auto q = NovaConsulta("SELECT NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO FROM KOVRA_FIN.V_CONFIG_BOLETO\n"
                          " WHERE NVL(ID_TIPO_CODBAR, 0) = :tipo AND TIPO = :layout ORDER BY ORDEM, SEQUENCIAL_CONFIG_BOLETO",
                          {{"tipo", Campo("ID_TIPO_CODBAR")->AsFloat()}, {"layout", tela->TipoLayout->ItemIndex()}});
    q->Open();
    for (; !q->Eof(); q->Next()) {
      segmentos.push_back({q->FieldByName("NOME_CAMPO")->AsString().trimmed().toUpper(),
                           q->FieldByName("DESCRICAO")->AsString(), q->FieldByName("POSICAO")->AsInteger(),
                           q->FieldByName("TAMANHO")->AsInteger()});
      // Positions count from 1, so a segment at 20 with 25 digits ends at 20 + 25 - 1 = 44. The
      // highest end is the shortest text the split accepts; with no segments it stays 0.
      fim = std::max(fim, segmentos.back().posicao + segmentos.back().tamanho - 1);
    }
  }
  // What the standard layout fixes in every slip (barcode, typed line, factor, value, free
  // field) is stored whatever the type configures, once the slip's digits check; the type adds
  // its bank's own fields (our-number, wallet, agency) and wins where it names one of these.
  std::vector<std::pair<QString, QVariant>> padrao;
  const bool linha = tela->TipoLayout->ItemIndex() == 1;
  // The standard fields are filled only from a complete slip whose digits check. Otherwise padrao
  // stays empty, and the split relies on the configured segments alone.
  if (SoDigitos(texto) &&
      (linha ? texto.size() == 47 && ValidaLinhaDigitavel(texto) : texto.size() == 44 && ValidaCodigoBarrasBoleto(texto))) {
    const QString codigo = linha ? LinhaDigitavelParaCodBarra(texto) : texto;
    // Both layouts are reduced to the 44-digit barcode first, so one set of offsets serves them.
    // The value is ten digits in cents: "0000012345" becomes 123.45.
    padrao = {{"CODIGO_BARRA_BOLETO", codigo},
              {"LINHA_DIGITAVEL_BOLETO", febraban::LinhaDigitavel(codigo)},
              {"CODIGO_BANCO", codigo.left(3)},
              {"MOEDA", codigo.mid(3, 1)},
              {"CODIGO_MOEDA", codigo.mid(3, 1)},
              {"DIGITO_CODIGO_BARRA", codigo.mid(4, 1)},
              {"FATOR_VENCIMENTO", codigo.mid(5, 4)},
              {"VALOR_DOCUMENTO", codigo.mid(9, 10).toDouble() / 100},
              {"CAMPO_LIVRE", codigo.mid(19)}};
    // the factor names the due date (read around the company's today, across the factor's
    // restart); a date before the title's issue is another slip's, or a mistyped one
    const QDate vencimento = febraban::VencimentoDoFator(codigo.mid(5, 4).toInt(), CurrentDate());
    // The comparison runs before the split, so a refusal here leaves the record untouched. A due
    // date equal to the issue date is accepted. A factor that gives no valid date skips both the
    // comparison and the due-date field.
    const QDate emissao = Detalhe->Lista->Q_TituloPagar->FieldByName("DATA_EMISSAO")->AsDateTime().date();
    if (vencimento.isValid() && emissao.isValid() && vencimento < emissao)
      Recusa("Atenção! " + QString(linha ? "A Linha Digitável" : "O Código de Barra") + " vence em " +
                 vencimento.toString("dd/MM/yyyy") + " (fator " + codigo.mid(5, 4) +
                 "), antes da emissão do título em " + emissao.toString("dd/MM/yyyy") +
                 "!\rO campo Data Vencimento não aceita essa data: verifique o boleto.",
             mtError, tela->CodigoBarra);
    if (vencimento.isValid()) padrao.push_back({"DATA_VENCIMENTO_BOLETO", QDateTime(vencimento, QTime(0, 0))});
  }
  // the grid shows what the record holds whether the split went through or not
  try {
    // The split must come before the grid is rebuilt, because MontaGridBoleto reads its values
    // back from the record. On a refusal the grid is rebuilt too and the exception goes on to the
    // caller.
    CortaCodBarraBoleto(texto, segmentos, fim, padrao);
  } catch (...) {
    MontaGridBoleto();
    throw;
  }
  MontaGridBoleto();
  AvisaValorDoBoleto(padrao);
}

// Said as soon as the slip is read, not first at saving: a slip whose value is not the
// modality's is mostly another title's.
void TF_Titulo_Pagar_Detalhe_Modalidade::AvisaValorDoBoleto(const std::vector<std::pair<QString, QVariant>> &padrao) {
  // An empty list, from a slip that was incomplete or did not check, gives no warning.
  for (const auto &[campo, valor] : padrao) {
    if (campo != "VALOR_DOCUMENTO") continue;
    // A modality without a value yet is not compared. Both amounts are rounded to whole cents, so
    // 123.45 is compared as 12345 and a tiny binary remainder raises no warning. This warns and
    // does not abort: the fields stay written.
    const double modalidade = Campo("VALOR")->AsFloat();
    if (modalidade > 0 && std::llround(modalidade * 100) != std::llround(valor.toDouble() * 100))
      MessageDlg("Atenção! O boleto é de " + FormatFloat("#,##0.00", valor.toDouble()) + " e o valor da modalidade é " +
                     FormatFloat("#,##0.00", modalidade) + ". Verifique o boleto ou o valor antes de gravar.",
                 mtWarning, {mbOK});
  }
}

// Works in two passes: the first collects a value for each field in valores and may refuse, the
// second puts the record into edit and writes. Keep anything that can refuse in the first pass, or
// a bad configuration would leave the record half written.
void TF_Titulo_Pagar_Detalhe_Modalidade::CortaCodBarraBoleto(const QString &texto, const std::vector<TSegmentoBoleto> &segmentos,
                                                              int fim, const std::vector<std::pair<QString, QVariant>> &padrao) {
  using TSegmento = TSegmentoBoleto;
  if (segmentos.empty() && padrao.empty()) return;
  // With a highest end of 44, a text of 40 digits is refused here, since mid would otherwise
  // return shortened or empty parts without an error.
  if (texto.size() < fim) {
    MessageDlg("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
               "Existem campos parametrizados que vão até a posição " +
                   QString::number(fim) + " e o código de barras informado possui apenas " +
                   QString::number(texto.size()) + " posições.",
               mtError, {mbOK});
    Abort();
  }
  // Every value is worked out before any field changes: a type that names a field the
  // modality does not have, or a value that is no number, leaves the record as it was.
  const QString tipo = Campo("ID_TIPO_CODBAR")->AsString();
  // It ends in Abort, so the code after a call to it can rely on the condition having held, for
  // example on f not being null.
  auto recusaTipo = [&](const QString &texto) {
    MessageDlg("Atenção! O tipo de código de barras " + tipo + " " + texto + " Verifique a configuração do tipo!",
               mtError, {mbOK});
    Abort();
  };
  std::vector<std::pair<TField *, QVariant>> valores;
  // Returns a pointer into the vector, valid only until the next push_back. The callers read or
  // change the value at once, or push only when none was found.
  auto valorDe = [&](TField *f) -> QVariant * {
    for (auto &[campo, v] : valores)
      if (campo == f) return &v;
    return nullptr;
  };
  for (const TSegmento &s : segmentos) {
    TField *f = Detalhe->Q_Titulo_Modalidade->FindField(s.campo);
    if (!f) recusaTipo("configura o campo " + s.campo + " (" + s.descricao + "), que não é da modalidade de pagamento.");
    // The configured position counts from 1 and mid from 0: position 20 with size 5 reads mid(19,
    // 5).
    const QString parte = texto.mid(s.posicao - 1, s.tamanho);
    QVariant *atual = valorDe(f);
    if (!atual) {
      // This field's digits are cents, so "0000012345" is kept as 123.45; the other numeric fields
      // take their digits as a whole number. The empty test is needed because SoDigitos accepts an
      // empty text.
      if (s.campo == "VALOR_DOCUMENTO") {
        if (!SoDigitos(parte) || parte.isEmpty())
          recusaTipo("lê o campo " + s.campo + " (" + s.descricao + ") das posições " + QString::number(s.posicao) +
                     " a " + QString::number(s.posicao + s.tamanho - 1) + ", que não formam um número: \"" + parte + "\".");
        valores.push_back({f, parte.toDouble() / 100});
      } else {
        if (CampoNumerico(f) && !SoDigitos(parte))
          recusaTipo("lê o campo " + s.campo + " (" + s.descricao + "), numérico, de posições que não formam um número: \"" +
                     parte + "\".");
        valores.push_back({f, parte});
      }
    } else if (CampoNumerico(f)) {
      // A field named by several segments is built by joining them. For a numeric field the number
      // so far is turned back into text: "0012" is held as 0012, then "34" gives "1234" and so
      // 1234, provided the joined text reads as a number. Text fields simply append.
      const QString junto = FormatFloat("0.##", atual->toDouble()) + parte;
      double v = 0;
      if (!TryStrToFloat(junto, v))
        recusaTipo("lê o campo " + s.campo + " (" + s.descricao + "), numérico, de posições que não formam um número: \"" +
                   junto + "\".");
      *atual = v;
    } else {
      *atual = atual->toString() + parte;
    }
  }
  // The configured segments are already in valores, so a standard value is added only where no
  // segment supplied one. FieldByName raises for an unknown name, so the modality dataset must
  // have each of these fields.
  for (const auto &[campo, valor] : padrao)
    if (TField *f = Detalhe->Q_Titulo_Modalidade->FieldByName(campo); !valorDe(f)) valores.push_back({f, valor});
  // The record enters edit state only here, when every value is known and no refusal remains.
  if (!Editando()) Detalhe->Q_Titulo_Modalidade->Edit();
  // the bound controls show the fields once, when all are written
  TControlsDisabled contidos(Detalhe->Q_Titulo_Modalidade);
  for (const TSegmento &s : segmentos) Detalhe->Q_Titulo_Modalidade->FieldByName(s.campo)->Clear();
  // The numeric test comes first because a segment's value may still be text here, such as "0012",
  // which a numeric field receives as 12. The due date is held as a date-time and is written as
  // one, without passing through text.
  for (auto &[f, v] : valores) {
    if (CampoNumerico(f)) f->SetAsFloat(v.toDouble());
    else if (v.metaType().id() == QMetaType::QDateTime) f->SetAsDateTime(v.toDateTime());
    else f->SetAsString(v.toString());
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridBoleto() {
  // The grid belongs to the tab of the record's paying bank. A bank without a slip sub-tab, or a
  // record without a barcode type, leaves before anything is read.
  TTelaBanco *tela = TelaDoBanco(Campo("CODIGO_BANCO_MODALIDADE")->AsInteger());
  if (!tela || !tela->TipoLayout) return;
  if (Campo("ID_TIPO_CODBAR")->AsString().isEmpty()) return;
  // one row per field, in the order the configuration first applies it
  auto q = NovaConsulta("SELECT DESCRICAO, NOME_CAMPO FROM KOVRA_FIN.V_CONFIG_BOLETO\n"
                        " WHERE NVL(ID_TIPO_CODBAR, 0) = :tipo AND TIPO = :layout\n"
                        " GROUP BY DESCRICAO, NOME_CAMPO ORDER BY MIN(ORDEM), NOME_CAMPO, DESCRICAO",
                        {{"tipo", Campo("ID_TIPO_CODBAR")->AsFloat()}, {"layout", tela->TipoLayout->ItemIndex()}});
  q->Open();
  // the rows are the screen's own: no write-back while they are made, and the refusal of new
  // rows is the clerk's
  TDataSetNotifyEvent antes = Q_Grid->BeforeScroll, depois = Q_Grid->AfterScroll, insere = Q_Grid->BeforeInsert;
  Q_Grid->BeforeScroll = nullptr;
  Q_Grid->AfterScroll = nullptr;
  Q_Grid->BeforeInsert = nullptr;
  // A type with no configuration for this layout closes the grid, and SetaValorCampoBoleto then
  // does nothing.
  if (q->IsEmpty()) Q_Grid->Close();
  else {
    // an open grid is emptied rather than closed: its 13 tabs' controls follow the new rows once
    TControlsDisabled contidos(Q_Grid);
    if (Q_Grid->Active()) Q_Grid->EmptyTable();
    else Q_Grid->Open();
    for (; !q->Eof(); q->Next()) {
      const QString nome = q->FieldByName("NOME_CAMPO")->AsString().trimmed().toUpper();
      // A configured name the modality does not have still gets its row, with a blank as the
      // value; the write-back skips such a row. Numeric fields are shown without trailing zeros,
      // so 12.50 appears with one decimal.
      TField *f = Detalhe->Q_Titulo_Modalidade->FindField(nome);
      QString valor;
      if (f && CampoNumerico(f)) valor = FormatFloat("0.##", f->AsFloat());
      else if (f) valor = f->AsString();
      if (valor.isEmpty()) valor = " ";
      Q_Grid->Append();
      Q_Grid->FieldByName("DESCRICAO_CAMPO")->SetAsString(q->FieldByName("DESCRICAO")->AsString());
      Q_Grid->FieldByName("VALOR_CAMPO")->SetAsString(valor);
      Q_Grid->FieldByName("NOME_CAMPO")->SetAsString(nome);
      Q_Grid->Post();
    }
    // The cursor returns to the top while the scroll handlers are still detached, so this move
    // writes nothing to the record.
    Q_Grid->First();
  }
  Q_Grid->BeforeScroll = antes;
  Q_Grid->AfterScroll = depois;
  Q_Grid->BeforeInsert = insere;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
  if (!Editando() || !Q_Grid->Active() || Q_Grid->IsEmpty()) return;
  // A correction still being typed is posted first, so the row is complete when its value is read.
  if (Q_Grid->State() == dsEdit) Q_Grid->Post();
  auto escreve = [this] {
    const QString nome = Q_Grid->FieldByName("NOME_CAMPO")->AsString();
    if (nome.isEmpty()) return;
    TField *f = Detalhe->Q_Titulo_Modalidade->FindField(nome);
    if (!f) return;
    const QString valor = Q_Grid->FieldByName("VALOR_CAMPO")->AsString();
    if (CampoNumerico(f)) {
      double v = 0;
      // The text is trimmed for the conversion but quoted as typed in the message. Abort leaves
      // this field unchanged; in a pass over all rows, those before it have already been written.
      if (!TryStrToFloat(valor.trimmed(), v)) {
        MessageDlg("Atenção! O valor informado para " + Q_Grid->FieldByName("DESCRICAO_CAMPO")->AsString() +
                       " não é um número: \"" + valor + "\".",
                   mtError, {mbOK});
        Abort();
      }
      f->SetAsFloat(v);
    } else {
      f->SetAsString(valor);
    }
  };
  if (!todosCampos) return escreve();
  // Walking the rows would fire the scroll handlers, so they are detached for the pass. The catch
  // puts them back when a row is refused, otherwise the grid would lose them for good.
  TDataSetNotifyEvent antes = Q_Grid->BeforeScroll, depois = Q_Grid->AfterScroll;
  Q_Grid->BeforeScroll = nullptr;
  Q_Grid->AfterScroll = nullptr;
  try {
    for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) escreve();
    Q_Grid->Last();
  } catch (...) {
    Q_Grid->BeforeScroll = antes;
    Q_Grid->AfterScroll = depois;
    throw;
  }
  Q_Grid->BeforeScroll = antes;
  Q_Grid->AfterScroll = depois;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(TTelaBanco &Tela) {
  // Barcode types are looked up within the supplier's bank, so without that bank the exit is
  // refused and the bank edit is handed to the refusal.
  if (Campo("CODIGO_BANCO_FORNECEDOR")->AsString().isEmpty()) Advertencia(Tela.BancoBoleto);
  // For these four banks a failed description lookup is raised to the clerk; for the others the
  // caption stays as it was and the grid is still rebuilt.
  const bool levanta = QList<int>{41, 422, 637, 756}.contains(Tela.Banco);
  if (Campo("ID_TIPO_CODBAR")->AsString().isEmpty()) Tela.LabelTipo->SetCaption("");
  else try {
    const QVariant d = RetornaCampo("KOVRA_FIN.TIPO_CODBAR", "DESCRICAO", "ID_TIPO_CODBAR",
                                    "CODIGO_BANCO = " + QString::number(Campo("CODIGO_BANCO_FORNECEDOR")->AsInteger()),
                                    Campo("ID_TIPO_CODBAR")->AsString());
    Tela.LabelTipo->SetCaption(d.toString());
  } catch (const EAbort &) {
    // EAbort descends from Exception, so its clause has to stand first: an abort goes on for every
    // bank instead of being swallowed below.
    throw;
  } catch (const Exception &) {
    if (levanta) throw;
  }
  MontaGridBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarKeyDown(TTelaBanco &Tela, int &Key) {
  // Key 114 is F3. What allows the lookup depends on the bank: the edit being enabled for 1, the
  // button being visible for 41, 422 and 637, the button being enabled for the rest. It then
  // clicks the button, so key and mouse take the same path.
  if (Key != 114) return;
  const bool visivel = QList<int>{41, 422, 637}.contains(Tela.Banco);
  const bool pode = Tela.Banco == 1 ? Tela.TipoCodBar->Enabled()
                                    : visivel ? Tela.PesquisaTipo->Visible() : Tela.PesquisaTipo->Enabled();
  if (pode) Tela.PesquisaTipo->Click();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarClick(TTelaBanco &Tela) {
  // A speed button takes no focus when clicked, so the type edit is focused by hand. Without a
  // supplier bank the focus moves on to the bank edit, if there is one, and the lookup does not
  // open.
  if (Tela.TipoCodBar->CanFocus()) Tela.TipoCodBar->SetFocus();
  if (Campo("CODIGO_BANCO_FORNECEDOR")->AsString().isEmpty()) {
    if (Tela.BancoBoleto && Tela.BancoBoleto->CanFocus()) Tela.BancoBoleto->SetFocus();
    return;
  }
  F_PesquisaGlobal->Query->Close();
  // the bank is a number of the record, the searched words a parameter
  F_PesquisaGlobal->Query->SQL()->SetText(
      "SELECT DESCRICAO \"Descrição\", ID_TIPO_CODBAR \"Código\" FROM KOVRA_FIN.TIPO_CODBAR\n"
      " WHERE CODIGO_BANCO = " +
      QString::number(Campo("CODIGO_BANCO_FORNECEDOR")->AsInteger()) + " AND UPPER(DESCRICAO) LIKE UPPER(:WordSearch)");
  // The second column, the type's code, is what the lookup returns; the description is there for
  // the clerk to search by. Changing the order of the SELECT columns means changing this number.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  // A null result means nothing was picked, and the record is then not put into edit.
  if (escolhido.isNull()) return;
  if (!Editando()) Detalhe->Q_Titulo_Modalidade->Edit();
  Campo("ID_TIPO_CODBAR")->SetAsFloat(escolhido.toDouble());
  // The type was set by code and not typed, so the exit is run by hand to refresh the description
  // and the grid.
  TipoCodBarExit(Tela);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoLayoutClick(TTelaBanco &Tela) {
  // An index of -1 means no layout is chosen and would be no valid position in the item list.
  if (Tela.TipoLayout->ItemIndex() >= 0 && Tela.RotuloBarra)
    Tela.RotuloBarra->SetCaption(Tela.TipoLayout->Items()->Strings(Tela.TipoLayout->ItemIndex()));
  // The configuration differs between barcode and typed line, so a change of layout rebuilds the
  // rows. Without a main table there is no record to read the bank and type from.
  if (MainTable) MontaGridBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rg_Linha_BarraClick(TComponent *) {
  // The tab is searched for directly because TelaDoBanco chooses between the two tabs of 237 by
  // leiaute_pagfor, while this handler belongs to the PAGFOR one.
  TTelaBanco *tela = nullptr;
  for (TTelaBanco &b : Bancos)
    if (b.Banco == 237 && !b.Cnab240) tela = &b;
  if (tela->TipoLayout->ItemIndex() >= 0)
    tela->RotuloBarra->SetCaption(tela->TipoLayout->Items()->Strings(tela->TipoLayout->ItemIndex()));
  if (!MainTable) return;
  // With a supplier bank the bank's own exit is run; without one the grid alone is rebuilt, so
  // changing the layout does not ask for the bank.
  if (Campo("CODIGO_BANCO_FORNECEDOR")->AsString().isEmpty()) return MontaGridBoleto();
  BancoBoletoExit(*tela);
}

// ---- bills and tributes ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::DecompoeCodBarFEBRABAN(const QString &CodigoBarra, TCodBarFEBRABAN &r) {
  // The result is reset first and filled before the last check, so after a refusal it may be
  // partly filled: use it only when the call returns.
  r = TCodBarFEBRABAN();
  if (CodigoBarra.size() > 44) Recusa("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
  if (!SoDigitos(CodigoBarra)) RecusaLetra(nullptr, "O Código de Barra", CodigoBarra);
  r.codigoBarra = CodigoBarra;
  // The 44 digits are cut into four blocks of 11; their check digits are added at the end, once
  // the barcode itself has been accepted.
  r.linhaDigitavelBloco1 = CodigoBarra.mid(0, 11);
  r.linhaDigitavelBloco2 = CodigoBarra.mid(11, 11);
  r.linhaDigitavelBloco3 = CodigoBarra.mid(22, 11);
  r.linhaDigitavelBloco4 = CodigoBarra.mid(33, 11);
  bool numero = false;
  // The value is eleven digits in cents from the fifth position: "00000012345" gives 123.45. A
  // part that does not convert gives 0.
  const double valor = CodigoBarra.mid(4, 11).toDouble(&numero);
  r.Valor = numero ? valor / 100 : 0;
  // When the second digit is 6 the free field starts four digits later, at index 23 instead of 19.
  // PossuiVencimentoCodBarra repeats this rule and the date test, so the two must change together.
  const QString livre = CodigoBarra.mid(1, 1) == "6" ? CodigoBarra.mid(23) : CodigoBarra.mid(19);
  // The first eight digits are tried as year, month and day: "20250310" reads as 10 March 2025.
  // The free field may hold something else, so the date is taken only when it is valid and not
  // before the title's issue.
  const QDate data(livre.mid(0, 4).toInt(), livre.mid(4, 2).toInt(), livre.mid(6, 2).toInt());
  const QDate emissao = Detalhe->Lista->Q_TituloPagar->FieldByName("DATA_EMISSAO")->AsDateTime().date();
  if (livre.size() >= 8 && data.isValid() && data >= emissao) r.DataVencimento = data;
  // The third digit selects the modulus, used both for the general digit and for the digits of the
  // four blocks.
  const int modulo = arrecadacao::Modulo(CodigoBarra.size() > 2 ? CodigoBarra[2] : QChar());
  const int geral = CodigoBarra.size() > 3 ? CodigoBarra[3].digitValue() : 0;
  // The general check digit is the fourth one, and it is left out of its own calculation: the
  // first three digits are joined to everything from the fifth on, 43 digits for a full code.
  if (CalculaDigitoModulo(CodigoBarra.left(3) + CodigoBarra.mid(4), modulo) != geral)
    Recusa("Atenção! Dígito Verificador não confere!");
  for (QString *b : {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3, &r.linhaDigitavelBloco4})
    *b += QString::number(CalculaDigitoModulo(*b, modulo));
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::PossuiVencimentoCodBarra(const QString &CodigoBarra) {
  // Unlike DecompoeCodBarFEBRABAN this answers false for a short or non-numeric code instead of
  // refusing, so the layout can be adjusted while the field is still empty.
  if (CodigoBarra.size() != 44 || !SoDigitos(CodigoBarra)) return false;
  const QString livre = CodigoBarra.mid(1, 1) == "6" ? CodigoBarra.mid(23) : CodigoBarra.mid(19);
  const QDate data(livre.mid(0, 4).toInt(), livre.mid(4, 2).toInt(), livre.mid(6, 2).toInt());
  return data.isValid() && data >= Detalhe->Lista->Q_TituloPagar->FieldByName("DATA_EMISSAO")->AsDateTime().date();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaLayoutContasTributos(const QString &Layout) {
  TTelaBanco *tela = TelaDoBanco(Campo("CODIGO_BANCO_MODALIDADE")->AsInteger());
  if (!tela || !tela->CodBarContas) return;
  const bool barra = Layout == "B";
  // Barcode and blocks exclude each other, since either one is derived from the other. The value
  // stays locked in both layouts because it comes from the code; the due date opens only when the
  // code carries none.
  HabilitaEdicaoControle(tela->CodBarContas, barra);
  for (TDBEdit *b : tela->Blocos) HabilitaEdicaoControle(b, !barra);
  HabilitaEdicaoControle(tela->VencimentoContas, !PossuiVencimentoCodBarra(Campo("CODIGO_BARRA_BOLETO")->AsString()));
  HabilitaEdicaoControle(tela->ValorContas, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarContasExit(TTelaBanco &Tela) {
  const QString codigo = Tela.CodBarContas->Text();
  if (codigo.isEmpty()) return;
  TCodBarFEBRABAN r;
  // The refusal raised inside names no control, so the focus is put back here before the abort
  // goes on. Nothing has been written to the record at that point.
  try {
    DecompoeCodBarFEBRABAN(codigo, r);
  } catch (const EAbort &) {
    if (Tela.CodBarContas->CanFocus()) Tela.CodBarContas->SetFocus();
    throw;
  }
  if (!Editando()) Detalhe->Q_Titulo_Modalidade->Edit();
  Campo("CODIGO_BARRA_BOLETO")->SetAsString(codigo);
  // A code without a due date leaves the date already in the record, and the edit is unlocked
  // below so that the clerk can fill it in.
  if (r.DataVencimento.isValid()) Campo("DATA_VENCIMENTO_BOLETO")->SetAsDateTime(QDateTime(r.DataVencimento, QTime(0, 0)));
  Campo("LINHA_DIGITAVEL_BLOCO1")->SetAsString(r.linhaDigitavelBloco1);
  Campo("LINHA_DIGITAVEL_BLOCO2")->SetAsString(r.linhaDigitavelBloco2);
  Campo("LINHA_DIGITAVEL_BLOCO3")->SetAsString(r.linhaDigitavelBloco3);
  Campo("LINHA_DIGITAVEL_BLOCO4")->SetAsString(r.linhaDigitavelBloco4);
  Campo("LINHA_DIGITAVEL_BOLETO")->SetAsString(r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 +
                                               r.linhaDigitavelBloco4);
  Campo("VALOR")->SetAsFloat(r.Valor);
  // Bank 33 also keeps the amount as the document's value.
  if (Tela.Banco == 33) Campo("VALOR_DOCUMENTO")->SetAsFloat(r.Valor);
  HabilitaEdicaoControle(Tela.VencimentoContas, !r.DataVencimento.isValid());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoContasExit(TTelaBanco &Tela, TDBEdit *Bloco) {
  // In barcode layout the blocks are results, filled by CodBarContasExit, so leaving one of them
  // checks nothing.
  if (Tela.TipoLayoutContas->ItemIndex() != 1) return;
  const QString texto = Bloco->Text();
  if (texto.isEmpty()) return;
  const int n = int(std::find(std::begin(Tela.Blocos), std::end(Tela.Blocos), Bloco) - std::begin(Tela.Blocos)) + 1;
  if (texto.size() != 12)
    Recusa("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.", mtWarning, Bloco);
  if (!SoDigitos(texto)) RecusaLetra(Bloco, QString("O Bloco %1 da Linha Digitável").arg(n), texto);
  // The modulus comes from the third digit of block 1, so no other block can be checked before
  // block 1 is complete. When block 1 is the one being left, its length has already been tested
  // above.
  const QString bloco1 = Tela.Blocos[0]->Text();
  if (bloco1.size() < 12) {
    const bool paraBarra = Tela.Banco == 637 || Tela.Banco == 41;
    Recusa("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.", mtWarning,
           paraBarra ? static_cast<TWinControl *>(Tela.CodBarContas) : Bloco);
  }
  if (!SoDigitos(bloco1)) RecusaLetra(Tela.Blocos[0], "O Bloco 1 da Linha Digitável", bloco1);
  const int modulo = arrecadacao::Modulo(bloco1[2]);
  // The twelfth digit must be the one calculated from the eleven before it.
  if (CalculaDigitoModulo(texto.left(11), modulo) != texto[11].digitValue())
    Recusa("Atenção! Dígito Verificardo não confere!", mtError, Bloco);
  QString linha;
  for (TDBEdit *b : Tela.Blocos) linha += b->Text();
  // Until the four blocks add up to 48 digits the exit ends quietly, so the clerk can go on to the
  // next one.
  if (linha.size() != 48) return;
  for (TDBEdit *b : Tela.Blocos)
    if (!SoDigitos(b->Text())) return;
  if (!Editando()) Detalhe->Q_Titulo_Modalidade->Edit();
  // Dropping the check digit of each block turns the 48 digits back into the 44 of the barcode.
  const QString codigo = arrecadacao::CodigoBarrasDaLinha(linha);
  Campo("CODIGO_BARRA_BOLETO")->SetAsString(codigo);
  // The barcode edit is bound to the field just set, and this exit reads its text from that edit.
  // It checks the general digit, which the blocks alone do not prove, and then fills in the value,
  // the due date and the complete line.
  CodBarContasExit(Tela);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarContas(TTelaBanco &Tela) {
  Tela.CodBarContas->Clear();
  if (Tela.CodBarContas->CanFocus()) Tela.CodBarContas->SetFocus();
  // The field is cleared only while the record is being edited, since a dataset refuses field
  // changes in any other state. The value, the due date and the typed line stay as they are.
  if (Editando()) Campo("CODIGO_BARRA_BOLETO")->Clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaContas(TTelaBanco &Tela) {
  // Clears the four edits and, while the record is being edited, the joined line as well; the
  // barcode, the value and the due date are not touched.
  for (TDBEdit *b : Tela.Blocos) b->Clear();
  if (Editando()) Campo("LINHA_DIGITAVEL_BOLETO")->Clear();
}
