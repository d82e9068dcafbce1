// The title's payment modalities on its detail's "Modalidade Pagamento" page: the rows with
// the payee's account taken from the supplier when the row has none, the totals launched,
// settled and rejected, the defaults of a new row and the checks that store one.
#include "U_Titulo_Pagar_Detalhe.h"

#include <CheckDigits.h>
#include <DBGrids.h>

#include <QScopeGuard>

#include <algorithm>
#include <Dialogs.h>

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "U_Utils.h"

namespace {

// The row's own columns; the payee account, person type and PIX key come first, with the
// supplier's (or his entity's first active account's) when the row has none.
const QStringList Colunas = {
    "ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR", "VALOR", "CODIGO_BANCO_MODALIDADE",
    "MODALIDADE_PAGAMENTO", "DESCRICAO_MODALIDADE", "FINALIDADE_DOC", "FINALIDADE_TED", "CODIGO_COMPENSACAO",
    "INDICATIVO_FORMA_PAGAMENTO", "COMP_TIPO_SERVICO", "TIPO_DOCUMENTO", "INSTRUCAO", "HORA_CONSULTA_SALDO",
    "CODIGO_EMPRESA_LOCAL", "CODIGO_FILIAL", "CODIGO_INDICE", "RAZAO_SOCIAL_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
    "TIPO_CONTA", "PIX_QRCODE", "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "ID_TIPO_CODBAR", "CODIGO_BANCO",
    "VALOR_DOCUMENTO", "FATOR_VENCIMENTO", "DIGITO_CODIGO_BARRA", "CAMPO_LIVRE", "NOSSO_NUMERO", "CARTEIRA", "MOEDA",
    "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR",
    "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "CODIGO_RASTREAMENTO",
    "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO", "ID_PARAMETRO_PAGAMENTO_INSS", "TIPO_CONTRIBUINTE",
    "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO",
    "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL", "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO", "RENAVAM",
    "NOVO_RENAVAM", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA", "VALOR_RECEITA_BRUTA_ACUMULADA",
    "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES", "PAGAMENTO_FGTS", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
    "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_BARRA", "LINHA_DIGITAVEL", "CODIGO_MOEDA", "DIGITO_VERIFICADOR", "AGENCIA",
    "CONTA", "DIGITO_CONTA"};
// One payee column with its two fallbacks, written as SQL over the aliases F (supplier) and C (his
// entity's account) of SqlModalidades. Both expressions end up as branches of one CASE, which must
// agree in type, so a supplier column and its counterpart in C have to be kept of the same kind;
// the TO_CHAR calls are there for that.
struct TReserva {
  const char *coluna, *fornecedor, *conta;  // conta: null when only the supplier stands in
};
// Each entry serves three statements: SqlModalidades reads the column with its fallback, and
// CriaModalidades puts the same name into the INSERT and the UPDATE. A fallback the row was shown
// with is therefore written into the row when it is stored, and from then on counts as the row's
// own account, even if the supplier's changes later.
const TReserva Reservas[] = {
    {"CODIGO_BANCO_FORNECEDOR", "F.CODIGO_BANCO", "C.CODIGO_BANCO"},
    {"CODIGO_AGENCIA_FORNECEDOR", "TO_CHAR(F.CODIGO_AGENCIA)", "C.CODIGO_AGENCIA"},
    {"DIGITO_AGENCIA_FORNECEDOR", "F.DIGITO_AGENCIA", "C.DIGITO_AGENCIA"},
    {"CONTA_CORRENTE_FORNECEDOR", "TO_CHAR(F.CONTA_CORRENTE)", "C.CONTA_CORRENTE"},
    {"DIGITO_CONTA_FORNECEDOR", "F.DIGITO_CONTA", "C.DIGITO_CONTA"},
    {"TIPO_PESSOA_FAVORECIDO", "F.TIPO_PESSOA", nullptr},
    {"TIPO_CHAVE", "F.TIPO_CHAVE", nullptr},
    {"CHAVE_PIX", "F.CHAVE_PIX", nullptr},
};

// The title's rows whose electronic payment came back with Retorno ("O" settled, "R" rejected).
QString TotalRetorno(const char *Retorno) {
  // The parameter has the same name as in the queries that embed this text, so setting
  // SEQUENCIAL_TITULO_PAGAR once fills every occurrence. NVL turns the null sum of a title with no
  // such return into 0, which keeps the subtractions built on it from becoming null. Retorno is
  // pasted between quotes, so it has to be a plain literal code.
  return QString("(SELECT NVL(SUM(X.VALOR), 0) FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE X,\n"
                 "    KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                 "    AND I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = '") +
         Retorno + "')";
}
// Counts every row of the title, rejected ones included; whoever needs what still stands subtracts
// TotalRetorno("R"). With rows of 100 and 50, the second rejected, this gives 150 and the
// difference 100.
const QString TotalLancado =
    "(SELECT NVL(SUM(X.VALOR), 0) FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE X\n"
    "    WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)";

// Traced for the agency: a row with bank 237 and no agency shows none, since the first CASE branch
// yields null; a row without a bank, whose supplier has bank 341, shows the supplier's agency; if
// the supplier has no bank either, the agency of the active account with the lowest id in his
// entity is shown. Person type and PIX key have no such condition and fall back one by one.
QString SqlModalidades() {
  QStringList campos;
  // An account is one source's whole: a row that names its own bank keeps its own agency and
  // account, else the supplier's registered account, else his entity's; column by column, a
  // slip's bank would show the supplier's account at another bank as if it were there.
  for (const TReserva &r : Reservas)
    campos << QString("NVL(M.%1, %2) %1")
                  .arg(r.coluna, r.conta ? QString("CASE WHEN M.CODIGO_BANCO_FORNECEDOR IS NOT NULL THEN NULL"
                                                   " WHEN F.CODIGO_BANCO IS NOT NULL THEN %1 ELSE %2 END")
                                               .arg(r.fornecedor, r.conta)
                                         : QString(r.fornecedor));
  // These come straight from the row, with no fallback. The M. prefix is needed because joined
  // tables have columns of the same names, CODIGO_BANCO among them.
  for (const QString &c : Colunas) campos << "M." + c;
  // The three totals belong to the title, not to the row, so every record carries the same figures
  // and any of them can be read. A title without rows returns no record and so no totals, a case
  // Q_Titulo_ModalidadeAfterOpen handles apart. The four blocks cut the slip's typed line at
  // positions 1, 13, 25 and 37, twelve characters each.
  return "SELECT " + campos.join(", ") +
         ",\n  B.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,\n"
         "  P.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,\n  " +
         TotalLancado + " VALOR_TOTAL_LANCADO,\n  " + TotalRetorno("O") + " VALOR_TOTAL_LIQUIDADO,\n  " +
         TotalRetorno("R") +
         " VALOR_TOTAL_REJEITADO,\n"
         "  SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12)\n"
         "  LINHA_DIGITAVEL_BLOCO2, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,\n"
         "  SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4\n"
         "  FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M\n"
         "  JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
         "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
         "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE_ENTIDADE C ON C.ID_CONTA_CORRENTE_ENTIDADE =\n"
         "    (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE) FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE C2\n"
         "      WHERE C2.ATIVA = 1 AND C2.ID_ENTIDADE = F.ID_ENTIDADE)\n"
         "  LEFT JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR\n"
         "  LEFT JOIN KOVRA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE\n"
         "  LEFT JOIN KOVRA_RH.PARAMETRO_PAGAMENTO_INSS P ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS\n"
         " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
         " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE";
}

// Both ends of a range are included, and a single form is written as a range of one, such as {22,
// 22}. The text is compared as a number, so "07" is 7; an empty or non-numeric form becomes 0,
// which lies outside all the ranges used below.
bool EntreNumeros(const QString &Forma, std::initializer_list<std::pair<int, int>> Faixas) {
  const int n = Forma.trimmed().toInt();
  for (const auto &[de, ate] : Faixas)
    if (n >= de && n <= ate) return true;
  // Reached too when the list of ranges is empty: nothing matches then.
  return false;
}

// Amounts are compared as this text, so differences below a cent do not count: 150.001 and 150
// both become "150.00".
QString Dinheiro(double v) { return QString::number(v, 'f', 2); }

}  // namespace

// Builds the page once: the rows' query with its update statements, the totals query, then the
// controls and events. The list form with its title data source and TabSheet4 must exist before
// the call. No query is opened here; AbreModalidades sets the key and opens them.
void TF_Titulo_Pagar_Detalhe::CriaModalidades() {
  Q_Titulo_Modalidade = ConsultaNomeada(this, "Q_Titulo_Modalidade", SqlModalidades());
  Upd_Titulo_Modalidade = new TUpdateSQL(this);
  Upd_Titulo_Modalidade->SetName("Upd_Titulo_Modalidade");
  // The insert and update lists are made from the same two tables as the SELECT, so a column added
  // to Colunas or Reservas is read and written without another change. Columns that only the
  // SELECT computes, such as the totals and bank names, are never written.
  QStringList todas = Colunas, valores, pares;
  for (const TReserva &r : Reservas) todas << r.coluna;
  for (const QString &c : todas) valores << ":" + c, pares << c + " = :" + c;
  Upd_Titulo_Modalidade->InsertSQL()->SetText("INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (" + todas.join(", ") +
                                              ")\nVALUES (" + valores.join(", ") + ")");
  // The OLD_ prefix binds the key as it was read, so the row is found by its original id even
  // though the SET list also assigns the id column.
  Upd_Titulo_Modalidade->ModifySQL()->SetText("UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET " + pares.join(", ") +
                                              "\nWHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
  Upd_Titulo_Modalidade->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
  // The SELECT joins several tables and cannot be updated by itself. With cached updates a Post
  // only changes the copy in memory, and the statements above run at ApplyUpdates; the checks in
  // BeforePost thus come before anything reaches the table.
  Q_Titulo_Modalidade->SetCachedUpdates(true);
  Q_Titulo_Modalidade->SetUpdateObject(Upd_Titulo_Modalidade);
  DS_Titulo_Modalidade = new TDataSource(this);
  DS_Titulo_Modalidade->SetName("DS_Titulo_Modalidade");
  DS_Titulo_Modalidade->SetDataSet(Q_Titulo_Modalidade);
  // The subselects do not depend on M, so the query returns one identical record per row of the
  // title, and none when the title has no rows; the reader takes the first record. EXISTS makes a
  // row settled by several payments count its value once.
  Q_Total_Modalidade = ConsultaNomeada(
      this, "Q_Total_Modalidade",
      "SELECT " + TotalLancado + " - " + TotalRetorno("R") +
          " VALOR_TOTAL,\n"
          "  (SELECT NVL(SUM(X.VALOR), 0) FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE X\n"
          "    WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND EXISTS (SELECT 1 FROM KOVRA_FIN.PAGAMENTO_TITULO P\n"
          "      WHERE P.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE)) VALOR_MODALIDADE_BAIXADA\n"
          "  FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");

  TTabSheet *p = TabSheet4;
  auto *barra = CreateControl<TPanel>(this, p, "Panel_Modalidade");
  barra->SetAlign(alTop);
  barra->SetHeight(34);
  CriaRotulo(this, barra, "Label_ValorCarteira", "Valor Carteira", 8, 9, 90);
  CriaTextoDados(this, barra, "DBText_ValorCarteira", Lista->DS_TituloPagar, "VALOR_CARTEIRA", 100, 9, 110);
  auto botao = [&](const QString &nome, const QString &caption, int x) {
    auto *b = CreateControl<TSpeedButton>(this, barra, nome);
    b->SetCaption(caption);
    b->SetBounds(x, 4, 90, 26);
    return b;
  };
  SpeedButton1 = botao("SpeedButton1", "Ad&iciona", 240);
  SpeedButton2 = botao("SpeedButton2", "&Modifica", 334);
  SpeedButton3 = botao("SpeedButton3", "Excl&ui", 428);
  DBGrid3 = CriaGradeLeitura(this, p, "DBGrid3", DS_Titulo_Modalidade,
                             {{"CODIGO_BANCO_MODALIDADE", "Banco", 55},
                              {"MODALIDADE_PAGAMENTO", "Modalidade", 75},
                              {"DESCRICAO_MODALIDADE", "Descrição", 200},
                              {"VALOR", "Valor", 100},
                              {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor", 110},
                              {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor", 115},
                              {"DIGITO_AGENCIA_FORNECEDOR", "Dígito", 45},
                              {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor", 110},
                              {"DIGITO_CONTA_FORNECEDOR", "Dígito", 45}});
  DBGrid3->SetAlign(alClient);
  TPopupMenu *menu = CriaPopup(this, "PopupMenu_Modalidade");
  CriaItemDoBotao(this, menu, "Adiciona3", "Ad&iciona", "Ins", SpeedButton1);
  CriaItemDoBotao(this, menu, "Modifica3", "&Modifica", "Enter", SpeedButton2);
  CriaItemDoBotao(this, menu, "Exclui3", "Excl&ui", "Ctrl+Del", SpeedButton3);
  DBGrid3->SetPopupMenu(menu);
  // A double click goes through the Modifica button, so it obeys the button's enabled state and
  // runs the same handler as the click and the popup item.
  DBGrid3->OnDblClick = [this](TComponent *) {
    if (SpeedButton2->Enabled()) SpeedButton2->Click();
  };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TComponent *s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TComponent *s) { SpeedButton3Click(s); };
  // The totals and button states are worked out in AfterOpen, so they follow every opening of the
  // rows, whoever asks for it.
  Q_Titulo_Modalidade->AfterOpen = [this](TDataSet *d) { Q_Titulo_ModalidadeAfterOpen(d); };
  Q_Titulo_Modalidade->AfterInsert = [this](TDataSet *d) { Q_Titulo_ModalidadeAfterInsert(d); };
  Q_Titulo_Modalidade->BeforePost = [this](TDataSet *d) { Q_Titulo_ModalidadeBeforePost(d); };
}

// The rows and their totals go to the server with its day, and the settlements the rows'
// opening sums with that day as soon as it is in: two round trips, each answered while the
// screen reads the one before. Outside the show the day is read once for the whole opening.
void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
  const double chave = Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  // This order is kept for sending and for opening. The rows come last because their AfterOpen
  // does the calculations and reads the totals query once more.
  const std::initializer_list<TQuery *> abertas = {Q_Total_Modalidade, Q_Titulo_Modalidade};
  for (TQuery *q : abertas) {
    q->Close();
    q->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(chave);
  }
  // the day read here goes with the opening, also when it fails
  std::unique_ptr<TQuery> agora = hojeDoShow.isValid() ? nullptr : ConsultaDataHoraServidor();
  // Clears the day only if this call read it; a day already set for the show stays for the rest of
  // the show. As a scope guard it also runs when an opening throws.
  const auto diaDaAbertura = qScopeGuard([this, dia = bool(agora)] {
    if (dia) hojeDoShow = QDate();
  });
  // the sum of the rows' opening takes the settlements' query as sent, not built anew; one
  // the opening left untaken goes with it
  const auto baixasTomadas = qScopeGuard([this] { baixasDaAbertura.reset(); });
  // Declared after the day's query and the two guards, so it is destroyed before them: the queries
  // whose pointers it holds are still alive when it goes.
  TDatabase::ReadAhead leitura(Q_Titulo_Modalidade->Database());
  try {
    if (agora) leitura.Add(agora.get());
    for (TQuery *q : abertas) leitura.Add(q);
    leitura.SendAhead();
  } catch (const EDatabaseError &) {
    // each opening reads its own again, and tells what is wrong
  }
  // The day has to be in hojeDoShow before the settlements' query is built below, since that query
  // belongs to the second batch for this very reason.
  if (agora) {
    agora->Open();
    hojeDoShow = agora->FieldByName("Data")->AsDateTime().date();
  }
  // The second batch is sent while the answers to the first are still to be read. Sending ahead
  // only saves time, so a database error here is dropped and the openings that follow run their
  // own reads.
  try {
    baixasDaAbertura = ConsultaBaixasSemModalidade();
    leitura.Add(baixasDaAbertura.get());
    // The same test decides in AfterOpen whether AbreBaixas runs, so Q_Baixa is sent only when it
    // is going to be opened. Its parameters must be set before it is added.
    if (!historicoNoShow) {
      ParametrizaBaixas();
      leitura.Add(Q_Baixa);
    }
    leitura.SendAhead();
  } catch (const EDatabaseError &) {
  }
  // Opening the rows runs their AfterOpen inside this call, while baixasDaAbertura and hojeDoShow
  // are still set; the guards drop them only when the method ends.
  for (TQuery *q : abertas) q->Open();
}

// What is launched and neither rejected nor settled. With rows of 100, 50 rejected and 30 settled,
// VALOR_TOTAL is 180 - 50 = 130 and the result 130 - 30 = 100. The query is closed and opened on
// every call, so rows stored meanwhile by others are counted; a title without rows gives 0.
double TF_Titulo_Pagar_Detalhe::ValorModalidadeAberto() {
  Q_Total_Modalidade->Close();
  Q_Total_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(
      Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  Q_Total_Modalidade->Open();
  if (Q_Total_Modalidade->IsEmpty()) return 0;
  return Q_Total_Modalidade->FieldByName("VALOR_TOTAL")->AsFloat() -
         Q_Total_Modalidade->FieldByName("VALOR_MODALIDADE_BAIXADA")->AsFloat();
}

// Also remembers the figure in lancadoVisto, as what this screen last knew. BeforePost calls
// ValorModalidadeAberto directly instead, since going through here would move the mark and another
// clerk's rows could no longer be told apart.
double TF_Titulo_Pagar_Detalhe::LeValorModalidadeAberto() { return lancadoVisto = ValorModalidadeAberto(); }

// Sets the figures the rest of the page relies on: liquidoModalidades, restanteModalidades and
// lancadoVisto. AtualizaValorCarteira reads the first two, so it has to be called after an
// opening.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(TDataSet *d) {
  for (const char *c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                        "VALOR_OUTRAS_ENTIDADES"})
    d->FieldByName(c)->SetDisplayFormat("##,###,##0.00");
  // Settlements made without a modality have used up part of the net value, so modalities can only
  // cover what is left: a net value of 1000 with 200 settled that way leaves 800.
  liquidoModalidades = Retorna_Valor_Liquido() - Soma_Baixas_Sem_Modalidade();
  if (!historicoNoShow) AbreBaixas();
  // Rejected rows give their value back. Going on with 800, rows of 500 of which 100 were rejected
  // leave 800 - (500 - 100) = 400. Without rows there is no record to read the totals from, so
  // nothing is subtracted.
  restanteModalidades =
      liquidoModalidades - (d->IsEmpty() ? 0
                                         : d->FieldByName("VALOR_TOTAL_LANCADO")->AsFloat() -
                                               d->FieldByName("VALOR_TOTAL_REJEITADO")->AsFloat());
  // Once nothing remains, or with v_nota_entrada_fechado set, no row can be added; the popup item
  // and SpeedButton1Click go by this state.
  SpeedButton1->SetEnabled(restanteModalidades > 0 && !v_nota_entrada_fechado);
  LeValorModalidadeAberto();
  // the favoured party is chosen before the first modality names the payee
  edtFavorecido->SetEnabled(d->IsEmpty());
  btnFavorecido->SetEnabled(d->IsEmpty());
}

// Written when the clerk opens the page rather than at every show: viewing a title writes
// nothing, and a title being changed is stored with the value it shows.
void TF_Titulo_Pagar_Detalhe::AtualizaValorCarteira() {
  // Expects the rows to be open, since it uses the figures their AfterOpen left. A title with
  // DATA_BAIXA filled, or one not being edited, is left alone.
  TQuery *t = Lista->Q_TituloPagar;
  if (!t->FieldByName("DATA_BAIXA")->IsNull() || !Editando()) return;
  const bool semLinhas = Q_Titulo_Modalidade->IsEmpty();
  // With rows present and no net value left for modalities, the stored wallet value stays as it is
  // instead of being set to 0.
  if (!semLinhas && liquidoModalidades <= 0) return;
  // The wallet part is what no modality covers: the whole 800 without rows, 400 in the case of 500
  // launched and 100 rejected. If the rows exceed the net value the remainder is negative, and 0
  // is taken.
  const double carteira = std::max(0.0, semLinhas ? liquidoModalidades : restanteModalidades);
  t->FieldByName("VALOR_CARTEIRA")->SetAsFloat(carteira);
  Calcula_Valor_Liquido();
  // A title still being inserted keeps the new value in its record and is not stored from here.
  if (t->State() != dsEdit) return;
  if (Lista->utiliza_devolucao == 1) NaTransacaoDaDevolucao(*this, [this, t] { Gravar(t); });
  else Grava();
  // Storing leaves the dataset in browse; it is put back in edit so that the clerk can go on
  // changing the title.
  if (t->State() == dsBrowse) t->Edit();
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(TDataSet *d) {
  TQuery *t = Lista->Q_TituloPagar;
  // The key is taken from the sequence at once, so the row has its id before it is stored; a row
  // given up leaves a gap in the numbers.
  d->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_TITULO_PAGAR_MODALIDADE"));
  d->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  d->FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("01");
  d->FieldByName("DESCRICAO_MODALIDADE")->SetAsString("Crédito Conta Corrente");
  for (const char *c : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
    d->FieldByName(c)->SetAsFloat(0);
  d->FieldByName("CODIGO_INDICE")->SetAsFloat(1);
  // Proposes what is still to be launched: with an updated value of 1000 and 400 open, the row
  // starts at 600. LeValorModalidadeAberto also renews lancadoVisto here, so BeforePost compares
  // with the state at the moment the row was begun.
  d->FieldByName("VALOR")->SetAsFloat(t->FieldByName("VALOR_ATUALIZADO")->AsFloat() - LeValorModalidadeAberto());
  // Only "2" is carried over from the supplier; any other value, or none, becomes "1".
  const QVariant conta = RetornaCampo("KOVRA_MAT.FORNECEDOR", "TIPO_CONTA", "CODIGO_FORNECEDOR", {},
                                      t->FieldByName("CODIGO_FORNECEDOR")->AsFloat());
  d->FieldByName("TIPO_CONTA")->SetAsString(conta.toString() == "2" ? "2" : "1");
}

// Applies to forms 45 (by key) and 47 (by QR code) and returns at once for the others. The format
// of the key is checked before the fields each bank requires, so a wrong key is reported first.
void TF_Titulo_Pagar_Detalhe::VerificaPixModalidade(TDataSet *d) {
  const QString forma = d->FieldByName("MODALIDADE_PAGAMENTO")->AsString();
  const int banco = d->FieldByName("CODIGO_BANCO_MODALIDADE")->AsInteger();
  if (forma != "45" && forma != "47") return;
  auto vazio = [d](const char *c) { return d->FieldByName(c)->AsString().trimmed().isEmpty(); };
  if (forma == "45") {
    const QString tipo = d->FieldByName("TIPO_CHAVE")->AsString(), chave = d->FieldByName("CHAVE_PIX")->AsString();
    if (!tipo.isEmpty() && chave.isEmpty())
      RecusaTituloPagar("O tipo de chave está marcado, necessário informar a chave pix.", mtWarning);
    if (tipo == "02" && !chave.contains('@'))
      RecusaTituloPagar("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", mtError);
    // The length is taken without outer blanks; only the number of characters is tested here, not
    // the check digits.
    if (tipo == "03" && chave.trimmed().size() != 11 && chave.trimmed().size() != 14)
      RecusaTituloPagar("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", mtError);
  }
  const QString conta = d->FieldByName("TIPO_CONTA")->AsString();
  // Brings the account type to two characters for both PIX forms. A row posted again already has
  // "01" or "02", matches neither test and is not prefixed twice.
  if (conta == "1" || conta == "2") d->FieldByName("TIPO_CONTA")->SetAsString("0" + conta);
  // Bank 237 requires the account type as well; the check for 341 below does without it. The same
  // difference holds for form 47.
  if (forma == "45" && banco == 237 && (vazio("TIPO_CHAVE") || vazio("CHAVE_PIX") || vazio("TIPO_CONTA") || vazio("FINALIDADE_DOC")))
    RecusaTituloPagar("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                      "modalidade 45.\r\nFavor Verificar!",
                      mtWarning);
  if (forma == "45" && banco == 341 && (vazio("TIPO_CHAVE") || vazio("CHAVE_PIX") || vazio("FINALIDADE_DOC")))
    RecusaTituloPagar("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
                      "45.\r\nFavor Verificar!",
                      mtWarning);
  if (forma == "47" && banco == 237 && (vazio("PIX_QRCODE") || vazio("TIPO_CONTA") || vazio("FINALIDADE_DOC")))
    RecusaTituloPagar("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
                      "47.\r\nFavor Verificar!",
                      mtWarning);
  if (forma == "47" && banco == 341 && (vazio("PIX_QRCODE") || vazio("FINALIDADE_DOC")))
    RecusaTituloPagar("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!",
                      mtWarning);
}

// Runs at each Post of a modality, before the row enters the cached updates. Some steps change the
// row as well as check it: the slip fields, the check digits, the barcode, the bank code and the
// tax fields are set here, so the order of the steps matters.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(TDataSet *d) {
  TQuery *t = Lista->Q_TituloPagar;
  const QString forma = d->FieldByName("MODALIDADE_PAGAMENTO")->AsString();
  const int banco = d->FieldByName("CODIGO_BANCO_MODALIDADE")->AsInteger();
  const int bancoFornecedor = d->FieldByName("CODIGO_BANCO_FORNECEDOR")->AsInteger();
  // 1. the payee's document and the PIX fields, by paying bank
  switch (banco) {
    case 237:
      VerificaPixModalidade(d);
      ValidaDocumentoFavorecido(d);
      break;
    case 341:
      // The listed forms skip the check of the payee's document: "17" lies within 16 to 19 and is
      // let through, "20" is in no range and is checked. The other banks work the same way with
      // their own ranges.
      if (!EntreNumeros(forma, {{16, 19}, {22, 22}, {25, 25}, {27, 28}})) ValidaDocumentoFavorecido(d);
      VerificaPixModalidade(d);
      break;
    case 1:
      if (!EntreNumeros(forma, {{11, 11}, {16, 18}, {21, 24}})) ValidaDocumentoFavorecido(d);
      break;
    case 275:
      if (!EntreNumeros(forma, {{16, 18}, {22, 27}})) ValidaDocumentoFavorecido(d);
      break;
    case 399:
      // This bank is decided by FINALIDADE_DOC, not by the launch form.
      if (d->FieldByName("FINALIDADE_DOC")->AsString() != "22") ValidaDocumentoFavorecido(d);
      break;
    case 409:
      if (!EntreNumeros(forma, {{5, 7}})) ValidaDocumentoFavorecido(d);
      break;
    default:
      break;
  }
  // 2. the slip fields as the clerk left them in the modality screen's grid
  if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);
  // 3. the open rows never pass the title's net value; in the save's transaction the title's
  // row is held first, so that two clerks' rows are weighed one after the other
  if (Q_Titulo_Modalidade->Database()->InTransaction())
    NovaConsulta("SELECT 1 FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T FOR UPDATE",
                 {{"T", t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}})
        ->Open();
  // The paying bank's tab supplies the edits handed to the refusals below, so that a message can
  // be tied to the field concerned. Without the modality screen or a tab for the bank they are
  // null.
  TTelaBanco *tela = F_Titulo_Pagar_Detalhe_Modalidade ? F_Titulo_Pagar_Detalhe_Modalidade->TelaDoBanco(banco) : nullptr;
  TWinControl *editValor = tela ? tela->Valor : nullptr;
  // A tab has either a Forma edit or a lookup for the form; the first is preferred when present.
  TWinControl *editForma = !tela ? nullptr : tela->Forma ? static_cast<TWinControl *>(tela->Forma) : tela->FormaLookup;
  const double valor = d->FieldByName("VALOR")->AsFloat();
  // The rounded value is tested, so 0.004 counts as zero and is refused.
  if (Arredonda_Centavos(2, valor) <= 0)
    RecusaTituloPagar("Atenção! O Valor da modalidade deve ser maior que zero (informado: " + FormatFloat("#,##0.00", valor) +
                          ")!",
                      mtWarning, editValor);
  // An edited row is already within the launched sum with its old value, which must come out
  // before the new one goes in. With 900 launched, 300 of it this row, a change to 400 gives 900 -
  // 300 + 400 = 1000, which a net value of 1000 still accepts. A new row has nothing to take out.
  const double antes = d->State() == dsEdit ? d->FieldByName("VALOR")->OldValue().toDouble() : 0;
  const double lancado = ValorModalidadeAberto();
  const double aberto = Arredonda_Centavos(2, lancado - antes + valor);
  const double liquido = Arredonda_Centavos(2, t->FieldByName("VALOR_LIQUIDO")->AsFloat());
  if (aberto > liquido) {
    // rows another clerk stored since this screen read them: say so, and which title
    if (Arredonda_Centavos(2, lancado) > Arredonda_Centavos(2, lancadoVisto))
      RecusaTituloPagar("O valor a pagar não pode ser maior que o valor do título!\rOutro usuário lançou modalidades no "
                        "título " + t->FieldByName("NUMERO_TITULO")->AsString() + " enquanto esta era digitada: " +
                            FormatFloat("#,##0.00", lancado) + " de " + FormatFloat("#,##0.00", liquido) +
                            " já estão lançados.",
                        mtWarning, editValor);
    RecusaTituloPagar("O valor a pagar não pode ser maior que o valor do título!", mtWarning, editValor);
  }
  // 4. a slip's value agrees with the title's value, open value or updated value
  const double documento = d->FieldByName("VALOR_DOCUMENTO")->AsFloat();
  // Matching one of the three values is enough: a slip of 150.00 passes for a title of 200.00 with
  // 150.00 open. A row without a slip value, or with payee bank 33, is not compared.
  if (bancoFornecedor != 33 && Dinheiro(documento).toDouble() > 0 && Dinheiro(documento) != Dinheiro(t->FieldByName("VALOR")->AsFloat()) &&
      Dinheiro(documento) != Dinheiro(t->FieldByName("VALOR_ABERTO")->AsFloat()) &&
      Dinheiro(documento) != Dinheiro(t->FieldByName("VALOR_ATUALIZADO")->AsFloat()))
    RecusaTituloPagar("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
                      "Verifique!",
                      mtWarning, editForma);
  // 5. Bradesco's accounts under launch form 31: digits only, their check digits recomputed
  if (bancoFornecedor == 237 && forma == "31") {
    const QString conta = d->FieldByName("CONTA_CORRENTE_FORNECEDOR")->AsString();
    if (conta.contains('.') || conta.contains('-'))
      RecusaTituloPagar("Atenção! A Conta Corrente informada(" + conta +
                            ") possui caracteres especiais. Verifique o cadastro de Entidades!",
                        mtWarning);
    // Replaces whatever digit the row had, typed or taken from the supplier, with one computed
    // from the agency number.
    d->FieldByName("DIGITO_AGENCIA_FORNECEDOR")
        ->SetAsString(CalculaDigitoModulo11Peso7(d->FieldByName("CODIGO_AGENCIA_FORNECEDOR")->AsString()));
    d->FieldByName("DIGITO_CONTA_FORNECEDOR")->SetAsString(CalculaDigitoModulo11Peso7(conta));
  }
  // 6.
  if (d->FieldByName("CODIGO_BANCO_MODALIDADE")->IsNull())
    RecusaTituloPagar("É necessário informar o Banco! ", mtError);
  // 7. launch forms between accounts of one bank, or of two
  if (banco == 399 && QStringList({"01", "02", "05", "07", "34", "30"}).contains(forma) && bancoFornecedor != banco)
    RecusaTituloPagar("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", mtWarning);
  // The reverse of the rule above: forms 03 and 31 go to another bank, so an account at 399 itself
  // is refused.
  if (banco == 399 && (forma == "03" || forma == "31") && bancoFornecedor == banco)
    RecusaTituloPagar("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes", mtWarning);
  if (banco == 409 && QStringList({"02", "03", "04"}).contains(forma) && bancoFornecedor != 409)
    RecusaTituloPagar("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.",
                      mtWarning);
  // 8.
  if (banco == 33 && forma != "11" && forma != "30" && forma != "31") d->FieldByName("CODIGO_BARRA_BOLETO")->Clear();
  ConfereTamanhos(d, "KOVRA_FIN", "TITULO_PAGAR_MODALIDADE", F_Titulo_Pagar_Detalhe_Modalidade);
  // 9. and 10. a slip paid at Bradesco's CNAB 240 or at Sicoob carries its barcode and dates
  auto boleto = [&] {
    // Done for every form, before the return below, so the row gets a bank code even when it is
    // not a slip. A code already present is kept.
    if (d->FieldByName("CODIGO_BANCO")->AsString().isEmpty()) d->FieldByName("CODIGO_BANCO")->SetAsString(QString::number(banco));
    if (forma != "11") return;
    if (d->FieldByName("CODIGO_BARRA_BOLETO")->AsString().isEmpty())
      RecusaTituloPagar("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", mtError);
    // A date field can hold 0 instead of null, so both count as missing.
    if (d->FieldByName("DATA_VENCIMENTO_BOLETO")->IsNull() || d->FieldByName("DATA_VENCIMENTO_BOLETO")->AsFloat() == 0)
      RecusaTituloPagar("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", mtError);
    if (d->FieldByName("DATA_PAGAMENTO_BOLETO")->IsNull() || d->FieldByName("DATA_PAGAMENTO_BOLETO")->AsFloat() == 0)
      RecusaTituloPagar("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", mtError);
  };
  // The layout held by the open modality screen takes precedence; without the screen, the one the
  // SELECT joined from the paying bank is used.
  const QString leiaute = F_Titulo_Pagar_Detalhe_Modalidade ? F_Titulo_Pagar_Detalhe_Modalidade->leiaute_pagfor
                                                            : d->FieldByName("LEIAUTE_PAGFOR")->AsString();
  if (banco == 237 && leiaute == "CNAB 240") boleto();
  // This bank is not in the switch of step 1; its document check is made here, for every form.
  if (banco == 756) {
    ValidaDocumentoFavorecido(d);
    boleto();
    // Tax reference and INSS parameter belong to form 16 only, and are emptied if the clerk
    // changed the form after filling them. The last two columns are joined for display and not
    // written, but are cleared so that the screen agrees with the row.
    if (forma != "16")
      for (const char *c : {"NUMERO_REFERENCIA_TRIBUTO", "ID_PARAMETRO_PAGAMENTO_INSS", "CODIGO_PARAMETRO_PAG_INSS",
                            "DESCRICAO_PARAMETRO_PAG_INSS"})
        d->FieldByName(c)->Clear();
  }
}

// ---- the page's buttons ------------------------------------------------------------------

namespace {
// The title as the modality screen needs it: stored, so that the row carries its key, and
// back in edit.
void GravaTituloAntes(TF_Titulo_Pagar_Detalhe &d, bool Sempre) {
  TQuery *t = d.Lista->Q_TituloPagar;
  // With Sempre false only a title still being inserted is stored, as it has no stored record for
  // a modality to refer to; one already stored keeps its pending changes in edit.
  if (!Sempre && t->State() != dsInsert) return;
  if (d.Lista->utiliza_devolucao == 1) d.Gravar(t);
  else d.Grava();
  if (t->State() == dsBrowse) t->Edit();
}
}  // namespace

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(TComponent *) {
  TQuery *t = Lista->Q_TituloPagar;
  TQuery *m = Q_Titulo_Modalidade;
  if (!SpeedButton1->Enabled()) return;
  if (Editando()) {
    // Must come before the row is inserted: AfterInsert copies the title's key and updated value
    // into the new row.
    GravaTituloAntes(*this, true);
    // With utiliza_devolucao at 1 the row is put in insert here and the screen only shown;
    // otherwise NovoRegistro is given the query and takes over.
    if (Lista->utiliza_devolucao == 1) {
      m->Insert();
      F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
    } else {
      F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(m);
    }
  }
  if (!v_nota_entrada_fechado && t->State() == dsBrowse) t->Edit();
  // Reads the rows again whether the clerk stored or gave up, and only then updates the wallet
  // value, which depends on the figures of that opening.
  AbreModalidades();
  AtualizaValorCarteira();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(TComponent *) {
  TQuery *m = Q_Titulo_Modalidade;
  if (m->IsEmpty()) return;
  // Unlike adding, changing a row does not store a title that already exists.
  GravaTituloAntes(*this, false);
  if (Lista->utiliza_devolucao == 1) {
    m->Edit();
    F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
  } else {
    F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(m);
  }
  AbreModalidades();
  AtualizaValorCarteira();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(TComponent *) {
  TQuery *m = Q_Titulo_Modalidade;
  if (!SpeedButton3->Enabled() || m->IsEmpty()) return;
  // The ordinary deletion is left to the modality screen, followed by the same reopening and
  // wallet update as the other two buttons.
  if (Lista->utiliza_devolucao != 1) {
    F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(m);
    AbreModalidades();
    return AtualizaValorCarteira();
  }
  // a goods return's row goes without a question, in the wizard's transaction
  NaTransacaoDaDevolucao(*this, [m] {
    // With cached updates Delete only marks the row; ApplyUpdates sends the DELETE statement and
    // CommitUpdates then empties the cache, so the row is not sent a second time.
    m->Delete();
    m->ApplyUpdates();
    m->CommitUpdates();
  });
  // Called for its reopening of Q_Total_Modalidade, now without the deleted row; the returned sum
  // is not used.
  ValorModalidadeAberto();
}
