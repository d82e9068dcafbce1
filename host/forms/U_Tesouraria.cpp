/*
 * Lets a clerk endorse, approve, undo and pay a company's open payable titles, while the rules
 * themselves are enforced by routines in the KOVRA_FIN schema. The three approval steps share
 * Passo, which calls one routine for each selected title; Paga handles only the current title,
 * with the chosen modality, account and boleto line. Atualiza reloads the titles and accounts, and
 * each change of row reloads the modalities, which in turn suggest an account. A refusal by the
 * server arrives as an EDatabaseError and is shown in its own words.
 */
#include "U_Tesouraria.h"

#include "FiltroTela.h"
#include "FrameworkDaSessao.h"
#include "U_KOVRA.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <QLocale>

namespace {

// A value as the clerk reads it: 1.234,56.
QString Reais(double Valor) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 2); }

// The title's number for a message, its key when it has none.
QString Numero(TQuery *Lista) {
  const QString n = Lista->FieldByName("NUMERO_TITULO")->AsString();
  return n.isEmpty() ? Lista->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString() : n;
}

// A refusal of the treasury's routines as the server said it.
QString Motivo(const Exception &e) { return e.Message(); }

}  // namespace

// Only unsettled titles of a kind for which ALCADA_DO_USUARIO returns something are listed. A null
// VALOR_PAGO counts as 0, so a title of 1000 with 250 paid shows 750 open, and a null approval
// status shows as 'Pendente'. USUARIO_VISTO is taken from the 'V' record with the highest key, so
// an older endorsement does not show. The last arguments describe the base's own button, which
// runs Executa.
TF_Tesouraria::TF_Tesouraria(TComponent *AOwner)
    : TF_ListaDaEmpresa(
          AOwner, "F_Tesouraria", "Tesouraria - Aprovação e Pagamento de Títulos a Pagar",
          "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, T.DATA_VENCIMENTO,\n"
          "  T.VALOR, T.VALOR - NVL(T.VALOR_PAGO, 0) VALOR_ABERTO, E.CODIGO_ESPECIE,\n"
          "  DECODE(NVL(T.SITUACAO_APROVACAO, 'N'), 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado')"
          " SITUACAO,\n"
          "  (SELECT MAX(A.USUARIO) FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR ="
          " T.SEQUENCIAL_TITULO_PAGAR\n"
          "      AND A.TIPO = 'V' AND A.ID_TITULO_PAGAR_APROVACAO = (SELECT MAX(B.ID_TITULO_PAGAR_APROVACAO)\n"
          "        FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO B WHERE B.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
          " AND B.TIPO = 'V')) USUARIO_VISTO,\n"
          "  T.USUARIO_APROVACAO_PAGTO, T.CODIGO_EMPRESA,\n"
          "  DECODE(KOVRA_FIN.ALCADA_DO_USUARIO(T.SEQUENCIAL_ESPECIE_TITULO), 'A', 'Aprovação', 'V', 'Visto') ALCADA\n"
          "FROM KOVRA_FIN.TITULO_PAGAR T\n"
          "  JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
          "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
          "WHERE T.CODIGO_EMPRESA = :EMPRESA AND T.DATA_BAIXA IS NULL\n"
          "  AND KOVRA_FIN.ALCADA_DO_USUARIO(T.SEQUENCIAL_ESPECIE_TITULO) IS NOT NULL\n"
          "ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR",
          {{"SEQUENCIAL_TITULO_PAGAR", "Chave", 60},
           {"NUMERO_TITULO", "Número", 90},
           {"CODIGO_ESPECIE", "Esp.", 40},
           {"RAZAO_SOCIAL", "Fornecedor", 230},
           {"DATA_VENCIMENTO", "Vencimento", 80},
           {"VALOR", "Valor", 85},
           {"VALOR_ABERTO", "Em Aberto", 85},
           {"SITUACAO", "Situação", 80},
           {"USUARIO_VISTO", "Visto", 85},
           {"USUARIO_APROVACAO_PAGTO", "Aprovação", 85},
           {"ALCADA", "Sua Alçada", 80}},
          "b_Visto", "&Visto", "Dá o visto aos títulos selecionados") {
  SetBounds(0, 0, 1080, 560);
  b_Aprovar = CriaBotao(this, ToolBar1, "b_Aprovar", "&Aprovar", "Aprova os títulos selecionados", FamiliaAntiga);
  b_Desfazer = CriaBotao(this, ToolBar1, "b_Desfazer", "&Desfazer",
                         "Desfaz o visto ou a aprovação dos títulos selecionados", FamiliaAntiga);
  b_Pagar = CriaBotao(this, ToolBar1, "b_Pagar", "Pa&gar", "Paga o título corrente pela modalidade escolhida",
                      FamiliaAntiga);

  // PAGA counts the payments recorded for the modality, and AbreModalidades takes 0 as not paid
  // yet. The description is built to survive missing data: no name gives 'MODALIDADE ' and the
  // key, no bank gives '?', and a value of 1234.5 reads 1234,50.
  Q_Modalidade = ConsultaNomeada(
      this, "Q_Modalidade",
      "SELECT M.ID_TITULO_PAGAR_MODALIDADE, M.CODIGO_BANCO,\n"
      "  NVL(M.DESCRICAO_MODALIDADE, 'MODALIDADE ' || M.ID_TITULO_PAGAR_MODALIDADE) || ' - banco ' ||"
      " NVL(TO_CHAR(M.CODIGO_BANCO), '?') || ' - ' || REPLACE(TO_CHAR(NVL(M.VALOR, 0), 'FM999999990.00'), '.', ',') ||\n"
      "  DECODE(M.LINHA_DIGITAVEL_BOLETO, NULL, '', ' (boleto)') DESCRICAO,\n"
      "  (SELECT COUNT(*) FROM KOVRA_FIN.PAGAMENTO_TITULO P WHERE P.ID_TITULO_PAGAR_MODALIDADE ="
      " M.ID_TITULO_PAGAR_MODALIDADE) PAGA\n"
      "FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = :T\n"
      "ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
  Q_Modalidade->ParamByName("T")->SetDataType(ftFloat);
  DS_Modalidade = CriaFonteLeitura(this, "DS_Modalidade", Q_Modalidade);
  // An account with a null ATIVA counts as active. The order by bank and then key matters to
  // ContaDaModalidade, whose search by bank stops at the first match.
  Q_Conta = ConsultaNomeada(this, "Q_Conta",
                            "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.CODIGO_BANCO,\n"
                            "  C.CODIGO_BANCO || ' - ' || C.NUMERO_CONTA || NVL2(C.DIGITO, '-' || C.DIGITO, '') || ' - ' ||"
                            " C.NOME DESCRICAO\n"
                            "FROM KOVRA_FIN.CONTA_CORRENTE C WHERE C.CODIGO_EMPRESA = :EMPRESA AND NVL(C.ATIVA, 'S') = 'S'\n"
                            "ORDER BY C.CODIGO_BANCO, C.SEQUENCIAL_CONTA_CORRENTE");
  Q_Conta->ParamByName("EMPRESA")->SetDataType(ftFloat);
  DS_Conta = CriaFonteLeitura(this, "DS_Conta", Q_Conta);

  Panel_Pagamento = CreateControl<TPanel>(this, this, "Panel_Pagamento");
  Panel_Pagamento->SetAlign(alBottom);
  Panel_Pagamento->SetHeight(56);
  CriaRotulo(this, Panel_Pagamento, "lblModalidade", "Modalidade de pagamento", 8, 4, 200);
  combo_modalidade = CreateControl<TDBLookupComboBox>(this, Panel_Pagamento, "combo_modalidade");
  combo_modalidade->SetBounds(8, 24, 330, 22);
  combo_modalidade->SetListSource(DS_Modalidade);
  combo_modalidade->SetKeyField("ID_TITULO_PAGAR_MODALIDADE");
  combo_modalidade->SetListField("DESCRICAO");
  CriaRotulo(this, Panel_Pagamento, "lblConta", "Conta corrente", 346, 4, 200);
  combo_conta = CreateControl<TDBLookupComboBox>(this, Panel_Pagamento, "combo_conta");
  combo_conta->SetBounds(346, 24, 300, 22);
  combo_conta->SetListSource(DS_Conta);
  combo_conta->SetKeyField("SEQUENCIAL_CONTA_CORRENTE");
  combo_conta->SetListField("DESCRICAO");
  CriaRotulo(this, Panel_Pagamento, "lblLinha", "Linha digitável do boleto", 654, 4, 200);
  edt_linha = CreateControl<TEdit>(this, Panel_Pagamento, "edt_linha");
  edt_linha->SetBounds(654, 24, 400, 22);

  // The button and the company combo go through Atualiza, not Localiza alone, because the accounts
  // depend on the company as well.
  B_Localiza->OnClick = [this](TComponent *) { Atualiza(); };
  combo_empresas->OnCloseUp = [this](TComponent *) { Atualiza(); };
  combo_modalidade->OnCloseUp = [this](TComponent *) { ContaDaModalidade(); };
  // Modalities belong to one title, so they are read again whenever the current row changes.
  Q_Lista->AfterScroll = [this](TDataSet *) { AbreModalidades(); };
  Q_Lista->AfterOpen = [](TDataSet *d) {
    // The formats sit on the field objects, so they are set again after each open.
    for (const char *c : {"VALOR", "VALOR_ABERTO"}) d->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  b_Aprovar->OnClick = [this](TComponent *) {
    // The handler checks Enabled itself, so an event that reaches a disabled button starts
    // nothing; the other two buttons do the same.
    if (b_Aprovar->Enabled()) Passo("KOVRA_FIN.APROVA_TITULO_PAGAR", "aprovado(s)");
  };
  b_Desfazer->OnClick = [this](TComponent *) {
    if (b_Desfazer->Enabled()) Passo("KOVRA_FIN.DESFAZ_APROVACAO_TITULO_PAGAR", "de volta a pendente(s)");
  };
  b_Pagar->OnClick = [this](TComponent *) {
    if (b_Pagar->Enabled()) Paga();
  };
}

void TF_Tesouraria::FormShow(TComponent *Sender) {
  // The base runs first because Atualiza reads the company from combo_empresas.
  TF_ListaDaEmpresa::FormShow(Sender);
  Atualiza();
}

void TF_Tesouraria::Atualiza() {
  Localiza();
  Q_Conta->Close();
  Q_Conta->ParamByName("EMPRESA")->SetValue(combo_empresas->KeyValue());
  Q_Conta->Open();
  const bool titulos = !Q_Lista->IsEmpty();
  // The endorsement button is not among these; with nothing selected it ends in the warning of
  // Passo.
  for (TSpeedButton *b : {b_Aprovar, b_Desfazer, b_Pagar}) b->SetEnabled(titulos);
  // Has to follow the reopening of Q_Conta: it ends in ContaDaModalidade, which searches the
  // accounts of the company now chosen.
  AbreModalidades();
}

void TF_Tesouraria::AbreModalidades() {
  Q_Modalidade->Close();
  // Without a current title there is no key to read, so 0 is bound in its place.
  Q_Modalidade->ParamByName("T")->SetValue(Q_Lista->Active() && !Q_Lista->IsEmpty()
                                               ? Q_Lista->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()
                                               : QVariant(0));
  Q_Modalidade->Open();
  // the first modality not paid yet, and the account at its bank
  QVariant escolhida;
  // With modality 5 paid and 8 and 9 unpaid, 8 is chosen. If all are paid or there are none,
  // escolhida stays empty and Paga asks for a choice.
  for (Q_Modalidade->First(); !Q_Modalidade->Eof(); Q_Modalidade->Next())
    if (Q_Modalidade->FieldByName("PAGA")->AsInteger() == 0) {
      escolhida = Q_Modalidade->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->Value();
      break;
    }
  combo_modalidade->SetKeyValue(escolhida);
  // The typed line belongs to the title just left; kept, it would be sent with the payment of the
  // next one.
  edt_linha->SetText("");
  ContaDaModalidade();
}

void TF_Tesouraria::ContaDaModalidade() {
  // Besides checking the choice, Locate moves Q_Modalidade to it, so that the bank read next is
  // that of the chosen modality. With no modality chosen the account is left as it is.
  if (!Q_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", combo_modalidade->KeyValue())) return;
  // With accounts of key 3 and 7 at bank 10 and key 2 at bank 20, a modality of bank 10 suggests
  // account 3. It is only a suggestion: the clerk may pick another before paying.
  if (Q_Conta->Locate("CODIGO_BANCO", Q_Modalidade->FieldByName("CODIGO_BANCO")->Value()))
    combo_conta->SetKeyValue(Q_Conta->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
}

void TF_Tesouraria::Executa() { Passo("KOVRA_FIN.VISTA_TITULO_PAGAR", "vistado(s)"); }

// Runs Rotina title by title and stops at the first refusal. With 101, 102 and 103 selected and
// 102 refused, the message names 101 as done and gives the server's reason, and 103 is not tried.
// Rotina is joined into the block as text, so it must stay a fixed name from the code as in the
// calls here; the title's key is bound.
void TF_Tesouraria::Passo(const QString &Rotina, const QString &Feito) {
  // The two lists run in parallel: position i in both is the same selected row, which is how a key
  // finds its number for the message.
  const QList<QVariant> titulos = Selecionados("SEQUENCIAL_TITULO_PAGAR");
  const QList<QVariant> numeros = Selecionados("NUMERO_TITULO");
  if (titulos.isEmpty()) {
    MessageDlg("Selecione o(s) título(s) a pagar na lista.", mtWarning, {mbOK});
    return;
  }
  QStringList feitos;
  for (int i = 0; i < titulos.size(); ++i) {
    try {
      ExecutaComando("BEGIN " + Rotina + "(:T); END;", {{"T", titulos[i]}});
    } catch (const EDatabaseError &e) {
      // The list is reloaded before the message opens, so the titles already done show their new
      // status behind it.
      Atualiza();
      MessageDlg((feitos.isEmpty() ? QString() : "Título(s) " + feitos.join(", ") + " " + Feito + ".\n") + Motivo(e),
                 mtError, {mbOK});
      return;
    }
    feitos << numeros[i].toString();
  }
  Atualiza();
  MessageDlg("Título(s) " + feitos.join(", ") + " " + Feito + ".", mtInformation, {mbOK});
}

void TF_Tesouraria::Paga() {
  if (Q_Lista->IsEmpty()) return;
  // Taken at the start because Atualiza reopens the list before the last message, when the current
  // row may be another title.
  const QString numero = Numero(Q_Lista);
  // Locate confirms that the key is still in the open list and also moves to its row, from which
  // the description is read below; the account gets the same treatment.
  if (combo_modalidade->KeyValue().isNull() ||
      !Q_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", combo_modalidade->KeyValue())) {
    MessageDlg("Escolha a modalidade de pagamento do título " + numero +
                   " (o título ganha as suas modalidades em Títulos a Pagar, aba Modalidade Pagamento).",
               mtWarning, {mbOK});
    return;
  }
  if (combo_conta->KeyValue().isNull() || !Q_Conta->Locate("SEQUENCIAL_CONTA_CORRENTE", combo_conta->KeyValue())) {
    MessageDlg("Escolha a conta corrente de onde sai o pagamento do título " + numero + ".", mtWarning, {mbOK});
    return;
  }
  // Copied as text now, since the closing message still needs the account after Atualiza has
  // reopened the query.
  const QString modalidade = Q_Modalidade->FieldByName("DESCRICAO")->AsString(),
                conta = Q_Conta->FieldByName("DESCRICAO")->AsString();
  // Any answer but Yes, closing the dialog included, ends here with nothing sent to the server.
  if (MessageDlg("Confirma o pagamento do título " + numero + " pela modalidade " + modalidade + ", da conta " + conta +
                     "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  double pagamento = 0;
  try {
    // The function does the payment and returns its key, which is used below to read the payment
    // back. The boleto line goes trimmed, and empty when none was typed.
    pagamento = AbreConsulta("SELECT KOVRA_FIN.PAGA_TITULO_PAGAR(:T, :C, :M, :L) FROM DUAL",
                             {{"T", Q_Lista->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()},
                              {"C", combo_conta->KeyValue()},
                              {"M", combo_modalidade->KeyValue()},
                              {"L", edt_linha->Text().trimmed()}})
                    ->Fields(0)
                    ->AsFloat();
  } catch (const EDatabaseError &e) {
    // No Atualiza here: it would clear the typed line and reset the choices, and this way the
    // clerk can correct them and try again.
    MessageDlg(Motivo(e), mtError, {mbOK});
    return;
  }
  // The message shows the value recorded with the payment, not the open value in the list.
  const double valor = AbreConsulta("SELECT VALOR FROM KOVRA_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_PAGAMENTO = :P",
                                    {{"P", pagamento}})
                           ->Fields(0)
                           ->AsFloat();
  Atualiza();
  MessageDlg("Título " + numero + " pago: " + Reais(valor) + " da conta " + conta + " (pagamento " +
                 QString::number(qint64(pagamento)) + ").",
             mtInformation, {mbOK});
}

void AbreTesouraria(HostSession &session) {
  // Declared before the form is created and kept until the modal run ends, so the form has it for
  // its whole life on screen.
  FrameworkDaSessao framework(session);
  ExibeFormulario(CreateForm<TF_Tesouraria>(Application), true);
}
