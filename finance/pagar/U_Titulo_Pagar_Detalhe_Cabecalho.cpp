// Header entry of the payable-title detail: the exit checks of the header and of the
// "Documento" and "Favorecido" pages, and their lookups.
#include "U_Titulo_Pagar_Detalhe.h"

#include <CheckDigits.h>

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"

namespace {

TField *Campo(TDataSet *t, const char *nome) { return t->FieldByName(nome); }
}  // namespace

QString TF_Titulo_Pagar_Detalhe::NormalizaNumero(const QString &Numero) {
  // Each character is swapped for exactly one other, so the length stays the same: "NFº12É"
  // becomes "NF.12E". Characters in none of the lists, such as "Ç", pass unchanged.
  static const QList<QPair<QString, QChar>> trocas = {
      {"$@^`~ª´º", '.'}, {"ÀÁÂÃÄ", 'A'}, {"ÈÉÊË", 'E'}, {"ÌÍÎÏ", 'I'}, {"ÒÓÔÕÖ", 'O'}, {"ÙÚÛÜ", 'U'},
      {"àáâãä", 'a'},    {"èéêë", 'e'},  {"ìíîï", 'i'}, {"òóôõö", 'o'}, {"ùúûü", 'u'}};
  QString saida = Numero;
  for (QChar &c : saida)
    for (const auto &[de, para] : trocas)
      if (de.contains(c)) c = para;
  return saida;
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando() || Campo(t, "CODIGO_EMPRESA")->IsNull()) return;
  const double empresa = Campo(t, "CODIGO_EMPRESA")->AsFloat();
  // The company is checked against the user's permissions before the collection place is set and
  // its name is written to the record.
  Verifica_Empresa_Permitida(empresa, DBEdit20);
  Define_Local_Cobranca();
  Campo(t, "RAZAO_SOCIAL_EMPRESA")->SetValue(RetornaCampo("KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, empresa));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando() || Campo(t, "CODIGO_EMPRESA_LOCAL")->IsNull()) return;
  const double local = Campo(t, "CODIGO_EMPRESA_LOCAL")->AsFloat();
  Verifica_Empresa_Permitida(local, DBEdit13);
  Campo(t, "RAZAO_SOCIAL_LOCAL")->SetValue(RetornaCampo("KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, local));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TComponent *) {
  TQuery *t = MainTable;
  const QString codigo = Campo(t, "CODIGO_ESPECIE")->AsString().trimmed();
  if (!Editando()) return;
  // An emptied code takes its description with it, so the old text does not stay beside a blank
  // code.
  if (codigo.isEmpty()) {
    Campo(t, "DESCRICAO_ESPECIE_TITULO")->Clear();
    return;
  }
  // A code is accepted only if it exists and is linked to the current user; an unknown code and a
  // forbidden one both return no row and get the same message.
  auto q = NovaConsulta(
      "SELECT E.DESCRICAO FROM KOVRA_FIN.ESPECIE_TITULO E WHERE E.CODIGO_ESPECIE = :C AND EXISTS\n"
      "  (SELECT 1 FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
      "      AND U.USUARIO = UPPER(TRIM(:U)))",
      {{"C", codigo}, {"U", RetornaUsuario()}});
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!", mtInformation, {mbOK});
    // Both fields are cleared before Abort, so the refused code does not remain in the record.
    // Abort raises a silent exception, which also ends a B_EspecieClick that called this exit.
    Campo(t, "CODIGO_ESPECIE")->Clear();
    Campo(t, "DESCRICAO_ESPECIE_TITULO")->Clear();
    Abort();
  }
  Campo(t, "DESCRICAO_ESPECIE_TITULO")->SetValue(q->Fields(0)->Value());
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  const QString numero = Campo(t, "NUMERO_TITULO")->AsString(), plano = NormalizaNumero(numero);
  // The field is written only when normalising changed something, so leaving an already plain
  // number does not touch the record.
  if (plano != numero) Campo(t, "NUMERO_TITULO")->SetAsString(plano);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando() || Campo(t, "CODIGO_FORNECEDOR")->IsNull()) return;
  // Only suppliers with SITUACAO 'A' are found. The fields are read further down by position, so
  // the order of the SELECT list matters.
  auto q = NovaConsulta(
      "SELECT RAZAO_SOCIAL, CGC, TIPO_PESSOA, ID_ENTIDADE, KOVRA_MAT.SITUACAO_FORNECEDOR(CODIGO_FORNECEDOR) SITUACAO\n"
      "  FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F AND SITUACAO = 'A'",
      {{"F", Campo(t, "CODIGO_FORNECEDOR")->AsFloat()}});
  q->Open();
  if (q->IsEmpty()) {
    Campo(t, "RAZAO_SOCIAL_FORNECEDOR")->Clear();
    return;
  }
  Campo(t, "RAZAO_SOCIAL_FORNECEDOR")->SetValue(q->Fields(0)->Value());
  Campo(t, "CGC_FORNECEDOR")->SetValue(q->Fields(1)->Value());
  Campo(t, "TIPO_PESSOA_FORNECEDOR")->SetValue(q->Fields(2)->Value());
  if (!q->Fields(3)->IsNull() && RetornaEntidadeAtiva(q->Fields(3)->AsFloat()) == 0)
    RecusaTituloPagar("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
  // This is the result of the SITUACAO_FORNECEDOR function, not the table column that the WHERE
  // compares with 'A'; a supplier can therefore be active there and still be blocked here.
  if (q->Fields(4)->AsString() == "B") {
    Application->MessageBox("Não é possível realizar esta operação com um fornecedor bloqueado", "Fornecedor bloqueado",
                            MB_ICONWARNING | MB_OK);
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Abort();
  }
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(TComponent *) {
  TQuery *t = MainTable;
  // Only origin "T" with a contract filled in is checked, and this happens whether or not the
  // record is being edited.
  if (Campo(t, "ORIGEM")->AsString() != "T" || Campo(t, "ID_CONTRATO")->IsNull()) return;
  // The NVL lets a contract without a supplier fit every title. For a title of supplier 57, a
  // contract with none compares 57 = 57 and passes, while one of supplier 40 compares 40 = 57 and
  // is refused.
  if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.CONTRATO C JOIN KOVRA_FIN.TIPO_CONTRATO T ON C.ID_TIPO_CONTRATO = T.ID_TIPO_CONTRATO\n"
                   " WHERE C.ID_CONTRATO = :C AND T.TIPO IN ('FO', 'DP', 'CG') AND NVL(C.CODIGO_FORNECEDOR, :F) = :F",
                   {{"C", Campo(t, "ID_CONTRATO")->AsFloat()}, {"F", Campo(t, "CODIGO_FORNECEDOR")->AsFloat()}}))
    RecusaTituloPagar("Este contrato não pertence a este fornecedor !", mtWarning, DBEdit18);
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TComponent *) {
  TQuery *t = MainTable;
  // Only this block and the quote text below need edit mode. The labels and currency panels are
  // refreshed in either case, so the exit also serves to bring the screen in line with a record
  // merely being viewed.
  if (Editando()) {
    if (Campo(t, "CODIGO_INDICE")->IsNull()) {
      MessageDlg("Moeda Inválida", mtWarning, {mbOK});
      if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    } else {
      Campo(t, "DESCRICAO_INDICE")->SetValue(
          RetornaCampo("KOVRA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", {}, Campo(t, "CODIGO_INDICE")->AsFloat()));
    }
    for (const char *c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) Campo(t, c)->SetDisplayFormat(",0.00");
  }
  // the rate of today for the currency now chosen, not the one the title was read with
  const QString indice = Campo(t, "CODIGO_INDICE")->AsString();
  const QString nacional = Configuracao.value("MOEDA_NACIONAL").toString();
  // The day's quote is shown only for a currency that is neither the national one nor the
  // configured MOEDA_ESTRANGEIRA1.
  const bool cotacao = !indice.isEmpty() && indice != nacional && indice != Configuracao.value("MOEDA_ESTRANGEIRA1").toString();
  // Date and rate arrive as one text, already formatted by the database: a rate of 5.4321 comes
  // out with three decimals, as 5.432, using the session's decimal mark.
  if (cotacao && Editando())
    Campo(t, "COTACAO_DIA")->SetValue(Um("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - ' ||\n"
                                         "  TO_CHAR(KOVRA_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE)), 'FM9990D000') FROM DUAL",
                                         {{"INDICE", Campo(t, "CODIGO_INDICE")->AsFloat()}}));
  Label45->SetVisible(cotacao);
  DBText28->SetVisible(cotacao);
  Exibe_Fechamento_Cambio();
  // This test is wider than cotacao: MOEDA_ESTRANGEIRA1 has no quote label but still counts as
  // foreign for the panels and the currency sign.
  const bool estrangeira = indice != nacional;
  Exibe_Paineis_Moeda(estrangeira);
  if (estrangeira) lbMoedaEstrangeira->SetCaption(Retorna_Cifra_Moeda(Campo(t, "CODIGO_INDICE")->AsFloat()));
}

// A new title's value in its currency and in the national one, at the issue date's rate.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TComponent *) {
  TQuery *t = MainTable;
  // The cost and the percentage-based fine and daily interest depend on VALOR, so they are redone
  // at every exit; the amounts below are set only while the title is being inserted.
  GeraCustoTituloPagar();
  dbMultaPercExit(dbMultaPerc);
  dbMoraPercExit(dbMoraPerc);
  if (t->State() != dsInsert) return;
  // The query is closed before its parameters change and then reopened, so the answer belongs to
  // the origin, date and currency now in the record.
  Q_Cotacao->Close();
  Q_Cotacao->ParamByName("ORIGEM")->SetAsString(Campo(t, "ORIGEM")->AsString());
  Q_Cotacao->ParamByName("VALOR_CAMBIO")->SetAsFloat(Campo(t, "VALOR_CAMBIO")->AsFloat());
  Q_Cotacao->ParamByName("DATA")->SetAsDateTime(Campo(t, "DATA_EMISSAO")->AsDateTime());
  Q_Cotacao->ParamByName("CODIGO_INDICE")->SetAsFloat(Campo(t, "CODIGO_INDICE")->AsFloat());
  Q_Cotacao->Open();
  const double taxa = Retorna_Valor_Indice(Campo(t, "CODIGO_INDICE")->AsFloat());
  const double valor = Campo(t, "VALOR")->AsFloat();
  // The two branches swap which field holds the converted amount. With VALOR 100 and a rate of 5,
  // index 1 gives VALOR_TOTAL 500 and VALOR_TITULO 100; any other index gives 100 and 500. In both
  // cases VALOR_ATUALIZADO is 500 and VALOR_ABERTO is 100.
  if (Campo(t, "CODIGO_INDICE")->AsInteger() == 1) {
    Campo(t, "VALOR_TOTAL")->SetAsFloat(valor * taxa);
    Campo(t, "VALOR_TITULO")->SetAsFloat(valor);
  } else {
    Campo(t, "VALOR_TOTAL")->SetAsFloat(valor);
    Campo(t, "VALOR_TITULO")->SetAsFloat(valor * taxa);
  }
  Campo(t, "VALOR_ATUALIZADO")->SetAsFloat(valor * taxa);
  Campo(t, "VALOR_ABERTO")->SetAsFloat(valor);
  // VALOR_CAMBIO went into the query as a parameter and is replaced here by the value the query
  // answers, so it must be written after the Open.
  Campo(t, "VALOR_CAMBIO")->SetValue(Q_Cotacao->FieldByName("VALOR_CAMBIO")->Value());
  Campo(t, "COTACAO_HOJE")->SetValue(Q_Cotacao->FieldByName("COTACAO_HOJE")->Value());
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TComponent *) {
  TQuery *t = MainTable;
  // A percentage above zero overrides the amount: 2 on a VALOR of 1000 writes a MULTA of 20. With
  // zero or null, a MULTA typed by hand stays.
  if (Editando() && Campo(t, "JUROS_MULTA")->AsFloat() > 0)
    Campo(t, "MULTA")->SetAsFloat(Campo(t, "VALOR")->AsFloat() * Campo(t, "JUROS_MULTA")->AsFloat() / 100);
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(TComponent *) { Calcula_Valor_Liquido(); }

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(TComponent *) {
  TQuery *t = MainTable;
  TField *limite = Campo(t, "DATA_DESCONTO"), *vencimento = Campo(t, "DATA_VENCIMENTO");
  // A limit on the due date itself is accepted; only a later one is refused. DBDateEdit3Exit calls
  // this method too, so the same rule holds when the due date is the one that moves.
  if (!limite->IsNull() && !vencimento->IsNull() && vencimento->AsDateTime() < limite->AsDateTime()) {
    MessageDlg("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!",
               mtInformation, {mbOK});
    // The date is cleared only in edit mode. The method then goes on, so the net value is computed
    // without the refused limit.
    if (Editando()) limite->Clear();
    if (DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  // The percentage gives an amount per day: 1 on a VALOR of 1000 writes a MORA_DIARIA of 10. At
  // zero the typed daily amount is kept.
  if (Campo(t, "JUROS_MORA")->AsFloat() > 0)
    Campo(t, "MORA_DIARIA")->SetAsFloat(Campo(t, "VALOR")->AsFloat() * Campo(t, "JUROS_MORA")->AsFloat() / 100);
  // This is the other half of the exclusion in DBEdit12Exit: once a daily amount stands, the fixed
  // interest gives way.
  if (Campo(t, "MORA_DIARIA")->AsFloat() != 0 && Campo(t, "VALOR_JUROS")->AsFloat() != 0)
    Campo(t, "VALOR_JUROS")->SetAsFloat(0);
  Calcula_Valor_Liquido();
}

// Fixed interest and daily interest exclude each other: the one entered last stays.
void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  if (Campo(t, "VALOR_JUROS")->AsFloat() != 0 && Campo(t, "MORA_DIARIA")->AsFloat() != 0) {
    Campo(t, "MORA_DIARIA")->SetAsFloat(0);
    // The percentage has to go along with the daily amount. Left above zero, it would make
    // dbMoraPercExit rebuild MORA_DIARIA at the next exit of the title's value and wipe the fixed
    // interest just entered.
    Campo(t, "JUROS_MORA")->SetAsFloat(0);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  // Daily and fixed discounts exclude each other as well. Here the daily one wins and the fixed
  // one loses its limit date too; ZoruzoDBCalcEdit4Exit settles the same clash the other way
  // round.
  if (Campo(t, "DESCONTO_DIARIO")->AsFloat() > 0 && Campo(t, "DESCONTO")->AsFloat() > 0) {
    Campo(t, "DESCONTO")->SetAsFloat(0);
    Campo(t, "DATA_DESCONTO")->Clear();
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::ZoruzoDBCalcEdit4Exit(TComponent *Sender) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  // This exit serves both the discount edit and DBComboBox1, told apart by Sender. A discount
  // other than zero opens the limit date and the combo; without one, the date is cleared and
  // disabled.
  if (Campo(t, "DESCONTO")->AsFloat() != 0) {
    DBDateEdit4->SetEnabled(true);
    DBDateEdit4->SetColor(clWindow);
    DBComboBox1->SetEnabled(true);
    DBComboBox1->SetColor(clWindow);
    // Focus is led from the discount to the combo and from the combo to the limit date. The
    // controls must be enabled first, or CanFocus would be false and the focus would not move.
    if (Sender == ZoruzoDBCalcEdit4 && DBComboBox1->CanFocus()) DBComboBox1->SetFocus();
    else if (Sender == DBComboBox1 && DBDateEdit4->CanFocus()) DBDateEdit4->SetFocus();
    if (Campo(t, "DESCONTO_DIARIO")->AsFloat() != 0) Campo(t, "DESCONTO_DIARIO")->SetAsFloat(0);
    Calcula_Valor_Liquido();
    return;
  }
  Campo(t, "DATA_DESCONTO")->Clear();
  DBDateEdit4->SetEnabled(false);
  // The combo is disabled only when the discount edit itself was left; when the combo is the
  // sender, it stays enabled.
  if (Sender == ZoruzoDBCalcEdit4) {
    DBComboBox1->SetEnabled(false);
    DBComboBox1->SetColor(clMenu);
  }
  if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  // The original due date is only a starting value: it is copied while DATA_VENCIMENTO is empty,
  // so a date already entered is not overwritten.
  if (DBDateEdit3->CanFocus() && Campo(t, "DATA_VENCIMENTO")->IsNull() && !Campo(t, "DATA_VENCIMENTO_ORIGINAL")->IsNull())
    Campo(t, "DATA_VENCIMENTO")->SetValue(Campo(t, "DATA_VENCIMENTO_ORIGINAL")->Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TComponent *) {
  TQuery *t = MainTable;
  if (!Editando()) return;
  if (Campo(t, "DATA_VENCIMENTO")->IsNull())
    RecusaTituloPagar("Atenção! Informe a data de vencimento! ", mtInformation, DBDateEdit3);
  // An earlier due date can leave the discount limit behind it. With a limit on the 10th and the
  // due date moved to the 8th, DBEdit8Exit warns and clears the limit.
  if (!Campo(t, "DATA_DESCONTO")->IsNull()) DBEdit8Exit(DBDateEdit4);
}

void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit(TComponent *) {
  const QVariant ordem = MainTable->FieldByName("ID_ORDEM_VENDA")->Value();
  // A null order blanks the caption, so the description of an earlier order does not stay on
  // screen.
  lblOrdemVenda->SetCaption(ordem.isNull() ? QString()
                                           : RetornaCampo("KOVRA_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", {}, ordem)
                                                 .toString());
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TComponent *) {
  TQuery *t = MainTable;
  // A null code reads as 0, so an empty favoured party ends here without a message and without
  // changing the fields.
  if (Campo(t, "CODIGO_FAVORECIDO")->AsFloat() == 0) return;
  // F is the favoured party and F2 the title's supplier; the row must be an account registered
  // under the supplier for that party. Where there are several, the ORDER BY makes the one with
  // the lowest id the row that is read.
  auto q = NovaConsulta(
      "SELECT F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.CODIGO_AGENCIA,\n"
      "  CCE.DIGITO_AGENCIA, CCE.CONTA_CORRENTE, CCE.DIGITO_CONTA, B.NOME, CCE.TIPO_PESSOA\n"
      "  FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
      "  JOIN KOVRA_MAT.FORNECEDOR F ON CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE\n"
      "  JOIN KOVRA_MAT.FORNECEDOR F2 ON CCE.ID_ENTIDADE = F2.ID_ENTIDADE\n"
      "  JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO\n"
      " WHERE F.CODIGO_FORNECEDOR = :FAV AND F2.CODIGO_FORNECEDOR = :F ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE",
      {{"FAV", Campo(t, "CODIGO_FAVORECIDO")->AsFloat()}, {"F", Campo(t, "CODIGO_FORNECEDOR")->AsFloat()}});
  q->Open();
  if (q->IsEmpty()) {
    // The displayed data of the previous favoured party is cleared before the refusal, so it does
    // not stand beside an invalid code.
    for (const char *c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
      Campo(t, c)->Clear();
    RecusaTituloPagar("Favorecido inválido, ou não ativo no Sistema!", mtWarning, edtFavorecido);
  }
  // Fields are taken by their position in the SELECT, counted from 0, so adding or moving a column
  // there shifts every number below. Position 10 is the account's TIPO_PESSOA; position 3 is the
  // supplier's.
  auto v = [&q](int i) { return q->Fields(i)->AsString(); };
  Campo(t, "RAZAO_FAVORECIDO")->SetAsString(v(1));
  Campo(t, "CGC_FAVORECIDO")->SetAsString(v(2));
  // The _FAV fields hold joined text for display, such as agency "1234" and digit "5" as "1234-5",
  // while the _CCE fields further down keep the same parts separate.
  Campo(t, "BANCO_FAV")->SetAsString(v(4) + "-" + v(9));
  Campo(t, "CODIGO_AGENCIA_FAV")->SetAsString(v(5) + "-" + v(6));
  Campo(t, "CONTA_CORRENTE_FAV")->SetAsString(v(7) + "-" + v(8));
  Campo(t, "CODIGO_BANCO_FAVORECIDO_CCE")->SetValue(q->Fields(4)->Value());
  Campo(t, "TIPO_PESSOA_FAVORECIDO_CCE")->SetAsString(v(10));
  Campo(t, "CONTA_FAVORECIDO_CCE")->SetAsString(v(7));
  Campo(t, "DIGITO_CONTA_FAVORECIDO_CCE")->SetAsString(v(8));
  Campo(t, "AGENCIA_FAVORECIDO_CCE")->SetAsString(v(5));
  Campo(t, "DIGITO_AGENCIA_CCE")->SetAsString(v(6));
  lblCNPJ->SetCaption(v(10) == "J" ? "CNPJ" : "CPF");
}

// ---- lookups -----------------------------------------------------------------------------

// A lookup of the newer dialog over a code edit: the chosen row's code written, the exit run.
void TF_Titulo_Pagar_Detalhe::PesquisaCodigo(TDBEdit *Edit, const QString &Sql, int Resultado, int ColunaPadrao,
                                             void (TF_Titulo_Pagar_Detalhe::*Saida)(TComponent *), bool ComoTexto,
                                             int Operador) {
  // Resultado and ColunaPadrao are column numbers of Sql counted from 1: the column whose value is
  // returned and the one where the search starts.
  if (Edit->CanFocus()) Edit->SetFocus();
  QVariant r;
  F_PesquisaGlobal5->Open(Sql, Resultado, r, {}, pgWordSearch, Operador, ColunaPadrao);
  // A null answer means nothing was picked. Edit mode is entered only after this test, so a
  // cancelled lookup leaves the record as it was.
  if (r.isNull()) return;
  if (!Editando()) MainTable->Edit();
  // The target field is taken from the edit's own DataField, so one method serves every code edit.
  TField *campo = MainTable->FieldByName(Edit->DataField());
  if (ComoTexto) campo->SetAsString(r.toString());
  else campo->SetValue(r);
  // The exit must run after the code is in the field, because it reads the code from the table and
  // not from the dialog.
  if (Saida) (this->*Saida)(Edit);
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(TComponent *) {
  // The list shares the SITUACAO 'A' filter with DBEdit2Exit, so that exit finds the picked
  // supplier. Column 2, the code, is returned, while the search starts on the name in column 1.
  PesquisaCodigo(DBEdit2,
                 "SELECT F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\", F.NOME_FANTASIA \"Nome Fantasia\"\n"
                 "  FROM KOVRA_MAT.FORNECEDOR F WHERE F.SITUACAO = 'A'\n"
                 "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)",
                 2, 1, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(TComponent *) {
  PesquisaCodigo(DBEdit20,
                 "SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\" FROM KOVRA_FIS.EMPRESA E\n"
                 " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS P)",
                 1, 2, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(TComponent *) {
  if (DBEdit15->CanFocus()) DBEdit15->SetFocus();
  TF_PesquisaGlobal *p = F_PesquisaGlobal;
  // The filter by user is the one DBEdit15Exit applies, so a kind offered here also passes that
  // check.
  p->Query->SQL()->SetText(
      "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\" FROM KOVRA_FIN.ESPECIE_TITULO E\n"
      " WHERE EXISTS (SELECT 1 FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
      "                  AND U.USUARIO = UPPER(TRIM(:USUARIO))) ORDER BY E.DESCRICAO");
  p->Query->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
  // F_PesquisaGlobal is shared with the bank and currency lookups, so the SQL, result column and
  // search mode are all set again before each Open.
  p->ResultField = 2;
  p->WordSearch = false;
  QVariant r;
  p->Open(r);
  if (r.isNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_ESPECIE")->SetValue(r);
  DBEdit15Exit(DBEdit15);
}

// The header's other lookups: what each lists, the column it answers and where it starts
// searching, and the exit the pick runs.
void TF_Titulo_Pagar_Detalhe::CriaPesquisas() {
  // MainTable may still be null here, in which case the list's query is used. The handlers copy
  // the pointer, so they keep using whichever was chosen now.
  TQuery *t = MainTable ? MainTable : Lista->Q_TituloPagar;
  // Format 'f' with no decimals keeps long codes valid inside the SQL: 1234567 stays "1234567",
  // where the default format would give "1.23457e+06". A null field reads as 0, so the text is
  // never empty.
  auto numero = [t](const char *campo) { return QString::number(t->FieldByName(campo)->AsFloat(), 'f', 0); };
  B_Local->OnClick = [this](TComponent *) {
    PesquisaCodigo(DBEdit13,
                   "SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\" FROM KOVRA_FIS.EMPRESA E\n"
                   " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KOVRA.EMPRESAS_PERMITIDAS P)",
                   1, 2, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
  };
  // The contract types are those DBEdit18Exit accepts, and contracts without a supplier are listed
  // for every title. The supplier code is read at each click, so the list follows the current
  // record.
  B_Contrato->OnClick = [this, numero](TComponent *) {
    PesquisaCodigo(DBEdit18,
                   "SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\", F.RAZAO_SOCIAL \"Fornecedor\",\n"
                   "  C.DATA_EMISSAO \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
                   "  FROM KOVRA_FIN.CONTRATO C JOIN KOVRA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
                   "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NVL(C.CODIGO_FORNECEDOR, TC.CODIGO_FORNECEDOR_TIT)\n"
                   " WHERE TC.TIPO IN ('FO', 'DP', 'CG') AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = " +
                       numero("CODIGO_FORNECEDOR") + ") ORDER BY C.ID_CONTRATO",
                   2, 1, nullptr);
  };
  // Only enrolments in courses of the title's company are listed, and the id is written as text.
  // No exit is run after the pick.
  b_Matricula->OnClick = [this, numero](TComponent *) {
    PesquisaCodigo(dbdtDocumento,
                   "SELECT M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", P.ID_PESSOA \"Código\", P.NOME \"Aluno\",\n"
                   "  M.SITUACAO \"Situação\" FROM KOVRA_ACAD.MATRICULA M\n"
                   "  JOIN KOVRA_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_CONTRATANTE\n"
                   "  JOIN KOVRA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE JOIN KOVRA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO\n"
                   " WHERE C.CODIGO_EMPRESA = " +
                       numero("CODIGO_EMPRESA") + " ORDER BY P.NOME, M.ANO",
                   1, 1, nullptr, true);
  };
  btnFavorecido->OnClick = [this, t, numero](TComponent *) {
    // The supplier is required first because the list holds only accounts registered under that
    // supplier.
    if (t->FieldByName("CODIGO_FORNECEDOR")->IsNull())
      RecusaTituloPagar("Informe o Fornecedor!", mtError, DBEdit2);
    PesquisaCodigo(edtFavorecido,
                   "SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
                   "  CCE.CONTA_CORRENTE || '-' || CCE.DIGITO_CONTA \"Conta\", CCE.CODIGO_AGENCIA || '-' || CCE.DIGITO_AGENCIA\n"
                   "  \"Agência\", F.CGC \"CNPJ\" FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
                   "  JOIN KOVRA_MAT.FORNECEDOR F ON CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE\n"
                   "  JOIN KOVRA_MAT.FORNECEDOR F2 ON CCE.ID_ENTIDADE = F2.ID_ENTIDADE\n"
                   " WHERE F2.CODIGO_FORNECEDOR = " +
                       numero("CODIGO_FORNECEDOR"),
                   1, 2, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit, false, 3);
  };
  btnOrdemVenda->OnClick = [this](TComponent *) {
    PesquisaCodigo(edtOrdemExp,
                   "SELECT O.DESCRICAO \"Descrição\", O.ID_ORDEM_VENDA \"Nº Orden de Venda\",\n"
                   "  O.NUMERO_REFERENCIA_FRIGORIFICO \"N° Ref. Frigorífico\", O.NUMERO_REFERENCIA_CLIENTE \"N° Ref. Cliente\"\n"
                   "  FROM KOVRA_VEN.ORDEM_VENDA O",
                   2, 1, &TF_Titulo_Pagar_Detalhe::edtOrdemExpExit);
  };
  // This does for the older dialog what PesquisaCodigo does for the newer one. The result column
  // is fixed at 2, so each SQL passed in must have the code as its second column.
  auto antigo = [this](TDBEdit *edit, const QString &sql, bool palavras, void (TF_Titulo_Pagar_Detalhe::*saida)(TComponent *)) {
    if (edit->CanFocus()) edit->SetFocus();
    TF_PesquisaGlobal *p = F_PesquisaGlobal;
    p->Query->SQL()->SetText(sql);
    p->ResultField = 2;
    p->WordSearch = palavras;
    QVariant r;
    p->Open(r);
    if (r.isNull()) return;
    if (!Editando()) MainTable->Edit();
    MainTable->FieldByName(edit->DataField())->SetValue(r);
    if (saida) (this->*saida)(edit);
  };
  b_Banco->OnClick = [this, antigo](TComponent *) {
    antigo(DBEdit10,
           "SELECT NOME \"Banco\", CODIGO_BANCO \"Código\" FROM KOVRA_FIN.BANCO\n"
           " WHERE UPPER(NOME) LIKE UPPER(:WordSearch) || '%' ORDER BY NOME",
           true, nullptr);
    // The bank has no exit to run, so its name is looked up here from the code in the record.
    MainTable->FieldByName("NOME_BANCO")->SetValue(
        RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, MainTable->FieldByName("CODIGO_BANCO")->AsFloat()));
  };
  b_indice->OnClick = [this, antigo](TComponent *) {
    antigo(DBEdit4, "SELECT DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\" FROM KOVRA_FIN.INDICE ORDER BY DESCRICAO", false,
           &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
  };
  // F3 presses the field's button; for the enrolment, the favoured party and the sales order
  // only while the button is enabled
  struct TF3 {
    TDBEdit *edit;
    TSpeedButton *botao;
    bool soHabilitado;
  };
  // Each handler copies the button pointer and the flag, because f and the list are gone once the
  // loop ends.
  for (const TF3 &f : {TF3{DBEdit20, b_Empresa, false}, TF3{DBEdit13, B_Local, false}, TF3{DBEdit15, B_Especie, false},
                       TF3{DBEdit2, b_Fornecedor, false}, TF3{DBEdit10, b_Banco, false}, TF3{DBEdit4, b_indice, false},
                       TF3{DBEdit18, B_Contrato, false}, TF3{dbdtDocumento, b_Matricula, true},
                       TF3{edtFavorecido, btnFavorecido, true}, TF3{edtOrdemExp, btnOrdemVenda, true}})
    f.edit->OnKeyDown = [b = f.botao, so = f.soHabilitado](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && (!so || b->Enabled())) b->Click();
    };
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TComponent *) {
  TQuery *t = MainTable;
  // Focus goes to the contract under the same condition by which RG_OrigemChange shows it: origin
  // "T" with CONTRATO_CAMBIO zero or null.
  if (t && t->FieldByName("ORIGEM")->AsString() == "T" && t->FieldByName("CONTRATO_CAMBIO")->AsInteger() == 0 &&
      DBEdit18->CanFocus())
    DBEdit18->SetFocus();
}

// A forecast not yet approved may still become an "Outras Despesas" title.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
  TQuery *t = Lista->Q_TituloPagar;
  const QString situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
  // Nothing is unlocked unless the title is in edit, not insert, with origin "P" and approval
  // status "N" or "V".
  if (t->State() != dsEdit || t->FieldByName("ORIGEM")->AsString() != "P" || (situacao != "N" && situacao != "V")) return;
  for (TWinControl *c : std::initializer_list<TWinControl *>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15}) {
    c->SetEnabled(true);
    c->SetColor(clWindow);
  }
  for (TControl *c : std::initializer_list<TControl *>{B_Especie, edmObservacao, edmObservacaoPagEletronico, b_adiciona,
                                                       b_modifica, b_exclui, RG_Origem})
    c->SetEnabled(true);
  edmObservacao->SetReadOnly(false);
  edmObservacaoPagEletronico->SetReadOnly(false);
  // The group was enabled above as a whole; here only the button at index 3 stays available, and
  // the others are disabled.
  for (int i = 0; i < RG_Origem->Items()->Count(); ++i) RG_Origem->Buttons(i)->SetEnabled(i == 3);
}

void TF_Titulo_Pagar_Detalhe::ValidaDocumentoFavorecido(TDataSet *DataSet) {
  if (RetornaConfiguracao("validar_cnpj_cpf").toInt() != 1) return;
  const QString nome = DataSet->FieldByName("RAZAO_SOCIAL_FAVORECIDO")->AsString().trimmed();
  const QString documento = DataSet->FieldByName("CNPJ_CPF_FAVORECIDO")->AsString().trimmed();
  // A favoured party left entirely blank is accepted, but a name without a document goes on and is
  // refused below. Any type other than "J" is checked as a CPF.
  if (nome.isEmpty() && documento.isEmpty()) return;
  if (DataSet->FieldByName("TIPO_PESSOA_FAVORECIDO")->AsString() == "J") {
    if (documento.isEmpty() || !TCheckCGC(nullptr).Check(documento))
      RecusaTituloPagar("CNPJ do Favorecido inválido !", mtError);
  } else if (documento.isEmpty() || !TCheckCPF(nullptr).Check(documento))
    RecusaTituloPagar("CPF do Favorecido inválido !", mtError);
}

// ---- origin ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TComponent *) { oldOrigem = RG_Origem->ItemIndex(); }

// Notes, contracts and advances come from an incoming note with its company; leaving them
// for another origin drops the title's notes, once the clerk confirms it and the title is saved.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TComponent *) {
  TQuery *t = MainTable;
  const int item = RG_Origem->ItemIndex();
  // voltandoOrigem is set while this method puts the old choice back, so a click event raised by
  // that change returns here and does not ask the question again.
  if (voltandoOrigem || !t || item < 0) return;
  RG_OrigemChange(RG_Origem);
  const bool daNota = item <= 2;
  TabSheet6->SetTabVisible(daNota);
  DBEdit20->SetEnabled(!daNota);
  b_Empresa->SetEnabled(!daNota);
  if (item == 0 && Editando()) t->FieldByName("ORIGEM")->SetAsString("M");
  // On a title being edited, the replication setting decides alone whether the company can change,
  // replacing what the origin set just above.
  if (t->State() == dsEdit) {
    const bool replicacao = Configuracao.value("UTILIZA_REPLICACAO_DADOS").toInt() == 1;
    DBEdit20->SetEnabled(!replicacao);
    DBEdit20->SetReadOnly(replicacao);
    b_Empresa->SetEnabled(!replicacao);
  }
  // The colours follow the final enabled state, so this must come after both rules for the
  // company.
  for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit2, DBEdit20})
    c->SetColor(c->Enabled() ? clWindow : clBtnFace);
  Define_Local_Cobranca();
  if (daNota || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
  if (MessageDlg("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?", mtWarning, mbYesNo) ==
      mrYes) {
    // Nothing is deleted yet: the flag leaves the work to DesvinculaNotas during the save. Closing
    // the query empties the list and keeps a further change of origin from asking again.
    desvincularNotas = true;
    Q_NotaEntrada->Close();
    return;
  }
  voltandoOrigem = true;
  // On refusal the choice returns to the index that RG_OrigemEnter stored when the group was
  // entered. RG_OrigemChange is then called by hand, so the tab and fields fit the restored
  // origin.
  RG_Origem->SetItemIndex(oldOrigem);
  voltandoOrigem = false;
  RG_OrigemChange(RG_Origem);
  if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(TComponent *) {
  if (!MainTable) return;
  const QString origem = RG_Origem->Value();
  // The origin is judged here by its stored letter, not by its position in the group.
  const bool daNota = origem == "M" || origem == "T" || origem == "A";
  TabSheet6->SetTabVisible(daNota);
  Label32->SetVisible(daNota);
  const bool contrato = origem == "T" && MainTable->FieldByName("CONTRATO_CAMBIO")->AsInteger() == 0;
  for (TControl *c : std::initializer_list<TControl *>{Label_Contrato, DBEdit18, B_Contrato}) c->SetVisible(contrato);
  for (TControl *c : std::initializer_list<TControl *>{Label_Documento, dbdtDocumento, b_Matricula})
    c->SetVisible(origem == "C");
}

// In the save's transaction: the notes the clerk dropped with the origin leave the title.
void TF_Titulo_Pagar_Detalhe::DesvinculaNotas() {
  const QString origem = MainTable->FieldByName("ORIGEM")->AsString();
  // The origin is tested again at save time: a clerk who confirmed the removal and then went back
  // to "M", "T" or "A" keeps the notes.
  if (!desvincularNotas || origem == "M" || origem == "T" || origem == "A") return;
  const double titulo = MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  // A note can be tied to the title in two ways, by the column on the title and by rows in
  // VENCIMENTOS_NOTA, so both have to be undone.
  NovaConsulta("UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :T",
               {{"T", titulo}})
      ->ExecSQL();
  NovaConsulta("DELETE FROM KOVRA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :T", {{"T", titulo}})->ExecSQL();
  // The flag is lowered only after both statements have run; if either raises an error it stays
  // set, and the next save tries again.
  desvincularNotas = false;
}
