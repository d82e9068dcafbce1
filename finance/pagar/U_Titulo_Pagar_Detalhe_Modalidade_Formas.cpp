// The launch forms of the modality screen: what choosing one writes into the modality, and
// the per-bank layout that shows the sub-tab and the panels the form needs.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <Dialogs.h>

#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade_Dados.h"

namespace {

// Lists of field names are split on a single space when used. A doubled space would give an empty
// name, so keep exactly one between fields.
const char *const Conta = "CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR";
const char *const Contribuinte = "TIPO_CONTRIBUINTE ID_CONTRIBUINTE";
const char *const Inss = "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS";

// What a launch form writes besides its code. Valor null clears the fields, "" empties them.
struct TEfeito {
  // Rows with another bank number are skipped. Santander (33) has no rows because its own handler
  // writes its fields.
  int banco;
  const char *codigos;  // the forms it applies to, exactly
  const char *campos;
  const char *valor;
  // When true, the value is a default for a new row, and a row being edited keeps what it holds.
  bool soInsercao;
};
// Every matching row is applied, from top to bottom, so a later row wins over an earlier one on
// the same field. For Banco Real (356), form "10" sets the supplier bank to 356, then nulls the
// two taxpayer fields, then empties the account and its digit. A form with no row writes nothing
// from here.
const TEfeito Efeitos[] = {
    {1, "01", "CODIGO_BANCO_FORNECEDOR", "1", false},
    {1, "01 02 03 04", Contribuinte, nullptr, false},
    {1, "02", "CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR", "", false},
    {1, "04", "FINALIDADE_DOC", "30", false},
    {1, "05", "FINALIDADE_DOC", "20", true},
    {1, "10", "CODIGO_BANCO_FORNECEDOR BANCO_CREDITO", nullptr, false},
    {1, "10", Conta, nullptr, false},
    {1, "30 31 11 16 17 18 21 22 23 24", "FINALIDADE_DOC", "98", true},
    {1, "18", "CODIGO_RECEITA_TRIBUTO", "6106", true},
    {1, "18", "VALOR_RECEITA_BRUTA_ACUMULADA", "0", true},
    {356, "01 10", "CODIGO_BANCO_FORNECEDOR", "356", false},
    {356, "01 02 03 10 41 43 31", Contribuinte, nullptr, false},
    {356, "02 10", "CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR", "", false},
    {356, "11 16 17 18 22 23 24 25", "FINALIDADE_DOC", "22", true},
    {356, "18", "CODIGO_RECEITA_TRIBUTO", "6106", true},
    {356, "18", "VALOR_RECEITA_BRUTA_ACUMULADA", "0", true},
    {356, "26 27", "FINALIDADE_DOC", "22", false},
    {356, "27", "NUMERO_PARCELA_NOTIFICACAO", "5", false},
    {356, "30 31", "FINALIDADE_DOC", "98", false},
    {409, "01 02 03 04 30 31", Contribuinte, nullptr, false},
    {409, "01 02", "FINALIDADE_DOC", "2", true},
    {409, "02", "CODIGO_COMPENSACAO", "5", true},
    {409, "02 03 04", "CODIGO_BANCO_FORNECEDOR", "409", false},
    {409, "03", "FINALIDADE_DOC", "", false},
    {409, "04", "FINALIDADE_DOC", "7", true},
    {409, "31", "FINALIDADE_DOC", "9", false},
    {409, "05 06 07", "TIPO_CONTRIBUINTE", "1", false},
    {409, "05 06 07", "FINALIDADE_DOC", "6", false},
    {409, "05", "CODIGO_RECEITA_TRIBUTO", "6106", true},
    {745, "071 072 081 083", "CODIGO_FILIAL", nullptr, false},
    {341, "02 10", Conta, nullptr, false},
    {237, "02", Conta, nullptr, false},
};

// The panels of a "Tributo" sub-tab by launch form, per family of banks.
enum TFamiliaTributo { ftBB, ftSantanderReal, ftItauBradesco, ftUnibanco };
// A row means "visible". A panel with no row for the family and form is hidden by LayoutTributo,
// so a new form must be added to each panel it needs.
struct TPainelTributo {
  TFamiliaTributo familia;
  const char *painel, *codigos;
};
// The panel names must equal the keys of the screen's PaineisTributo map, since LayoutTributo
// compares them as text.
const TPainelTributo PaineisTributo[] = {
    {ftBB, "pnlDataExercicio", "16 17 18 21 22 23 24"},
    {ftBB, "pnlValorOutrasEntidades", "16 17 18 22 23 24"},
    {ftBB, "pnlReceitaTributo", "18"},
    {ftBB, "pnlIeTributo", "21 22 23 24"},
    {ftBB, "pnlParcelaTributo", "22 23 24"},
    {ftBB, "pnlDividaAtivaTributo", "22 23 24"},
    {ftSantanderReal, "pnlDataExercicio", "16 17 18 22 23 24"},
    {ftSantanderReal, "pnlParcelaTributo", "22 23 24"},
    {ftSantanderReal, "pnlIeTributo", "22 23 24"},
    {ftSantanderReal, "pnlDividaAtivaTributo", "22 23 24"},
    {ftSantanderReal, "pnlReceitaTributo", "18"},
    {ftSantanderReal, "pnlValorOutrasEntidades", "16 17 18"},
    {ftSantanderReal, "pnlTipoServicoTributo", "16 17 18 19 22 23 24"},
    {ftSantanderReal, "pnlNumReferencia", "16 17 18 19 22 23 24"},
    {ftItauBradesco, "pnlDataExercicio", "16 17 18 22"},
    {ftItauBradesco, "pnlTipoServicoTributo", "16 17 18 22"},
    {ftItauBradesco, "pnlParcelaTributo", "22"},
    {ftItauBradesco, "pnlIeTributo", "22"},
    {ftItauBradesco, "pnlDividaAtivaTributo", "22"},
    {ftItauBradesco, "pnlHonorario", "22"},
    {ftItauBradesco, "pnlReceitaTributo", "18"},
    {ftItauBradesco, "pnlValorOutrasEntidades", "16 17 18"},
    {ftItauBradesco, "pnlCodigoPagamento", "16"},
    {ftItauBradesco, "pnlNumReferencia", "16"},
    {ftUnibanco, "pnlDataExercicio", "05 06 07"},
    {ftUnibanco, "pnlValorOutrasEntidades", "05 06 07"},
    {ftUnibanco, "pnlTipoServicoTributo", "05 06 07"},
    {ftUnibanco, "pnlReceitaTributo", "05"},
    {ftUnibanco, "pnlTipoDocumentoTrib", "07"},
    {ftUnibanco, "pnlNumReferencia", "05 06 07"},
};
// Caption of the exercise field by form, telling the user which date layout to type. A form
// without a row, such as Santander's "19", keeps the caption the last form left.
const struct {
  TFamiliaTributo familia;
  const char *codigos, *rotulo;
} RotulosExercicio[] = {
    {ftBB, "16", "Exercício (DDMMAAAA)"},
    {ftBB, "17 18 22 23 24", "Exercício (MMAAAA)"},
    {ftBB, "21", "Exercício (MMAAAA) / N° Parcela"},
    {ftSantanderReal, "16 18", "Exercício (\"DDMMAAAA\")"},
    {ftSantanderReal, "17 22 23 24", "Exercício (\"MMAAAA\")"},
    {ftItauBradesco, "16 18", "Exercício (DDMMAAAA)"},
    {ftItauBradesco, "17 22", "Exercício (MMAAAA)"},
    {ftUnibanco, "05 06", "Exercício (AAAAMMDD)"},
    {ftUnibanco, "07", "Exercício (AAAAMM)"},
};

// Word by word, without building the list: the layout asks it some hundred times a step.
bool NaListaExata(const QString &Codigo, const char *Lista) {
  // The list is read as Latin-1, which holds as long as the codes are plain letters and digits.
  const QLatin1String lista(Lista);
  // With "16 17" and the code "17", the first word spans 0 to 2 and fails. The next search starts
  // at 3, finds no space, takes the end at 5 and matches. Whole words are compared, so "1" does
  // not match "10 11".
  for (qsizetype inicio = 0; inicio <= lista.size();) {
    qsizetype fim = lista.indexOf(QLatin1Char(' '), inicio);
    if (fim < 0) fim = lista.size();
    // Empty words are skipped, so an empty code, meaning no form recognised, matches no list.
    if (fim > inicio && lista.sliced(inicio, fim - inicio) == Codigo) return true;
    inicio = fim + 1;
  }
  return false;
}

// Picks the set of tribute rows for a bank. Any bank not named here gets the Itaú and Bradesco
// rows.
TFamiliaTributo FamiliaDoBanco(int Banco) {
  switch (Banco) {
    case 1: return ftBB;
    case 33: case 356: return ftSantanderReal;
    case 409: return ftUnibanco;
    // Reached by 341 and 237, and by any other bank number too.
    default: return ftItauBradesco;
  }
}

// Finds the launch forms of a screen by bank and by CNAB 240 flag together, as the bank number
// alone does not settle the tab. The array ends at an entry with a null caption. The result is
// null when no tab matches, so callers that walk it test the pointer first.
const TFormaLancamento *FormasDaTela(const TTelaBanco &Tela) {
  for (const TAbaBanco &a : AbasBancos)
    if (a.banco == Tela.Banco && a.cnab240 == Tela.Cnab240) return a.formas;
  return nullptr;
}

}  // namespace

// ---- fixed lists -------------------------------------------------------------------------------

int TF_Titulo_Pagar_Detalhe_Modalidade::PosicaoForma(TDBComboBox *Combo) const {
  // the combo lists its tab's launch forms in their order: the list is read here, not from Qt's
  const QString forma = Campo("DESCRICAO_MODALIDADE")->AsString();
  // Finds which screen owns the combo, then compares the record's description with that screen's
  // captions. The exact pass runs over the whole list before the pass that ignores case, so a
  // caption differing in case alone cannot win over the one really written.
  for (const TTelaBanco &t : Bancos) {
    if (t.Forma != Combo) continue;
    const TFormaLancamento *formas = FormasDaTela(t);
    // the binding writes the caption as listed: it is looked for as written before any case
    for (int i = 0; formas && formas[i].caption; ++i)
      if (QAnyStringView::equal(forma, QUtf8StringView(formas[i].caption))) return i;
    for (int i = 0; formas && formas[i].caption; ++i)
      if (QAnyStringView::compare(forma, QUtf8StringView(formas[i].caption), Qt::CaseInsensitive) == 0) return i;
  }
  // Covers both a combo that belongs to no screen and a text that matches no caption. Callers must
  // test for it before using the result as an index.
  return -1;
}

// Turns the chosen caption into field values, then redraws. Outside editing it just redraws. Banco
// do Brasil and Santander leave for their own handlers; the other banks go through their defaults,
// the form code, the Efeitos table and the exceptions, in that order, each step able to overwrite
// the one before.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLancamentoChange(TTelaBanco &Tela) {
  // Lives until the method returns, so it also spans the layout call made in the return
  // statements.
  TControlsDisabled contidos(Detalhe->Q_Titulo_Modalidade);
  if (!Editando()) return AjustaLayoutModalidade();
  if (Tela.Banco == 1) {
    PreencheFormaLancamentoBB();
    return AjustaLayoutModalidade();
  }
  const TFormaLancamento *formas = FormasDaTela(Tela);
  const int pos = PosicaoForma(Tela.Forma);
  // Stays empty when the caption is not recognised. The bank defaults below still run, but no row
  // of Efeitos matches.
  const QString codigo = pos >= 0 ? formas[pos].codigo : QString();
  const int banco = Tela.Banco;
  // Defaults for a new row. On a row being edited they are skipped, so saved values survive a
  // change of form.
  auto insere = [this](const char *c, const QVariant &v) {
    if (Inserindo()) Campo(c)->SetValue(v);
  };
  // The temporary byte array lives to the end of the statement, which keeps the name pointer valid
  // during the call.
  auto limpaLista = [this](const char *lista) {
    for (const QString &c : QString(lista).split(' ')) Campo(c.toLatin1().constData())->Clear();
  };
  // the bank's own first steps
  switch (banco) {
    case 356:
      limpaLista(Inss);
      PessoaFisicaPadrao();
      insere("TIPO_CONTRIBUINTE", 2), insere("FINALIDADE_DOC", "20");
      break;
    case 409:
      limpaLista(Inss);
      PessoaFisicaPadrao();
      insere("CODIGO_COMPENSACAO", "5");
      break;
    case 745:
      limpaLista(Inss);
      // Runs on edited rows too, unlike the insert defaults of the other banks.
      Limpa({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
      PessoaFisicaPadrao();
      break;
    case 341:
      PessoaFisicaPadrao();
      insere("TIPO_CONTRIBUINTE", 2), insere("FINALIDADE_DOC", "20");
      break;
    case 237:
      PessoaFisicaPadrao();
      insere("TIPO_CONTRIBUINTE", 2), insere("FINALIDADE_DOC", "01");
      break;
    case 33:
      // Santander writes its code and redraws in its own method, so nothing below applies to it.
      return dbFormaLancamentoSantanderChange(Tela);
  }
  // An unrecognised caption leaves the stored code as it was.
  if (pos >= 0) Campo("MODALIDADE_PAGAMENTO")->SetAsString(codigo);
  for (const TEfeito &e : Efeitos) {
    // Three filters: the bank, the form as a whole word, and the new-row condition.
    if (e.banco != banco || !NaListaExata(codigo, e.codigos) || (e.soInsercao && !Inserindo())) continue;
    for (const QString &c : QString(e.campos).split(' '))
      Campo(c.toLatin1().constData())->SetValue(e.valor ? QVariant(QString(e.valor)) : QVariant());
  }
  if (banco == 356 && codigo == "11" && Inserindo() && Campo("PAGAMENTO_FGTS")->AsInteger() == 0)
    Campo("FINALIDADE_DOC")->SetAsString("98");
  // Positions count from the top of Banco Real's form list: 0 to 4 and 15 to 18 keep the payee's
  // name and person type, while the rest, and an unrecognised form, empty them. Inserting or
  // moving a form in that list shifts these ranges.
  if (banco == 356 && !((pos >= 0 && pos <= 4) || (pos >= 15 && pos <= 18)))
    for (const char *c : {"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"}) Campo(c)->SetAsString("");
  // Form "16" keeps its INSS parameter. Banks 356, 409 and 745 have already dropped theirs above,
  // whatever the form.
  if ((banco == 341 || banco == 237) && codigo != "16") limpaLista(Inss);
  if (banco == 341 && Tela.SubAbas.count(saCredito)) Tela.SubAbas[saCredito]->SetTabVisible(false);
  // The two PIX forms exclude each other: "45" pays by key and drops the QR code, "47" pays by QR
  // code and drops the key and its type. Both drop the bank and account of the supplier.
  if ((banco == 341 || banco == 237) && (codigo == "45" || codigo == "47")) {
    // The key is fetched for "45" alone, and the clears that follow spare TIPO_CHAVE and CHAVE_PIX
    // in that case.
    if (codigo == "45") ChavePixDoFornecedor();
    if (Tela.SubAbas.count(saPix)) Tela.Paginas->SetActivePage(Tela.SubAbas[saPix]);
    Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
    limpaLista(Conta);
    if (codigo == "45") Limpa({"PIX_QRCODE"});
    else Limpa({"TIPO_CHAVE", "CHAVE_PIX"});
    // Bradesco gets its "01" from the layout call below, which writes the PIX purpose for both
    // banks.
    if (banco == 341) Campo("FINALIDADE_DOC")->SetAsString("20");
  }
  // Has to come last, because the layout reads MODALIDADE_PAGAMENTO from the record and not the
  // combo.
  AjustaLayoutModalidade();
}

// Santander's counterpart of the general handler. It works by position in the bank's form list,
// where 0 is the transfer within Santander, so the list order and the tests below must change
// together.
void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(TTelaBanco &Tela) {
  const TFormaLancamento *formas = FormasDaTela(Tela);
  const int pos = PosicaoForma(Tela.Forma);
  Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  // Any form but the first may pay into another bank, so the supplier's stored bank is put back in
  // place of the 33 that the first form forces. An unrecognised form, position -1, passes this
  // test too.
  if (Editando() && Campo("CODIGO_BANCO_MODALIDADE")->AsInteger() == 33 && pos != 0) {
    bool achou = false;
    const QVariant guardado = BancoFornecedorGuardado(achou);
    // The flag, not the value, tells whether a bank was found. Without one the current bank stays.
    if (achou) {
      Campo("CODIGO_BANCO_FORNECEDOR")->SetValue(guardado);
      // Looks the name up by the code written just above, so the two lines cannot be swapped.
      Campo("BANCO_CREDITO")->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {},
                                                    Campo("CODIGO_BANCO_FORNECEDOR")->AsString()));
    }
  }
  // A starting value for new rows; the layout replaces it with "98" when the form is "11".
  if (Inserindo()) Campo("FINALIDADE_DOC")->SetAsString("20");
  bool observacao = false;
  if (pos >= 0 && Editando()) {
    const QString codigo = formas[pos].codigo;
    Campo("MODALIDADE_PAGAMENTO")->SetAsString(codigo);
    // The forms at positions 0 to 3 and 8 may carry the title's electronic payment note. For the
    // others it stays false and the warning below can appear.
    observacao = pos <= 3 || pos == 8;
    if (pos == 0) {
      Campo("CODIGO_COMPENSACAO")->SetAsString("000");
      // the bank is a number: 33 is Santander whatever zeros it is written with
      if (Campo("CODIGO_BANCO_FORNECEDOR")->AsInteger() != 33) {
        Application->MessageBox("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
                                "efetuar o pagamento!!",
                                ".:: Somente Transferência Bancária ::.", MB_ICONINFORMATION | MB_OK);
        // After the message the bank is set to 33 anyway, so the record agrees with a transfer
        // inside Santander.
        Campo("CODIGO_BANCO_FORNECEDOR")->SetAsInteger(33);
      }
    }
    if (pos == 1) Campo("CODIGO_COMPENSACAO")->SetAsString("700");
    // The form at position 3 carries no agency or account, so all four fields become null.
    if (pos == 3)
      for (const QString &c : QString(Conta).split(' ')) Campo(c.toLatin1().constData())->Clear();
    if (codigo != "16") Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  }
  // Also shown when the form was not recognised, since the flag is then still false. It warns
  // without stopping: the code is already written and the layout follows.
  if (!observacao && !Detalhe->Lista->Q_TituloPagar->FieldByName("OBSERVACAO_PAGFOR")->AsString().isEmpty())
    MessageDlg("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.",
               mtWarning, {mbOK});
  AjustaLayoutModalidade();
}

// Fills the fields of a Banco do Brasil row. It checks the record's bank itself and does not
// redraw, so the caller must run the layout afterwards.
void TF_Titulo_Pagar_Detalhe_Modalidade::PreencheFormaLancamentoBB() {
  if (Campo("CODIGO_BANCO_MODALIDADE")->AsInteger() != 1 || !Editando()) return;
  TTelaBanco *tela = TelaDoBanco(1);
  Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  // These come before the table so that it can replace them. A new row with form "04" ends with
  // FINALIDADE_DOC "30", one with form "30" ends with "98", and one with no matching purpose row
  // keeps "20".
  if (Inserindo()) {
    PessoaFisicaPadrao();
    Campo("FINALIDADE_DOC")->SetAsString("20");
  }
  const int pos = PosicaoForma(tela->Forma);
  // By now the INSS fields are already cleared and a new row has its defaults; only the form code
  // and the table are skipped.
  if (pos < 0) return;
  const QString codigo = FormasBB[pos].codigo;
  Campo("MODALIDADE_PAGAMENTO")->SetAsString(codigo);
  // The same pass as in FormaLancamentoChange, with the bank fixed at 1. A change to how Efeitos
  // is read has to be made in both.
  for (const TEfeito &e : Efeitos) {
    if (e.banco != 1 || !NaListaExata(codigo, e.codigos) || (e.soInsercao && !Inserindo())) continue;
    for (const QString &c : QString(e.campos).split(' '))
      Campo(c.toLatin1().constData())->SetValue(e.valor ? QVariant(QString(e.valor)) : QVariant());
  }
}

// ---- PAGFOR and HSBC ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(TComponent *) {
  TControlsDisabled contidos(Detalhe->Q_Titulo_Modalidade);
  const int pos = PosicaoForma(DBComboBox1);
  if (pos < 0) return;
  if (Editando()) Campo("MODALIDADE_PAGAMENTO")->SetAsString(FormasPagfor[pos].codigo);
  // Indexed by the position in FormasPagfor, so the rows must follow that list one for one. The
  // caption is rewritten on each choice because sheets are shared: TabSheet_cc serves positions 0
  // and 3, TabSheet_doc 2, 4 and 5. A null title leaves the sheet's caption alone.
  static const struct {
    TTabSheet *TF_Titulo_Pagar_Detalhe_Modalidade::*pagina;
    const char *titulo;
  } paginas[] = {{&TF_Titulo_Pagar_Detalhe_Modalidade::TabSheet_cc, "Crédito em Conta Corrente"},
                 {&TF_Titulo_Pagar_Detalhe_Modalidade::TabSheet_ChequeOp, nullptr},
                 {&TF_Titulo_Pagar_Detalhe_Modalidade::TabSheet_doc, "DOC - Documento de Ordem de Crédito"},
                 {&TF_Titulo_Pagar_Detalhe_Modalidade::TabSheet_cc, "Crédito em Conta Corrente Real Time"},
                 {&TF_Titulo_Pagar_Detalhe_Modalidade::TabSheet_doc, "TED CIP"},
                 {&TF_Titulo_Pagar_Detalhe_Modalidade::TabSheet_doc, "TED STR"},
                 {&TF_Titulo_Pagar_Detalhe_Modalidade::TabSheet_terceiro, nullptr},
                 {&TF_Titulo_Pagar_Detalhe_Modalidade::TabDDA, "Rastreamento de Titulos (DDA)"}};
  PageControl2->SetVisible(true);
  TTabSheet *pagina = this->*paginas[pos].pagina;
  PageControl2->ShowOnlyTabs(pagina);
  if (paginas[pos].titulo) pagina->SetCaption(paginas[pos].titulo);
  // The bank screen is found from the tab that holds this page control. It may be null, hence the
  // tests before each use.
  TTelaBanco *tela = TelaDaAba(static_cast<TTabSheet *>(PageControl2->Parent()));
  // The amount is locked for positions 1, 4 and 6 and open for the rest.
  const bool valorEditavel = pos != 1 && pos != 4 && pos != 6;
  if (tela) tela->Valor->SetReadOnly(!valorEditavel);
  if (pos == 0) {
    // The instruction is emptied on any edit, while the document type "05" is proposed on a new
    // row alone.
    if (Editando()) Campo("INSTRUCAO")->SetAsString("");
    if (Inserindo()) Campo("TIPO_DOCUMENTO")->SetAsString("05");
  }
  if (pos == 4 && Inserindo()) Campo("CAMPO_LIVRE")->SetAsString("C");
  // a supplier bank already on the record names itself and proposes its slip type here
  if (pos == 6 && tela && Campo("CODIGO_BANCO_FORNECEDOR")->AsInteger() > 0) BancoBoletoExit(*tela);
  // the balance is consulted only for the real-time credit and the TEDs; the document type
  // is not the real-time credit's
  auto mostra = [this](const char *nome, bool visivel) {
    // A name that is not on the form, or is not a control, gives a null cast and is skipped.
    if (auto *c = dynamic_cast<TControl *>(FindComponent(nome))) c->SetVisible(visivel);
  };
  for (const char *nome : {"ZoruzoDBDateTimeEdit1", "lblZoruzoDBDateTimeEdit1"}) mostra(nome, pos == 3);
  for (const char *nome : {"ZoruzoDBDateTimeEdit4", "lblZoruzoDBDateTimeEdit4"}) mostra(nome, pos == 4 || pos == 5);
  mostra("ZoruzoRadioGroup5", pos != 3);
  if (pos == 7) {
    const int fornecedor = Campo("CODIGO_BANCO_FORNECEDOR")->AsInteger();
    // Hidden while no supplier bank is set and when that bank is Bradesco (237) itself. The other
    // forms do not touch this panel.
    Panel14->SetVisible(!Campo("CODIGO_BANCO_FORNECEDOR")->IsNull() && fornecedor != 237);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(TComponent *) {
  TControlsDisabled contidos(Detalhe->Q_Titulo_Modalidade);
  const int pos = PosicaoForma(DBComboBox2);
  // The upper bound matches the eight captions below, which are indexed by the same position.
  if (pos < 0 || pos > 7) return;
  static const char *const titulos[] = {
      "Crédito em Conta Corrente", "Crédito Administrativo", "DOC - Documento de Ordem de Crédito",
      "Crédito em Conta Poupança", "Emissão de Cheque Salário", "Arrecadação de Tributos Federeais",
      "Liquidação de Títulos em Carteira de Cobrança no HSBC",
      "Liquidação de Títulos em Carteira de Cobrança em outros Bancos"};
  if (Editando()) Campo("MODALIDADE_PAGAMENTO")->SetAsString(FormasHsbc[pos].codigo);
  // Positions 0 to 5 share the account sheet, 6 and 7 the slip sheet, so the caption must be set
  // again at each choice.
  TTabSheet *pagina = pos <= 5 ? TabSheet1 : TabSheet2;
  PageControl3->SetVisible(true);
  PageControl3->ShowOnlyTabs(pagina);
  pagina->SetCaption(titulos[pos]);
  // Proposes HSBC (399) when no bank is set, then calls the edit's exit handler directly, so its
  // work is done as if the user had left the field. The call is made outside editing too.
  auto bancoPadrao = [this](TDBEdit *edit) {
    if (Editando() && Campo("CODIGO_BANCO_FORNECEDOR")->IsNull()) Campo("CODIGO_BANCO_FORNECEDOR")->SetAsInteger(399);
    edit->OnExit(edit);
  };
  // agency and account editable or not, by launch form (agency, account)
  static const bool editaveis[][2] = {{true, true}, {true, false}, {true, true}, {false, true}, {false, false}, {false, false}};
  if (pos <= 5) {
    // The flag marks the agency edits and picks the column of the table above. At position 1 the
    // agency is open and the account locked with the menu colour; at position 3 it is the other
    // way round.
    for (const auto &[nome, agencia] : {std::pair{"DBEdit7", true}, {"DBEdit9", true}, {"DBEdit8", false}, {"DBEdit10", false}})
      if (auto *e = dynamic_cast<TDBEdit *>(FindComponent(nome))) {
        const bool editavel = editaveis[pos][agencia ? 0 : 1];
        e->SetReadOnly(!editavel);
        e->SetColor(editavel ? clWindow : clMenu);
      }
    auto *servico = dynamic_cast<TDBRadioGroup *>(FindComponent("ZoruzoDBRadioGroup12"));
    servico->SetReadOnly(pos == 5);
    for (const char *nome : {"lblDBEdit11", "DBEdit11", "SpeedButton9"})
      if (auto *c = dynamic_cast<TControl *>(FindComponent(nome))) c->SetVisible(pos == 5);
    // The INSS parameter belongs to the tax form at position 5, and any other credit form drops
    // it.
    if (pos != 5) Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    // Account type 1 is a proposal for new rows, while the savings form at position 3 forces type
    // 2 on edited rows as well.
    if (pos == 0 && Inserindo()) Campo("TIPO_CONTA")->SetAsInteger(1);
    if (pos == 3 && Editando()) Campo("TIPO_CONTA")->SetAsInteger(2);
    if (pos == 5 && Editando()) Campo("FINALIDADE_DOC")->SetAsInteger(95);
    // The DOC at position 2 is left out, so HSBC is not proposed as its bank.
    if (pos != 2) bancoPadrao(DBEdit6);
    return;
  }
  if (Editando()) {
    // Position 7 pays slips of other banks, so the 399 that another form may have proposed is
    // removed. A different bank is kept.
    if (pos == 7 && Campo("CODIGO_BANCO_FORNECEDOR")->AsInteger() == 399) Campo("CODIGO_BANCO_FORNECEDOR")->Clear();
    Campo("TIPO_CONTA")->SetAsInteger(1);
    Campo("FINALIDADE_DOC")->SetAsInteger(1);
  }
  if (pos == 6) bancoPadrao(DBEdit13);
}

// Returns the bank's default barcode type, or 0 when the bank has none marked as default.
double TF_Titulo_Pagar_Detalhe_Modalidade::RetornaTipoCodBarPadrao(double Banco) {
  // the bank is bound, not written into the statement
  auto q = NovaConsulta("SELECT ID_TIPO_CODBAR FROM KOVRA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :banco AND CODIGO_BARRA_PADRAO = 1",
                        {{"banco", Banco}});
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("ID_TIPO_CODBAR")->AsFloat();
}

// ---- the layout -------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraSubAba(TTelaBanco &Tela, TSubAba Tipo, const QString &Titulo,
                                                      TSubAba Tambem) {
  // A screen without this sub-tab is left as it stands. Testing with count also keeps the
  // subscript below from adding a null entry to the map.
  if (!Tela.SubAbas.count(Tipo)) return;
  Tela.Paginas->SetVisible(true);
  // The second tab is optional; one the screen does not have is passed as null.
  Tela.Paginas->ShowOnlyTabs(Tela.SubAbas[Tipo], Tela.SubAbas.count(Tambem) ? Tela.SubAbas[Tambem] : nullptr);
  if (!Titulo.isEmpty()) Tela.SubAbas[Tipo]->SetCaption(Titulo);
}

// Sets up the tribute panels for one form. Each panel is set to visible or hidden on every call,
// so nothing from the previous form stays open. With Santander and "18" the revenue, exercise,
// other entities, service type and reference panels show, and the instalment, state registration
// and active debt panels are hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::LayoutTributo(TTelaBanco &Tela, const QString &Forma) {
  const TFamiliaTributo familia = FamiliaDoBanco(Tela.Banco);
  for (auto &[nome, painel] : Tela.PaineisTributo) {
    bool visivel = false;
    for (const TPainelTributo &p : PaineisTributo)
      if (p.familia == familia && nome == p.painel && NaListaExata(Forma, p.codigos)) visivel = true;
    painel->SetVisible(visivel);
  }
  for (const auto &r : RotulosExercicio)
    if (r.familia == familia && NaListaExata(Forma, r.codigos) && Tela.lblExercicio) Tela.lblExercicio->SetCaption(r.rotulo);
  if (familia == ftUnibanco)
    if (auto *gps = dynamic_cast<TControl *>(FindComponent("psqCodPagGPSUnb"))) gps->SetVisible(Forma == "07");
  // a DARF Normal carries its reference number, a GPS (Unibanco: a DARF Simples) none; the
  // other tributes keep what the last form left
  if (familia == ftSantanderReal || familia == ftUnibanco) {
    const bool unb = familia == ftUnibanco;
    // For Santander and Real, "16" enables the reference number, "17" disables it, and "18" is in
    // neither list, so the controls keep their state.
    const bool livre = NaListaExata(Forma, unb ? "06 07" : "16"), fechado = NaListaExata(Forma, unb ? "05" : "17");
    for (const QString &nome : {"dbeNumReferencia", "lblNumReferencia"})
      if (auto *c = dynamic_cast<TControl *>(FindComponent(nome + Tela.Sufixo)); c && (livre || fechado))
        c->SetEnabled(livre);
  }
}

// Redraws the screen from the record's bank and form code. It can run at any time, but in editing
// it also writes some fields, FINALIDADE_DOC above all, so callers must store the form code before
// calling it.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaLayoutModalidade() {
  TQuery *m = Detalhe->Q_Titulo_Modalidade;
  // Without an open dataset there is no record to read the bank and form from.
  if (!m->Active()) return;
  const int banco = Campo("CODIGO_BANCO_MODALIDADE")->AsInteger();
  const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
  TTelaBanco *tela = TelaDoBanco(banco);
  TSubAba sub = saNenhuma;
  // Screens with a lookup are left out, since their forms come from dataset rows and their sub-tab
  // is found in LayoutLookup.
  if (tela && !tela->FormaLookup && tela->Paginas)
    for (const TFormaLancamento *f = FormasDaTela(*tela); f && f->caption; ++f)
      if (forma == f->codigo) sub = f->subAba;
  auto *observacao = static_cast<TPanel *>(FindComponent("pnlObservacao"));
  // Hidden first for every bank and shown again near the end for certain Santander forms.
  if (observacao) observacao->SetVisible(false);
  // the PIX sub-tab that stays is left as it is: hidden and shown again it would be laid out twice
  for (TTelaBanco &b : Bancos)
    if (b.Cnab240 && b.SubAbas.count(saPix) && !(&b == tela && sub == saPix)) b.SubAbas[saPix]->SetTabVisible(false);
  if (tela && tela->FormaLookup) {
    // The layout runs first and the field rules second, so on a new row the second has the last
    // word on the fields both write.
    LayoutLookup(*tela);
    CamposLookup(*tela);
  } else if (tela && tela->Paginas) {
    const bool pix = sub == saPix;
    if (sub != saNenhuma) {
      QString titulo;
      if (banco == 33) {
        const QString descricao = Campo("DESCRICAO_MODALIDADE")->AsString();
        titulo = (sub == saTributo || sub == saIpva) ? "Tributos e Impostos SEM código de barras - " + descricao : descricao;
        PageControl1->SetActivePage(tela->Aba);
      }
      // Banco do Brasil and Real pay FGTS with a bill: its tribute fields beside the slip
      const bool contaFgts = (banco == 1 || banco == 356) && forma == "11";
      // Both conditions are needed: the bank pays FGTS through form "11", and the row is marked as
      // an FGTS payment.
      const bool fgts = contaFgts && Campo("PAGAMENTO_FGTS")->AsInteger() == 1;
      MostraSubAba(*tela, sub, titulo, fgts ? saTributo : saNenhuma);
      if (contaFgts) {
        // The tribute sub-tab is shown here just for FGTS, so every other panel of it is hidden,
        // and all of them when the bill is not FGTS.
        for (auto &[nome, painel] : tela->PaineisTributo) painel->SetVisible(fgts && nome == "pnlFGTS");
        if (!fgts && Editando()) Campo("FINALIDADE_DOC")->SetAsString("98");
      }
      // Santander writes "98" for form "11" whatever the FGTS mark says, unlike the two banks
      // above.
      if (banco == 33 && forma == "11" && Editando()) Campo("FINALIDADE_DOC")->SetAsString("98");
      if (sub == saTributo) LayoutTributo(*tela, forma);
      if (sub == saBoleto) MontaGridBoleto();
      if (sub == saContas) AjustaLayoutContasTributos("B");
    }
    // These two panels also steer FavorecidoPadrao at the end, which reads their visibility to
    // decide what to fill or empty. Hiding one here therefore changes data on a new row. With PIX
    // or no sub-tab they keep their state.
    if (!pix && sub != saNenhuma) {
      const bool tributo = sub == saTributo || sub == saIpva;
      const bool semFavorecido = tributo && (banco == 1 || banco == 33 || banco == 356);
      tela->pnlFavorecido->SetVisible(!semFavorecido);
      // The payee's document is hidden for taxes at any of these banks, but for form "11" just at
      // Banco do Brasil and Real.
      tela->pnlDadosFavorecido->SetVisible(!tributo && !((banco == 1 || banco == 356) && forma == "11"));
    }
    if (pix) {
      // Key and QR code are never open together: "45" enables the key and its type, the other PIX
      // form enables the code.
      const bool chave = forma == "45";
      tela->TipoChave->SetEnabled(chave);
      tela->Chave->SetEnabled(chave);
      tela->QRCode->SetEnabled(!chave);
      if (Editando()) Campo("FINALIDADE_DOC")->SetAsString(banco == 341 ? "20" : "01");
    }
    if (banco == 745) {
      static_cast<TPanel *>(FindComponent("pnlFilialCCCtb"))->SetVisible(forma == "073");
      // Runs the branch field's exit handler when the credit sub-tab is in view, as if the user
      // had left that field.
      if (tela->SubAbas[saCredito]->TabVisible()) dbeFilialCitiBankExit(tela->BancoCredito);
    }
    // a cheque or a payment order carries no account (Banco Real keeps the agency)
    const bool semConta = (forma == "02" || forma == "10") && QList<int>{1, 341, 237, 356}.contains(banco);
    // Edits 0 and 1 are the agency, 2 and 3 the account. With form "10" Itaú locks all four, while
    // Real locks the last two. With any form but "02" and "10" all four are open again.
    for (int i = 0; i < 4; ++i)
      if (TDBEdit *e = tela->ContaFornecedor[i]) e->SetEnabled(!semConta || (banco == 356 && i < 2));
    // the service types a launch form may send: Itaú and CNAB 240 Bradesco item by item; Banco do
    // Brasil's savings credit is no supplier's payment, and Banco do Brasil's and Real's own or
    // other banks' slips have theirs written
    const bool bradesco = banco == 237;
    if (banco == 341 || bradesco)
      for (auto [grupo, itens] :
           {std::pair{tela->TipoServico, bradesco ? &ServicosBradescoPorForma : &ServicosItauPorForma},
            {tela->TipoServicoBoleto, bradesco ? &ServicosBoletoBradescoPorForma : &ServicosBoletoItauPorForma}})
        for (const auto &[item, formas] : *itens) grupo->Buttons(item)->SetEnabled(NaListaExata(forma, formas));
    if (banco == 1) tela->TipoServico->Buttons(0)->SetEnabled(forma != "05");
    if (banco == 1 || banco == 356) tela->TipoServicoBoleto->SetEnabled(!NaListaExata(forma, "30 31"));
    if (tela->FGTS && (banco == 1 || banco == 356)) tela->FGTS->SetVisible(forma == "11");
    // the payee bank a launch form fixes is not typed over: Banco do Brasil's order at the
    // counter has none, Banco Real's own credit is Real; a favoured party's stays locked
    if ((banco == 1 || banco == 356) && tela->BancoCredito) {
      const bool livre = forma != (banco == 1 ? "10" : "01");
      tela->BancoCredito->SetEnabled(livre);
      if (banco == 356 && tela->PesquisaCredito)
        tela->PesquisaCredito->SetEnabled(
            livre && Detalhe->Lista->Q_TituloPagar->FieldByName("CODIGO_FAVORECIDO")->AsFloat() == 0);
    }
    // Itaú's collection slips name their payer and drawer; a bill or a tax slip does not
    if (banco == 341)
      if (auto *pagador = dynamic_cast<TControl *>(FindComponent("pnlPagadorItau"))) {
        // Three outcomes: "13", "19" and "28" hide the panel, "30" and "31" show it, and any other
        // form leaves it as it was.
        if (NaListaExata(forma, "13 19 28")) pagador->SetVisible(false);
        else if (NaListaExata(forma, "30 31")) pagador->SetVisible(true);
      }
    // Santander asks the account type and the clearing chamber of a transfer to another bank
    // only; Banco do Brasil's salary card has its service type written
    const auto mostra = [this](std::initializer_list<const char *> nomes, bool visivel) {
      for (const char *nome : nomes)
        if (auto *c = dynamic_cast<TControl *>(FindComponent(nome))) c->SetVisible(visivel);
    };
    if (banco == 33 && sub == saCredito)
      mostra({"rgTipoContaSantander", "dbeCamaraCompensacaoSantander", "lbldbeCamaraCompensacaoSantander"}, forma == "03");
    if (banco == 1 && sub == saCredito) tela->TipoServico->SetVisible(forma != "04");
    // Banco Real's DPVAT has its one instalment already written
    if (banco == 356)
      for (const char *nome : {"dbeParcelaIpvaReal", "lbldbeParcelaIpvaReal"})
        if (auto *c = dynamic_cast<TControl *>(FindComponent(nome))) c->SetVisible(forma != "27");
    if (banco == 33 && observacao) observacao->SetVisible(NaListaExata(forma, "01 03 05 10 20"));
    if (banco == 33 && tela->BancoCredito) {
      // The bank is locked for a transfer within Santander, form "01", and whenever the title pays
      // a favoured party, whose bank comes from the title.
      const bool edita = forma != "01" && Detalhe->Lista->Q_TituloPagar->FieldByName("CODIGO_FAVORECIDO")->AsFloat() == 0;
      tela->BancoCredito->SetEnabled(edita);
      tela->PesquisaCredito->SetEnabled(edita);
    }
  }
  // Must stay last, as it reads which payee panels the code above left visible.
  FavorecidoPadrao();
}

// Closes the query and sets its company parameter without opening it. The caller opens it when it
// needs the row.
void TF_Titulo_Pagar_Detalhe_Modalidade::ParametrizaEmpresaLocal() {
  Q_EmpresaLocal->Close();
  Q_EmpresaLocal->ParamByName("codigo_empresa")
      ->SetAsFloat(Detalhe->Lista->Q_TituloPagar->FieldByName("CODIGO_EMPRESA_LOCAL")->AsFloat());
}

// Step by step what the title tells of the payee, the drawer and the payer of a new row.
void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoPadrao() {
  TQuery *t = Detalhe->Lista->Q_TituloPagar;
  const int banco = Campo("CODIGO_BANCO_MODALIDADE")->AsInteger();
  TTelaBanco *tela = TelaDoBanco(banco);
  // Visibility stands for "this form needs the data". Without a screen for the bank both flags are
  // false.
  const bool nome = tela && tela->pnlFavorecido->Visible();
  const bool documento = nome && tela->pnlDadosFavorecido->Visible();
  auto vazio = [this](const char *c) { return Campo(c)->AsString().isEmpty(); };
  // Fills an empty name and leaves a typed one alone. It comes before the Itaú block, which copies
  // this name to the drawer.
  if (Inserindo() && vazio("RAZAO_SOCIAL_FAVORECIDO") && nome)
    Campo("RAZAO_SOCIAL_FAVORECIDO")->SetAsString(t->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString());
  if (banco == 341 && nome && Editando()) {
    ParametrizaEmpresaLocal();
    Q_EmpresaLocal->Open();
    if (vazio("RAZAO_SOCIAL_SACADOR")) Campo("RAZAO_SOCIAL_SACADOR")->SetAsString(Campo("RAZAO_SOCIAL_FAVORECIDO")->AsString());
    // The empty name alone decides: the payer's name, person type and document are then written
    // together from the local company.
    if (!Q_EmpresaLocal->IsEmpty() && vazio("RAZAO_SOCIAL_PAGADOR")) {
      Campo("RAZAO_SOCIAL_PAGADOR")->SetAsString(Q_EmpresaLocal->FieldByName("razao_social")->AsString());
      Campo("TIPO_PESSOA_PAGADOR")->SetAsString(Q_EmpresaLocal->FieldByName("tipo_pessoa")->AsString());
      Campo("CNPJ_CPF_PAGADOR")->SetAsString(Q_EmpresaLocal->FieldByName("cgc")->AsString());
    }
  }
  if (Inserindo() && vazio("CNPJ_CPF_FAVORECIDO") && documento) {
    Campo("TIPO_PESSOA_FAVORECIDO")->SetAsString(t->FieldByName("TIPO_PESSOA_FORNECEDOR")->AsString());
    Campo("CNPJ_CPF_FAVORECIDO")->SetAsString(t->FieldByName("CGC_FORNECEDOR")->AsString());
  }
  // Kept apart from the drawer's name above because it copies the payee's document, which the step
  // just before may have filled.
  if (banco == 341 && nome && Editando() && vazio("CNPJ_CPF_SACADOR")) {
    Campo("TIPO_PESSOA_SACADOR")->SetAsString(Campo("TIPO_PESSOA_FAVORECIDO")->AsString());
    Campo("CNPJ_CPF_SACADOR")->SetAsString(Campo("CNPJ_CPF_FAVORECIDO")->AsString());
  }
  // From here on values are overwritten or emptied, which is done on new rows and not on saved
  // ones.
  if (!Inserindo()) return;
  // These writes do not test for empty fields, so they replace the supplier's name and document
  // filled above.
  if (t->FieldByName("CODIGO_FAVORECIDO")->AsFloat() != 0) {
    // the title pays a favoured party: his account and document, not the supplier's
    Campo("TIPO_PESSOA_FAVORECIDO")->SetAsString(t->FieldByName("TIPO_PESSOA_FORNECEDOR")->AsString());
    Campo("CNPJ_CPF_FAVORECIDO")->SetAsString(t->FieldByName("CGC_FAVORECIDO")->AsString());
    Campo("CODIGO_BANCO_FORNECEDOR")->SetValue(t->FieldByName("CODIGO_BANCO_FAVORECIDO_CCE")->Value());
    Campo("CODIGO_AGENCIA_FORNECEDOR")->SetValue(t->FieldByName("AGENCIA_FAVORECIDO_CCE")->Value());
    Campo("CONTA_CORRENTE_FORNECEDOR")->SetValue(t->FieldByName("CONTA_FAVORECIDO_CCE")->Value());
    Campo("DIGITO_AGENCIA_FORNECEDOR")->SetValue(t->FieldByName("DIGITO_AGENCIA_CCE")->Value());
    Campo("DIGITO_CONTA_FORNECEDOR")->SetValue(t->FieldByName("DIGITO_CONTA_FAVORECIDO_CCE")->Value());
    Campo("RAZAO_SOCIAL_FAVORECIDO")->SetValue(t->FieldByName("RAZAO_FAVORECIDO")->Value());
  }
  if (!tela) return;
  // Data the form does not show is emptied, so a new row does not keep a payee entered for another
  // form. This comes after the favoured party's step and undoes his name too when the panel is
  // hidden. A null field stays null.
  if (!Campo("RAZAO_SOCIAL_FAVORECIDO")->IsNull() && !nome) Campo("RAZAO_SOCIAL_FAVORECIDO")->SetAsString("");
  if (!Campo("CNPJ_CPF_FAVORECIDO")->IsNull() && !documento)
    for (const char *c : {"TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"}) Campo(c)->SetAsString("");
}

// ---- the four banks whose launch forms are rows of the view ------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLookupChange(TTelaBanco &Tela) {
  TControlsDisabled contidos(Detalhe->Q_Titulo_Modalidade);
  // Here the code leads and the description follows from the lookup row, the reverse of the list
  // banks, where the caption gives the code. When no row is found the old description stays.
  if (Editando() && Q_ModalidadePagFor->Locate("MODALIDADE_PAGAMENTO", Campo("MODALIDADE_PAGAMENTO")->AsString()))
    Campo("DESCRICAO_MODALIDADE")->SetAsString(Q_ModalidadePagFor->FieldByName("DESCRICAO_MODALIDADE")->AsString());
  AjustaLayoutModalidade();
}

namespace {
// Per bank: the lists that bring up each sub-tab (a form is in a list when its text occurs in it).
struct TListasLookup {
  int banco;
  // An empty list means the bank has no such sub-tab. The accounts and PIX lists are tested for
  // that before use.
  const char *credito, *boleto, *contas, *tributo, *pix;
  const char *compensacaoFixa;  // credit forms whose clearing house is set, not chosen
};
// The first row also serves as the fallback of ListasDoBanco, so its place matters.
const TListasLookup ListasLookup[] = {
    {41, "01, 03, 05, 10, 41, 43, 45", "20, 30, 31", "11", "16, 17, 18", "", "03, 05, 41, 43, 45"},
    {422, "CC, DOC, TED, CHQ", "CAB, COB", "", "", "", ""},
    {637, "01, 03, 04, 05, 41, 43, 44, 50, 70", "30, 31", "11", "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", "45, 47",
     "03, 41, 43, 44"},
    {756, "01, 03, 05, 41, 43", "30, 31", "11", "16, 17, 18", "", "03, 41, 43"},
};
const TListasLookup &ListasDoBanco(int Banco) {
  for (const TListasLookup &l : ListasLookup)
    if (l.banco == Banco) return l;
  return ListasLookup[0];
}
// the stored typed line and the four blocks the screen shows of it
const char *const Boleto[] = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BOLETO", "LINHA_DIGITAVEL_BLOCO1",
                              "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                              "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};
// TIPO_CONTRIBUINTE is part of this group, so clearing it also drops the 2 that the new-row rules
// write first.
const char *const Tributo[] = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL",
                               "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
                               "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES",
                               "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"};
const char *const Transferencia[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                     "INDICATIVO_FORMA_PAGAMENTO"};
const char *const Referencia[] = {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                  "ID_PARAMETRO_PAGAMENTO_INSS"};
// The supplier's bank and full account, cleared as a whole when a payment goes by PIX key or QR
// code.
const char *const ContaGrupo[] = {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                                  "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::LayoutLookup(TTelaBanco &Tela) {
  switch (Tela.Banco) {
    case 41: return MostraModalidadeBanrisul();
    case 422: return MostraModalidadeSafra();
    case 637: return MostraModalidadeSofisa();
    // Sicoob (756) takes the default branch here and in CamposLookup.
    default: return MostraModalidadeSicoob();
  }
}
void TF_Titulo_Pagar_Detalhe_Modalidade::CamposLookup(TTelaBanco &Tela) {
  switch (Tela.Banco) {
    case 41: return SetaCamposModalidadeBanrisul();
    case 422: return SetaCamposModalidadeSafra();
    case 637: return SetaCamposModalidadeSofisa();
    default: return SetaCamposModalidadeSicoob();
  }
}

namespace {
// The steps the Banrisul, Sofisa and Sicoob layouts share: the sub-tab of the form, the
// credit account checked against the register, the clearing house set by the form.
void LayoutComum(TF_Titulo_Pagar_Detalhe_Modalidade &F, TTelaBanco &T, const QString &Forma, bool Edicao) {
  // Edicao tells whether the clearing house may be written. Sofisa and Sicoob pass true for an
  // edited row alone and leave new rows to CamposComuns; Banrisul passes Editando().
  const TListasLookup &l = ListasDoBanco(T.Banco);
  // the sub-tab the form brings up, found first: the page control and its tabs then change
  // only where they differ, not hidden and shown again at each pass
  const TSubAba sub = FormaNaLista(Forma, l.credito)         ? saCredito
                      : FormaNaLista(Forma, l.boleto)        ? saBoleto
                      : Forma == "11" && *l.contas           ? saContas
                      : FormaNaLista(Forma, l.tributo)       ? saTributo
                      : *l.pix && FormaNaLista(Forma, l.pix) ? saPix
                                                             : saNenhuma;
  TTabSheet *aba = T.SubAbas.count(sub) ? T.SubAbas[sub] : nullptr;
  // A form with no sub-tab hides the whole page control instead of leaving the last one in view.
  T.Paginas->SetVisible(aba != nullptr);
  T.Paginas->ShowOnlyTabs(aba);
  T.pnlFavorecido->SetVisible(sub != saTributo);
  TQuery *m = F.Detalhe->Q_Titulo_Modalidade;
  if (sub == saCredito) {
    // Opened first and locked again below when the form fixes the value, so a lock from the
    // previous form does not remain.
    if (T.Compensacao) T.Compensacao->SetEnabled(true);
    if (m->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) F.BancoCreditoValidaExit(T.BancoCredito);
    if (FormaNaLista(Forma, l.compensacaoFixa)) {
      if (T.Compensacao) T.Compensacao->SetEnabled(false);
      // "03" writes "700" and "41", "43" or "44" write "018". Banrisul's "05" and "45" are locked
      // here too, but their values are written by MostraModalidadeBanrisul.
      if (Edicao && (Forma == "03" || FormaNaLista(Forma, "41, 43, 44")))
        m->FieldByName("CODIGO_COMPENSACAO")->SetAsString(Forma == "03" ? "700" : "018");
    } else if (T.Banco != 41 && Edicao) {
      m->FieldByName("CODIGO_COMPENSACAO")->Clear();
    }
  } else if (sub == saBoleto) {
    F.MontaGridBoleto();
    if (!m->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsString().trimmed().isEmpty()) F.BancoBoletoExit(T);
  } else if (sub == saContas) {
    // The first option of the group gives layout "B", any other "L".
    if (T.TipoLayoutContas) F.AjustaLayoutContasTributos(T.TipoLayoutContas->ItemIndex() == 0 ? "B" : "L");
  } else if (sub == saTributo) {
    const bool dia = FormaNaLista(Forma, "16, 18");
    if (T.lblExercicio) T.lblExercicio->SetCaption(dia ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)");
    // the exercise goes to the file as a day (DDMMAAAA) or a month (MMAAAA)
    if (auto *exercicio = dynamic_cast<TDBEdit *>(F.FindComponent("dbeDataExercicio" + T.Sufixo)))
      exercicio->SetMaxLength(dia ? 8 : 6);
    // Just these two panels depend on the form here; the others keep their state.
    for (auto &[nome, painel] : T.PaineisTributo)
      if (nome == "pnlCodigoPagamento" || nome == "pnlNumReferencia") painel->SetVisible(Forma == "16");
  } else if (sub == saPix) {
    const bool chave = FormaNaLista(Forma, "45");
    T.TipoChave->SetEnabled(chave);
    T.Chave->SetEnabled(chave);
    T.QRCode->SetEnabled(FormaNaLista(Forma, "47"));
    // The state is read directly because Edicao is false on a new Sofisa row, which needs this
    // value as well.
    if (m->State() == dsEdit || m->State() == dsInsert) m->FieldByName("FINALIDADE_DOC")->SetAsString("01");
  }
}

// The field rules the Banrisul, Sofisa and Sicoob share for a new row.
void CamposComuns(TF_Titulo_Pagar_Detalhe_Modalidade &F, TTelaBanco &T, const QString &Forma, const QString &Credito,
                  const QString &Anterior) {
  // Each branch clears what belongs to the other kinds of payment and then writes its own
  // defaults. A form in none of them, such as "11", gets just the common values before the first
  // branch.
  TQuery *m = F.Detalhe->Q_Titulo_Modalidade;
  auto c = [m](const char *n) { return m->FieldByName(n); };
  auto limpa = [&](auto &grupo) {
    for (const char *n : grupo) c(n)->Clear();
  };
  const TListasLookup &l = ListasDoBanco(T.Banco);
  F.PessoaFisicaPadrao();
  c("TIPO_CONTRIBUINTE")->SetAsInteger(2);
  // A zero bank code is turned into null, so that it counts as not filled in.
  if (c("CODIGO_BANCO_FORNECEDOR")->AsFloat() == 0) c("CODIGO_BANCO_FORNECEDOR")->Clear();
  if (FormaNaLista(Forma, Credito)) {
    if (T.Compensacao) T.Compensacao->SetEnabled(true);
    limpa(Boleto), limpa(Tributo);
    c("INDICATIVO_FORMA_PAGAMENTO")->Clear();
    c("VALOR_DOCUMENTO")->Clear();
    if (T.CodigoBarra) T.CodigoBarra->Clear();
    F.Q_Grid->Close();
    // The barcode type is dropped when the previous form was of another kind. Between two credit
    // forms it is kept.
    if (!Anterior.isEmpty() && !FormaNaLista(Anterior, Credito)) {
      c("ID_TIPO_CODBAR")->Clear();
      for (TLabel *l : {T.LabelBancoBoleto, T.LabelTipo})
        if (l) l->SetCaption("");
    }
    // Banrisul fills just the fields that are empty; the other banks overwrite all three.
    for (const auto &[n, v] : {std::pair{"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"}})
      if (T.Banco != 41 || c(n)->AsString().isEmpty()) c(n)->SetAsString(v);
    if (c("INDICATIVO_FORMA_PAGAMENTO")->AsString().trimmed().isEmpty()) c("INDICATIVO_FORMA_PAGAMENTO")->SetAsString("01");
    // Banrisul has its own list here, which adds "10" and leaves out "05" and "45". A new row with
    // "10" gets "018"; with "45" the field is cleared and SetaCamposModalidadeBanrisul then writes
    // "009".
    const QString fixa = T.Banco == 41 ? "03, 41, 43, 10" : l.compensacaoFixa;
    if (FormaNaLista(Forma, fixa)) {
      if (T.Compensacao) T.Compensacao->SetEnabled(false);
      c("CODIGO_COMPENSACAO")->SetAsString(Forma == "03" ? "700" : "018");
    } else {
      c("CODIGO_COMPENSACAO")->Clear();
    }
    // Anterior can be a reference to this very member, as Sofisa and Sicoob pass it directly. It
    // must be assigned after the last read of Anterior.
    F.V_ModalidadePagamento = Forma;
  } else if (FormaNaLista(Forma, l.boleto)) {
    limpa(Transferencia), limpa(Tributo), limpa(Boleto);
    c("FINALIDADE_DOC")->SetAsString("3");
    F.V_ModalidadePagamento = Forma;
  } else if (FormaNaLista(Forma, l.tributo)) {
    limpa(Transferencia), limpa(Boleto);
    c("ID_TIPO_CODBAR")->Clear();
    c("VALOR_DOCUMENTO")->Clear();
    if (T.CodigoBarra) T.CodigoBarra->Clear();
    for (TLabel *l : {T.LabelBancoBoleto, T.LabelTipo})
      if (l) l->SetCaption("");
    F.Q_Grid->Close();
    // Form "16" is spared this extra clearing of the reference and INSS fields.
    if (Forma != "16") limpa(Referencia);
    c("FINALIDADE_DOC")->SetAsString("3");
    F.V_ModalidadePagamento = Forma;
  } else if (*l.pix && FormaNaLista(Forma, l.pix)) {
    // Drops the account, key, code and slip data. V_ModalidadePagamento is not updated here, so
    // the next choice is compared with the form remembered before the PIX one.
    limpa(ContaGrupo);
    for (const char *n : {"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BOLETO", "LINHA_DIGITAVEL_BLOCO1",
                          "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                          "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"})
      c(n)->Clear();
  }
}
}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraModalidadeBanrisul() {
  TTelaBanco &t = *TelaDoBanco(41);
  const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
  // A new row starts each pass without clearing house or key type, and the steps below set them
  // again as the form needs.
  if (Inserindo()) Limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
  const bool credito = FormaNaLista(forma, ListasDoBanco(41).credito);
  if (credito) {
    // The starting state for credit forms: clearing house open, PIX controls closed. "45" reverses
    // it further down.
    t.Compensacao->SetEnabled(true);
    for (TControl *c : {static_cast<TControl *>(t.Chave->Parent()), static_cast<TControl *>(t.TipoChave),
                        static_cast<TControl *>(t.TipoConta)})
      c->SetEnabled(false);
    HabilitaEdicaoControle(t.Chave, false);
  }
  // Comes after the starting state and before the bank's own values, because it may lock the
  // clearing house and write its general value first.
  LayoutComum(*this, t, forma, Editando());
  if (!credito) return;
  if (FormaNaLista(forma, "01, 03, 05, 41, 43")) {
    // "03" and "05" take "700", "41" and "43" take "018", and "01" writes nothing here.
    if (Editando() && FormaNaLista(forma, "03, 05")) Campo("CODIGO_COMPENSACAO")->SetAsString("700");
    else if (Editando() && FormaNaLista(forma, "41, 43")) Campo("CODIGO_COMPENSACAO")->SetAsString("018");
  } else if (FormaNaLista(forma, "45")) {
    // Banrisul shows the PIX key on the credit sub-tab, so "45" opens these controls there instead
    // of bringing up a PIX tab.
    for (TControl *c : {static_cast<TControl *>(t.Chave->Parent()), static_cast<TControl *>(t.TipoChave),
                        static_cast<TControl *>(t.TipoConta)})
      c->SetEnabled(true);
    HabilitaEdicaoControle(t.Chave, true);
    t.Compensacao->SetEnabled(false);
    if (Editando()) Campo("CODIGO_COMPENSACAO")->SetAsString("009");
  }
  ckb_Banrisul_tipo_chave_pixClick(t.TipoChave);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaCamposModalidadeBanrisul() {
  if (!Inserindo()) return;
  TTelaBanco &t = *TelaDoBanco(41);
  const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
  // A copy, so the previous form survives the assignment CamposComuns makes to the member.
  const QString anterior = V_ModalidadePagamento;
  // "05" takes the credit rules of the bank, as its layout shows the credit sub-tab
  CamposComuns(*this, t, forma, "01, 03, 05, 10, 41, 43, 45", anterior);
  if (!FormaNaLista(forma, "45")) return;
  // Written after CamposComuns, which clears this field for "45".
  Campo("CODIGO_COMPENSACAO")->SetAsString("009");
  // With a key type index below 4 the account and the key are cleared; from 4 upwards they stay.
  if (IndiceTipoChave() < 4) {
    for (const char *c : ContaGrupo) Campo(c)->Clear();
    Limpa({"TIPO_CHAVE", "CHAVE_PIX"});
  }
  Limpa({"PIX_QRCODE", "LINHA_DIGITAVEL_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
         "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
  // Called after the clears, which would otherwise wipe the key it brings.
  ChavePixDoFornecedor();
  ckb_Banrisul_tipo_chave_pixClick(t.TipoChave);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraModalidadeSafra() {
  TTelaBanco &t = *TelaDoBanco(422);
  const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
  if (Inserindo()) Limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
  // Safra uses letter codes, so it does not go through LayoutComum with its numeric forms. The two
  // groups cannot both be true.
  const bool credito = FormaNaLista(forma, "CC, DOC, TED, CHQ"), cobranca = !credito && FormaNaLista(forma, "CAB, COB");
  if (!credito && !cobranca) {
    t.Paginas->SetVisible(false);
    t.Paginas->ShowOnlyTabs(nullptr);
  }
  t.pnlFavorecido->SetVisible(true);
  if (credito) {
    MostraSubAba(t, saCredito, forma == "CHQ" ? "Cheque Administrativo" : "DOC / TED / Crédito em Conta");
    t.Compensacao->SetVisible(forma != "CHQ");
    if (forma != "CHQ") {
      // DOC gives "01", TED "02" and CC, the one left, "03". The field is then locked, while a
      // cheque hides it.
      if (Editando()) Campo("CODIGO_COMPENSACAO")->SetAsString(forma == "DOC" ? "01" : forma == "TED" ? "02" : "03");
      t.Compensacao->SetEnabled(false);
    }
    if (Campo("CODIGO_BANCO_FORNECEDOR")->AsFloat() > 0) BancoCreditoValidaExit(t.BancoCredito);
    if (Editando()) {
      Campo("TIPO_DOCUMENTO")->SetAsString("OUT");
      Campo("INDICATIVO_FORMA_PAGAMENTO")->SetAsString("01");
    }
  } else if (cobranca) {
    MostraSubAba(t, saBoleto, "Liquidação de cobrança");
    MontaGridBoleto();
    if (!Campo("CODIGO_BANCO_FORNECEDOR")->AsString().trimmed().isEmpty()) BancoBoletoExit(t);
    // a collection row without a document type or an occurrence gets the bank's usual ones
    for (const auto &[grupo, campo, valor] : {std::tuple{"rgSafraTipoDocumentoTT", "TIPO_DOCUMENTO", "OUT"},
                                             {"rgSafraCodigoOcorrenciaTT", "INDICATIVO_FORMA_PAGAMENTO", "01"}})
      // read from the record: the groups do not follow it while the screen is laid out
      if (auto *g = dynamic_cast<TDBRadioGroup *>(FindComponent(grupo));
          g && !g->Values().contains(Campo(campo)->AsString()) && Editando())
        Campo(campo)->SetAsString(valor);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaCamposModalidadeSafra() {
  if (!Inserindo()) return;
  TTelaBanco &t = *TelaDoBanco(422);
  const QString forma = Campo("MODALIDADE_PAGAMENTO")->AsString();
  PessoaFisicaPadrao();
  Campo("TIPO_CONTRIBUINTE")->SetAsInteger(2);
  if (Campo("CODIGO_BANCO_FORNECEDOR")->AsFloat() == 0) Campo("CODIGO_BANCO_FORNECEDOR")->Clear();
  // Neither branch below clears these two fields, so the defaults hold for credit and collection
  // forms alike.
  Campo("INDICATIVO_FORMA_PAGAMENTO")->SetAsString("01");
  Campo("TIPO_DOCUMENTO")->SetAsString("OUT");
  if (FormaNaLista(forma, "CC, DOC, TED, CHQ")) {
    for (const char *c : Boleto) Campo(c)->Clear();
    for (const char *c : Tributo) Campo(c)->Clear();
    // CODIGO_COMPENSACAO is not in this list, because MostraModalidadeSafra has just written it in
    // the same layout pass. The collection branch does clear it.
    Limpa({"VALOR_DOCUMENTO", "FINALIDADE_DOC"});
    t.CodigoBarra->Clear();
    Q_Grid->Close();
    V_ModalidadePagamento = forma;
  } else if (FormaNaLista(forma, "CAB, COB")) {
    Limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "FINALIDADE_DOC", "ID_TIPO_CODBAR"});
    for (const char *c : Boleto) Campo(c)->Clear();
    for (const char *c : Tributo) Campo(c)->Clear();
    t.LabelBancoBoleto->SetCaption("");
    t.LabelTipo->SetCaption("");
    V_ModalidadePagamento = forma;
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraModalidadeSofisa() {
  // Passes true for an edited row alone, so on a new row the clearing house comes from
  // SetaCamposModalidadeSofisa, which the layout calls next.
  LayoutComum(*this, *TelaDoBanco(637), Campo("MODALIDADE_PAGAMENTO")->AsString(),
              Detalhe->Q_Titulo_Modalidade->State() == dsEdit);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaCamposModalidadeSofisa() {
  if (!Inserindo()) return;
  // "04" takes the credit rules of the bank, as its layout shows the credit sub-tab
  CamposComuns(*this, *TelaDoBanco(637), Campo("MODALIDADE_PAGAMENTO")->AsString(), "01, 03, 04, 05, 41, 43, 44, 50, 70",
               V_ModalidadePagamento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraModalidadeSicoob() {
  // The same arrangement as Sofisa's. Sicoob's PIX list is empty, so "45" or "47" brings up no
  // sub-tab here.
  LayoutComum(*this, *TelaDoBanco(756), Campo("MODALIDADE_PAGAMENTO")->AsString(),
              Detalhe->Q_Titulo_Modalidade->State() == dsEdit);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaCamposModalidadeSicoob() {
  if (!Inserindo()) return;
  // The credit list repeats the one in ListasLookup. Keep them equal, or a form would show the
  // credit sub-tab without getting its field rules.
  CamposComuns(*this, *TelaDoBanco(756), Campo("MODALIDADE_PAGAMENTO")->AsString(), "01, 03, 05, 41, 43",
               V_ModalidadePagamento);
}
