// The spine of the incoming-invoice header: its datasets and layout, show, save, new,
// close and the reclassification webhook.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "U_Nota_Entrada_Item.h"
#include "U_Nota_Entrada_Novo.h"
#include "Webhooks.API.Reclassificacao.h"

#include <Buttons.h>
#include <Dialogs.h>
#include <SysUtils.h>

// The constructor does not assign it; the destructor clears it when it points to the object being
// destroyed.
TF_Nota_Entrada_Detalhe_Novo *F_Nota_Entrada_Detalhe_Novo = nullptr;

namespace {

// The owner frees the source. The dataset is only referenced and has to exist before the call,
// which is why the constructor creates the sources after the queries.
TDataSource *NovaFonte(TComponent *dono, const QString &nome, TDataSet *d) {
  auto *ds = new TDataSource(dono);
  ds->SetName(nome);
  ds->SetDataSet(d);
  return ds;
}

// Switches the query to cached updates: posted changes stay in memory until they are applied, and
// the update object supplies the statements that write them. This is what allows editing a query
// over a view, such as Q_Titulo_Pagar, which the database layer could not update by itself.
TUpdateSQL *Atualizacao(TComponent *dono, const QString &nome, TQuery *q) {
  auto *u = new TUpdateSQL(dono);
  u->SetName(nome);
  if (q) {
    q->SetCachedUpdates(true);
    q->SetUpdateObject(u);
  }
  return u;
}

}  // namespace

// Builds the screen in dependency order: queries, the update objects and sources over them,
// toolbar and menu, then the Cria methods that lay out the controls. No record is read here;
// NovoRegistro or AlteraRegistro supplies the table later, and FormShow loads the note.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Novo");
  SetCaption("Detalhes Nota Entrada");
  SetBounds(0, 0, 1180, 760);

  // The datasets whose statements this screen runs.
  Q_Parametros = ConsultaNotaEntrada(
      this, "Q_Parametros",
      "SELECT P.SERIE_MATERIA_PRIMA, P.ESPECIE_MATERIA_PRIMA, NVL(P.CONTROLA_NUMERACAO_NOTA, 0) CONTROLA_NUMERACAO_NOTA,\n"
      "  P.ESPECIE_DEVOLUCAO_SAIDA, P.SERIE_DEVOLUCAO_SAIDA, NVL(P.FECHAMENTO_FRETE_FATURAMENTO, 0) FECHAMENTO_FRETE_FATURAMENTO,\n"
      "  P.GERA_DESC_TIT_ACORDO_COMERCIAL, P.SERIE_NFE_ENT_PRODUTOR_RURAL, P.ESPECIE_NFE_ENT_PRODUTOR_RURAL,\n"
      "  P.SERIE_NFE_SAI_PRODUTOR_RURAL, P.ESPECIE_NFE_SAI_PRODUTOR_RURAL, P.LIMITE_QUEBRA_PESO,\n"
      "  NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE, NVL(FP.UTILIZA_COMPENSACAO_FINANCEIRA, 0) UTILIZA_COMPENSACAO_FINANCEIRA\n"
      "FROM KOVRA_VEN.PARAMETROS P LEFT JOIN KOVRA_FIN.PARAMETROS FP ON FP.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      "WHERE P.CODIGO_EMPRESA = :codigo_empresa");
  // 0 SELECIONADO adds a field that is not a column of the table, so each new opening brings it
  // back to 0.
  Q_Item_Entrada = ConsultaNotaEntrada(this, "Q_Item_Entrada",
                                       "SELECT I.*, 0 SELECIONADO FROM KOVRA_MAT.ITEM_ENTRADA I\n"
                                       "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
  // its own titles and those it pays through its due dates
  Q_Titulo_Pagar = ConsultaNotaEntrada(this, "Q_Titulo_Pagar",
                                       "SELECT T.*, SUM(T.VALOR_TITULO) OVER () VALOR_TOTAL FROM KOVRA_FIN.V_TITULO_PAGAR T\n"
                                       "WHERE T.SEQUENCIAL_NOTA_VINCULO = :SEQUENCIAL_NOTA_ENTRADA ORDER BY T.DATA_VENCIMENTO");
  // Lists taxes 1 to 4 and, when :frete is 0, ISS (11) as well. Type 1 is labelled 'IVA' when the
  // country code of the note's company is 5860 and 'ICMS' otherwise. The left join to PAIS keeps
  // the rows of a company that has no country.
  Q_Grid_Tributacao = ConsultaNotaEntrada(
      this, "Q_Grid_Tributacao",
      "SELECT V.*, DECODE(V.CODIGO_TIPO_IMPOSTO, 1, DECODE(P.CODIGO_PAIS, 5860, 'IVA', 'ICMS'), 2, 'IPI', 3, 'PIS',\n"
      "  4, 'COFINS', 11, 'ISS') TIPO_IMPOSTO\n"
      "FROM KOVRA_MAT.V_TRIBUTACAO_ENTRADA V\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA LEFT JOIN KOVRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
      "WHERE V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND V.CODIGO_TIPO_TRIBUTACAO BETWEEN 1 AND 5\n"
      "  AND ((:frete = 0 AND V.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11)) OR (:frete = 1 AND V.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)))\n"
      "ORDER BY V.CODIGO_TIPO_IMPOSTO, V.SEQUENCIAL_TRIBUTACAO_ENTRADA");
  // Two filters decide what is left for this grid. With :codigo_pais 55 the types 1, 2, 3, 4 and
  // 11 are excluded; with :frete 1 the types 1 to 4 are. A call with country 5860 and :frete 0
  // therefore lets all types through. Both parameters need a value besides the note's key.
  Q_Outra_Tributacao = ConsultaNotaEntrada(
      this, "Q_Outra_Tributacao",
      "SELECT V.*, TI.DESCRICAO NOME_IMPOSTO, TI.RETENCAO_FONTE, TI.BASE_CALCULO_CUMULATIVA, TI.TIPO_ALIQUOTA_IMP_RETENCAO\n"
      "FROM KOVRA_MAT.V_TRIBUTACAO_ENTRADA V JOIN KOVRA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = V.CODIGO_TIPO_IMPOSTO\n"
      "WHERE V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND V.CODIGO_TIPO_TRIBUTACAO = 1\n"
      "  AND (:codigo_pais <> 55 OR V.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11))\n"
      "  AND (:frete = 0 OR V.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4))\n"
      "ORDER BY V.CODIGO_TIPO_IMPOSTO, V.SEQUENCIAL_TRIBUTACAO_ENTRADA");
  // the receivables offset against the note, with what the settlements compensated of them
  Q_Titulo_Compensacao = ConsultaNotaEntrada(
      this, "Q_Titulo_Compensacao",
      "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR, T.MORA_DIARIA,\n"
      "  T.MULTA, I.CIFRA, KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
      "  NVL((SELECT SUM(R.VALOR_LIQUIDO) FROM KOVRA_FIN.RECEBIMENTO_FATURA R\n"
      "        WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "          AND R.ID_TRANSACAO_LIQUIDACAO IN (SELECT C.ID_TRANSACAO_LIQUIDACAO FROM KOVRA_MAT.NOTA_ENTRADA_COMPENSACAO C\n"
      "                                             WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "                                               AND C.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)), 0)\n"
      "    VALOR_COMPENSADO\n"
      "FROM KOVRA_FIN.TITULO_RECEBER T LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
      "WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT C.SEQUENCIAL_TITULO_RECEBER FROM KOVRA_MAT.NOTA_ENTRADA_COMPENSACAO C\n"
      "                                       WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
      "ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER");
  // The fields exist once the query is open, so the formats are set here and set again at each
  // opening.
  Q_Titulo_Compensacao->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR", "VALOR_ABERTO", "MULTA", "MORA_DIARIA", "VALOR_COMPENSADO"})
      d->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  // The invoice is an inner join and the sales order an outer one: a linked invoice without an
  // order keeps its line, with DESCRICAO null.
  Q_NotaEntradaInvoice = ConsultaNotaEntrada(
      this, "Q_NotaEntradaInvoice",
      "SELECT NI.*, I.NUMERO_INVOICE, I.ID_ORDEM_VENDA, OV.DESCRICAO, I.CODIGO_EMPRESA\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA_INVOICE NI JOIN KOVRA_VEN.INVOICE I ON I.ID_INVOICE = NI.ID_INVOICE\n"
      "  LEFT JOIN KOVRA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
      "WHERE NI.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada ORDER BY NI.ID_NOTA_ENTRADA_INVOICE");
  // the footer's sum, which the close compares with the note's total
  Q_NotaEntradaInvoice->AfterOpen = [this](TDataSet *d) {
    d->FieldByName("VALOR")->SetDisplayFormat("###,###,##0.00");
    // Reset first, because the handler runs at each opening and would otherwise add the new sum to
    // the old one. Lines of 600.00 and 400.00 give 1000.00. The walk leaves the cursor past the
    // last row, hence the return to the first.
    valor_total_invoice = 0;
    for (d->First(); !d->Eof(); d->Next()) valor_total_invoice += d->FieldByName("VALOR")->AsFloat();
    d->First();
  };
  // Five fixed types that need no table, sorted by the third column. 'NE' has order 1, so it is
  // the current row right after opening, which matters to habilitaDocumentosRelacionados, as it
  // reads TIPO from the current row.
  Q_TipoDocRelacionados = ConsultaNotaEntrada(
      this, "Q_TipoDocRelacionados",
      "SELECT 'NE' TIPO, 'Nota Entrada' DESCRICAO, 1 ORDEM FROM DUAL UNION ALL\n"
      "SELECT 'NS', 'Nota Saída', 2 FROM DUAL UNION ALL SELECT 'RG', 'Recebimento de Gado', 3 FROM DUAL UNION ALL\n"
      "SELECT 'NP', 'Nota Fiscal Produtor', 4 FROM DUAL UNION ALL SELECT 'CT', 'CT-e', 5 FROM DUAL ORDER BY 3");
  // Calls the package function through a select on dual, so the answer arrives as the field
  // referenciada of a single row.
  Q_VerificaNotasReferenciadas = ConsultaNotaEntrada(
      this, "Q_VerificaNotasReferenciadas",
      "select kovra_mat.pkg_nota_entrada.verificanotareferenciada(:sequencial_nota_entrada) referenciada from dual");
  // TO_CHAR turns the code of the cost line into text for the comparison with EMPENHO. Both joins
  // are outer ones, so a line without a matching commitment or cost object is still listed, just
  // without that description.
  Q_DistribuicaoCusto = ConsultaNotaEntrada(
      this, "Q_DistribuicaoCusto",
      "SELECT C.*, EMP.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA_CUSTO C\n"
      "  LEFT JOIN KOVRA_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = TO_CHAR(C.CODIGO_EMPENHO)\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
      "WHERE C.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada ORDER BY C.ID_NOTA_ENTRADA_CUSTO");
  // The join repeats the note once per cost line, so its total is taken with MAX instead of being
  // summed. A note of 1000 with lines of 300 and 200 gives 500 distributed and 500 still to
  // distribute; without lines, the left join and NVL give 0 and 1000.
  Q_Total_Custo = ConsultaNotaEntrada(
      this, "Q_Total_Custo",
      "SELECT NVL(SUM(C.VALOR), 0) TOTAL_DISTRIBUIDO, MAX(N.VALOR_TOTAL) - NVL(SUM(C.VALOR), 0) TOTAL_DISTRIBUIR\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA N\n"
      "  LEFT JOIN KOVRA_MAT.NOTA_ENTRADA_CUSTO C ON C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
      "WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada");
  // The inner join leaves out a history line whose asset is not found in BEM.
  Q_HistoricoEquip = ConsultaNotaEntrada(
      this, "Q_HistoricoEquip",
      "SELECT H.*, B.DESCRICAO DESCRICAO_BEM FROM KOVRA_MAT.HISTORICO_NOTA_EQUIPAMENTO H\n"
      "  JOIN KOVRA_FIS.BEM B ON B.ID_BEM = H.ID_BEM\n"
      "WHERE H.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada ORDER BY H.ID_HISTORICO_NOTA_EQUIPAMENTO");
  // Two groups form one list: reports not tied to an outgoing note, which show the highest note
  // number of their order, and reports tied to one, which show that note but need OPCAO_DEVOLUCAO
  // 'C' or 'N'. Operation 'R' is left out of both. The halves use different parameter names for
  // the same note key, so both must be filled before opening.
  Q_BO = ConsultaNotaEntrada(
      this, "Q_BO",
      "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,\n"
      "  DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA,\n"
      "  (SELECT MAX(S.NOTA_SAIDA) FROM KOVRA_MAT.NOTA_SAIDA S WHERE S.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO) NF,\n"
      "  DECODE(B.OPERACAO, 'I', 'Integral', 'P', 'Parcial') TIPO_DEVOLUCAO\n"
      "FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "WHERE B.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND B.OPERACAO <> 'R' AND B.SEQUENCIAL_NOTA_SAIDA IS NULL\n"
      "UNION\n"
      "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,\n"
      "  DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não'), S.NOTA_SAIDA, DECODE(B.OPERACAO, 'I', 'Integral', 'P', 'Parcial')\n"
      "FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B JOIN KOVRA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = B.SEQUENCIAL_NOTA_SAIDA\n"
      "WHERE B.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada2 AND B.OPERACAO <> 'R' AND B.OPCAO_DEVOLUCAO IN ('C', 'N')\n"
      "ORDER BY 1");
  // TO_CHAR puts a blank for the sign in front of the number, and LTRIM removes it: a default
  // series of 1 with the format 000 becomes 001. TO_NUMBER requires the default series to be
  // numeric.
  Q_EspecieSerie = ConsultaNotaEntrada(
      this, "Q_EspecieSerie",
      "SELECT EF.ESPECIE_PADRAO, EF.SERIE_PADRAO, EF.FORMATO_SERIE,\n"
      "  LTRIM(TO_CHAR(TO_NUMBER(EF.SERIE_PADRAO), EF.FORMATO_SERIE)) SERIE_FORMATADA\n"
      "FROM KOVRA_FIS.MODELO_DOCUMENTO_EFD EF WHERE EF.CODIGO = :CODIGO_MODELO_DOCUMENTO");
  // Runs inside Open, so a caller just closes and opens the query, as FormShow does, without
  // setting the model parameter itself.
  Q_EspecieSerie->BeforeOpen = [this](TDataSet *d) { Q_EspecieSerieBeforeOpen(d); };
  // The category exit shows the next number; the save takes it (under the counter's lock).
  Q_NumeroNFe = ConsultaNotaEntrada(this, "Q_NumeroNFe",
                                    "SELECT /*PRG #1753*/ KOVRA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA FROM DUAL");
  // Oracle treats '' as null, so NULLS FIRST puts the blank choice at the top of the list.
  Q_UF = ConsultaNotaEntrada(this, "Q_UF",
                             "SELECT '' UF FROM DUAL UNION SELECT UF FROM KOVRA_MAT.ESTADO ORDER BY 1 NULLS FIRST");
  // Translates the numeric mode into the code kept in the note's TIPO_FRETE: 0 is 'C', 1 is 'F'
  // and the others keep their number as text. The version filter looks at the first character:
  // '3.10' gives 3, which is not above 3, so just the six listed modes come; '4.00' gives 4 and
  // lets all modes through.
  Q_ModalidadeFrete = ConsultaNotaEntrada(
      this, "Q_ModalidadeFrete",
      "SELECT N.CODIGO_MODALIDADE_FRETE, SUBSTR(N.CODIGO_MODALIDADE_FRETE||' - '||N.DESCRICAO,1,120) DESCRICAO,\n"
      "  DECODE(N.CODIGO_MODALIDADE_FRETE,0,'C',1,'F',TO_CHAR(N.CODIGO_MODALIDADE_FRETE)) CODIGO\n"
      "FROM KOVRA_FIS.MODALIDADE_FRETE_NFE N\n"
      "WHERE (N.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9) OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)\n"
      "ORDER BY N.CODIGO_MODALIDADE_FRETE");
  Q_ModalidadeFrete->BeforeOpen = [this](TDataSet *d) { Q_ModalidadeFreteBeforeOpen(d); };
  // Returns a row when the category presets a freight type or a transport mode, so an empty result
  // means there is nothing to suggest.
  Q_ModalidadeTransporte = ConsultaNotaEntrada(
      this, "Q_ModalidadeTransporte",
      "SELECT C.CATEGORIA SEQUENCIAL_CATEGORIA_ENTRADA, C.TIPO_FRETE, C.ID_MODALIDADE_TRANSPORTE,\n"
      "  M.CODIGO_MODALIDADE_TRANSPORTE\n"
      "FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
      "  LEFT JOIN KOVRA_MAT.MODALIDADE_TRANSPORTE M ON M.ID_MODALIDADE_TRANSPORTE = C.ID_MODALIDADE_TRANSPORTE\n"
      "WHERE C.CATEGORIA = :CATEGORIA AND (C.TIPO_FRETE IS NOT NULL OR C.ID_MODALIDADE_TRANSPORTE IS NOT NULL)");
  Q_ModalidadeTransporte->BeforeOpen = [this](TDataSet *d) { Q_ModalidadeTransporteBeforeOpen(d); };
  qryTipoLigacao = ConsultaNotaEntrada(this, "qryTipoLigacao", "SELECT * FROM KOVRA_FIS.V_TIPO_LIGACAO ORDER BY CODIGO");
  qryGrupoTensao = ConsultaNotaEntrada(this, "qryGrupoTensao", "SELECT * FROM KOVRA_FIS.V_GRUPO_TENSAO ORDER BY CODIGO");
  // Created without a statement; the text must be set before the query can be opened.
  Q_ContaContabil = ConsultaNotaEntrada(this, "Q_ContaContabil", "");
  // Declared for the screens that complete the note (items, taxes, money, documents,
  // divergences, closing): their statements come with them, the orders', documents',
  // freight's and attachments' in their own units.
  for (auto [membro, nome] : std::initializer_list<std::pair<TQuery **, const char *>>{
           {&Q_VerificaLoteValidade, "Q_VerificaLoteValidade"}, {&Q_ItemPedidoBO, "Q_ItemPedidoBO"},
           {&Q_ItemNota, "Q_ItemNota"}, {&Q_Atualiza_Item, "Q_Atualiza_Item"}, {&Q_Empenho, "Q_Empenho"},
           {&Q_ParametrosFinanceiro, "Q_ParametrosFinanceiro"}, {&Q_VerificaTransportadora, "Q_VerificaTransportadora"},
           {&Q_GeraTituloPagar, "Q_GeraTituloPagar"}, {&Q_ExcluirTitulos, "Q_ExcluirTitulos"},
           {&Q_TaxaDescontoContratual, "Q_TaxaDescontoContratual"},
           {&Q_ItensOrdemCompra, "Q_ItensOrdemCompra"}, {&Q_Ordem_Compra_Entregue, "Q_Ordem_Compra_Entregue"},
           {&qryOrdCompAnimais, "qryOrdCompAnimais"}, {&Q_OrdemAbastecimento, "Q_OrdemAbastecimento"},
           {&q_DocumentosRelacionados, "q_DocumentosRelacionados"}, {&Q_Frete_Nota, "Q_Frete_Nota"},
           {&Q_NotaEntradaAnexos, "Q_NotaEntradaAnexos"},
           {&Q_Invoice, "Q_Invoice"}, {&Q_InsereNotasRomaneioRef, "Q_InsereNotasRomaneioRef"},
           {&Q_validaAlteracaoDistribuicao, "Q_validaAlteracaoDistribuicao"},
           {&Q_Compra, "Q_Compra"},
           {&Q_DivergenciaCompra, "Q_DivergenciaCompra"}, {&Q_ItensOcorencias, "Q_ItensOcorencias"},
           {&Q_DivergenciaRecepcaoFisica, "Q_DivergenciaRecepcaoFisica"},
           {&Q_DivergenciaRecepcaoFisicaDet, "Q_DivergenciaRecepcaoFisicaDet"}, {&Q_Divergencias, "Q_Divergencias"},
           {&Q_PermissaoBaixarDivergencias, "Q_PermissaoBaixarDivergencias"},
           {&Q_CartaFrete, "Q_CartaFrete"},
           {&Qr_Ressarcimento, "Qr_Ressarcimento"}, {&Q_ParametrosEDoc, "Q_ParametrosEDoc"},
           {&qryConsultaSituacaoChave, "qryConsultaSituacaoChave"}, {&qryWorkflow, "qryWorkflow"},
           {&Q_Protocolo, "Q_Protocolo"}})
    *membro = ConsultaNotaEntrada(this, nome, "");
  // The queries must exist by now, including those the loop above creates without a statement,
  // such as Q_Ordem_Compra_Entregue and Q_Frete_Nota. From here on, what is posted to them waits
  // in the cache until it is applied.
  Upd_Item_Entrada = Atualizacao(this, "Upd_Item_Entrada", Q_Item_Entrada);
  UpdateSQL1 = Atualizacao(this, "UpdateSQL1", Q_Grid_Tributacao);
  Upd_Outra_Tributacao = Atualizacao(this, "Upd_Outra_Tributacao", Q_Outra_Tributacao);
  Upd_Titulo_Pagar = Atualizacao(this, "Upd_Titulo_Pagar", Q_Titulo_Pagar);
  Up_Titulo_Compensacao = Atualizacao(this, "Up_Titulo_Compensacao", Q_Titulo_Compensacao);
  Upd_Ordem_Compra_Entregue = Atualizacao(this, "Upd_Ordem_Compra_Entregue", Q_Ordem_Compra_Entregue);
  updOrdCompAnimais = Atualizacao(this, "updOrdCompAnimais", qryOrdCompAnimais);
  Upd_NotaEntradaInvoice = Atualizacao(this, "Upd_NotaEntradaInvoice", Q_NotaEntradaInvoice);
  UPD_DocumentosRelacionados = Atualizacao(this, "UPD_DocumentosRelacionados", q_DocumentosRelacionados);
  Upd_DistribuicaoCusto = Atualizacao(this, "Upd_DistribuicaoCusto", Q_DistribuicaoCusto);
  Upd_HistoricoEquip = Atualizacao(this, "Upd_HistoricoEquip", Q_HistoricoEquip);
  Upd_Frete_Nota = Atualizacao(this, "Upd_Frete_Nota", Q_Frete_Nota);
  UPD_NotaEntradaAnexos = Atualizacao(this, "UPD_NotaEntradaAnexos", Q_NotaEntradaAnexos);
  // Ticks every 6 seconds once enabled. It starts disabled, and FormClose disables it again so
  // that it does not keep running for a closed screen.
  TimerSefaz = new TTimer(this);
  TimerSefaz->SetName("TimerSefaz");
  TimerSefaz->SetInterval(6000);
  TimerSefaz->SetEnabled(false);
  TimerSefaz->OnTimer = [this](TComponent *s) { TimerSefazTimer(s); };
  // The sources come before the layout, because grids and lookup lists are handed them by pointer
  // while they are being built.
  DS_Grid_Tributacao = NovaFonte(this, "ds_grid_tributacao", Q_Grid_Tributacao);
  DS_Outra_Tributacao = NovaFonte(this, "DS_Outra_Tributacao", Q_Outra_Tributacao);
  DS_Titulo_Pagar = NovaFonte(this, "DS_Titulo_Pagar", Q_Titulo_Pagar);
  DS_Titulo_Compensacao = NovaFonte(this, "DS_Titulo_Compensacao", Q_Titulo_Compensacao);
  DS_DistribuicaoCusto = NovaFonte(this, "DS_DistribuicaoCusto", Q_DistribuicaoCusto);
  DS_DocumentosRelacionados = NovaFonte(this, "DS_DocumentosRelacionados", q_DocumentosRelacionados);
  DS_TipoDocRelacionados = NovaFonte(this, "DS_TipoDocRelacionados", Q_TipoDocRelacionados);
  DS_NotaEntradaInvoice = NovaFonte(this, "DS_NotaEntradaInvoice", Q_NotaEntradaInvoice);
  DS_Item_Entrada = NovaFonte(this, "DS_Item_Entrada", Q_Item_Entrada);
  DS_BO = NovaFonte(this, "DS_BO", Q_BO);
  DS_ModalidadeFrete = NovaFonte(this, "DS_ModalidadeFrete", Q_ModalidadeFrete);
  DS_UF = NovaFonte(this, "DS_UF", Q_UF);
  DS_TipoLigacao = NovaFonte(this, "DS_TipoLigacao", qryTipoLigacao);
  DS_GrupoTensao = NovaFonte(this, "DS_GrupoTensao", qryGrupoTensao);
  DS_Ordem_Compra_Entregue = NovaFonte(this, "DS_Ordem_Compra_Entregue", Q_Ordem_Compra_Entregue);
  DS_OrdCompAnimais = NovaFonte(this, "DS_OrdCompAnimais", qryOrdCompAnimais);
  DS_OrdemAbastecimento = NovaFonte(this, "DS_OrdemAbastecimento", Q_OrdemAbastecimento);

  // ---- toolbar
  b_conferir_nota = CreateControl<TBitBtn>(this, Panel_ToolBar, "b_conferir_nota");
  b_conferir_nota->SetCaption("&Fechar Nota");
  b_conferir_nota->SetBounds(260, 4, 110, 26);
  b_conferir_nota->OnClick = [this](TComponent *s) { b_conferir_notaClick(s); };
  btnProtocolo = CreateControl<TBitBtn>(this, Panel_ToolBar, "btnProtocolo");
  btnProtocolo->SetCaption("Protocolo");
  btnProtocolo->SetBounds(374, 4, 90, 26);
  // Adds an entry to the popup menu. The action is copied into the click handler, so it outlives
  // the constructor. The actions capture this and read the button pointers when clicked, which is
  // why they may name btnBaixarDivergencias before CriaPaginas has created it.
  auto item = [this](const char *nome, const char *titulo, std::function<void()> clique) {
    auto *m = new TMenuItem(this);
    m->SetName(nome);
    m->SetCaption(titulo);
    m->OnClick = [clique](TComponent *) { clique(); };
    PopupMenu1->Items()->Add(m);
    return m;
  };
  // The entries click the matching button instead of repeating its work, so both routes run the
  // same handler.
  FecharNota1 = item("FecharNota1", "Fechar Nota", [this] { b_conferir_nota->Click(); });
  BaixarDivergencias1 = item("BaixarDivergencias1", "Baixar Divergências", [this] { btnBaixarDivergencias->Click(); });
  ReabrirDivergencias1 = item("ReabrirDivergencias1", "Reabrir Divergências", [this] { btnReabrirDivergencias->Click(); });
  Protocolo1 = item("Protocolo1", "Protocolo", [this] { btnProtocolo->Click(); });

  // CriaCabecalho creates pnTopo, into which CriaInferior docks, so those two cannot trade places.
  // PosicionaCabecalho and FirstTabField come last, when the header controls they work with exist.
  CriaTotais();
  CriaCabecalho();
  CriaInferior();
  CriaPaginas();
  CriaItens();
  CriaTributacao();
  CriaOrdens();
  CriaDocumentos();
  CriaFreteAnexos();
  CriaDivergencias();
  CriaFechamento();
  CriaTitulos();
  CriaCusto();
  CriaInvoices();
  CriaAnalise();
  CriaProtocolo();
  PosicionaCabecalho();
  FirstTabField = DBEdit1;
  // the payables screens read the note while this screen lives
  F_Nota_Entrada_Titulo_Pagar = this;
}

// The first two pointers are compared before being cleared, so destroying an older screen does not
// wipe out the registration of a newer one.
TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
  if (F_Nota_Entrada_Detalhe_Novo == this) F_Nota_Entrada_Detalhe_Novo = nullptr;
  if (F_Nota_Entrada_Titulo_Pagar == this) F_Nota_Entrada_Titulo_Pagar = nullptr;
  // the child screens are freed with this one
  F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
  F_Nota_Entrada_Detalhe_Tributacao_Novo = nullptr;
  F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = nullptr;
}

// ---- layout helpers

TDBEdit *TF_Nota_Entrada_Detalhe_Novo::Campo(TWinControl *pai, const QString &nome, const QString &rotulo,
                                             const QString &campo, int left, int top, int width) {
  // Places a caption and, 16 pixels below it, the edit: a top of 4 gives a caption at 4 and an
  // edit at 20. The caption is named "Label_" plus the name of the edit, and other methods find it
  // by that name with FindComponent, so renaming an edit means changing those lookups too. No data
  // source is set here; LigaControles does that.
  auto *label = CreateControl<TLabel>(this, pai, "Label_" + nome);
  label->SetCaption(rotulo);
  label->SetLeft(left);
  label->SetTop(top);
  auto *edit = CreateControl<TDBEdit>(this, pai, nome);
  edit->SetBounds(left, top + 16, width, 23);
  edit->SetDataField(campo);
  return edit;
}

// The button is placed from the edit's bounds, one pixel to its right: an edit at 8 with a width
// of 50 gives a button at 59. So the edit must be positioned first and have the same parent. The
// call also takes over the edit's OnKeyDown, replacing any key handler set earlier.
TSpeedButton *TF_Nota_Entrada_Detalhe_Novo::Lupa(TWinControl *pai, const QString &nome, TDBEdit *edit,
                                                 std::function<void()> clique) {
  auto *b = CreateControl<TSpeedButton>(this, pai, nome);
  b->SetBounds(edit->Left() + edit->Width() + 1, edit->Top(), 23, 23);
  b->SetCaption("...");
  b->OnClick = [clique](TComponent *) { clique(); };
  // F3 in the edit is the button, while the button is usable
  edit->OnKeyDown = [b](TComponent *, int &key, TShiftState) {
    if (key == VK_F3 && b->Enabled()) b->Click();
  };
  return b;
}

// The offset of 20 centres the text on an edit made by Campo with the same top: for a top of 4 the
// edit spans 20 to 43 and the text 24 to 42.
TDBText *TF_Nota_Entrada_Detalhe_Novo::Texto(TWinControl *pai, const QString &nome, const QString &campo, int left,
                                             int top, int width) {
  auto *t = CreateControl<TDBText>(this, pai, nome);
  t->SetBounds(left, top + 20, width, 18);
  t->SetDataField(campo);
  return t;
}

// Docked to the top, so visible groups stack and a hidden one gives up its space without
// coordinates having to be recomputed.
TGroupBox *TF_Nota_Entrada_Detalhe_Novo::Grupo(TWinControl *pai, const QString &nome, const QString &titulo, int height) {
  auto *g = CreateControl<TGroupBox>(this, pai, nome);
  g->SetCaption(titulo);
  g->SetAlign(alTop);
  g->SetHeight(height);
  return g;
}

TTabSheet *TF_Nota_Entrada_Detalhe_Novo::Aba(TPageControl *pc, const QString &nome, const QString &titulo) {
  auto *t = CreateControl<TTabSheet>(this, pc, nome);
  t->SetCaption(titulo);
  t->SetPageControl(pc);
  return t;
}

// The controls get field names but no data source, as the table is not known until NovoRegistro or
// AlteraRegistro runs. Panels shown just for some notes, such as pnUFDestino and
// pnPropriedadeRural, start hidden.
void TF_Nota_Entrada_Detalhe_Novo::CriaCabecalho() {
  pnTopo = CreateControl<TPanel>(this, this, "pnTopo");
  pnTopo->SetAlign(alTop);
  pnTopo->SetHeight(220);
  pnTopoEsquerdo = CreateControl<TPanel>(this, pnTopo, "pnTopoEsquerdo");
  pnTopoEsquerdo->SetAlign(alClient);
  TWinControl *p = pnTopoEsquerdo;
  // The pattern for coded fields: an edit for the code, a search button, an exit handler and a
  // text for the description. Escolhe calls the same exit handler after a search, so a typed code
  // and a picked one take the same path.
  DBEdit5 = Campo(p, "DBEdit5", "Empresa", "CODIGO_EMPRESA", 8, 4, 50);
  b_empresa = Lupa(p, "b_empresa", DBEdit5, [this] { b_empresaClick(b_empresa); });
  DBEdit5->OnExit = [this](TComponent *s) { DBEdit5Exit(s); };
  Texto(p, "dbEmpresa", "RAZAO_SOCIAL_EMPRESA", 86, 4, 290);
  DBDateEdit1 = CreateControl<TDBDateEdit>(this, p, "DBDateEdit1");
  dbDataEmissao = CreateControl<TDBDateEdit>(this, p, "dbDataEmissao");
  // Campo creates TDBEdit controls, so the date edits are built here by hand with the same label
  // naming, for example Label_DBDateEdit1.
  for (auto [edit, campo, rotulo, left, top] : {std::tuple{DBDateEdit1, "DATA_ENTRADA", "Data Entrada", 390, 4},
                                                std::tuple{dbDataEmissao, "DATA_EMISSAO", "Data Emissão", 500, 4}}) {
    auto *l = CreateControl<TLabel>(this, p, QString("Label_") + edit->Name());
    l->SetCaption(rotulo);
    l->SetLeft(left);
    l->SetTop(top);
    edit->SetBounds(left, top + 16, 100, 23);
    edit->SetDataField(campo);
  }
  DBEdit1 = Campo(p, "DBEdit1", "Fornecedor", "CODIGO_FORNECEDOR", 8, 46, 70);
  // Campo returns the edit, so the label is fetched by its generated name. The cast is unchecked:
  // the name must match a label that exists.
  Label1 = static_cast<TLabel *>(FindComponent("Label_DBEdit1"));
  DBEdtCNPJPessoa = CreateControl<TDBEdit>(this, p, "DBEdtCNPJPessoa");
  DBEdtCNPJPessoa->SetBounds(80, 62, 130, 23);
  DBEdtCNPJPessoa->SetDataField("CGC_FORNECEDOR");
  // Covers DBEdit1 exactly: Campo with 8, 46 and 70 puts that edit at 8, 62 with a width of 70 and
  // a height of 23, the same bounds as here. Moving one means moving the other.
  edtCodTransparente = CreateControl<TEdit>(this, p, "edtCodTransparente");
  edtCodTransparente->SetBounds(8, 62, 70, 23);
  edtCodTransparente->SetText("Código");
  edtCNPJTransparente = CreateControl<TEdit>(this, p, "edtCNPJTransparente");
  edtCNPJTransparente->SetBounds(80, 62, 130, 23);
  edtCNPJTransparente->SetText("CNPJ");
  for (auto [hint, edit] : {std::pair{edtCodTransparente, DBEdit1}, {edtCNPJTransparente, DBEdtCNPJPessoa}}) {
    hint->SetColor(clGrayText);
    // Entering a hint swaps the two layers and passes the focus to the real edit beneath, so what
    // is typed goes to the field and not into the hint. The captures copy hint and edit by name
    // because a structured binding cannot be captured directly before C++20.
    hint->OnEnter = [this, hint = hint, edit = edit](TComponent *) {
      hint->SendToBack();
      edit->BringToFront();
      if (edit->CanFocus()) edit->SetFocus();
    };
    hint->OnExit = [this](TComponent *) { exibeCamposTransparentes(); };
    // The code and the tax number share these handlers, so a change in one of them affects both
    // ways of giving the supplier.
    edit->OnEnter = [this](TComponent *s) { DBEdit1Enter(s); };
    edit->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
    edit->OnChange = [this](TComponent *s) { DBEdit1Change(s); };
  }
  b_fornecedor = CreateControl<TSpeedButton>(this, p, "b_fornecedor");
  b_fornecedor->SetBounds(211, 62, 23, 23);
  b_fornecedor->SetCaption("...");
  b_fornecedor->OnClick = [this](TComponent *s) { b_fornecedorClick(s); };
  // One search button serves two edits here. Lupa ties F3 to a single edit, so both are wired by
  // hand.
  for (TDBEdit *e : {DBEdit1, DBEdtCNPJPessoa})
    e->OnKeyDown = [this](TComponent *, int &key, TShiftState) {
      if (key == VK_F3 && b_fornecedor->Enabled()) b_fornecedor->Click();
    };
  dbRazaoSocial = Texto(p, "dbRazaoSocial", "RAZAO_SOCIAL_FORNECEDOR", 240, 46, 360);
  DBEdit28 = Campo(p, "DBEdit28", "Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA", 8, 88, 70);
  b_categoria = Lupa(p, "b_categoria", DBEdit28, [this] { b_categoriaClick(b_categoria); });
  DBEdit28->OnExit = [this](TComponent *s) { DBEdit28Exit(s); };
  dbcategoria = Texto(p, "dbcategoria", "NOME_CATEGORIA", 104, 88, 300);
  DBEdit31 = Campo(p, "DBEdit31", "Moeda", "CODIGO_INDICE", 410, 88, 40);
  b_moeda = Lupa(p, "b_moeda", DBEdit31, [this] { b_moedaClick(b_moeda); });
  DBEdit31->OnExit = [this](TComponent *s) { DBEdit31Exit(s); };
  dbMoeda = Texto(p, "dbMoeda", "DESCRICAO_INDICE", 476, 88, 120);
  DBEdit_ChaveAcessoNFe = Campo(p, "DBEdit_ChaveAcessoNFe", "Chave de Acesso", "CHAVE_ACESSO_NFE", 8, 130, 380);
  // This image, the SEFAZ panel at the same spot and the destination state panel from 410 on
  // overlap to the right of the access key. All three start hidden, and code that shows one has to
  // mind the other two.
  imgChaveValidaSefaz = CreateControl<TImage>(this, p, "imgChaveValidaSefaz");
  imgChaveValidaSefaz->SetBounds(392, 146, 20, 20);
  imgChaveValidaSefaz->SetHint("Nota Importada, válida no SEFAZ");
  imgChaveValidaSefaz->SetVisible(false);
  DBEdit_ChaveAcessoNFe->OnExit = [this](TComponent *s) { DBEdit_ChaveAcessoNFeExit(s); };
  LblResultadoSefaz = CreateControl<TLabel>(this, p, "LblResultadoSefaz");
  LblResultadoSefaz->SetBounds(110, 131, 280, 14);
  LblResultadoSefaz->SetVisible(false);
  PnConsultaChaveAcesso = CreateControl<TPanel>(this, p, "PnConsultaChaveAcesso");
  PnConsultaChaveAcesso->SetBounds(392, 146, 98, 23);
  PnConsultaChaveAcesso->SetBevelOuter(bvNone);
  PnConsultaChaveAcesso->SetVisible(false);
  SBConsultaSEFAZ = CreateControl<TSpeedButton>(this, PnConsultaChaveAcesso, "SBConsultaSEFAZ");
  SBConsultaSEFAZ->SetBounds(0, 0, 23, 23);
  SBConsultaSEFAZ->SetCaption("?");
  SBConsultaSEFAZ->SetHint("Consultar situação da Nota na SEFAZ.");
  SBConsultaSEFAZ->OnClick = [this](TComponent *s) { SBConsultaSEFAZClick(s); };
  SBSinconizaSEFAZ = CreateControl<TSpeedButton>(this, PnConsultaChaveAcesso, "SBSinconizaSEFAZ");
  SBSinconizaSEFAZ->SetBounds(25, 0, 23, 23);
  SBSinconizaSEFAZ->SetCaption("↻");
  SBSinconizaSEFAZ->SetHint("Sincronizar com SEFAZ.");
  SBSinconizaSEFAZ->OnClick = [this](TComponent *s) { SBSinconizaSEFAZClick(s); };
  PnResultadoSefaz = CreateControl<TPanel>(this, PnConsultaChaveAcesso, "PnResultadoSefaz");
  PnResultadoSefaz->SetBounds(52, 0, 23, 23);
  PnResultadoSefaz->SetBevelOuter(bvNone);
  SBResultadoSefazOk = CreateControl<TSpeedButton>(this, PnResultadoSefaz, "SBResultadoSefazOk");
  SBResultadoSefazErro = CreateControl<TSpeedButton>(this, PnResultadoSefaz, "SBResultadoSefazErro");
  // indicators only: they take no click, and keep their colour
  for (auto [b, texto, cor] : {std::tuple{SBResultadoSefazOk, "✔", clGreen}, {SBResultadoSefazErro, "✘", clRed}}) {
    // Both marks fill the same 23 by 23 square, so they are meant to be shown one at a time.
    b->SetBounds(0, 0, 23, 23);
    b->SetFlat(true);
    b->SetCaption(texto);
    b->Font()->SetColor(cor);
    b->SetVisible(false);
  }
  pnUFDestino = CreateControl<TPanel>(this, p, "pnUFDestino");
  pnUFDestino->SetBounds(410, 130, 80, 40);
  auto *lUF = CreateControl<TLabel>(this, pnUFDestino, "Label_dbUFDestino");
  lUF->SetCaption("UF Destino");
  dbUFDestino = CreateControl<TDBLookupComboBox>(this, pnUFDestino, "dbUFDestino");
  dbUFDestino->SetBounds(0, 16, 60, 23);
  dbUFDestino->SetDataField("UF_DESTINO");
  // The choices come from DS_UF, while the chosen value goes to the note's UF_DESTINO. List source
  // and data source are separate things, and LigaControles sets the second.
  dbUFDestino->SetListSource(DS_UF);
  dbUFDestino->SetKeyField("UF");
  dbUFDestino->SetListField("UF");
  pnUFDestino->SetVisible(false);
  DBEdtModeloDocumento = Campo(p, "DBEdtModeloDocumento", "Modelo Doc.", "CODIGO_MODELO_DOCUMENTO", 500, 130, 40);
  DBEdtModeloDocumento->OnExit = [this](TComponent *s) { DBEdtModeloDocumentoExit(s); };
  DBEdit2 = Campo(p, "DBEdit2", "Espécie", "ESPECIE", 580, 130, 50);
  DBEdit3 = Campo(p, "DBEdit3", "Série", "SERIE", 640, 130, 40);
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  DBEdit4 = Campo(p, "DBEdit4", "Documento", "NOTA_ENTRADA", 8, 172, 90);
  DBEdit_Documento = Campo(p, "DBEdit_Documento", "Nº Documento", "DOCUMENTO", 106, 172, 90);
  DBEdit_NumeroComplemento = Campo(p, "DBEdit_NumeroComplemento", "Nº Complemento", "NUMERO_COMPLEMENTO", 204, 172, 90);
  dbNFOrigem = Campo(p, "dbNFOrigem", "NF Origem", "NOTA_COMPLEMENTO", 302, 172, 80);
  lblNFOrigem = static_cast<TLabel *>(FindComponent("Label_dbNFOrigem"));
  b_NF_Origem = Lupa(p, "b_NF_Origem", dbNFOrigem, [this] { b_NF_OrigemClick(b_NF_Origem); });
  dbSerieNFOrigem = Campo(p, "dbSerieNFOrigem", "Série NF Origem", "SERIE_COMPLEMENTO", 410, 172, 60);
  lblSerieNFOrigem = static_cast<TLabel *>(FindComponent("Label_dbSerieNFOrigem"));
  pnPropriedadeRural = CreateControl<TPanel>(this, p, "pnPropriedadeRural");
  pnPropriedadeRural->SetBounds(480, 170, 300, 44);
  DBEdit32 = Campo(pnPropriedadeRural, "DBEdit32", "Propriedade Rural", "ID_PROPRIEDADE_RURAL", 0, 2, 70);
  DBEdit32->OnExit = [this](TComponent *s) { DBEdit32Exit(s); };
  b_propriedade = Lupa(pnPropriedadeRural, "b_propriedade", DBEdit32, [this] { b_propriedadeClick(b_propriedade); });
  dbPropriedade = Texto(pnPropriedadeRural, "dbPropriedade", "DESC_PROPRIEDADE_RURAL", 98, 2, 200);
  pnPropriedadeRural->SetVisible(false);
  CriaLadoDireito();
}

// The groups dock to the top, so showing one pushes down those below it. Nearly all start hidden;
// grpOrdemCompra does not. DS_BO and the two order sources are used here, so they have to exist
// before the header is built.
void TF_Nota_Entrada_Detalhe_Novo::CriaLadoDireito() {
  pnTopoDireito = CreateControl<TPanel>(this, pnTopo, "pnTopoDireito");
  pnTopoDireito->SetAlign(alRight);
  pnTopoDireito->SetWidth(390);
  TWinControl *p = pnTopoDireito;
  // the situation and the key stand on top; the groups the category chooses below
  auto *situacao = CreateControl<TPanel>(this, p, "pnSituacao");
  situacao->SetAlign(alBottom);
  situacao->SetHeight(26);
  dbSituacao = CreateControl<TDBText>(this, situacao, "dbSituacao");
  dbSituacao->SetBounds(6, 4, 220, 18);
  dbSituacao->SetDataField("DESCRICAO_SITUACAO");
  dbSequencial = CreateControl<TDBText>(this, situacao, "dbSequencial");
  dbSequencial->SetBounds(240, 4, 140, 18);
  dbSequencial->SetDataField("SEQUENCIAL_NOTA_ENTRADA");
  PnRecepcao = CreateControl<TPanel>(this, p, "PnRecepcao");
  PnRecepcao->SetAlign(alTop);
  PnRecepcao->SetHeight(44);
  DBEdit16 = Campo(PnRecepcao, "DBEdit16", "Recepção Produto", "ID_RECEPCAO_PRODUTO", 6, 2, 90);
  DBEdit16->OnExit = [this](TComponent *s) { DBEdit16Exit(s); };
  SpeedButton7 = Lupa(PnRecepcao, "SpeedButton7", DBEdit16, [this] { SpeedButton7Click(SpeedButton7); });
  SpeedButton5 = CreateControl<TSpeedButton>(this, PnRecepcao, "SpeedButton5");
  SpeedButton5->SetBounds(124, 18, 23, 23);
  SpeedButton5->SetCaption("?");
  // Runs the handler of SpeedButton7, with this button as the sender.
  SpeedButton5->OnClick = [this](TComponent *s) { SpeedButton7Click(s); };
  PnRecepcao->SetVisible(false);
  grpContratoDespesa = Grupo(p, "grpContratoDespesa", "Contrato Despesas", 100);
  DBEdit_Contrato = Campo(grpContratoDespesa, "DBEdit_Contrato", "Contrato", "ID_CONTRATO", 6, 16, 70);
  Texto(grpContratoDespesa, "dbContrato", "DESCRICAO_CONTRATO", 84, 16, 290);
  DBEdit_Parcela = Campo(grpContratoDespesa, "DBEdit_Parcela", "Parcela", "NUMERO_TITULO", 6, 56, 110);
  DBDateEdit_Vencimento = CreateControl<TDBDateEdit>(this, grpContratoDespesa, "DBDateEdit_Vencimento");
  DBDateEdit_Vencimento->SetBounds(124, 72, 100, 23);
  DBDateEdit_Vencimento->SetDataField("VENCIMENTO_PARCELA");
  grpContratoDespesa->SetVisible(false);
  PnlContaCorrente = CreateControl<TPanel>(this, p, "PnlContaCorrente");
  PnlContaCorrente->SetAlign(alTop);
  PnlContaCorrente->SetHeight(44);
  DBContaCorrente = Campo(PnlContaCorrente, "DBContaCorrente", "Fechamento Comissão Venda",
                                     "ID_CONTA_CORRENTE_AGENTE", 6, 2, 90);
  SbtContaCorrente = Lupa(PnlContaCorrente, "SbtContaCorrente", DBContaCorrente, [this] { SbtContaCorrenteClick(); });
  DBContaCorrente->OnExit = [this](TComponent *) { DBContaCorrenteExit(); };
  PnlContaCorrente->SetVisible(false);
  Pnl_FechamentoComissaEntidade = CreateControl<TPanel>(this, p, "Pnl_FechamentoComissaEntidade");
  Pnl_FechamentoComissaEntidade->SetAlign(alTop);
  Pnl_FechamentoComissaEntidade->SetHeight(44);
  DBE_ComissaoEntidade = Campo(Pnl_FechamentoComissaEntidade, "DBE_ComissaoEntidade", "Fechamento Comissão Compra",
                                       "ID_CONTA_CORRENTE_ENTIDADE", 6, 2, 90);
  lblContaCorrenteEntidade = static_cast<TLabel *>(FindComponent("Label_DBE_ComissaoEntidade"));
  b_comissaoentidade = Lupa(Pnl_FechamentoComissaEntidade, "b_comissaoentidade", DBE_ComissaoEntidade,
                            [this] { b_comissaoentidadeClick(); });
  DBE_ComissaoEntidade->OnExit = [this](TComponent *) { DBE_ComissaoEntidadeExit(); };
  Pnl_FechamentoComissaEntidade->SetVisible(false);
  grpCartaFrete = Grupo(p, "grpCartaFrete", "Carta Frete", 44);
  grpCartaFrete->SetVisible(false);
  grpBoletimOcorrencia = Grupo(p, "grpBoletimOcorrencia", "Boletim Ocorrência", 110);
  dbgBO = CreateControl<TDBGrid>(this, grpBoletimOcorrencia, "dbgBO");
  dbgBO->SetBounds(6, 18, 340, 86);
  dbgBO->SetDataSource(DS_BO);
  // The rows come from a union and are not edited in place; changes go through the + and -
  // buttons.
  dbgBO->SetReadOnly(true);
  dbgBO->AddColumn("ID_BOLETIM_OCORRENCIA_DEV", "B.O.", 50);
  dbgBO->AddColumn("DATA", "Data", 70);
  dbgBO->AddColumn("SEQUENCIAL_PEDIDO", "Pedido", 60);
  dbgBO->AddColumn("NF", "N.F.", 60);
  dbgBO->AddColumn("TIPO_DEVOLUCAO", "Tipo Devolução", 80);
  SpeedButton8 = CreateControl<TSpeedButton>(this, grpBoletimOcorrencia, "SpeedButton8");
  SpeedButton8->SetBounds(352, 18, 28, 26);
  SpeedButton8->SetCaption("+");
  SpeedButton8->SetHint("Adiciona");
  SpeedButton8->OnClick = [this](TComponent *s) { SpeedButton8Click(s); };
  SpeedButton9 = CreateControl<TSpeedButton>(this, grpBoletimOcorrencia, "SpeedButton9");
  SpeedButton9->SetBounds(352, 48, 28, 26);
  SpeedButton9->SetCaption("-");
  SpeedButton9->SetHint("Exclui");
  SpeedButton9->OnClick = [this](TComponent *s) { SpeedButton9Click(s); };
  grpBoletimOcorrencia->SetVisible(false);
  grpRegraFinanceira = Grupo(p, "grpRegraFinanceira", "Regra Financeira", 56);
  cxDB_RegraFinanceira = CreateControl<TDBRadioGroup>(this, grpRegraFinanceira, "cxDB_RegraFinanceira");
  cxDB_RegraFinanceira->SetBounds(6, 16, 300, 34);
  cxDB_RegraFinanceira->SetColumns(2);
  cxDB_RegraFinanceira->Items()->Add("Reembolso");
  cxDB_RegraFinanceira->Items()->Add("Compensação");
  // Values pair with items by position: 'R' belongs to Reembolso and 'C' to Compensação. An item
  // inserted in one list needs its value at the same place in the other.
  cxDB_RegraFinanceira->SetValues({"R", "C"});
  cxDB_RegraFinanceira->SetDataField("REGRA_FINANCEIRA_DEVOLUCAO");
  grpRegraFinanceira->SetVisible(false);
  // Builds a grid with its + and - buttons and hands the buttons back through the reference
  // parameters. Their names drop the first three letters of the grid's name: dbgOrdemCompra gives
  // btnAddOrdemCompra and btnDelOrdemCompra, so the grid's name must begin with a three-letter
  // prefix.
  auto grade = [this](TGroupBox *g, const QString &nome, TDataSource *ds, TSpeedButton *&mais, TSpeedButton *&menos) {
    auto *d = CreateControl<TDBGrid>(this, g, nome);
    d->SetBounds(6, 18, 340, 56);
    d->SetDataSource(ds);
    d->SetReadOnly(true);
    mais = CreateControl<TSpeedButton>(this, g, "btnAdd" + nome.mid(3));
    mais->SetBounds(352, 18, 28, 26);
    mais->SetCaption("+");
    menos = CreateControl<TSpeedButton>(this, g, "btnDel" + nome.mid(3));
    menos->SetBounds(352, 48, 28, 26);
    menos->SetCaption("-");
    return d;
  };
  grpOrdemCompraAnimais = Grupo(p, "grpOrdemCompraAnimais", "Ordem Compra Animais", 80);
  dbgOrdCompAnimais =
      grade(grpOrdemCompraAnimais, "dbgOrdCompAnimais", DS_OrdCompAnimais, btnAddOrdCompAnimais, btnDelOrdCompAnimais);
  grpOrdemCompraAnimais->SetVisible(false);
  grpOrdemCompra = Grupo(p, "grpOrdemCompra", "Ordem Compra", 80);
  dbgOrdemCompra = grade(grpOrdemCompra, "dbgOrdemCompra", DS_Ordem_Compra_Entregue, btnAddOrdemCompra, btnDelOrdemCompra);
  dbgOrdemCompra->AddColumn("ANO_ORDEM_COMPRA", "Ano", 50);
  dbgOrdemCompra->AddColumn("NUMERO_ORDEM_COMPRA", "Ordem", 80);
  pnSolicitante = CreateControl<TPanel>(this, grpOrdemCompra, "pnSolicitante");
  pnSolicitante->SetBounds(0, 0, 0, 0);
  pnSolicitante->SetAlign(alBottom);
  pnSolicitante->SetHeight(44);
  DBEdit11 = Campo(pnSolicitante, "DBEdit11", "Solicitante", "CODIGO_FUNCIONARIO", 6, 2, 70);
  DBEdit11->OnExit = [this](TComponent *s) { DBEdit11Exit(s); };
  // F_PesquisaGlobal is a shared window, so its query is closed and its settings replaced before
  // use. ResultField 2 returns the second column, the employee code, and not the name. Escolhe
  // ignores a null escolha, so a search that yields nothing leaves the note unchanged.
  b_solicitante = Lupa(pnSolicitante, "b_solicitante", DBEdit11, [this] {
    if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL()->SetText("SELECT NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\" FROM KOVRA_RH.FUNCIONARIO\n"
                                            "WHERE NOME LIKE :wordsearch ORDER BY 1");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    QVariant escolha;
    F_PesquisaGlobal->Open(escolha);
    Escolhe(DBEdit11, escolha);
  });
  dbSolicitante = Texto(pnSolicitante, "dbSolicitante", "NOME", 104, 2, 260);
  pnSolicitante->SetVisible(false);
  grpOrdemAbastecimento = Grupo(p, "grpOrdemAbastecimento", "Ordem Abastecimento", 80);
  grpOrdemAbastecimento->SetVisible(false);
}

void TF_Nota_Entrada_Detalhe_Novo::CriaInferior() {
  // the lower header sits at the foot of the header panel
  pnlInferior = CreateControl<TPanel>(this, pnTopo, "pnlInferior");
  // FormShow sets the same height of 115 again before it calls PosicionaCabecalho, so a new height
  // has to be entered in both places.
  pnlInferior->SetAlign(alBottom);
  pnlInferior->SetHeight(115);
  PageControl2 = CreateControl<TPageControl>(this, pnlInferior, "PageControl2");
  PageControl2->SetAlign(alClient);
  tbsTransporte = Aba(PageControl2, "tbsTransporte", "Transporte");
  tbsContabil = Aba(PageControl2, "tbsContabil", "Contábil");
  tbsEnergia = Aba(PageControl2, "tbsEnergia", "Energia");

  PnlTransporte = CreateControl<TPanel>(this, tbsTransporte, "PnlTransporte");
  PnlTransporte->SetAlign(alClient);
  PnlTransporteEsquerdo = CreateControl<TPanel>(this, PnlTransporte, "PnlTransporteEsquerdo");
  PnlTransporteEsquerdo->SetAlign(alLeft);
  PnlTransporteEsquerdo->SetWidth(560);
  TWinControl *p = PnlTransporteEsquerdo;
  PnlModalidadeFrete = CreateControl<TPanel>(this, p, "PnlModalidadeFrete");
  PnlModalidadeFrete->SetBounds(4, 2, 230, 42);
  lblModalidadeFrete = CreateControl<TLabel>(this, PnlModalidadeFrete, "lblModalidadeFrete");
  lblModalidadeFrete->SetCaption("Modalidade Frete");
  DBLookupComboBox2 = CreateControl<TDBLookupComboBox>(this, PnlModalidadeFrete, "DBLookupComboBox2");
  DBLookupComboBox2->SetBounds(0, 16, 226, 23);
  // TIPO_FRETE receives the CODIGO column of the list, which is 'C' for mode 0 and 'F' for mode 1,
  // not the numeric mode. DESCRICAO is what the clerk sees.
  DBLookupComboBox2->SetDataField("TIPO_FRETE");
  DBLookupComboBox2->SetListSource(DS_ModalidadeFrete);
  DBLookupComboBox2->SetKeyField("CODIGO");
  DBLookupComboBox2->SetListField("DESCRICAO");
  PnlModalidadeTransporte = CreateControl<TPanel>(this, p, "PnlModalidadeTransporte");
  PnlModalidadeTransporte->SetBounds(238, 2, 318, 42);
  DBEdit17 = Campo(PnlModalidadeTransporte, "DBEdit17", "Modalidade Transporte", "CODIGO_MODALIDADE_TRANSPORTE", 0, 0, 50);
  lblModalidadeTransporte = static_cast<TLabel *>(FindComponent("Label_DBEdit17"));
  DBEdit17->OnExit = [this](TComponent *s) { DBEdit17Exit(s); };
  b_modalidade = Lupa(PnlModalidadeTransporte, "b_modalidade", DBEdit17, [this] { b_modalidadeClick(b_modalidade); });
  dbModalidadeTransporte = Texto(PnlModalidadeTransporte, "dbModalidadeTransporte", "DESCRICAO_MODALIDADE_TRANSP", 78, 0, 236);
  DBEdit13 = Campo(p, "DBEdit13", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", 4, 44, 60);
  lblTransportadora = static_cast<TLabel *>(FindComponent("Label_DBEdit13"));
  DBEdit13->OnExit = [this](TComponent *s) { DBEdit13Exit(s); };
  b_transportadora = Lupa(p, "b_transportadora", DBEdit13, [this] { b_transportadoraClick(b_transportadora); });
  dbTransportadora = Texto(p, "dbTransportadora", "RAZAO_SOCIAL", 92, 44, 250);
  DBEdit14 = Campo(p, "DBEdit14", "Placa Veículo / UF", "PLACA_VEICULO", 350, 44, 80);
  lblPlaca = static_cast<TLabel *>(FindComponent("Label_DBEdit14"));
  // The label of DBEdit14 names both the plate and its state, so this edit gets no caption and is
  // aligned by hand: a top of 44 given to Campo puts the plate at 60.
  DBEdit15 = CreateControl<TDBEdit>(this, p, "DBEdit15");
  DBEdit15->SetBounds(434, 60, 34, 23);
  DBEdit15->SetDataField("UF_PLACA");
  auto *direito = CreateControl<TPanel>(this, PnlTransporte, "PnlTransporteDireito");
  direito->SetAlign(alClient);
  DBEdit19 = Campo(direito, "DBEdit19", "Município Origem", "ORIGEM_FRETE", 4, 2, 60);
  lblCidadeOrigem = static_cast<TLabel *>(FindComponent("Label_DBEdit19"));
  DBEdit19->OnExit = [this](TComponent *s) { DBEdit19Exit(s); };
  btnCidadeOrigem = Lupa(direito, "btnCidadeOrigem", DBEdit19, [this] { btnCidadeOrigemClick(btnCidadeOrigem); });
  dbCidadeOrigem = Texto(direito, "dbCidadeOrigem", "CID_ORIG_DESC", 92, 2, 200);
  DBEdit22 = Campo(direito, "DBEdit22", "Município Destino", "DESTINO_FRETE", 4, 44, 60);
  lblCidadeDestino = static_cast<TLabel *>(FindComponent("Label_DBEdit22"));
  DBEdit22->OnExit = [this](TComponent *s) { DBEdit22Exit(s); };
  btnCidadeDestino = Lupa(direito, "btnCidadeDestino", DBEdit22, [this] { btnCidadeDestinoClick(btnCidadeDestino); });
  dbCidadeDestino = Texto(direito, "dbCidadeDestino", "CID_DEST_DESC", 92, 44, 200);
  PnlQuantVol = CreateControl<TPanel>(this, direito, "PnlQuantVol");
  PnlQuantVol->SetBounds(300, 0, 300, 86);
  DBEdit12 = Campo(PnlQuantVol, "DBEdit12", "Quantidade Volumes", "QUANTIDADE_VOLUMES", 4, 2, 100);
  lblQuantidadeVolumes = static_cast<TLabel *>(FindComponent("Label_DBEdit12"));
  DBEdit18 = Campo(PnlQuantVol, "DBEdit18", "Espécie Volumes", "ESPECIE_VOLUMES", 4, 44, 140);
  lblEspecieVolumes = static_cast<TLabel *>(FindComponent("Label_DBEdit18"));
  PnlQuantVol->SetVisible(false);

  DBEdit23 = Campo(tbsContabil, "DBEdit23", "Conta Contábil", "CODIGO_EMPENHO", 4, 2, 110);
  // The label is kept because FormShow rewrites it as 'Conta Contábil' or 'Empenho', depending on
  // the chart of accounts setting.
  lblEmpenho = static_cast<TLabel *>(FindComponent("Label_DBEdit23"));
  DBEdit23->OnExit = [this](TComponent *s) { DBEdit23Exit(s); };
  b_empenho = Lupa(tbsContabil, "b_empenho", DBEdit23, [this] { b_empenhoClick(); });
  dbEmpenho = Texto(tbsContabil, "dbEmpenho", "DESCRICAO_EMPENHO", 142, 2, 300);
  DBEdit24 = Campo(tbsContabil, "DBEdit24", "Código Objeto Custo", "CODIGO_OBJETO_CUSTO", 460, 2, 110);
  DBEdit24->OnExit = [this](TComponent *s) { DBEdit24Exit(s); };
  b_objeto_custo = Lupa(tbsContabil, "b_objeto_custo", DBEdit24, [this] { b_objeto_custoClick(); });
  dbObjetoCusto = Texto(tbsContabil, "dbObjetoCusto", "DESCRICAO_OBJETO_CUSTO", 598, 2, 300);

  dbTipoLigacao = CreateControl<TDBLookupComboBox>(this, tbsEnergia, "dbTipoLigacao");
  dbGrupoTensao = CreateControl<TDBLookupComboBox>(this, tbsEnergia, "dbGrupoTensao");
  // Both lists have the columns CODIGO and DESCRICAO, so one loop can wire the two lookups.
  for (auto [combo, campo, rotulo, ds, left] :
       {std::tuple{dbTipoLigacao, "CODIGO_TIPO_LIGACAO", "Tipo Ligação", DS_TipoLigacao, 4},
        std::tuple{dbGrupoTensao, "CODIGO_GRUPO_TENSAO", "Grupo Tensão", DS_GrupoTensao, 260}}) {
    auto *l = CreateControl<TLabel>(this, tbsEnergia, QString("Label_") + combo->Name());
    l->SetCaption(rotulo);
    l->SetLeft(left);
    l->SetTop(2);
    combo->SetBounds(left, 18, 240, 23);
    combo->SetDataField(campo);
    combo->SetListSource(ds);
    combo->SetKeyField("CODIGO");
    combo->SetListField("DESCRICAO");
  }
  PageControl2->SetActivePage(tbsTransporte);
}

// Creates the tab sheets in display order, along with controls other methods count on, such as the
// divergence buttons clicked by the popup menu and the grids whose columns FormShow adjusts.
void TF_Nota_Entrada_Detalhe_Novo::CriaPaginas() {
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheetItens = Aba(PageControl1, "TabSheetItens", "I&tens");
  tbsImpostos = Aba(PageControl1, "tbsImpostos", "Imp&ostos");
  tbsRateioFrete = Aba(PageControl1, "tbsRateioFrete", "Rateio de Frete");
  tbsFinanceiro = Aba(PageControl1, "tbsFinanceiro", "Fin&anceiro");
  tbsHistoricoBem = Aba(PageControl1, "tbsHistoricoBem", "Histórico do Bem");
  tbsInvoices = Aba(PageControl1, "tbsInvoices", "Invoices");
  tbsInvoices->SetTabVisible(false);  // a category carrying export invoices shows it
  tbsDocumentosRelacionados = Aba(PageControl1, "tbsDocumentosRelacionados", "Documentos Relacionados");
  tbsAnexos = Aba(PageControl1, "tbsAnexos", "Anexos");
  tbsConferencia = Aba(PageControl1, "tbsConferencia", "Conferência");
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &titulo, int left) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetBounds(left, 4, 90, 26);
    b->SetCaption(titulo);
    return b;
  };
  btnAddItem = botao(TabSheetItens, "btnAddItem", "Adiciona", 4);
  btnAltItem = botao(TabSheetItens, "btnAltItem", "Modifica", 98);
  btnDelItem = botao(TabSheetItens, "btnDelItem", "Exclui", 192);
  grpImpostos = CreateControl<TGroupBox>(this, tbsImpostos, "grpImpostos");
  grpImpostos->SetCaption(" ICMS/IPI/PIS/COFINS/ISS ");
  grpImpostos->SetBounds(4, 4, 900, 160);
  auto *lNatureza = CreateControl<TLabel>(this, grpImpostos, "Label_Edit1");
  lNatureza->SetCaption("Natureza Operação");
  lNatureza->SetLeft(8);
  lNatureza->SetTop(18);
  Edit1 = CreateControl<TComboBox>(this, grpImpostos, "Edit1");
  Edit1->SetBounds(8, 34, 90, 23);
  Edit1->Items()->Add("0");
  Edit1->OnExit = [this](TComponent *s) { Edit1Exit(s); };
  SpeedButton1 = CreateControl<TSpeedButton>(this, grpImpostos, "SpeedButton1");
  SpeedButton1->SetBounds(100, 34, 23, 23);
  SpeedButton1->SetCaption("...");
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  Label32 = CreateControl<TLabel>(this, grpImpostos, "Label32");
  Label32->SetBounds(130, 38, 400, 18);
  b_gera_tributacao = CreateControl<TButton>(this, grpImpostos, "b_gera_tributacao");
  b_gera_tributacao->SetCaption("Processar");
  b_gera_tributacao->SetBounds(540, 32, 90, 26);
  b_gera_tributacao->SetEnabled(false);
  // Forwards to CriaGradeLeitura with this screen as the owner; a column is given as field,
  // caption and width.
  auto grade = [this](TWinControl *pai, const QString &nome, TDataSource *ds,
                      std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    return CriaGradeLeitura(this, pai, nome, ds, colunas);
  };
  // The side buttons stand at 812, just past a grid that starts at 8 and is 800 wide, so a wider
  // grid would run under them.
  auto lateral = [this](TWinControl *pai, const QString &nome, const QString &titulo, int top) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetBounds(812, top, 80, 26);
    b->SetCaption(titulo);
    return b;
  };
  view_Tributacao = grade(grpImpostos, "view_Tributacao", DS_Grid_Tributacao,
                          {{"TIPO_IMPOSTO", "Tipo Imposto", 80}, {"CODIGO_NATUREZA_OPERACAO", "Natureza", 60},
                           {"DESCRICAO_NATUREZA_OPERACAO", "Descrição", 150}, {"TRIBUTACAO", "Tipo", 90},
                           {"BASE_CALCULO", "Base Cálculo", 100}, {"ALIQUOTA", "Alíquota", 70},
                           {"IMPOSTO_CREDITADO", "Valor Imposto", 100}, {"OBSERVACOES", "Observações", 128}});
  view_Tributacao->SetBounds(8, 62, 800, 92);
  b_adiciona_tributacao = lateral(grpImpostos, "b_adiciona_tributacao", "Adiciona", 62);
  b_exclui_tributacao = lateral(grpImpostos, "b_exclui_tributacao", "Exclui", 92);
  grpOutrosImpostos = CreateControl<TGroupBox>(this, tbsImpostos, "grpOutrosImpostos");
  grpOutrosImpostos->SetCaption(" Outros Impostos ");
  grpOutrosImpostos->SetBounds(4, 168, 900, 124);
  view_OutrosImpostos = grade(grpOutrosImpostos, "view_OutrosImpostos", DS_Outra_Tributacao,
                              {{"NOME_IMPOSTO", "Imposto", 200}, {"BASE_CALCULO", "Base Cálculo", 110},
                               {"ALIQUOTA", "Alíquota", 80}, {"IMPOSTO_CREDITADO", "Valor", 110}});
  view_OutrosImpostos->SetBounds(8, 18, 800, 100);
  b_add_tributacao = lateral(grpOutrosImpostos, "b_add_tributacao", "Adiciona", 18);
  b_modifica_tributacao = lateral(grpOutrosImpostos, "b_modifica_tributacao", "Modifica", 48);
  b_del_tributacao = lateral(grpOutrosImpostos, "b_del_tributacao", "Exclui", 78);

  grpDistribuicaoCusto = CreateControl<TGroupBox>(this, tbsFinanceiro, "grpDistribuicaoCusto");
  grpDistribuicaoCusto->SetCaption(" Distribuição Financeira ");
  grpDistribuicaoCusto->SetAlign(alTop);
  grpDistribuicaoCusto->SetHeight(130);
  view_DistribuicaoCusto = grade(grpDistribuicaoCusto, "view_DistribuicaoCusto", DS_DistribuicaoCusto,
                                 {{"CODIGO_EMPENHO", "Empenho", 90}, {"DESCRICAO_EMPENHO", "Descrição", 220},
                                  {"CODIGO_OBJETO_CUSTO", "Objeto Custo", 90},
                                  {"DESCRICAO_OBJETO_CUSTO", "Descrição Objeto", 220}, {"VALOR", "Valor", 100}});
  view_DistribuicaoCusto->SetBounds(8, 18, 800, 104);
  b_AdicionaCusto = lateral(grpDistribuicaoCusto, "b_AdicionaCusto", "Adiciona", 44);
  b_ModificaCusto = lateral(grpDistribuicaoCusto, "b_ModificaCusto", "Modifica", 74);
  b_ExcluiCusto = lateral(grpDistribuicaoCusto, "b_ExcluiCusto", "Exclui", 104);
  // Stays hidden until exibeGrupoCusto decides by the configured start date.
  grpDistribuicaoCusto->SetVisible(false);
  pgTitulos = CreateControl<TPageControl>(this, tbsFinanceiro, "pgTitulos");
  pgTitulos->SetAlign(alClient);
  tbsTitulosPagar = Aba(pgTitulos, "tbsTitulosPagar", " Títulos a Pagar ");
  tbsTituloReceberCompensados = Aba(pgTitulos, "tbsTituloReceberCompensados", " Título a Receber Compensados ");
  view_TituloCompensacao = grade(tbsTituloReceberCompensados, "view_TituloCompensacao", DS_Titulo_Compensacao,
                                 {{"DATA_VENCIMENTO", "Vencimento", 90}, {"SEQUENCIAL_TITULO_RECEBER", "Chave", 80},
                                  {"NUMERO_TITULO", "Título", 100}, {"VALOR_ABERTO", "Valor Aberto", 100},
                                  {"VALOR", "Valor", 100}, {"MORA_DIARIA", "Mora Diária", 90}, {"MULTA", "Multa", 80},
                                  {"CIFRA", "Moeda", 60}, {"VALOR_COMPENSADO", "Valor Compensado", 120}});
  // The columns are looked up by field name, so a field renamed in the list above must be renamed
  // here too.
  for (const char *c : {"VALOR_ABERTO", "VALOR", "VALOR_COMPENSADO"})
    view_TituloCompensacao->ColumnByFieldName(c)->SetFooterSummary(skSum, ",0.00");
  view_TituloCompensacao->SetShowFooter(true);
  view_TituloCompensacao->SetAlign(alClient);
  // pgTitulos and grpTitulos both claim the whole client area of the Financeiro sheet. Hiding the
  // first avoids the clash until exibeTitulosCompensados either shows it and moves grpTitulos into
  // its first tab, or keeps it hidden.
  pgTitulos->SetVisible(false);
  grpTitulos = CreateControl<TGroupBox>(this, tbsFinanceiro, "grpTitulos");
  grpTitulos->SetCaption(" Títulos a Pagar ");
  grpTitulos->SetAlign(alClient);
  btnAddTitulo = botao(grpTitulos, "btnAddTitulo", "Adiciona", 4);
  btnAltTitulo = botao(grpTitulos, "btnAltTitulo", "Modifica", 98);
  btnDelTitulo = botao(grpTitulos, "btnDelTitulo", "Exclui", 192);
  // botao places its buttons at a top of 4, which inside a group box is where the caption runs, so
  // these three are moved down to 16.
  for (TSpeedButton *b : {btnAddTitulo, btnAltTitulo, btnDelTitulo}) b->SetTop(16);
  view_TitulosPagar = grade(grpTitulos, "view_TitulosPagar", DS_Titulo_Pagar,
                            {{"DATA_VENCIMENTO", "Vencimento", 90}, {"NUMERO_TITULO", "Título", 140},
                             {"CIFRA", "Moeda", 60}, {"MORA_DIARIA", "Mora Diária", 90}, {"MULTA", "Multa", 90},
                             {"VALOR_TITULO", "Valor", 110}});
  view_TitulosPagar->ColumnByFieldName("VALOR_TITULO")->SetFooterSummary(skSum, ",0.00");
  view_TitulosPagar->SetShowFooter(true);
  view_TitulosPagar->SetBounds(4, 46, 800, 140);
  SpeedButton4 = botao(tbsInvoices, "SpeedButton4", "Adiciona registro ", 4);
  SpeedButton6 = botao(tbsInvoices, "SpeedButton6", "Exclui registro ", 98);
  view_NotaEntradaInvoice = grade(tbsInvoices, "view_NotaEntradaInvoice", DS_NotaEntradaInvoice,
                                  {{"CODIGO_EMPRESA", "Empresa", 60}, {"NUMERO_INVOICE", "Número Invoice", 110},
                                   {"ID_ORDEM_VENDA", "Ordem de Venda", 100}, {"DESCRICAO", "Descrição", 260},
                                   {"VALOR", "Valor Despesa", 110}});
  view_NotaEntradaInvoice->SetBounds(4, 34, 800, 150);
  dbcomboTipo = CreateControl<TDBLookupComboBox>(this, tbsDocumentosRelacionados, "dbcomboTipo");
  dbcomboTipo->SetBounds(290, 6, 180, 23);
  dbcomboTipo->SetDataField("TIPO_DOCUMENTOS_RELACIONADOS");
  dbcomboTipo->SetListSource(DS_TipoDocRelacionados);
  dbcomboTipo->SetKeyField("TIPO");
  dbcomboTipo->SetListField("DESCRICAO");
  checkRateioManual = CreateControl<TDBCheckBox>(this, tbsDocumentosRelacionados, "checkRateioManual");
  checkRateioManual->SetBounds(480, 8, 120, 20);
  checkRateioManual->SetCaption("Rateio Manual");
  checkRateioManual->SetDataField("RATEIO_MANUAL");
  // The field holds "1" or "0", and FormShow reads it as a number to decide whether the
  // VALOR_RATEIO column is visible.
  checkRateioManual->SetValueChecked("1");
  checkRateioManual->SetValueUnchecked("0");
  btnBaixarDivergencias = CreateControl<TBitBtn>(this, tbsConferencia, "btnBaixarDivergencias");
  btnBaixarDivergencias->SetCaption("&Baixar Divergências da Nota");
  btnBaixarDivergencias->SetBounds(4, 4, 200, 26);
  btnReabrirDivergencias = CreateControl<TBitBtn>(this, tbsConferencia, "btnReabrirDivergencias");
  btnReabrirDivergencias->SetCaption("Rea&brir Divergências da Nota");
  btnReabrirDivergencias->SetBounds(208, 4, 200, 26);
  btnEnviarAnalise = CreateControl<TBitBtn>(this, tbsConferencia, "btnEnviarAnalise");
  btnEnviarAnalise->SetCaption("Enviar para Análise");
  btnEnviarAnalise->SetBounds(412, 4, 160, 26);
  grpRecepcaoFisica = CreateControl<TGroupBox>(this, tbsConferencia, "grpRecepcaoFisica");
  grpRecepcaoFisica->SetCaption("Detalhes da Recepção Física");
  grpRecepcaoFisica->SetBounds(4, 34, 700, 120);
  grpRecepcaoFisica->SetVisible(false);
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
  PageControl1->SetActivePage(TabSheetItens);
}

// The footer is 140 high: 48 go to the totals and the other 92 to the remarks, with the tax office
// text to their right when it is visible.
void TF_Nota_Entrada_Detalhe_Novo::CriaTotais() {
  auto *rodape = CreateControl<TPanel>(this, this, "pnRodape");
  rodape->SetAlign(alBottom);
  rodape->SetHeight(140);
  pnTotais = CreateControl<TPanel>(this, rodape, "pnTotais");
  pnTotais->SetAlign(alTop);
  pnTotais->SetHeight(48);
  TWinControl *p = pnTotais;
  int left = 4;
  // Lays the totals out from left to right and advances left by the width plus a gap of 6. The
  // width is 7 pixels per character with a minimum of 100: 'Frete' gets 100, 'Despesas Acessórias'
  // has 19 characters and gets 133. The ten totals end at 1110, inside the form's 1180, so a
  // further one or longer captions need this sum redone.
  auto total = [&](const char *nome, const char *rotulo, const char *campo) {
    const int largura = std::max(100, int(QString(rotulo).size()) * 7);  // the caption fits above
    TDBEdit *e = Campo(p, nome, rotulo, campo, left, 2, largura);
    left += largura + 6;
    return e;
  };
  DBEdit7 = total("DBEdit7", "Valor Produtos", "TOTAL_PRODUTOS");
  DBEdit6 = total("DBEdit6", "Frete", "FRETE");
  DBEdit27 = total("DBEdit27", "IPI", "VALOR_IPI");
  DBEdit29 = total("DBEdit29", "Valor Serviço", "VALOR_SERVICO");
  DBEdit8 = total("DBEdit8", "Descontos", "DESCONTOS");
  DBEdit9 = total("DBEdit9", "Despesas Acessórias", "DESPESAS_ACESSORIAS");
  DBEdit26 = total("DBEdit26", "ICMS Substituição", "SUBSTITUICAO_ICMS");
  DBEdit10 = total("DBEdit10", "Valor Total", "VALOR_TOTAL");
  DBEdit_PesoBruto = total("DBEdit_PesoBruto", "Peso Bruto", "PESO_BRUTO");
  DBEdit_PesoLiquido = total("DBEdit_PesoLiquido", "Peso Líquido", "PESO_LIQUIDO");
  // Freight and ICMS substitution start disabled. They still get the exit handler below, so they
  // recalculate the total if they are enabled.
  DBEdit6->SetEnabled(false);
  DBEdit26->SetEnabled(false);
  DBEdit7->OnEnter = [this](TComponent *s) { DBEdit7Enter(s); };
  DBEdit7->OnExit = [this](TComponent *s) { DBEdit7Exit(s); };
  DBEdit8->OnExit = [this](TComponent *s) { DBEdit8Exit(s); };
  DBEdit9->OnEnter = [this](TComponent *s) { DBEdit9Enter(s); };
  DBEdit9->OnExit = [this](TComponent *s) { DBEdit9Exit(s); };
  DBEdit10->OnEnter = [this](TComponent *s) { DBEdit10Enter(s); };
  for (TDBEdit *e : {DBEdit6, DBEdit27, DBEdit26, DBEdit29})
    e->OnExit = [this](TComponent *s) {
      // Leaving one of these fields while merely browsing recalculates nothing.
      if (Editando()) Valor_Total(s);
    };
  auto *obs = CreateControl<TGroupBox>(this, rodape, "grpObservacoes");
  obs->SetCaption("Observações");
  obs->SetAlign(alClient);
  DBMemoObservacoes = CreateControl<TDBMemo>(this, obs, "DBMemoObservacoes");
  DBMemoObservacoes->SetAlign(alClient);
  DBMemoObservacoes->SetDataField("OBSERVACOES");
  DBMemoObservacoes->SetMaxLength(512);
  grpInformacoesfisco = CreateControl<TGroupBox>(this, rodape, "grpInformacoesfisco");
  grpInformacoesfisco->SetCaption("Informações Adicionais do Fisco");
  grpInformacoesfisco->SetAlign(alRight);
  grpInformacoesfisco->SetWidth(500);
  DBMemoInformacoesFisco = CreateControl<TDBMemo>(this, grpInformacoesfisco, "DBMemoInformacoesFisco");
  DBMemoInformacoesFisco->SetAlign(alClient);
  DBMemoInformacoesFisco->SetDataField("INFORMACOES_ADICIONAIS_FISCO");
  DBMemoInformacoesFisco->SetMaxLength(2000);
  grpInformacoesfisco->SetVisible(false);
}

// ---- the record

TDataSource *TF_Nota_Entrada_Detalhe_Novo::Fonte() const {
  // Null while the browser does not exist. LigaControles then leaves the controls unbound, and a
  // later call tries them again.
  return F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->DS_Nota_Entrada : nullptr;
}

// False without a table as well as in browse state, so it can guard a call to Nota, which has no
// such check.
bool TF_Nota_Entrada_Detalhe_Novo::Editando() const {
  return MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit);
}

bool TF_Nota_Entrada_Detalhe_Novo::Inserindo() const { return MainTable && MainTable->State() == dsInsert; }

// Goes straight to MainTable, so it may be called only after NovoRegistro or AlteraRegistro has
// set it.
TField *TF_Nota_Entrada_Detalhe_Novo::Nota(const char *campo) const { return MainTable->FieldByName(campo); }

// Read from the record at each call and not kept, so a test made after Verifica_Divergencia or
// after a click on b_conferir_nota sees the situation they left behind.
QString TF_Nota_Entrada_Detalhe_Novo::Situacao() const { return Nota("SITUACAO")->AsString(); }

// The header edits the browser's record.
void TF_Nota_Entrada_Detalhe_Novo::LigaControles() {
  // Walks the components owned by this screen, so a control created with another owner would be
  // missed. It binds those that name a field and have no source yet; a control given its own
  // source keeps it, and a repeated call leaves the bound ones alone.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto *c = dynamic_cast<TDBControlBinding *>(Components(i)); c && !c->DataField().isEmpty() && !c->DataSource())
      c->SetDataSource(Fonte());
}


// Writes the result of a search into the edit's field. A null value changes nothing. The note is
// put in edit first, since a field cannot be written while its table is browsing. Assigning from
// code moves no focus, so the exit handler is called by hand to do what follows a typed code.
void TF_Nota_Entrada_Detalhe_Novo::Escolhe(TDBEdit *edit, const QVariant &valor) {
  if (valor.isNull()) return;
  if (!Editando()) MainTable->Edit();
  edit->Field()->SetValue(valor);
  if (edit->OnExit) edit->OnExit(edit);
}

// The table is stored and the controls are bound before the base method takes over, because
// FormShow returns at once without a MainTable and unbound controls show nothing.
void TF_Nota_Entrada_Detalhe_Novo::NovoRegistro(TQuery *MTable) {
  MainTable = MTable;
  LigaControles();
  TF_DetailGrid2::NovoRegistro(MTable);
}

// Keeps the order of NovoRegistro, for the same reason.
void TF_Nota_Entrada_Detalhe_Novo::AlteraRegistro(TQuery *MTable) {
  MainTable = MTable;
  LigaControles();
  TF_DetailGrid2::AlteraRegistro(MTable);
}

// ---- show

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TComponent *Sender) {
  // The Nota calls below would go through a null pointer without a table.
  if (!MainTable) return;
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // 1
  V_Carrega_CPF_CNPJ = false;
  // Values left by an earlier showing are reset before the base FormShow runs.
  v_credito_icms_ativo_permanente = 0;
  nao_gravou_detalhe = false;
  v_larguracoluna = 193;
  // Gives the base class the webhook as a callback; enviaWebhookReclassificacao receives the
  // operation number and goes on only when it is 0.
  OnCommit = [this](int operacao) { enviaWebhookReclassificacao(operacao); };
  utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
  FirstTabField = DBEdit1;
  vCGCFornecedorold = Nota("CODIGO_FORNECEDOR")->AsString();
  pnlInferior->SetHeight(115);
  PosicionaCabecalho();
  // Runs after the resets and the header layout, so the steps below can override the state it
  // leaves.
  TF_DetailGrid2::FormShow(Sender);
  // 2
  quebraPeso = utilizaQuantidadeCaixa = vNFE_Produtor_Rural = vNF_Frete = 0;
  // 0 for a note being inserted, 1 for an existing one.
  auxT = Inserindo() ? 0 : 1;
  v_codigo_cliente_old = Nota("CODIGO_CLIENTE")->Value();
  v_codigo_fornecedor_old = Nota("CODIGO_FORNECEDOR")->Value();
  GERAR_ITEM_ENTRADA = RetornaConfiguracao("GERAR_ITEM_ENTRADA");
  // 3
  Q_Parametros->Close();
  // Takes the company of the note. The query must be open before step 22, where
  // exibeTitulosCompensados reads UTILIZA_COMPENSACAO_FINANCEIRA from it.
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
  Q_Parametros->Open();
  for (TQuery *q : {Q_NotaEntradaAnexos, Q_Ordem_Compra_Entregue, Q_Titulo_Pagar}) AbreDaNota(q);
  // True just while the items are being opened, so an event fired by that opening can be told from
  // a move made by the clerk.
  vSelecao = true;
  AbreDaNota(Q_Item_Entrada);
  vSelecao = false;
  AbreDaNota(Q_Frete_Nota);
  exibeCartaFrete();
  // Has to come before Edit1 is filled from the first row of Q_Grid_Tributacao a few lines below.
  abreGridTributacao();
  for (TQuery *q : {qryTipoLigacao, qryGrupoTensao}) {
    q->Close();
    q->Open();
  }
  exibeAbaEnergia();
  Edit1->SetText(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
  // 4: the company's country is the record's
  Q_Outra_Tributacao->Close();
  // AbreDaNota fills just the note's key, so the country and the freight flag are set beforehand;
  // closing and reopening the query keeps their values.
  Q_Outra_Tributacao->ParamByName("codigo_pais")->SetAsInteger(Nota("CODIGO_PAIS")->AsInteger());
  Q_Outra_Tributacao->ParamByName("frete")->SetAsInteger(Nota("EH_FRETE")->AsInteger());
  for (TQuery *q : {Q_Outra_Tributacao, Q_DistribuicaoCusto, q_DocumentosRelacionados}) AbreDaNota(q);
  Q_TipoDocRelacionados->Close();
  Q_TipoDocRelacionados->Open();
  habilitaDocumentosRelacionados();
  view_DocRelacionados->ColumnByFieldName("VALOR_RATEIO")->SetVisible(Nota("RATEIO_MANUAL")->AsInteger() != 0);
  HabilitaControles(tbsDocumentosRelacionados, Situacao() != "F" && Situacao() != "C");
  // Judges by the row that is current right after opening: an ORIGEM of 'A' there disables the
  // deletion.
  b_ExcluiCusto->SetEnabled(Q_DistribuicaoCusto->FieldByName("ORIGEM")->AsString() != "A");
  // 5
  for (TQuery *q : {Q_Total_Custo, Q_NotaEntradaInvoice}) AbreDaNota(q);
  // For an existing note the operation code goes through its exit handler as if it had been typed.
  // When the edit cannot take the focus, the description is blanked instead, so that no text from
  // an earlier note remains.
  if (!Edit1->Text().trimmed().isEmpty() && MainTable->State() == dsEdit) {
    if (Edit1->CanFocus()) Edit1Exit(Edit1);
    else Label32->SetCaption("");
  }
  // 6
  PageControl1->SetActivePage(TabSheetItens);
  // Optional fields follow settings read as numbers: 1 shows them, anything else, a missing
  // setting included, hides them. Their labels are separate controls, found by the name Campo gave
  // them, and must be switched together with the edits.
  DBEdit_NumeroComplemento->SetVisible(RetornaConfiguracao("VISUALIZA_NUMERO_COMPLEMENTO").toInt() == 1);
  static_cast<TControl *>(FindComponent("Label_DBEdit_NumeroComplemento"))->SetVisible(DBEdit_NumeroComplemento->Visible());
  DBEdit_Documento->SetVisible(RetornaConfiguracao("Documento_Nota_Entrada").toInt() == 1);
  static_cast<TControl *>(FindComponent("Label_DBEdit_Documento"))->SetVisible(DBEdit_Documento->Visible());
  tbsContabil->SetTabVisible(RetornaConfiguracao("Utiliza_Objeto_Custo_Entrada").toInt() == 1);
  // 7
  const bool manual = Nota("ORIGEM")->AsString() != "R";
  // An ORIGEM of 'R' locks the titles, the purchase order and the adding and removing of items.
  // The titles also require v_credito_icms_ativo_permanente to be 0.
  for (TControl *c : std::initializer_list<TControl *>{btnAddTitulo, btnAltTitulo, btnDelTitulo})
    c->SetEnabled(manual && v_credito_icms_ativo_permanente == 0);
  for (TControl *c : std::initializer_list<TControl *>{grpOrdemCompra, btnAddItem, btnDelItem}) c->SetEnabled(manual);
  // 8
  DBEdit28Exit(this);
  // Category and currency can be chosen while the note is being inserted and are locked with
  // another background afterwards. This stands after DBEdit28Exit, so it overrides whatever that
  // handler set on these controls.
  const bool nova = Inserindo();
  for (TDBEdit *e : {DBEdit28, DBEdit31}) {
    e->SetEnabled(nova);
    e->SetColor(nova ? clWindow : clMenu);
  }
  b_categoria->SetEnabled(nova);
  b_moeda->SetEnabled(nova);
  if (nova) {
    // The focus goes to the first control in the list that can take it; without the break it would
    // end on the last one.
    for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit28, DBEdtCNPJPessoa, DBEdit4, DBEdit_Documento,
                                                               DBEdit_NumeroComplemento, dbNFOrigem, dbSerieNFOrigem})
      if (c->CanFocus()) {
        c->SetFocus();
        break;
      }
  } else if (DBEdit4->CanFocus()) {
    DBEdit4->SetFocus();
  } else if (TabSheetItens->CanFocus()) {
    TabSheetItens->SetFocus();
  }
  // 9
  btnBaixarDivergencias->SetEnabled(Situacao() == "V");
  // Reopening starts disabled in any situation, while clearing the divergences needs 'V'. Button
  // and menu entry are separate controls, so both are set.
  btnReabrirDivergencias->SetEnabled(false);
  BaixarDivergencias1->SetEnabled(Situacao() == "V");
  ReabrirDivergencias1->SetEnabled(false);
  b_conferir_nota->SetEnabled(Situacao() != "C" && Situacao() != "R");
  btnProtocolo->SetEnabled(Situacao() == "F");
  Protocolo1->SetEnabled(Situacao() == "F");
  // The starting point for B_GravaClick, which records the change if the number differs when the
  // note is saved. A note being inserted has no old number to compare.
  if (MainTable->State() == dsEdit) numero_antigo = Nota("NOTA_ENTRADA")->AsFloat();
  // 10
  exibeGrupoCusto();
  // Has to follow step 7, because it takes back the title buttons enabled there when a new note
  // uses the cost distribution.
  if (grpDistribuicaoCusto->Visible() && nova)
    for (TControl *c : std::initializer_list<TControl *>{btnAddTitulo, btnAltTitulo, btnDelTitulo}) c->SetEnabled(false);
  // 11
  plano_contas_unificado = RetornaConfiguracao("plano_contas_unificado").toInt();
  // With the unified chart of accounts (1) the CODIGO_EMPENHO field is presented as the accounting
  // account, both here and in the cost grid, and the grid's two separate account columns are
  // hidden. The captions and the columns have to change together.
  lblEmpenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  view_DistribuicaoCusto->ColumnByFieldName("CODIGO_EMPENHO")->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil"
                                                                                                       : "Empenho");
  for (const char *c : {"CODIGO_CONTA_CONTABIL", "DESCRICAO_CONTA_CONTABIL"})
    view_DistribuicaoCusto->ColumnByFieldName(c)->SetVisible(plano_contas_unificado != 1);
  pnlTabela->SetVisible(plano_contas_unificado == 1 && !TabSheetItens->TabVisible());
  if (MainTable->State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(Nota("CODIGO_EMPENHO")->AsFloat());
  // 12
  auto categoria = RetornaCampos("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA",
                                 "NVL(OBRIGATORIO_ORDEM_COMPRA, 1) OBRIGATORIO_ORDEM_COMPRA, NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA,\n"
                                 "NVL(VALIDA_COMISSAO, 0) VALIDA_COMISSAO, NVL(VALIDA_COMISSAO_COMPRA, 0) VALIDA_COMISSAO_COMPRA,\n"
                                 "NVL(VALIDA_FECHAMENTO_FRETE_COMPRA, 0) VALIDA_FECHAMENTO_FRETE_COMPRA,\n"
                                 "NVL(SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,\n"
                                 "NVL(EXIGE_ORDEM_ABASTECIMENTO, 0) EXIGE_ORDEM_ABASTECIMENTO, NVL(EFD_REGISTROC100, 0) EFD_REGISTROC100,\n"
                                 "NVL(OBRIGATORIO_TITULO_PAGAR, 0) OBRIGATORIO_TITULO_PAGAR,\n"
                                 "NVL(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM, NOTA_COMPLEMENTO",
                                 "CATEGORIA", "", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  // For settings left null in the category the NVL defaults decide: a purchase order counts as
  // mandatory (1), while the other flags count as off (0).
  if (categoria) {
    auto valor = [&](const char *c) { return categoria->ParamByName(c)->AsInteger(); };
    obriga_ordem_compra = valor("OBRIGATORIO_ORDEM_COMPRA");
    contrato_despesa = valor("CONTRATO_DESPESA");
    valida_comissao = valor("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = valor("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = valor("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    solicita_boletim_ocorrencia = valor("SOLICITAR_BOLETIM_OCORRENCIA");
    exige_ordem_abastecimento = valor("EXIGE_ORDEM_ABASTECIMENTO");
    utiliza_registroc100 = valor("EFD_REGISTROC100");
    vObrigatorioTituloPagar = valor("OBRIGATORIO_TITULO_PAGAR");
    vRealizaApontamentoRetornoNotaRemessa = valor("REALIZAR_APONTAMENTO_RET_REM");
  }
  // Adding and removing occurrence reports needs both a record in insert or edit and a category
  // that asks for them.
  SpeedButton8->SetEnabled(Editando() && solicita_boletim_ocorrencia == 1);
  SpeedButton9->SetEnabled(Editando() && solicita_boletim_ocorrencia == 1);
  // 13
  utiliza_workflow = RetornaCampo("KOVRA_GER.GRUPO_WORKFLOW", "NVL(ATIVO, 0)", "ID_TABELA_BASE", "", 1).toInt();
  // The requester is asked for when the workflow is active and the category demands neither a
  // purchase order nor an expense contract. B_GravaClick insists on the requester while this panel
  // is visible.
  pnSolicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
  if (tbsTransporte->TabVisible()) exibePlacaVeiculo(Nota("UTILIZA_PLACA")->AsInteger() == 1);
  // 14
  PnlContaCorrente->SetVisible(valida_comissao);
  // The sale commission wins: with valida_comissao on, this panel stays hidden whatever the
  // purchase flags say. The panel serves two uses, and with both purchase flags on the caption
  // names the commission, not the freight.
  Pnl_FechamentoComissaEntidade->SetVisible(!valida_comissao && (valida_comissao_compra || valida_fechamento_frete_compra));
  lblContaCorrenteEntidade->SetCaption(valida_comissao_compra ? "Fechamento Comissão Compra" : "Fechamento Frete Compra");
  // 15
  for (TQuery *q : {Q_BO, qryOrdCompAnimais}) q->Close();
  // Both names are filled because the halves of the union use different ones. Without the second,
  // the reports tied to an outgoing note would be missing.
  Q_BO->ParamByName("sequencial_nota_entrada")->SetAsFloat(nota);
  Q_BO->ParamByName("sequencial_nota_entrada2")->SetAsFloat(nota);
  qryOrdCompAnimais->ParamByName("sequencial_nota_entrada")->SetAsFloat(nota);
  Q_BO->Open();
  AbreDaNota(Q_OrdemAbastecimento);
  qryOrdCompAnimais->Open();
  valida_ordem_compra_animais = true;
  // Old and new values start out equal, so a later difference means that the expenses, the
  // products or the discounts changed after the note was shown.
  new_despesas_acessorias = old_despesas_acessorias = Nota("DESPESAS_ACESSORIAS")->AsFloat();
  new_total_produtos = old_total_produtos = Nota("TOTAL_PRODUTOS")->AsFloat();
  new_descontos = old_descontos = Nota("DESCONTOS")->AsFloat();
  // 16
  const bool iva = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Q_ConfigKovra->Active() &&
                   F_Nota_Entrada_Novo->Q_ConfigKovra->FieldByName("CODIGO_PAIS_EMPRESA")->AsInteger() == 5860;
  // The IVA title needs the browser, its open configuration query and the company country 5860; if
  // one of them is missing, the usual list of taxes is shown. Active is tested before the field is
  // read.
  grpImpostos->SetCaption(iva ? "IVA" : " ICMS/IPI/PIS/COFINS/ISS ");
  // For entity type 'E' the number loses its display format and edit mask, so it is shown and
  // typed as it is.
  if (Nota("TIPO_ENTIDADE")->AsString() == "E") {
    Nota("NOTA_ENTRADA")->SetDisplayFormat("");
    Nota("NOTA_ENTRADA")->SetEditMask("");
  }
  // 17
  AbreDaNota(Q_VerificaNotasReferenciadas);
  exibeCamposTransparentes();
  verificaWorkflow();
  habilitaDesabilitaCampos();
  // Comes after habilitaDesabilitaCampos, so the lock on notes in 'F', 'C', 'R' or 'O' has the
  // last word over the rules for single fields.
  ativaDesativaTela(!QStringList{"F", "C", "R", "O"}.contains(Situacao()));
  exibePageControlInferior();
  // A note without a document model has no default species and series to look up, so the query is
  // not run.
  if (!Nota("CODIGO_MODELO_DOCUMENTO")->IsNull()) {
    Q_EspecieSerie->Close();
    Q_EspecieSerie->Open();
  }
  travaRegraFinanceira();
  // 18
  v_codigo_modelo_documento_old = Nota("CODIGO_MODELO_DOCUMENTO")->AsString();
  v_sequencial_categoria_entrada_old = Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat();
  // Forgets the outcome of an earlier SEFAZ check: the marks are hidden and the two buttons
  // disabled before exibeConsultaChaveAcesso sets the panel up for this note.
  ErroChaveAcessoSefaz = "N";
  v_ChaveAcessoNfe.clear();
  SincronizaTecnoSpeed = 0;
  SBResultadoSefazOk->SetVisible(false);
  SBResultadoSefazErro->SetVisible(false);
  SBConsultaSEFAZ->SetEnabled(false);
  SBSinconizaSEFAZ->SetEnabled(false);
  exibeConsultaChaveAcesso();
  verificaPropriedadeRural();
  // 19
  if (encontrouDivergencia) {
    // Replaces the items tab selected in step 6. The change handler is called directly, so the tab
    // is prepared even if setting the page from code raises no event.
    PageControl1->SetActivePage(tbsConferencia);
    PageControl1Change(PageControl1);
  }
  // 20
  V_Carrega_CPF_CNPJ = true;
  // Reads SITUACAO_NOTA, which is a different field from the SITUACAO behind Situacao(). The test
  // stands after step 17, whose general enabling would otherwise undo the lock made here.
  if (Nota("SITUACAO_NOTA")->AsString() == "O") {
    // the note waits for the console: only undoing the sending is left to the clerk
    ativaDesativaTela(false);
    habilitaTelaAnalise(false);
    MostraNotaAberta(true);
  } else {
    habilitaTelaAnalise(true);
  }
  MostraAnaliseEnviada(Nota("SITUACAO_NOTA")->AsString() == "O");
  // 21: the parcel's leaving step comes with the note's instalments
  if (vNotaImportada && contrato_despesa == 1 && F_Nota_Entrada_Novo) {
    // The note must be in edit before the parcel number is written, and the exit handler is called
    // by hand because the assignment moves no focus.
    if (!Editando()) MainTable->Edit();
    Nota("NUMERO_TITULO")->SetAsString(F_Nota_Entrada_Novo->v_numero_titulo);
    if (DBEdit_Parcela->OnExit) DBEdit_Parcela->OnExit(DBEdit_Parcela);
  }
  // 22
  exibeTitulosCompensados();
  // 23
  retornaRessarcimentoAutomatico(V_Ressarcimento_Automatico);
}

// Reopens a query for the current note. Parameters whose names do not begin with the key's are
// left as they are, so the caller has to set them first, as FormShow does with codigo_pais and
// frete.
void TF_Nota_Entrada_Detalhe_Novo::AbreDaNota(TQuery *q) {
  q->Close();
  TParams &parametros = q->Params();
  for (int i = 0; i < parametros.Count(); ++i)
    // the note's key under every name a statement gives it (":sequencial_nota_entrada2" too)
    if (parametros.Items(i)->Name().startsWith("SEQUENCIAL_NOTA_ENTRADA", Qt::CaseInsensitive))
      parametros.Items(i)->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  q->Open();
}

// From the configured start date of the cost distribution on: a new note always, an
// existing one entered on or after it.
void TF_Nota_Entrada_Detalhe_Novo::exibeGrupoCusto() {
  // Without a configured date the group stays hidden, even for a new note. The comparison drops
  // the time: with a start on 1 March, a note entered on 1 March at 14:00 qualifies and one of 28
  // February does not. An existing note without an entry date does not qualify.
  const QVariant inicio = RetornaConfiguracao("Data_Sistema_Custo_NE");
  bool exibe = false;
  if (!inicio.isNull())
    exibe = Inserindo() || (!Nota("DATA_ENTRADA")->IsNull() &&
                            inicio.toDate() <= Nota("DATA_ENTRADA")->AsDateTime().date());
  grpDistribuicaoCusto->SetVisible(exibe);
}

// Moves the one payables group between two homes: a tab beside the compensated receivables, or the
// Financeiro sheet itself. The compensation must be switched on in the company's financial
// parameters, and a return note (DEVOLUCAO 1) is left out. Q_Parametros has to be open by now.
void TF_Nota_Entrada_Detalhe_Novo::exibeTitulosCompensados() {
  const bool compensados = Q_Parametros->FieldByName("UTILIZA_COMPENSACAO_FINANCEIRA")->AsInteger() == 1 &&
                           Nota("DEVOLUCAO")->AsInteger() != 1;
  tbsTituloReceberCompensados->SetTabVisible(compensados);
  pgTitulos->SetVisible(compensados);
  // Half of the sheet, but at least 130: a height of 500 gives 250 and one of 200 gives 130.
  grpDistribuicaoCusto->SetHeight(std::max(130, tbsFinanceiro->Height() / 2));
  if (compensados) {
    // Runs the query just when its tab is shown. The group loses its caption, as the tab carries
    // the same title, and gets it back in the other branch.
    AbreDaNota(Q_Titulo_Compensacao);
    grpTitulos->SetParent(tbsTitulosPagar);
    grpTitulos->SetCaption("");
    pgTitulos->SetActivePage(tbsTitulosPagar);
  } else {
    grpTitulos->SetParent(tbsFinanceiro);
    grpTitulos->SetCaption(" Títulos a Pagar ");
  }
}

// A note with related documents keeps their type and manual share; one without may share
// by hand only among incoming notes.
void TF_Nota_Entrada_Detalhe_Novo::habilitaDocumentosRelacionados() {
  // A query that is not open counts as having no documents; Active is tested first so that IsEmpty
  // is asked of an open one.
  const bool possui = q_DocumentosRelacionados->Active() && !q_DocumentosRelacionados->IsEmpty();
  if (possui) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    checkRateioManual->SetVisible(true);
    // Looks at the current row of the type list, not at the note's own field. Right after opening
    // that row is 'NE', so the check box is enabled.
    checkRateioManual->SetEnabled(Q_TipoDocRelacionados->FieldByName("TIPO")->AsString() == "NE");
  }
}

// ---- save, new, close

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(TComponent *Sender) {
  // The changed number is noted before the check saves the note, so that a note the check
  // closes keeps its audit entry too.
  if (MainTable->State() == dsEdit && Nota("NOTA_ENTRADA")->AsFloat() != numero_antigo) {
    // The text is composed while numero_antigo still holds the number read by FormShow, so a
    // change from 120 to 125 records both. The format 'f' with 0 decimals matters: by default a
    // double such as 1234567 would be written as 1.23457e+06. The date comes from the server, not
    // from the workstation.
    Usuario = RetornaUsuario();
    Log_Kovra = "(Alteração) Numero Antigo da Nota: " + QString::number(numero_antigo, 'f', 0) + " - " +
                "Numero Novo da Nota: " + Nota("NOTA_ENTRADA")->AsString() + " - Usuário: " + Usuario +
                " - Data: " + DateTimeToQDateTime(RetornaDataHoraServidor()).date().toString("dd/MM/yyyy");
  } else {
    // Drops a text left by an earlier save that was interrupted before it could be written.
    Log_Kovra.clear();
  }
  // 1: the check saves the note first; the entry is written once it is
  Verifica_Divergencia();
  // exchange empties the member while taking the text, so the entry is written once. An exception
  // raised by the check skips this step, and then there is no entry.
  if (const QString log = std::exchange(Log_Kovra, QString()); !log.isEmpty())
    GravaLogAuditoria(log, "update", "F_Nota_Entrada_Detalhe");
  // 2
  if (!QStringList{"F", "C", "R"}.contains(Situacao())) {
    // The situation is read after the check, which may have closed the note; in 'F', 'C' or 'R'
    // none of this applies. The requester is demanded when its panel is visible, no purchase order
    // is linked and no employee is given. Abort then leaves the method silently, before the base
    // class runs.
    if (grpOrdemCompra->Visible() && pnSolicitante->Visible() && Q_Ordem_Compra_Entregue->IsEmpty() &&
        Nota("CODIGO_FUNCIONARIO")->IsNull()) {
      PageControl1->SetActivePage(TabSheetItens);
      if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
      MessageDlg("Informe o solicitante da ordem de compra!", mtError, {mbOK});
      Abort();
    }
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // Tries to close the note while it has no date for the clearing of divergences. Going through
    // the button, and only when it is enabled, respects the situations in which FormShow disabled
    // it.
    if (Nota("DATA_BAIXA_DIVERGENCIA")->IsNull() && b_conferir_nota->Enabled()) b_conferir_nota->Click();
  }
  // Comes last, so the base class goes on only if none of the steps above has aborted.
  TF_DetailGrid2::B_GravaClick(Sender);
}

// Deals with the current note before starting another. One not yet in 'F', 'C' or 'R' goes through
// the close button, and if it ends in 'D' it is put back in edit and Abort keeps the new record
// from being started.
void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(TComponent *Sender) {
  if (!QStringList{"F", "C", "R"}.contains(Situacao())) {
    DBEdit1->SetEnabled(true);
    DBEdtCNPJPessoa->SetEnabled(true);
    if (DBEdtCNPJPessoa->CanFocus()) DBEdtCNPJPessoa->SetFocus();
    Edit1->SetText("");
    if (Nota("DATA_BAIXA_DIVERGENCIA")->IsNull() && b_conferir_nota->Enabled()) b_conferir_nota->Click();
    // a note left with divergences stays on the screen
    if (Situacao() == "D") {
      if (!Editando()) MainTable->Edit();
      Abort();
    }
  }
  // The note just left may have locked the screen, as FormShow does for 'F', so it is unlocked
  // before the base class goes on to the new record.
  ativaDesativaTela(true);
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdit5->SetColor(clWindow);
}

// Two questions can stop the closing, one about the invoice sum and one about pending divergences.
// A refusal sets caNone, which keeps the window open. The datasets are released only after the
// base class has agreed too, so a refused close leaves them open for further work.
void TF_Nota_Entrada_Detalhe_Novo::FormClose(TComponent *Sender, TCloseAction &Action) {
  // Both amounts are doubles, so they are compared with a tolerance of half a cent: 999.999
  // against 1000.00 passes, while 999.99 brings up the question. The sum dates from the last
  // opening of Q_NotaEntradaInvoice.
  if (tbsInvoices->TabVisible() && MainTable &&
      std::abs(valor_total_invoice - Nota("VALOR_TOTAL")->AsFloat()) >= 0.005 &&
      MessageDlg("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?",
                 mtConfirmation, mbYesNo) != mrYes) {
    Action = caNone;
    return;
  }
  // With v_AprovacaoTituloPagar set in the browser, the question about divergences is not asked.
  const bool aprovacao = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->v_AprovacaoTituloPagar;
  if (!aprovacao && MainTable && Situacao() == "D" &&
      MessageDlg("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mtConfirmation, mbYesNo) !=
          mrYes) {
    // Staying means going on with the corrections, so the note is put back in edit.
    if (!Editando()) MainTable->Edit();
    Action = caNone;
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == caNone) return;
  // the browser shows the note as saved, positioned on it
  if (!Editando()) {
    // The key is taken before Close, as the field's value is gone afterwards. Reopening would
    // leave the browser on the first row, and Locate takes it back to the note. While the note is
    // still in insert or edit this is skipped, since closing the table would drop what has not
    // been posted.
    const QVariant chave = Nota("SEQUENCIAL_NOTA_ENTRADA")->Value();
    MainTable->Close();
    MainTable->Open();
    MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", chave);
  }
  // Closing a query that was not opened has no effect, so the list need not consider which of them
  // this note used.
  for (TQuery *q : {Q_Parametros, Q_Item_Entrada, Q_Ordem_Compra_Entregue, Q_Titulo_Pagar, qryOrdCompAnimais, Q_BO,
                    Q_EspecieSerie, Q_NumeroNFe, Q_UF, Q_ModalidadeFrete, Q_ModalidadeTransporte, qryTipoLigacao,
                    qryGrupoTensao, Q_ContaContabil, Q_Grid_Tributacao, Q_Outra_Tributacao, Q_Titulo_Compensacao,
                    Q_OrdemAbastecimento, Q_NotaEntradaInvoice, q_DocumentosRelacionados, Q_TipoDocRelacionados,
                    Q_VerificaNotasReferenciadas, Q_DistribuicaoCusto, Q_Total_Custo, Q_HistoricoEquip, Q_Frete_Nota,
                    Q_NotaEntradaAnexos})
    q->Close();
  TimerSefaz->SetEnabled(false);
}

// ---- reclassification webhook

bool TF_Nota_Entrada_Detalhe_Novo::possuiReclassificacao() {
  // Looks for a composed item in the note. The joins are inner ones, so an item counts only if its
  // stock movement exists, both the received and the composed material have a product, and the
  // composed one has a fiscal item type. The selected 1 carries no data; what counts is whether a
  // row came back.
  auto q = NovaConsulta(
      "SELECT 1 FROM KOVRA_MAT.ITEM_ENTRADA_COMPOSTO C\n"
      "  JOIN KOVRA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_ITEM_ENTRADA = C.SEQUENCIAL_ITEM_ENTRADA\n"
      "  JOIN KOVRA_MAT.MATERIAL MN ON MN.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "  JOIN KOVRA_MAT.MATERIAL ME ON ME.CODIGO_MATERIAL = C.CODIGO_MATERIAL\n"
      "  JOIN KOVRA_MAT.CONTA_CORRENTE_ESTOQUE CC ON CC.SEQUENCIAL_ESTOQUE = C.SEQUENCIAL_ESTOQUE\n"
      "  JOIN KOVRA_FIS.TIPO_ITEM_EFD TI ON TI.CODIGO_TIPO_ITEM_EFD = ME.CODIGO_TIPO_ITEM_EFD\n"
      "  JOIN KOVRA_VEN.PRODUTO PN ON PN.CODIGO_MATERIAL = MN.CODIGO_MATERIAL\n"
      "  JOIN KOVRA_VEN.PRODUTO PE ON PE.CODIGO_MATERIAL = ME.CODIGO_MATERIAL\n"
      " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  q->ParamByName("NOTA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  q->Open();
  return !q->IsEmpty();
}

// The callback set in OnCommit. It goes on when the operation is 0, Tipo_Operacao is 'I' or 'D'
// and EnviaWebHooks is still "S". These tests on members come first, so that most of the unwanted
// cases cost no access to the settings or the database.
void TF_Nota_Entrada_Detalhe_Novo::enviaWebhookReclassificacao(int operacao) {
  if (operacao != 0 || (Tipo_Operacao != "I" && Tipo_Operacao != "D") || EnviaWebHooks != "S") return;
  try {
    // The integration setting is checked before possuiReclassificacao, so the query does not run
    // where the webhook is switched off.
    if (!VerificaRecursoIntegracao("AlbironWebhooks", "Reclassificacao") || !possuiReclassificacao()) return;
    // Created without an owner, so the unique_ptr is what frees the form, also when the sending
    // throws.
    std::unique_ptr<TReclassificacao> reclassificacao(CreateForm<TReclassificacao>(nullptr));
    const QString resultado = reclassificacao->Post_Reclassificacao(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsString(),
                                                                    Tipo_Operacao, "NF", "N");
    // An answer other than "OK" is taken as the error text and raised, so the next line is reached
    // after a success alone. There the flag turns to "N", which stops a second sending; after a
    // failure it stays "S" and a later commit tries again.
    if (resultado != "OK") throw Exception(resultado);
    EnviaWebHooks = "N";
  } catch (const std::exception &e) {
    // Raised again with a prefix that names the failed step, so the error reaches whoever called
    // OnCommit and is not swallowed here.
    throw Exception("Erro ao comunicar com o WebHooks " + QString::fromUtf8(e.what()));
  }
}
