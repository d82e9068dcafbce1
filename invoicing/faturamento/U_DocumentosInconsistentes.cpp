/*
 * Lists the notes behind one dashboard tile and hands their load lists to the invoicing screen.
 * Abre must run first: it resets the query text, switches on the tile's criteria, binds date and
 * company and opens the query. B_LocalizaClick walks the rows of that open query, gathers their
 * load lists and date range, then drives F_Faturamento's period, check boxes and search and
 * filters its grid to the same load lists.
 */
#include "U_DocumentosInconsistentes.h"

#include "U_Faturamento.h"
#include "U_KOVRA.h"

namespace {
// The criteria stand as SQL comments between paired markers and filter nothing until
// AtivaTrechosSQL is given their names. CRITERIO-FATURADO-02 sits outside TMP because it compares
// two columns computed inside it: an order with 2 of 3 notes counted as printed stays (2 < 3), one
// with 3 of 3 goes. The empty OVER () repeats the totals and the lowest and highest load list date
// on every row, after the filtering.
const QString SQL_Documentos =
    "SELECT TMP.*, SUM(TMP.NOTAS_FISCAIS_PEDIDO) OVER () NOTAS_FISCAIS, "
    "SUM(TMP.NOTAS_IMPRESSAS_PEDIDO) OVER () NOTAS_IMPRESSAS,\n"
    "       MIN(TMP.DATA_ROMANEIO) OVER () MENOR_DATA, MAX(TMP.DATA_ROMANEIO) "
    "OVER () MAIOR_DATA FROM (\n"
    "SELECT NF.MODELO, 'NF-e' ESPECIE, N.SERIE, N.NOTA_SAIDA NUMERO_DOCUMENTO, "
    "T.SEQUENCIAL_ROMANEIO,\n"
    "  "
    "SUBSTR(DECODE(NF.SITUACAO,'A','Autorizada','D','Digitação','P','"
    "Processamento','G','Denegada','C','Cancelada',NF.SITUACAO),1,100) "
    "SITUACAO_NOTA,\n"
    "  SUBSTR(DECODE(NF.FORMA_EMISSAO,1,'Normal','Contingência'),1,100) MODO,\n"
    "  DECODE(PED.REENTREGA,1,'Sim','Não') REENTREGA, N.CODIGO_CLIENTE "
    "CODIGO_ENTIDADE_DEST, C.RAZAO_SOCIAL NOME_DEST,\n"
    "  N.DATA_EMISSAO, TRUNC(T.DATA) DATA_ROMANEIO,\n"
    "  (SELECT COUNT(1) FROM KOVRA_MAT.NOTA_SAIDA X WHERE X.SEQUENCIAL_PEDIDO "
    "= PED.SEQUENCIAL_PEDIDO AND X.ORIGEM <> 'M') NOTAS_FISCAIS_PEDIDO,\n"
    "  (SELECT COUNT(1) FROM KOVRA_MAT.NOTA_SAIDA X WHERE X.SEQUENCIAL_PEDIDO "
    "= PED.SEQUENCIAL_PEDIDO AND X.ORIGEM <> 'M'\n"
    "      AND (X.SITUACAO IN ('C','R','I') OR (X.SITUACAO = 'G' AND "
    "NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL,0) <> 0))) NOTAS_IMPRESSAS_PEDIDO\n"
    "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.ROMANEIO T, KOVRA_NFE.NOTA_FISCAL "
    "NF, KOVRA_VEN.PEDIDO PED,\n"
    "     KOVRA_VEN.CATEGORIA_PEDIDO CP, KOVRA_FIN.CLIENTE C\n"
    "WHERE T.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO AND NF.ID_NOTA_FISCAL "
    "= N.ID_NOTA_FISCAL\n"
    "  AND PED.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO AND "
    "CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = PED.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE AND N.ORIGEM = 'A' AND "
    "N.CODIGO_EMPRESA = :codigo_empresa\n"
    "  /*CRITERIO-DATA-SAIDA(R) and n.data_saida = ::data_faturamento "
    "CRITERIO-DATA-SAIDA(R)*/\n"
    "  /*CRITERIO-EMISSAO-NORMAL(R) AND FORMA_EMISSAO = 1 "
    "CRITERIO-EMISSAO-NORMAL(R)*/\n"
    "  /*CRITERIO-FATURADO(R) AND PED.SITUACAO = 'F' CRITERIO-FATURADO(R)*/\n"
    "  /*CRITERIO-AUTORIZADO(R) AND NF.SITUACAO = 'A' "
    "CRITERIO-AUTORIZADO(R)*/\n"
    "  /*CRITERIO-DIGITACAO(R) AND NF.SITUACAO = 'D' CRITERIO-DIGITACAO(R)*/\n"
    "  /*CRITERIO-PROCESSAMENTO(R) AND NF.SITUACAO = 'P' "
    "CRITERIO-PROCESSAMENTO(R)*/\n"
    "  /*CRITERIO-CONTINGENCIA(R) AND NF.SITUACAO = 'P' "
    "CRITERIO-CONTINGENCIA(R)*/\n"
    "  /*CRITERIO-EMISSAO-CONTINGENCIA(R) AND FORMA_EMISSAO IN (2,3,4,5) "
    "CRITERIO-EMISSAO-CONTINGENCIA(R)*/\n"
    "  /*CRITERIO-CONTINGENCIA-ANTERIORES(R) and n.data_saida < "
    "::data_faturamento CRITERIO-CONTINGENCIA-ANTERIORES(R)*/\n"
    "  /*CRITERIO-DENEGADO(R) AND NF.SITUACAO = 'G' CRITERIO-DENEGADO(R)*/\n"
    "  /*CRITERIO-CANCELADA(R) AND NF.SITUACAO = 'C' CRITERIO-CANCELADA(R)*/\n"
    ") TMP\n"
    "/*CRITERIO-FATURADO-02(R) WHERE TMP.NOTAS_IMPRESSAS_PEDIDO < "
    "TMP.NOTAS_FISCAIS_PEDIDO CRITERIO-FATURADO-02(R)*/\n"
    "ORDER BY TMP.NUMERO_DOCUMENTO";

// The criteria of each tile, in the dashboard's order.
const QStringList CriteriosDoPainel[] = {
    {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-AUTORIZADO"},
    {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DIGITACAO"},
    {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-FATURADO", "CRITERIO-FATURADO-02"},
    {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-PROCESSAMENTO"},
    {"CRITERIO-DATA-SAIDA", "CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA"},
    {"CRITERIO-CONTINGENCIA", "CRITERIO-EMISSAO-CONTINGENCIA", "CRITERIO-CONTINGENCIA-ANTERIORES"},
    {"CRITERIO-DATA-SAIDA", "CRITERIO-EMISSAO-NORMAL", "CRITERIO-DENEGADO"},
    {"CRITERIO-DATA-SAIDA", "CRITERIO-CANCELADA"}};
}  // namespace

TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(TComponent *AOwner) : TF_Consult_Form5(AOwner) {
  SetName("F_DocumentosInconsistentes");
  SetCaption("Documentos Inconsistentes");
  SetBounds(0, 0, 980, 440);
  SetPosition(poScreenCenter);
  // The inherited search button serves as the hand-over to the main screen; its click lands in the
  // B_LocalizaClick override.
  B_Localiza->SetCaption("Exibir Notas");
  B_Localiza->SetHint("Exibir as notas inconsistentes na tela principal");
  b_detalhe->SetVisible(false);
  b_imprime->SetVisible(false);
  Q_DocumentosInconsistentes = new TQuery(this);
  Q_DocumentosInconsistentes->SetName("Q_DocumentosInconsistentes");
  Q_DocumentosInconsistentes->SetDatabaseName("Data_Base");
  Q_DocumentosInconsistentes->SQL()->SetText(SQL_Documentos);
  DS_DocumentosInconsistentes = new TDataSource(this);
  DS_DocumentosInconsistentes->SetDataSet(Q_DocumentosInconsistentes);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_DocumentosInconsistentes);
  DBGrid1->SetReadOnly(true);
  const std::pair<const char *, const char *> colunas[] = {{"MODELO", "Mod"},
                                                           {"ESPECIE", "Esp"},
                                                           {"SERIE", "Série"},
                                                           {"NUMERO_DOCUMENTO", "Documento"},
                                                           {"SEQUENCIAL_ROMANEIO", "Romaneio"},
                                                           {"SITUACAO_NOTA", "Situação"},
                                                           {"MODO", "Modo"},
                                                           {"REENTREGA", "Reentrega"},
                                                           {"CODIGO_ENTIDADE_DEST", "Destinatário"},
                                                           {"NOME_DEST", "Razão Social"},
                                                           {"DATA_EMISSAO", "Emissão"}};
  for (const auto &[campo, titulo] : colunas) DBGrid1->AddColumn(campo, QString::fromUtf8(titulo), 85);
}

// An index outside the table switches on no criterion, so the list then holds the company's notes
// of origin 'A' whatever their date or situation.
bool TF_DocumentosInconsistentes::Abre(int Painel, const QDate &DataFaturamento, double CodigoEmpresa) {
  Q_DocumentosInconsistentes->Close();
  // The plain text is restored on each call, as criteria switched on for an earlier tile would
  // otherwise still filter the new one.
  Q_DocumentosInconsistentes->SQL()->SetText(SQL_Documentos);
  if (Painel >= 0 && Painel < int(std::size(CriteriosDoPainel)))
    AtivaTrechosSQL(Q_DocumentosInconsistentes, CriteriosDoPainel[Painel], true);
  // The date appears only inside switchable criteria, so FindParam is used and its null answer
  // accepted. Each of the eight tiles brings the date in, tile 5 through "earlier than" instead of
  // "equal to".
  if (TParam *data = Q_DocumentosInconsistentes->Params().FindParam("data_faturamento"))
    data->SetAsDate(DataFaturamento);
  Q_DocumentosInconsistentes->ParamByName("codigo_empresa")->SetAsFloat(CodigoEmpresa);
  Q_DocumentosInconsistentes->Open();
  return !Q_DocumentosInconsistentes->IsEmpty();
}

// Needs the query open on at least one row, which is the case after Abre returned true.
void TF_DocumentosInconsistentes::B_LocalizaClick(TComponent *Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  TQuery *q = Q_DocumentosInconsistentes;
  // Emptied first so that load lists of an earlier drill-down do not mix with these.
  LimpaClausulaIn(99);
  QVariantList romaneios;
  // Several notes can share a load list. Rows with 10, 10 and 12 call InsereClausulaIn three
  // times, while romaneios keeps 10 and 12 once each for the grid filter.
  for (q->First(); !q->Eof(); q->Next()) {
    InsereClausulaIn(99, q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    if (!romaneios.contains(q->FieldByName("SEQUENCIAL_ROMANEIO")->Value()))
      romaneios << q->FieldByName("SEQUENCIAL_ROMANEIO")->Value();
  }
  // Any row would do for the two dates, since they are computed over the whole result; the loop
  // left the cursor at the end.
  q->First();
  const QDate menor = q->FieldByName("MENOR_DATA")->AsDateTime().date();
  const QDate maior = q->FieldByName("MAIOR_DATA")->AsDateTime().date();
  // All four boxes are ticked so that a load list of any stage can appear. The flag is set to 1 at
  // every step because the screen's filter handler puts it back to 0.
  for (TCheckBox *c : {F_Faturamento->cbPendentes, F_Faturamento->cbAptosFaturar, F_Faturamento->cbFaturados,
                       F_Faturamento->cbAutorizados}) {
    F_Faturamento->SetexibindoNotasPaineis(1);
    c->SetChecked(true);
  }
  // Index 6 is the custom period; with any other item the search would overwrite the two dates set
  // below.
  F_Faturamento->ComboPeriodo->SetItemIndex(6);
  // Choosing the item in code does not go through ComboPeriodoCloseUp, which otherwise shows this
  // panel.
  F_Faturamento->pnData->SetVisible(true);
  F_Faturamento->DataInicial->SetText(menor.toString("dd/MM/yyyy"));
  F_Faturamento->DataFinal->SetText(maior.toString("dd/MM/yyyy"));
  F_Faturamento->SetexibindoNotasPaineis(1);
  // The sender matters: PesquisaRomaneios recognises this dialog by its type and then switches on
  // the PAINEL section of its query.
  F_Faturamento->b_executaClick(this);
  // Left at 1 after the search, so that Timer1Timer does not replace the drill-down's list.
  F_Faturamento->SetexibindoNotasPaineis(1);
  TcxGridDBTableView *grade = F_Faturamento->cxGrid1DBTableView1;
  grade->FilterByValues(grade->ColumnByFieldName("SEQUENCIAL_ROMANEIO"), romaneios);
  Close();
}
