// The settlement history of a payable title: the detail's "Histórico Pagamento" page with
// its rows (settlements, invoice settlements, those waiting for approval and reversals), the
// settled totals per currency, the currency panels and the printed report.
#include "U_Titulo_Pagar_Detalhe.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_Titulo_Pagar.h"

namespace {

// Branch 1 keeps the marker: the modality's sum narrows it to settlements without modality.
const char *SqlBaixa =
    "SELECT H.*, T.DESCONTO_DIARIO,\n"
    "  CASE WHEN T.CODIGO_INDICE <> NVL(K.MOEDA_NACIONAL, T.CODIGO_INDICE)\n"
    "       THEN (T.VALOR - ROUND(KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))\n"
    "            * KOVRA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)\n"
    "       ELSE KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END VALOR_ABERTO,\n"
    "  SUM(CASE WHEN H.SITUACAO = 'Aprovado' THEN H.VALOR_LIQUIDO ELSE 0 END) OVER () VALOR_LIQUIDADO\n"
    "FROM (\n"
    "  SELECT 0 ESTORNO, CAST('Aprovado' AS VARCHAR(30)) SITUACAO, P.DATA_PAGAMENTO DATA, P.USUARIO, P.DATA_CRIACAO,\n"
    "    CAST(CASE WHEN MB.SITUACAO = 'C' THEN '*' END AS VARCHAR(1)) CONCILIADO, P.CODIGO_TIPO_BAIXA, I.CIFRA,\n"
    "    NVL(P.VALOR_BRUTO, P.VALOR) VALOR_BRUTO, NVL(P.ACRESCIMO1, 0) + NVL(P.ACRESCIMO2, 0) ACRESCIMOS,\n"
    "    NVL(P.DESCONTO1, 0) + NVL(P.DESCONTO2, 0) DESCONTOS, P.VALOR VALOR_LIQUIDO, NVL(P.VALOR_COTACAO, 0) VALOR_COTACAO,\n"
    "    NVL(CC.CODIGO_BANCO, 0) CODIGO_BANCO, CAST(NVL(AG.NUMERO_AGENCIA, '0') AS VARCHAR(20)) CODIGO_AGENCIA,\n"
    "    CAST(NVL(CC.NUMERO_CONTA, '0') AS VARCHAR(20)) NUMERO_CONTA,\n"
    "    CAST('(' || NVL(MB.ESPECIE, '0') || ') ' || NVL(MB.DOCUMENTO, '0') AS VARCHAR(60)) DOCUMENTO,\n"
    "    CAST(P.OBSERVACAO AS VARCHAR(500)) OBSERVACAO, CAST('Pagar' AS VARCHAR(10)) ORIGEM\n"
    "    FROM KOVRA_FIN.PAGAMENTO_TITULO P\n"
    "    LEFT JOIN KOVRA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = P.SEQUENCIAL_MOVIMENTO\n"
    "    LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "    LEFT JOIN KOVRA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = MB.SEQUENCIAL_AGENCIA\n"
    "    LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = P.MOEDA_PAGAMENTO\n"
    "   WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial /*FILTRO*/\n"
    "  UNION ALL\n"
    "  SELECT 0, 'Aprovado', F.DATA, F.USUARIO, F.DATA_CRIACAO, NULL, F.CODIGO_TIPO_BAIXA,\n"
    "    (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I, KOVRA.CONFIG_KOVRA K, KOVRA_FIN.TITULO_PAGAR T\n"
    "      WHERE T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR\n"
    "        AND I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA1 THEN K.MOEDA_ESTRANGEIRA1\n"
    "                                   ELSE K.MOEDA_NACIONAL END),\n"
    "    NVL(F.VALOR_BRUTO, F.VALOR_LIQUIDO), NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0),\n"
    "    NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0), F.VALOR_LIQUIDO, 0, 0, NULL, '0',\n"
    "    NVL((SELECT MIN('(DEV-NF: ' || NS.NOTA_SAIDA || ')') FROM KOVRA_MAT.NOTA_DEVOLUCAO_ABATIMENTO A\n"
    "           JOIN KOVRA_MAT.NOTA_DEVOLUCAO D ON D.ID_NOTA_DEVOLUCAO = A.ID_NOTA_DEVOLUCAO\n"
    "           JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n"
    "          WHERE A.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA),\n"
    "        '(' || E.CODIGO_ESPECIE || ') ' || F.NUMERO_TITULO),\n"
    "    F.OBSERVACAO, DECODE(F.ORIGEM_LANCAMENTO, 'LTR', 'Receber', 'Pagar')\n"
    "    FROM KOVRA_FIN.PAGAMENTO_FATURA F\n"
    "    LEFT JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = F.SEQUENCIAL_ESPECIE_TITULO\n"
    "   WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "  UNION ALL\n"
    "  SELECT 0, 'Aguardando Aprovação', W.DATA, W.USUARIO, W.DATA_CRIACAO, NULL, W.CODIGO_TIPO_BAIXA,\n"
    "    (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I, KOVRA.CONFIG_KOVRA K, KOVRA_FIN.TITULO_PAGAR T\n"
    "      WHERE T.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR\n"
    "        AND I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE = K.MOEDA_ESTRANGEIRA1 THEN K.MOEDA_ESTRANGEIRA1\n"
    "                                   ELSE K.MOEDA_NACIONAL END),\n"
    "    NVL(W.VALOR_BRUTO, W.VALOR_LIQUIDO), NVL(W.ACRESCIMO1, 0) + NVL(W.ACRESCIMO2, 0),\n"
    "    NVL(W.DESCONTO1, 0) + NVL(W.DESCONTO2, 0), W.VALOR_LIQUIDO, 0, 0, NULL, '0',\n"
    "    '(' || E.CODIGO_ESPECIE || ') ' || W.NUMERO_TITULO, W.OBSERVACAO, 'Pagar'\n"
    "    FROM KOVRA_GER.PAGAMENTO_FATURA_WF W\n"
    "    LEFT JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = W.SEQUENCIAL_ESPECIE_TITULO\n"
    "   WHERE W.SEQUENCIAL_TITULO_PAGAR = :sequencial AND W.SITUACAO = 'P'\n"
    "  UNION ALL\n"
    "  SELECT R.ESTORNO, 'Aprovado', DECODE(R.ESTORNO, 1, EP.DATA, MB.DATA), EP.USUARIO_CRIACAO, EP.DATA_CRIACAO,\n"
    "    CAST(CASE WHEN MB.SITUACAO = 'C' THEN '*' END AS VARCHAR(1)), ET.CODIGO_TIPO_BAIXA, I.CIFRA,\n"
    "    NVL(ET.VALOR_BRUTO, ET.VALOR_LIQUIDO), NVL(ET.ACRESCIMO1, 0) + NVL(ET.ACRESCIMO2, 0),\n"
    "    NVL(ET.DESCONTO1, 0) + NVL(ET.DESCONTO2, 0), ET.VALOR_LIQUIDO, NVL(ET.VALOR_COTACAO, 0), NVL(CC.CODIGO_BANCO, 0),\n"
    "    NVL(AG.NUMERO_AGENCIA, '0'), NVL(CC.NUMERO_CONTA, '0'), '(' || NVL(MB.ESPECIE, '0') || ') ' || NVL(MB.DOCUMENTO, '0'),\n"
    "    NULL, 'Pagar'\n"
    "    FROM KOVRA_FIN.ESTORNO_PAGAMENTO EP\n"
    "    JOIN KOVRA_FIN.ESTORNO_PAGAMENTO_TITULO ET ON ET.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO\n"
    "    CROSS JOIN (SELECT 0 ESTORNO FROM DUAL UNION ALL SELECT 1 FROM DUAL) R\n"
    "    LEFT JOIN KOVRA_FIN.MOVIMENTO_BANCARIO MB\n"
    "      ON MB.SEQUENCIAL_MOVIMENTO = DECODE(R.ESTORNO, 1, EP.ID_MOVIMENTO_GERADO, EP.ID_MOVIMENTO_ESTORNADO)\n"
    "    LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE\n"
    "    LEFT JOIN KOVRA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = MB.SEQUENCIAL_AGENCIA\n"
    "    LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = ET.MOEDA_PAGAMENTO\n"
    "   WHERE ET.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    ") H JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "LEFT JOIN KOVRA.CONFIG_KOVRA K ON 1 = 1\n"
    "ORDER BY H.DATA, H.DATA_CRIACAO, H.ESTORNO";

// The title's payment currencies other than the national one, each once, in the order of
// their first settlement: the first and the second; with the symbols the captions show.
const char *SqlConfigKovra =
    "SELECT X.*, (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = X.MOEDA_INTERNACIONAL1) CIFRA_INTERNACIONAL1,\n"
    "  (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = X.MOEDA_INTERNACIONAL2) CIFRA_INTERNACIONAL2\n"
    "FROM (SELECT C.CONTA_MOEDA_INTERNACIONAL,\n"
    "  (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,\n"
    "  (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,\n"
    "  (SELECT M.MOEDA_PAGAMENTO FROM (SELECT R.MOEDA_PAGAMENTO,\n"
    "     ROW_NUMBER() OVER (ORDER BY MIN(R.SEQUENCIAL_MOVIMENTO), MIN(R.SEQUENCIAL_PAGAMENTO)) REG\n"
    "     FROM KOVRA_FIN.PAGAMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "      AND R.MOEDA_PAGAMENTO <> C.MOEDA_NACIONAL GROUP BY R.MOEDA_PAGAMENTO) M WHERE M.REG = 1) MOEDA_INTERNACIONAL1,\n"
    "  (SELECT M.MOEDA_PAGAMENTO FROM (SELECT R.MOEDA_PAGAMENTO,\n"
    "     ROW_NUMBER() OVER (ORDER BY MIN(R.SEQUENCIAL_MOVIMENTO), MIN(R.SEQUENCIAL_PAGAMENTO)) REG\n"
    "     FROM KOVRA_FIN.PAGAMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar\n"
    "      AND R.MOEDA_PAGAMENTO <> C.MOEDA_NACIONAL GROUP BY R.MOEDA_PAGAMENTO) M WHERE M.REG = 2) MOEDA_INTERNACIONAL2\n"
    "  FROM KOVRA.CONFIG_KOVRA C) X";

// Settled totals per currency, read straight from the settlements and the invoice settlements, so
// rows waiting for approval and reversals do not enter. The outer SELECT has no GROUP BY: a title
// without settlements still yields one row, and its three totals are 0. With
// CONTA_MOEDA_INTERNACIONAL at 0 and a non-zero sum in the configured foreign currency, that sum
// wins, for example 300.00; otherwise the total is that of the payment currency passed as
// parameter. CONFIG_KOVRA is joined without a condition, so a second row in it would double the
// sums.
const char *SqlResumo =
    "SELECT NVL(SUM(X.VALOR_NACIONAL), 0) VALOR_LIQUIDADO_N,\n"
    "  CASE WHEN NVL(MAX(X.CONTA_MOEDA_INTERNACIONAL), 0) = 0 AND NVL(SUM(X.VALOR_ESTRANGEIRA1), 0) <> 0\n"
    "       THEN SUM(X.VALOR_ESTRANGEIRA1) ELSE NVL(SUM(X.VALOR_INTERNACIONAL1), 0) END VALOR_LIQUIDADO1_E,\n"
    "  CASE WHEN NVL(MAX(X.CONTA_MOEDA_INTERNACIONAL), 0) = 0 AND NVL(SUM(X.VALOR_ESTRANGEIRA2), 0) <> 0\n"
    "       THEN SUM(X.VALOR_ESTRANGEIRA2) ELSE NVL(SUM(X.VALOR_INTERNACIONAL2), 0) END VALOR_LIQUIDADO2_E\n"
    "FROM (\n"
    "  SELECT C.CONTA_MOEDA_INTERNACIONAL,\n"
    "    SUM(CASE WHEN P.MOEDA_PAGAMENTO = C.MOEDA_NACIONAL THEN P.VALOR ELSE 0 END) VALOR_NACIONAL,\n"
    "    SUM(CASE WHEN P.MOEDA_PAGAMENTO = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN P.VALOR ELSE 0 END) VALOR_ESTRANGEIRA1,\n"
    "    SUM(CASE WHEN P.MOEDA_PAGAMENTO = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN P.VALOR ELSE 0 END) VALOR_ESTRANGEIRA2,\n"
    "    SUM(CASE WHEN P.MOEDA_PAGAMENTO = NVL(CAST(:moeda_internacional1 AS NUMERIC), 0) THEN P.VALOR ELSE 0 END)\n"
    "      VALOR_INTERNACIONAL1,\n"
    "    SUM(CASE WHEN P.MOEDA_PAGAMENTO = NVL(CAST(:moeda_internacional2 AS NUMERIC), 0) THEN P.VALOR ELSE 0 END)\n"
    "      VALOR_INTERNACIONAL2\n"
    "    FROM KOVRA_FIN.PAGAMENTO_TITULO P, KOVRA.CONFIG_KOVRA C WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial\n"
    "   GROUP BY C.CONTA_MOEDA_INTERNACIONAL\n"
    "  UNION ALL\n"
    "  SELECT C.CONTA_MOEDA_INTERNACIONAL,\n"
    "    SUM(CASE WHEN T.CODIGO_INDICE <> NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN P.VALOR_LIQUIDO ELSE 0 END),\n"
    "    SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN P.VALOR_LIQUIDO ELSE 0 END),\n"
    "    SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN P.VALOR_LIQUIDO ELSE 0 END),\n"
    "    SUM(CASE WHEN T.CODIGO_INDICE = NVL(CAST(:moeda_internacional1 AS NUMERIC), 0) THEN P.VALOR_LIQUIDO ELSE 0 END),\n"
    "    SUM(CASE WHEN T.CODIGO_INDICE = NVL(CAST(:moeda_internacional2 AS NUMERIC), 0) THEN P.VALOR_LIQUIDO ELSE 0 END)\n"
    "    FROM KOVRA_FIN.PAGAMENTO_FATURA P JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR,\n"
    "         KOVRA.CONFIG_KOVRA C\n"
    "   WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial GROUP BY C.CONTA_MOEDA_INTERNACIONAL\n"
    ") X";

// Display format of the report's money fields: one section for positive values and zero, one for
// negatives. 1234.5 shows grouped with two decimals, 0 shows as 0.00 and -1234.5 keeps its minus
// sign.
const char *Formato = "#,0.00;-#,0.00";

// Creates a label inside a band, with the size and font the report's text shares. The label is
// returned so that a caller can depart from them, as the title does with size 12 and height 6.
// Position and width use the report's millimetres.
TppLabel *RotuloRelatorio(TReportBand *banda, const QString &texto, double esquerda, double topo, double largura,
                          bool negrito = false, int alinhamento = reportalign::Left) {
  auto *r = new TppLabel(banda);
  r->SetCaption(texto);
  r->SetBounds(esquerda, topo, largura, 4.2);
  r->Font().Size = 8;
  r->Font().Bold = negrito;
  r->SetAlignment(alinhamento);
  return r;
}

// The data counterpart of RotuloRelatorio: same height and font size, so a caption and its value
// placed at the same top line up. The field is bound by name through the pipeline, so renaming a
// column in the SQL means renaming it here too. Without a format the text gets an empty one; date
// fields receive theirs from the caller afterwards.
TppDBText *CampoRelatorio(TReportBand *banda, TReportDataSource *fonte, const QString &campo, double esquerda,
                          double topo, double largura, const QString &formato = {},
                          int alinhamento = reportalign::Left) {
  auto *t = new TppDBText(banda);
  t->SetDataPipeline(fonte);
  t->SetDataField(campo);
  t->SetBounds(esquerda, topo, largura, 4.2);
  t->Font().Size = 8;
  t->SetDisplayFormat(formato);
  t->SetAlignment(alinhamento);
  return t;
}

}  // namespace

// Builds the history page once: queries and sources first, then the controls bound to them, the
// handlers, and the report last. The list form, its DS_TituloPagar, Q_Baixa and TabSheet3 must
// exist before this runs. No query is opened here; AbreHistorico does that for the current title.
void TF_Titulo_Pagar_Detalhe::CriaHistorico() {
  sql_baixa = SqlBaixa;
  Q_Baixa->SQL()->SetText(sql_baixa);
  DSQ_Baixa = new TDataSource(this);
  DSQ_Baixa->SetName("DSQ_Baixa");
  DSQ_Baixa->SetDataSet(Q_Baixa);
  // This query finds the payment currencies that Q_Resumo takes as parameters, so the two must be
  // opened in this order.
  Q_ConfigKovra = ConsultaNomeada(this, "Q_ConfigKovra", SqlConfigKovra);
  Q_Resumo = ConsultaNomeada(this, "Q_Resumo", SqlResumo);
  // Named source for the totals, shared by the screen's texts and the report's summary. It has to
  // exist before the texts below and before CriaRelatorio, which both bind to it.
  DS_Resumo = new TDataSource(this);
  DS_Resumo->SetName("DS_Resumo");
  DS_Resumo->SetDataSet(Q_Resumo);
  TDataSource *titulo = Lista->DS_TituloPagar;

  TTabSheet *p = TabSheet3;
  auto *barra = CreateControl<TPanel>(this, p, "Panel_Historico");
  barra->SetAlign(alTop);
  barra->SetHeight(32);
  b_imprimir = CreateControl<TSpeedButton>(this, barra, "b_imprimir");
  b_imprimir->SetCaption("Im&prime");
  b_imprimir->SetHint("Imprime Histórico Pagamento");
  b_imprimir->SetBounds(4, 3, 90, 26);
  Panel3 = CreateControl<TPanel>(this, p, "Panel3");
  Panel3->SetAlign(alBottom);
  Panel3->SetHeight(110);
  // Makes one of the bottom panels with its heading. The heading is handed back through rotulo
  // where the caption changes later with the currency; a null pointer means the caller has no use
  // for it. Inside the lambda, titulo is the heading text and hides the data source of the same
  // name.
  auto painel = [&](const QString &nome, const QString &titulo, int x, int w, TLabel **rotulo) {
    auto *q = CreateControl<TPanel>(this, Panel3, nome);
    q->SetBounds(x, 0, w, 110);
    TLabel *l = CriaRotulo(this, q, "lb" + nome, titulo, 4, 2, w - 8);
    if (rotulo) *rotulo = l;
    return q;
  };
  pLegenda = painel("pLegenda", "Legenda", 0, 185, nullptr);
  CriaRotulo(this, pLegenda, "Label_Liquidacao", "Liquidação", 8, 20, 120);
  TLabel *estorno = CriaRotulo(this, pLegenda, "Label_Estorno", "Estorno", 8, 38, 120);
  estorno->Font()->SetColor(clRed);
  // At 608 wide this panel runs from 185 to 793 and so covers the place of the two foreign panels.
  // Exibe_Paineis_Moeda narrows it to 409 when those are shown. The positions are repeated there,
  // so a change of layout has to be made in both places.
  pMoedaNacional = painel("pMoedaNacional", "Moeda Nacional", 185, 608, &lbMoedaNacional);
  pCotacao = painel("pCotacao", "Cotação", 602, 78, nullptr);
  pMoedaEstrangeira = painel("pMoedaEstrangeira", {}, 680, 200, &lbMoedaEstrangeira);
  // rows: Original 20, Atualizado 36, Liquidado 52, first foreign 68, second foreign 84 (94 with both)
  auto linha = [&](const QString &nome, const QString &texto, int y) {
    return CriaRotulo(this, pMoedaNacional, nome, texto, 8, y, 180);
  };
  // Value texts share a width of 110; the ones on the narrow quotation panel, 78 wide, are cut to
  // 70 after creation.
  auto valor = [&](TWinControl *pai, const QString &nome, TDataSource *fonte, const QString &campo, int x, int y) {
    return CriaTextoDados(this, pai, nome, fonte, campo, x, y, 110);
  };
  linha("Label_Original", "Original", 20);
  valor(pMoedaNacional, "DBText_ValorTitulo", titulo, "VALOR_TITULO", 200, 20);
  linha("Label_Atualizado", "Atualizado", 36);
  valor(pMoedaNacional, "DBText_ValorAtualizadoHist", titulo, "VALOR_ATUALIZADO", 200, 36);
  // The national settled row keeps its place and stays visible. The two foreign rows below it are
  // shown, captioned or hidden by MostraMoedas, which is why their labels and texts are kept in
  // members.
  LbNacional = linha("LbNacional", "Liquidado", 52);
  valor(pMoedaNacional, "DBText_LiquidadoN", DS_Resumo, "VALOR_LIQUIDADO_N", 200, 52);
  LbEstrangeira1 = linha("LbEstrangeira1", "Liquidado", 68);
  DBText27 = valor(pMoedaNacional, "DBText27", DS_Resumo, "VALOR_LIQUIDADO1_E", 200, 68);
  LbEstrangeira2 = linha("LbEstrangeira2", "Liquidado", 84);
  DBText15 = valor(pMoedaNacional, "DBText15", DS_Resumo, "VALOR_LIQUIDADO2_E", 200, 84);
  // Tops of the "Em Aberto" row are starting values. MostraMoedas moves its label and its three
  // texts, one on each value panel, together so that they stay on one line.
  Label42 = linha("Label42", "Em Aberto", 94);
  // Bound at first to the history's rows; the AfterOpen of Q_Baixa switches source and field when
  // the title has no rows.
  DBText11 = valor(pMoedaNacional, "DBText11", DSQ_Baixa, "VALOR_ABERTO", 200, 94);
  valor(pCotacao, "DBText_ValorCambio", titulo, "VALOR_CAMBIO", 4, 20)->SetWidth(70);
  valor(pCotacao, "DBText_CotacaoHoje", titulo, "COTACAO_HOJE", 4, 36)->SetWidth(70);
  DBText35 = valor(pCotacao, "DBText35", titulo, "COTACAO_HOJE", 4, 94);
  DBText35->SetWidth(70);
  valor(pMoedaEstrangeira, "DBText_ValorTotal", titulo, "VALOR_TOTAL", 4, 20);
  valor(pMoedaEstrangeira, "DBText_AtualizadoDolar", titulo, "VALOR_ATUALIZADO_DOLAR", 4, 36);
  valor(pMoedaEstrangeira, "DBText_LiquidoDolar", titulo, "VALOR_LIQUIDO_DOLAR", 4, 52);
  DBText41 = valor(pMoedaEstrangeira, "DBText41", titulo, "VALOR_LIQUIDO_DOLAR", 4, 68);
  DBText43 = valor(pMoedaEstrangeira, "DBText43", titulo, "VALOR_LIQUIDO_DOLAR", 4, 84);
  DBText42 = valor(pMoedaEstrangeira, "DBText42", titulo, "VALOR_ATUALIZADO_DOLAR", 4, 94);

  // The field names are the column aliases of the first branch of SqlBaixa, which name the columns
  // of the whole union. A column added to the grid must exist there and have a counterpart in the
  // other branches.
  DBGrid1 = CriaGradeLeitura(this, p, "DBGrid1", DSQ_Baixa,
                             {{"CONCILIADO", "Conc.", 40},
                              {"DATA", "Data", 80},
                              {"CODIGO_TIPO_BAIXA", "Tipo", 45},
                              {"CIFRA", "Moeda", 50},
                              {"VALOR_BRUTO", "Bruto", 90},
                              {"ACRESCIMOS", "Acréscimos", 85},
                              {"DESCONTOS", "Descontos", 85},
                              {"VALOR_LIQUIDO", "Líquido", 90},
                              {"VALOR_COTACAO", "Cotação", 75},
                              {"CODIGO_BANCO", "Banco", 55},
                              {"CODIGO_AGENCIA", "Agência", 65},
                              {"NUMERO_CONTA", "Conta", 80},
                              {"SITUACAO", "Situação", 140},
                              {"DOCUMENTO", "Documento", 140},
                              {"OBSERVACAO", "Observações", 160},
                              {"USUARIO", "Usuário", 90},
                              {"DATA_CRIACAO", "Data Criação", 130},
                              {"ORIGEM", "Origem", 70}});
  DBGrid1->SetAlign(alClient);
  TPopupMenu *menu = CriaPopup(this, "PopupMenu_Historico");
  MenuItem6 = CriaItem(this, menu, "MenuItem6", "Imprime", "Ctrl+P");
  DBGrid1->SetPopupMenu(menu);
  // The shortcut goes through the button, so it obeys the same rule: with no rows AbreBaixas has
  // disabled the button and Ctrl+P does nothing.
  MenuItem6->OnClick = [this](TComponent *) {
    if (b_imprimir->Enabled()) b_imprimir->Click();
  };
  b_imprimir->OnClick = [this](TComponent *s) { b_imprimirClick(s); };
  // The grid places the dataset on the row being painted, so reading ESTORNO here gives the value
  // of that row and not of the selected one. The colour must be set before DefaultDrawColumnCell,
  // which paints with the canvas as it finds it. A reversal yields two rows, the settlement with 0
  // in black and its reversal with 1 in red.
  DBGrid1->OnDrawColumnCell = [this](TComponent *, const TRect &r, int c, TColumn *col, TGridDrawState st) {
    // a reversal in red; the selected row of the focused grid in white
    TCanvas *canvas = DBGrid1->Canvas();
    if ((st & gdSelected) && DBGrid1->Focused()) canvas->Font()->SetColor(clWhite);
    else canvas->Font()->SetColor(Q_Baixa->FieldByName("ESTORNO")->AsInteger() == 1 ? clRed : clBlack);
    DBGrid1->DefaultDrawColumnCell(r, c, col, st);
  };
  // Runs on each opening of Q_Baixa, because the formats belong to the fields and the fields are
  // built when the query opens. FieldByName raises an error for a name the query lacks, so the
  // list must follow the aliases of SqlBaixa.
  Q_Baixa->AfterOpen = [this](TDataSet *d) {
    for (const char *c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                          "VALOR_COTACAO", "VALOR_LIQUIDADO"})
      d->FieldByName(c)->SetDisplayFormat("##,###,##0.00");
    const bool vazio = d->IsEmpty();
    // VALOR_ABERTO is a column of the history's rows, so a title without settlements has no row to
    // read it from. The text then shows the title's own VALOR_ATUALIZADO, as nothing was settled.
    // Both source and field are set in either case, since the next title may have rows again.
    DBText11->SetDataSource(vazio ? Lista->DS_TituloPagar : DSQ_Baixa);
    DBText11->SetDataField(vazio ? "VALOR_ATUALIZADO" : "VALOR_ABERTO");
  };
  // The handler works on the dataset it receives and captures nothing. The fields exist once the
  // query is open, hence the formats are set here and not at creation.
  Q_Resumo->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
      d->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  // Last on purpose: the report's pipelines take DSQ_Baixa and DS_Resumo, which must have been
  // created by then.
  CriaRelatorio();
}

// Lays out the report once; printing reuses it. Three pipelines feed it: the history's rows drive
// the detail band, while the title and the totals supply single values to the header and the
// summary. It reads the same datasets as the screen, so what is printed is what the page has open.
void TF_Titulo_Pagar_Detalhe::CriaRelatorio() {
  RB_Relatorio = new TppReport(this);
  RB_Relatorio->SetName("RB_Relatorio");
  RB_Relatorio->SetReportTitle("Histórico Pagamento");
  RB_Relatorio->SetPaperSize(210, 297);
  RB_Relatorio->SetOrientation(poPortrait);
  // With these margins the usable width is 210 - 2 x 6.35 = 197.3 mm, the length of the rules
  // drawn across the page and the right edge of the last column.
  RB_Relatorio->SetMargins(6.35, 6.35, 6.35, 6.35);
  auto *baixas = new TppDBPipeline(this);
  baixas->SetName("ppDBPipeline_Baixa");
  baixas->SetDataSource(DSQ_Baixa);
  auto *titulo = new TppDBPipeline(this);
  titulo->SetName("ppDBPipeline_Titulo");
  titulo->SetDataSource(Lista->DS_TituloPagar);
  auto *resumo = new TppDBPipeline(this);
  resumo->SetName("ppDBPipeline_Resumo");
  resumo->SetDataSource(DS_Resumo);
  RB_Relatorio->SetDataPipeline(baixas);
  // The logo is fetched when printing starts, not when the form is built. No logo returned leaves
  // the picture as it is, and an exception is swallowed so that a missing image does not stop the
  // print.
  RB_Relatorio->BeforePrint = [this](TCustomReport *) {
    if (!ppLogotipo->Visible()) return;
    try {
      if (const auto logotipo = RetornaLogotipoEmpresa()) ppLogotipo->SetPicture(logotipo->Image());
    } catch (const std::exception &) {
      // the history prints without the logo
    }
  };

  // One entry per report column, read by both the header and the detail loops, so that a caption
  // and its values cannot drift apart. The flag valor marks money: right-aligned in both bands and
  // printed with Formato. The last column starts at 182 and is 15.3 wide, which ends exactly at
  // 197.3; a wider column has to take its room from another.
  struct TColuna {
    const char *titulo, *campo;
    double esquerda, largura;
    bool valor;
  };
  // left and width in millimetres over the 197.3 between the margins
  const TColuna colunas[] = {{"Conc.", "CONCILIADO", 0, 8, false},        {"Data", "DATA", 8, 17, false},
                             {"Tipo", "CODIGO_TIPO_BAIXA", 25, 9, false}, {"Moeda", "CIFRA", 34, 10, false},
                             {"Bruto", "VALOR_BRUTO", 44, 18, true},      {"Acréscimos", "ACRESCIMOS", 63, 20, true},
                             {"Descontos", "DESCONTOS", 84, 18, true},    {"Líquido", "VALOR_LIQUIDO", 103, 18, true},
                             {"Banco", "CODIGO_BANCO", 123, 11, false},   {"Agência", "CODIGO_AGENCIA", 134, 14, false},
                             {"Conta", "NUMERO_CONTA", 148, 14, false},   {"Documento", "DOCUMENTO", 162, 20, false},
                             {"Usuário", "USUARIO", 182, 15.3, false}};
  auto *cabecalho = new TppHeaderBand(RB_Relatorio);
  cabecalho->SetHeight(36);
  // Kept in a member because the BeforePrint handler above, which runs much later, fills it. The
  // handler is only defined before this line, not run.
  ppLogotipo = new TppImage(cabecalho);
  ppLogotipo->SetBounds(0, 0, 30, 14);
  TppLabel *nome = RotuloRelatorio(cabecalho, "Histórico Pagamento", 40, 2, 117.3, true, reportalign::Center);
  nome->Font().Size = 12;
  nome->SetHeight(6);
  RotuloRelatorio(cabecalho, "Empresa:", 0, 16, 20, true);
  CampoRelatorio(cabecalho, titulo, "RAZAO_SOCIAL_EMPRESA", 21, 16, 98);
  RotuloRelatorio(cabecalho, "Fornecedor:", 0, 20.5, 20, true);
  CampoRelatorio(cabecalho, titulo, "RAZAO_SOCIAL_FORNECEDOR", 21, 20.5, 98);
  RotuloRelatorio(cabecalho, "Vencimento:", 122, 16, 22, true);
  CampoRelatorio(cabecalho, titulo, "DATA_VENCIMENTO", 146, 16, 30)->SetDisplayFormat("dd/mm/yyyy");
  RotuloRelatorio(cabecalho, "N° Título:", 122, 20.5, 22, true);
  CampoRelatorio(cabecalho, titulo, "NUMERO_TITULO", 146, 20.5, 51);
  RotuloRelatorio(cabecalho, "Valor:", 122, 25, 22, true);
  CampoRelatorio(cabecalho, titulo, "VALOR", 146, 25, 30, Formato);
  for (const TColuna &c : colunas)
    RotuloRelatorio(cabecalho, c.titulo, c.esquerda, 31, c.largura, true, c.valor ? reportalign::Right : reportalign::Left);
  (new TppLine(cabecalho))->SetBounds(0, 35.5, 197.3, 0.3);

  auto *detalhe = new TppDetailBand(RB_Relatorio);
  detalhe->SetHeight(4.6);
  for (const TColuna &c : colunas) {
    TppDBText *t = CampoRelatorio(detalhe, baixas, c.campo, c.esquerda, 0.2, c.largura, c.valor ? Formato : QString(),
                                  c.valor ? reportalign::Right : reportalign::Left);
    // Money columns already have their format; the date is the other one that needs its own, to
    // print the day without the time.
    if (QLatin1String(c.campo) == QLatin1String("DATA")) t->SetDisplayFormat("dd/mm/yyyy");
  }

  auto *sumario = new TppSummaryBand(RB_Relatorio);
  sumario->SetHeight(31);
  (new TppLine(sumario))->SetBounds(120, 6, 77.3, 0.3);
  // Adds a caption and value pair to the summary, both right-aligned on the same top. The two
  // output pointers hand back the controls that PreparaRelatorio shows, hides or moves; null is
  // passed for what stays fixed.
  auto par = [&](const QString &texto, TReportDataSource *fonte, const QString &campo, double topo, TppLabel **rotulo,
                 TppDBText **valor) {
    TppLabel *r = RotuloRelatorio(sumario, texto, 120, topo, 40, true, reportalign::Right);
    TppDBText *v = CampoRelatorio(sumario, fonte, campo, 162, topo, 35.3, Formato, reportalign::Right);
    if (rotulo) *rotulo = r;
    if (valor) *valor = v;
  };
  par("Original", titulo, "VALOR", 9.260, nullptr, nullptr);
  par("Atualizado", titulo, "VALOR_LIQUIDO", 13.494, nullptr, nullptr);
  par("Liquidado", resumo, "VALOR_LIQUIDADO_N", 17.727, &ppLiquidadoNacional, nullptr);
  // The line for the foreign total. PreparaRelatorio hides its caption and value together when the
  // screen shows no foreign row, and gives its top, 21.960, to "Em Aberto".
  par("Liquidado", resumo, "VALOR_LIQUIDADO1_E", 21.960, &ppLiquidadoEstrangeira, &ppValorLiquidadoEstrangeira);
  // The open value comes from the history's rows. SqlBaixa works it out from the title and the
  // date alone, so it is the same on each row and it does not matter which one the pipeline stands
  // on when the summary prints. At top 26.194 with a height of 4.2 it ends at 30.394, just inside
  // the band's 31.
  par("Em Aberto", baixas, "VALOR_ABERTO", 26.194, &ppEmAberto, &ppValorEmAberto);

  auto *rodape = new TppFooterBand(RB_Relatorio);
  rodape->SetHeight(7);
  (new TppLine(rodape))->SetBounds(0, 0.5, 197.3, 0.3);
  RotuloRelatorio(rodape, "KOVRA - Sistemas Corporativos (RB)", 0, 2, 80);
  RotuloRelatorio(rodape, "Emissão :", 110, 2, 16);
  auto *emissao = new TppSystemVariable(rodape);
  emissao->SetVarType(vtPrintDateTime);
  emissao->SetBounds(126, 2, 40, 4.2);
  emissao->Font().Size = 8;
  auto *pagina = new TppSystemVariable(rodape);
  pagina->SetVarType(vtPageNo);
  pagina->SetBounds(177, 2, 20.3, 4.2);
  pagina->Font().Size = 8;
  pagina->SetAlignment(reportalign::Right);
}

// Binds the current title and the date without opening, so that the opening can be done
// separately. The query is closed first because new parameter values take effect at the next
// opening. :sequencial occurs in several branches of the union but is set once by name. The date
// is the server's, so the open value does not depend on the workstation's clock.
void TF_Titulo_Pagar_Detalhe::ParametrizaBaixas() {
  Q_Baixa->Close();
  Q_Baixa->ParamByName("sequencial")->SetAsFloat(Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  Q_Baixa->ParamByName("HOJE")->SetAsDate(HojeServidor());
}

// Reloads the rows alone, without the totals or the currency captions. AfterOpen runs inside Open,
// so the formats and the source of the open value are settled before the button is enabled or
// disabled.
void TF_Titulo_Pagar_Detalhe::AbreBaixas() {
  ParametrizaBaixas();
  Q_Baixa->Open();
  b_imprimir->SetEnabled(!Q_Baixa->IsEmpty());
}

// Loads the whole page for the title the list stands on, in a fixed order: the rows, then the
// payment currencies, then the totals that take those currencies as parameters, and the captions
// at the end. Calling it again for another title is fine, as the queries are closed before their
// parameters change.
void TF_Titulo_Pagar_Detalhe::AbreHistorico() {
  TQuery *t = Lista->Q_TituloPagar;
  const double chave = t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  AbreBaixas();
  Q_ConfigKovra->Close();
  Q_ConfigKovra->ParamByName("sequencial_titulo_pagar")->SetAsFloat(chave);
  Q_ConfigKovra->Open();
  // Null in two cases: the configuration has no row, or the title has no payment in a first or
  // second non-national currency. The SQL of the totals turns a null into 0 with NVL, so the
  // parameter still needs to be bound, but then matches no currency unless one has the code 0.
  const QVariant m1 = Q_ConfigKovra->IsEmpty() ? QVariant() : Q_ConfigKovra->FieldByName("MOEDA_INTERNACIONAL1")->Value();
  const QVariant m2 = Q_ConfigKovra->IsEmpty() ? QVariant() : Q_ConfigKovra->FieldByName("MOEDA_INTERNACIONAL2")->Value();
  Q_Resumo->Close();
  Q_Resumo->ParamByName("sequencial")->SetAsFloat(chave);
  DefineParametro(Q_Resumo, "moeda_internacional1", m1);
  DefineParametro(Q_Resumo, "moeda_internacional2", m2);
  Q_Resumo->Open();
  // Has to come after Q_ConfigKovra is open, because its fields decide which rows appear.
  MostraMoedas();
}

// The captions of the currencies and which foreign rows show, from the configuration and the
// title's payment currencies (Q_ConfigKovra).
void TF_Titulo_Pagar_Detalhe::MostraMoedas() {
  TQuery *t = Lista->Q_TituloPagar;
  TQuery *c = Q_ConfigKovra;
  lbMoedaNacional->SetCaption("Moeda Nacional");
  // Shows or hides one foreign row as a unit: label, national-panel text and foreign-panel text.
  // With a symbol US$ the caption reads "Liquidado (US$) "; with an empty one just "Liquidado".
  auto linha = [](bool mostra, TLabel *rotulo, const QString &cifra, std::initializer_list<TControl *> valores) {
    rotulo->SetVisible(mostra);
    rotulo->SetCaption("Liquidado" + (cifra.isEmpty() ? QString() : " (" + cifra + ") "));
    for (TControl *v : valores) v->SetVisible(mostra);
  };
  // Stays true until a foreign row is shown; the position of "Em Aberto" and the panel's height at
  // the end depend on it.
  bool nenhuma = true;
  if (!c->IsEmpty()) {
    lbMoedaNacional->SetCaption("Moeda Nacional (" + c->FieldByName("CIFRA_NACIONAL")->AsString() + ") ");
    lbMoedaEstrangeira->SetCaption(t->FieldByName("CIFRA")->AsString());
    // Tells whether the title itself is in another currency than the national one, comparing the
    // codes as text. It governs the two side panels and is independent of the foreign rows below,
    // which depend on the configuration and on the payments: a national title paid in a foreign
    // currency has rows but no side panels.
    const bool estrangeira = t->FieldByName("CODIGO_INDICE")->AsString() != Configuracao.value("MOEDA_NACIONAL").toString();
    Exibe_Paineis_Moeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(Retorna_Cifra_Moeda(t->FieldByName("CODIGO_INDICE")->AsFloat()));
    const QString cifra1 = c->FieldByName("CIFRA_ESTRANGEIRA1")->AsString();
    const int conta = c->FieldByName("CONTA_MOEDA_INTERNACIONAL")->AsInteger();
    const QString intl1 = c->FieldByName("CIFRA_INTERNACIONAL1")->AsString();
    const QString intl2 = c->FieldByName("CIFRA_INTERNACIONAL2")->AsString();
    // Three cases. Nothing configured and no foreign payment: both rows are hidden. No foreign
    // payment and CONTA_MOEDA_INTERNACIONAL other than 1: one row with the configured currency.
    // Otherwise the payments decide, one row for each symbol found. For example, with the flag at
    // 0, a configured US$ and no foreign payment, the single row "Liquidado (US$) " appears; with
    // the flag at 1 and no foreign payment, none does.
    if (cifra1.isEmpty() && conta == 0 && intl1.isEmpty() && intl2.isEmpty()) {
      linha(false, LbEstrangeira1, {}, {DBText27, DBText41});
      linha(false, LbEstrangeira2, {}, {DBText15, DBText43});
    } else if (conta != 1 && intl1.isEmpty() && intl2.isEmpty()) {
      linha(true, LbEstrangeira1, cifra1, {DBText27, DBText41});
      linha(false, LbEstrangeira2, {}, {DBText15, DBText43});
      nenhuma = false;
    } else {
      lbMoedaEstrangeira->SetCaption(lbMoedaEstrangeira->Caption() + " (" + intl1 + ") ");
      linha(!intl1.isEmpty(), LbEstrangeira1, intl1, {DBText27, DBText41});
      linha(!intl2.isEmpty(), LbEstrangeira2, intl2, {DBText15, DBText43});
      // A flag of 1 with no foreign payment also ends up here with both rows hidden, so the result
      // has to be worked out again and not assumed.
      nenhuma = intl1.isEmpty() && intl2.isEmpty();
    }
  } else {
    linha(false, LbEstrangeira1, {}, {DBText27, DBText41});
    linha(false, LbEstrangeira2, {}, {DBText15, DBText43});
  }
  // "Em Aberto" takes the first foreign row's place when no foreign row shows
  const int topo = nenhuma ? 68 : (LbEstrangeira2->Visible() ? 100 : 84);
  // The four controls of the open row move together. With no foreign row the top is 68 and the
  // panel is 83 high; with the first alone, 84 and 84 + 22 = 106; with the second visible, 100 and
  // 122. The top is computed again for each title, so a taller layout does not linger from the
  // previous one.
  for (TControl *c : std::initializer_list<TControl *>{Label42, DBText11, DBText35, DBText42}) c->SetTop(topo);
  Panel3->SetHeight(nenhuma ? 83 : topo + 22);
}

// Shows or hides the quotation and foreign panels and gives the national panel the width that goes
// with it. With them it spans 185 to 185 + 409 = 594, just short of the quotation at 602; without
// them it widens to 608 and takes their space. Legend and national panel are visible either way.
void TF_Titulo_Pagar_Detalhe::Exibe_Paineis_Moeda(bool Exibe) {
  pLegenda->SetVisible(true);
  pMoedaNacional->SetVisible(true);
  pCotacao->SetVisible(Exibe);
  pMoedaEstrangeira->SetVisible(Exibe);
  if (Exibe) {
    pCotacao->BringToFront();
    pMoedaEstrangeira->BringToFront();
    pMoedaNacional->BringToFront();
    pCotacao->SetLeft(602);
    pMoedaEstrangeira->SetLeft(680);
    pMoedaNacional->SetLeft(185);
    pLegenda->SetLeft(0);
    pMoedaNacional->SetWidth(409);
  } else
    pMoedaNacional->SetWidth(608);
}

// Looks up the symbol of a currency by its code in the table of indices. MostraMoedas uses it for
// the heading of the foreign panel when the title is not in the national currency.
QString TF_Titulo_Pagar_Detalhe::Retorna_Cifra_Moeda(double Indice) {
  return RetornaCampo("KOVRA_FIN.INDICE", "CIFRA", "CODIGO_INDICE", {}, Indice).toString();
}

// Summed on a query of its own: the history's grid keeps its rows (and is not rebuilt twice).
std::unique_ptr<TQuery> TF_Titulo_Pagar_Detalhe::ConsultaBaixasSemModalidade() {
  // Replaces the marker in a copy of the SQL, so sql_baixa can serve again. The condition uses the
  // alias P of the first branch and the marker must appear there alone, because replace changes
  // every occurrence. If the marker were renamed in the SQL, nothing would be replaced and the sum
  // would silently include settlements with a modality. The other branches are not narrowed.
  const double chave = Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  return NovaConsulta(QString(sql_baixa).replace("/*FILTRO*/", "AND P.ID_TITULO_PAGAR_MODALIDADE IS NULL"),
                      {{"sequencial", chave}, {"HOJE", HojeServidor()}});
}

double TF_Titulo_Pagar_Detalhe::Soma_Baixas_Sem_Modalidade() {
  // A query held in baixasDaAbertura is used up by the first call: the move leaves the member
  // null, so a later call builds a new one for the title then current. Either way the local
  // pointer owns the query and frees it on return.
  auto baixas = baixasDaAbertura ? std::move(baixasDaAbertura) : ConsultaBaixasSemModalidade();
  baixas->Open();
  double soma = 0;
  for (; !baixas->Eof(); baixas->Next()) {
    const double bruto = baixas->FieldByName("VALOR_BRUTO")->AsFloat();
    // Gross values are added and reversals subtracted. A reversed payment comes as two rows, so
    // 100.00 enters as +100.00 and -100.00 and leaves nothing; with one more settlement of 500.00
    // the result is 500.00. Rows waiting for approval carry ESTORNO 0 and are added as well. With
    // no rows the sum is 0.
    soma += baixas->FieldByName("ESTORNO")->AsInteger() != 0 ? -bruto : bruto;
  }
  return soma;
}

void TF_Titulo_Pagar_Detalhe::PreparaRelatorio() {
  // the report has one foreign line: without a foreign row on the screen, "Em Aberto" goes up
  const bool semEstrangeira = !LbEstrangeira1->Visible() && !DBText27->Visible();
  // Brings the summary in line with the screen before a print. It reads the visibility that
  // MostraMoedas left, so the history must have been opened for the title first. Both positions
  // are set in both cases, since the report object is reused: after a title without a foreign row,
  // the next one needs "Em Aberto" back at 26.194.
  ppLiquidadoEstrangeira->SetVisible(!semEstrangeira);
  ppValorLiquidadoEstrangeira->SetVisible(!semEstrangeira);
  ppEmAberto->SetTop(semEstrangeira ? 21.960 : 26.194);
  ppValorEmAberto->SetTop(semEstrangeira ? 21.960 : 26.194);
  if (semEstrangeira) ppLiquidadoNacional->SetCaption(LbNacional->Caption());
  else ppLiquidadoNacional->SetCaption("Liquidado");
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(TComponent *) {
  // Checked here too, apart from the button's state, because the open value in the summary is read
  // from the rows and would have nothing to show without them.
  if (Q_Baixa->IsEmpty()) {
    MessageDlg("Não há Dados para Imprimir! ", mtInformation, {mbOK});
    return;
  }
  // Must precede the preview, which lays out the report with the positions and captions it finds.
  PreparaRelatorio();
  RB_Relatorio->SetDeviceType("Screen");
  auto preview = CreateScopedForm<TF_Preview>(this);
  preview->Execute(RB_Relatorio);
}

// ---- cancellations and approvals ---------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaHistoricosCancelamento() {
  // Wraps a query in a named data source owned by the form, for the grids created further down.
  auto fonte = [this](TQuery *q, const QString &nome) {
    auto *d = new TDataSource(this);
    d->SetName(nome);
    d->SetDataSet(q);
    return d;
  };
  // Cancelled electronic payments of the title, the latest first and, on the same date, the higher
  // key first. The left joins keep a cancellation whose payment or modality row no longer exists.
  // A settlement date before 1900 is shown as empty: 30/12/1899, the zero of a Delphi date,
  // becomes null, while any day of 1900 is kept. A RETORNO code outside the four listed comes out
  // empty.
  Q_HistoricoCancelamentoPagFor = ConsultaNomeada(
      this, "Q_HistoricoCancelamentoPagFor",
      "SELECT H.SEQUENCIAL_PAGAMENTO, PE.NUMERO_PAGAMENTO, PE.DATA_PAGAMENTO, M.MODALIDADE_PAGAMENTO,\n"
      "  DECODE(H.RETORNO, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') RETORNO,\n"
      "  CASE WHEN EXTRACT(YEAR FROM H.DATA_BAIXA) < 1900 THEN NULL ELSE H.DATA_BAIXA END DATA_BAIXA,\n"
      "  H.USUARIO_CANCELAMENTO, H.DATA_CANCELAMENTO\n"
      "  FROM KOVRA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H\n"
      "  LEFT JOIN KOVRA_FIN.PAGAMENTO_ELETRONICO PE ON PE.SEQUENCIAL_PAGAMENTO = H.SEQUENCIAL_PAGAMENTO\n"
      "  LEFT JOIN KOVRA_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE\n"
      " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
      " ORDER BY H.DATA_CANCELAMENTO DESC, H.ID_HISTORICO_CANCELAMENTO_PAGFOR DESC");
  // Cancelled settlements of the title. ID_DOCUMENTO is matched together with TIPO = 'P', so rows
  // of another type with the same number stay out.
  Q_HistoricoCancelamento = ConsultaNomeada(
      this, "Q_HistoricoCancelamento",
      "SELECT DATA_CRIACAO, USUARIO, DATA, VALOR FROM KOVRA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA\n"
      " WHERE TIPO = 'P' AND ID_DOCUMENTO = :SEQUENCIAL_TITULO_PAGAR\n"
      " ORDER BY DATA_CRIACAO DESC, ID_HISTORICO_CANCELAMENTO_LIQUIDA DESC");
  Q_HistoricoCancelamento->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR")->SetDisplayFormat("##,###,##0.00"); };
  // The title's creation is put in front of its approval steps as a made-up row with ID 1; steps
  // with a higher key follow in key order, and DATA breaks a tie. A type other than the four
  // decoded ones, null included, reads "Pendente".
  Q_HistoricoAprovacao = ConsultaNomeada(
      this, "Q_HistoricoAprovacao",
      "SELECT * FROM (SELECT 1 ID, 'C' TIPO, CAST('Criação' AS VARCHAR(20)) DESCRICAO_TIPO, T.USUARIO_CRIACAO USUARIO,\n"
      "    T.DATA_CRIACAO DATA FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
      "  UNION ALL\n"
      "  SELECT A.ID_TITULO_PAGAR_APROVACAO, A.TIPO, DECODE(A.TIPO, 'V', 'Visto', 'A', 'Aprovação', 'R', 'Redirecionada',\n"
      "    'N', 'Não Aprovado', 'Pendente'), A.USUARIO, A.DATA FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A\n"
      "   WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) H ORDER BY H.ID, H.DATA");
  // The aggregate gives exactly one row, so Fields(0) can be read without testing for an empty
  // result. A company without the setting counts as 1. Company 0 lifts the filter and takes the
  // largest number among the companies.
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                                 "SELECT MAX(NVL(P.QTDE_APROVACAO_FINANCEIRA, 1)) QTDE_APROVACAO_FINANCEIRA\n"
                                 "  FROM KOVRA_FIN.PARAMETROS P WHERE :codigo_empresa = 0 OR P.CODIGO_EMPRESA = :codigo_empresa");
  // The company is read from the detail's MainTable at each opening, so whoever reopens the query
  // need not pass it.
  Q_Parametros->BeforeOpen = [this](TDataSet *) {
    Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat());
  };
  auto grade = [this](TTabSheet *aba, const QString &nome, TDataSource *ds,
                      std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    TDBGrid *g = CriaGradeLeitura(this, aba, nome, ds, colunas);
    g->SetAlign(alClient);
    return g;
  };
  // The column names here must match the aliases of the query; the grid fills its page and is
  // bound before the query is first opened.
  grade(TabSheet7, "DBGrid_CancelamentoPagFor", fonte(Q_HistoricoCancelamentoPagFor, "DS_HistoricoCancelamentoPagFor"),
        {{"SEQUENCIAL_PAGAMENTO", "Chave", 70},
         {"NUMERO_PAGAMENTO", "Número Pagamento", 120},
         {"DATA_PAGAMENTO", "Data Pagamento", 110},
         {"MODALIDADE_PAGAMENTO", "Modalidade", 90},
         {"RETORNO", "Retorno", 90},
         {"DATA_BAIXA", "Data Baixa", 90},
         {"USUARIO_CANCELAMENTO", "Usuário", 100},
         {"DATA_CANCELAMENTO", "Data", 140}});
  grade(tbHistoricoCancelamentoBaixa, "DBGrid_CancelamentoBaixa", fonte(Q_HistoricoCancelamento, "DS_HistoricoCancelamento"),
        {{"DATA_CRIACAO", "Cancelamento", 140}, {"USUARIO", "Usuário", 110}, {"DATA", "Baixa", 100}, {"VALOR", "Valor", 110}});
  grade(tbsHistoricoAprovacao, "DBGrid_HistoricoAprovacao", fonte(Q_HistoricoAprovacao, "DS_HistoricoAprovacao"),
        {{"DESCRICAO_TIPO", "Tipo", 140}, {"USUARIO", "Usuário", 120}, {"DATA", "Data", 150}});
}

// Reloads the three lists for the current title and decides which pages show. They share the
// parameter name SEQUENCIAL_TITULO_PAGAR, which lets one loop serve them; a query added to the
// loop needs the same name.
void TF_Titulo_Pagar_Detalhe::AbreHistoricosCancelamento() {
  const double chave = Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  for (TQuery *q : {Q_HistoricoCancelamentoPagFor, Q_HistoricoCancelamento, Q_HistoricoAprovacao}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(chave);
    q->Open();
  }
  // The page of cancelled electronic payments appears when the title has at least one, and is set
  // again for each title so that it does not stay from the previous one.
  TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor->IsEmpty());
  // Closed first because opening an open query does nothing: BeforeOpen would not run and the
  // number of approvals would remain that of the earlier company.
  Q_Parametros->Close();
  Q_Parametros->Open();
  // The approval history is shown from two approvals up: 2 shows the page, 1 hides it. With no
  // parameter row for the company MAX is null, which AsInteger reads as 0, and the page is hidden
  // too. The list itself has been loaded in either case.
  tbsHistoricoAprovacao->SetTabVisible(Q_Parametros->Fields(0)->AsInteger() > 1);
}
