// The title editor's information tabs: settlement history with its receipt summary,
// negotiation, conversions, observation lines, follow-up comments, commissions and
// cancelled settlements.
#include "U_Titulo_Receber_Novo_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_FormKit.h"
#include "U_Acompanhamento_Titulo_Receber.h"
#include "U_KOVRA.h"
#include "U_Titulo_Receber_Novo.h"

namespace {

// Settlement history stacked from five sources: title receipts, cheque receipts, invoice receipts,
// invoice receipts still pending in the workflow table (SITUACAO 'P'), and a title with a
// settlement date but no row in the first three tables. UNION ALL matches the branches by position
// and takes the column names from the first, so a new column must go into all five at the same
// place; the CASTs in the first give its NULL columns a type. Without the NOT EXISTS tests a
// settled title would be listed again beside its own receipts.
const QString SQL_Baixa = QStringLiteral(R"(SELECT * FROM (
SELECT R.DATA, NVL(M.DATA, R.DATA) DATA_LIQUIDACAO, R.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA,
  M.ESPECIE, NVL(TO_NUMBER(KOVRA.SO_NUMERO(M.DOCUMENTO)), 0) DOCUMENTO, NVL(A.CODIGO_BANCO, 0) BANCO, NVL(A.NUMERO_AGENCIA, '0') AGENCIA,
  NVL(CC.NUMERO_CONTA, '0') CONTA, 'Aprovação' SITUACAO,
  KOVRA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,
  I.CIFRA, R.VALOR, NVL(R.JUROS, 0) + NVL(R.DESPESAS, 0) ACRESCIMOS, NVL(R.DESCONTO, 0) + NVL(R.ABATIMENTO, 0) DESCONTOS,
  R.VALOR_LIQUIDO, R.VALOR_COTACAO, R.USUARIO, R.DATA_CRIACAO, CAST(NULL AS VARCHAR(30)) COMPROVANTE_RETENCAO,
  CAST(NULL AS DATE) DATA_PAGAMENTO, CAST(NULL AS VARCHAR(30)) FATURA, CAST(NULL AS VARCHAR(240)) OBSERVACAO,
  'Receber' DESCRICAO_ORIGEM_LANCAMENTO
FROM KOVRA_FIN.RECEBIMENTO_TITULO R
  LEFT JOIN KOVRA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO = R.SEQUENCIAL_MOVIMENTO
  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KOVRA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN KOVRA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = R.CODIGO_INDICE
WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT C.DATA, C.DATA, C.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'PRE', C.NUMERO_CHEQUE, C.CODIGO_BANCO, C.AGENCIA, C.CONTA,
  'Aprovação', KOVRA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(C.SEQUENCIAL_TITULO_RECEBER, TB.TIPO), NULL, C.VALOR, 0, 0,
  C.VALOR_LIQUIDO, NULL, C.USUARIO, NULL, NULL, NULL, NULL, NULL, 'Receber'
FROM KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE C LEFT JOIN KOVRA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = C.CODIGO_TIPO_BAIXA
WHERE C.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT F.DATA, F.DATA, F.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', TO_NUMBER(KOVRA.SO_NUMERO(T.NUMERO_TITULO)), 0, '0', '0',
  'Aprovação', KOVRA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(F.SEQUENCIAL_TITULO_RECEBER, TB.TIPO), I.CIFRA, F.VALOR, 0, 0,
  F.VALOR_LIQUIDO, F.VALOR_COTACAO, F.USUARIO, NULL, F.COMPROVANTE_RETENCAO, F.DATA_PAGAMENTO, F.NUMERO_FATURA,
  SUBSTR(F.OBSERVACAO, 1, 240), DECODE(NVL(F.ORIGEM_LANCAMENTO, 'LTR'), 'LTR', 'Receber', 'Pagar')
FROM KOVRA_FIN.RECEBIMENTO_FATURA F JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KOVRA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA
  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
WHERE F.SEQUENCIAL_TITULO_RECEBER = :sequencial
UNION ALL
SELECT W.DATA, W.DATA, W.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', TO_NUMBER(KOVRA.SO_NUMERO(T.NUMERO_TITULO)), 0, '0', '0',
  'Aguardando Aprovação', NULL, I.CIFRA, W.VALOR, 0, 0, W.VALOR_LIQUIDO, NULL, W.USUARIO, NULL, NULL, NULL, NULL,
  SUBSTR(W.OBSERVACAO, 1, 240), 'Receber'
FROM KOVRA_GER.RECEBIMENTO_FATURA_WF W JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KOVRA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = W.CODIGO_TIPO_BAIXA
  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
WHERE W.SEQUENCIAL_TITULO_RECEBER = :sequencial AND W.SITUACAO = 'P'
UNION ALL
SELECT T.DATA_BAIXA, T.DATA_BAIXA, T.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'BAI', TO_NUMBER(KOVRA.SO_NUMERO(T.NUMERO_TITULO)),
  0, '0', '0', 'Aprovação', KOVRA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO), I.CIFRA,
  T.VALOR, 0, 0, T.VALOR_RECEBIDO, NULL, T.USUARIO_BAIXA, NULL, NULL, NULL, NULL, NULL, 'Receber'
FROM KOVRA_FIN.TITULO_RECEBER T LEFT JOIN KOVRA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA
  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial AND T.DATA_BAIXA IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.RECEBIMENTO_TITULO X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
  AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
  AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.RECEBIMENTO_FATURA X WHERE X.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
) X ORDER BY DATA, BANCO)");

// Net received by currency. Every receipt gives its national part and its foreign value in
// one currency: a receipt its net in its own currency; a cheque receipt its net in the national
// one; an invoice receipt of a foreign title settled by exchange-contract movements the
// movements at their contract's rate (national) and the movements themselves (foreign); any
// other invoice receipt its net (national) and, in a title of another index than 1, the net
// over its quotation. The first and second foreign figures follow the configuration's foreign
// currencies, with the title's first and second foreign receipt currencies when
// CONTA_MOEDA_INTERNACIONAL is 0 and nothing was received in them, and always when it is not 0.
// The foreign part counts the foreign values in the title's own currency.
const QString SQL_Resumo = QStringLiteral(R"(SELECT NVL(SUM(X.NACIONAL), 0) VALOR_LIQUIDO_N,
  CASE WHEN NVL(MAX(CFG.CONTA_MOEDA_INTERNACIONAL), 0) = 0
        AND NVL(SUM(CASE WHEN X.MOEDA = CFG.MOEDA_ESTRANGEIRA1 THEN X.ESTRANGEIRO END), 0) <> 0
       THEN SUM(CASE WHEN X.MOEDA = CFG.MOEDA_ESTRANGEIRA1 THEN X.ESTRANGEIRO END)
       ELSE NVL(SUM(CASE WHEN X.MOEDA = CAST(:moeda1 AS NUMERIC) THEN X.ESTRANGEIRO END), 0) END VALOR_LIQUIDO_E1,
  CASE WHEN NVL(MAX(CFG.CONTA_MOEDA_INTERNACIONAL), 0) = 0
        AND NVL(SUM(CASE WHEN X.MOEDA = CFG.MOEDA_ESTRANGEIRA2 THEN X.ESTRANGEIRO END), 0) <> 0
       THEN SUM(CASE WHEN X.MOEDA = CFG.MOEDA_ESTRANGEIRA2 THEN X.ESTRANGEIRO END)
       ELSE NVL(SUM(CASE WHEN X.MOEDA = CAST(:moeda2 AS NUMERIC) THEN X.ESTRANGEIRO END), 0) END VALOR_LIQUIDO_E2,
  NVL(SUM(CASE WHEN X.MOEDA = T.CODIGO_INDICE THEN X.ESTRANGEIRO END), 0) VALOR_LIQUIDO_DOLAR
FROM KOVRA.CONFIG_KOVRA CFG
  LEFT JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = :sequencial
  LEFT JOIN (
  SELECT R.CODIGO_INDICE MOEDA,
    CASE WHEN NVL(R.CODIGO_INDICE, C.MOEDA_NACIONAL) = C.MOEDA_NACIONAL THEN R.VALOR_LIQUIDO ELSE 0 END NACIONAL,
    CASE WHEN NVL(R.CODIGO_INDICE, C.MOEDA_NACIONAL) = C.MOEDA_NACIONAL THEN 0 ELSE R.VALOR_LIQUIDO END ESTRANGEIRO
  FROM KOVRA_FIN.RECEBIMENTO_TITULO R CROSS JOIN KOVRA.CONFIG_KOVRA C WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
  UNION ALL
  SELECT NULL, Q.VALOR_LIQUIDO, 0 FROM KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE Q WHERE Q.SEQUENCIAL_TITULO_RECEBER = :sequencial
  UNION ALL
  SELECT TF.CODIGO_INDICE,
    CASE WHEN M.VALOR IS NOT NULL AND NVL(TF.CODIGO_INDICE, C.MOEDA_NACIONAL) <> C.MOEDA_NACIONAL THEN M.NACIONAL
         ELSE F.VALOR_LIQUIDO END,
    CASE WHEN M.VALOR IS NOT NULL AND NVL(TF.CODIGO_INDICE, C.MOEDA_NACIONAL) <> C.MOEDA_NACIONAL THEN M.VALOR
         WHEN NVL(TF.CODIGO_INDICE, 1) <> 1 THEN F.VALOR_LIQUIDO / NULLIF(F.VALOR_COTACAO, 0)
         ELSE 0 END
  FROM KOVRA_FIN.RECEBIMENTO_FATURA F
    JOIN KOVRA_FIN.TITULO_RECEBER TF ON TF.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER
    CROSS JOIN KOVRA.CONFIG_KOVRA C
    LEFT JOIN (SELECT MV.SEQUENCIAL_RECEBIMENTO_FATURA, SUM(MV.VALOR) VALOR,
                      SUM(ROUND(MV.VALOR * CC.VALOR_CAMBIO, 2)) NACIONAL
                 FROM KOVRA_FIN.MOVIMENTO_CONTRATO_CAMBIO MV
                   JOIN KOVRA_FIN.CONTRATO_CAMBIO CC ON CC.ID_CONTRATO_CAMBIO = MV.ID_CONTRATO_CAMBIO
                GROUP BY MV.SEQUENCIAL_RECEBIMENTO_FATURA) M ON M.SEQUENCIAL_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA
  WHERE F.SEQUENCIAL_TITULO_RECEBER = :sequencial
) X ON 1 = 1)");

// The configuration's switch and symbols, and the title's first and second foreign receipt
// currencies in the order they were received in (each currency once).
const QString SQL_ConfigKovra = QStringLiteral(R"(SELECT X.*,
  (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = X.MOEDA_INTERNACIONAL1) CIFRA_INTERNACIONAL1,
  (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = X.MOEDA_INTERNACIONAL2) CIFRA_INTERNACIONAL2
FROM (SELECT NVL(CFG.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,
  (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = CFG.MOEDA_NACIONAL) CIFRA_NACIONAL,
  (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,
  (SELECT I.CIFRA FROM KOVRA_FIN.INDICE I WHERE I.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2) CIFRA_ESTRANGEIRA2,
  (SELECT M.CODIGO_INDICE FROM (SELECT R.CODIGO_INDICE, ROW_NUMBER() OVER (ORDER BY MIN(R.SEQUENCIAL_RECEBIMENTO)) REG
     FROM KOVRA_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
      AND R.CODIGO_INDICE <> CFG.MOEDA_NACIONAL GROUP BY R.CODIGO_INDICE) M WHERE M.REG = 1) MOEDA_INTERNACIONAL1,
  (SELECT M.CODIGO_INDICE FROM (SELECT R.CODIGO_INDICE, ROW_NUMBER() OVER (ORDER BY MIN(R.SEQUENCIAL_RECEBIMENTO)) REG
     FROM KOVRA_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
      AND R.CODIGO_INDICE <> CFG.MOEDA_NACIONAL GROUP BY R.CODIGO_INDICE) M WHERE M.REG = 2) MOEDA_INTERNACIONAL2
FROM KOVRA.CONFIG_KOVRA CFG) X)");

}  // namespace

// Builds the tabs' controls, queries and handlers and leaves the queries closed. It has to run
// before AbreHistoricos, AbreConversao, AbreComissao and MontaResumo, which use these pointers
// without testing them, and Lista must already be set, because the profit and loss fields bind to
// its data source. Number formats are set after a query opens, here through AfterOpen handlers,
// since FieldByName needs the fields to exist.
void TF_Titulo_Receber_Novo_Detalhe::CriaAbasHistorico() {
  auto fonte = [this](TDataSet *d) {
    // The form is the owner, so these data sources live as long as it does and need no delete
    // here.
    auto *s = new TDataSource(this);
    s->SetDataSet(d);
    return s;
  };
  auto grade = [this](TWinControl *pai, const QString &nome, TDataSource *ds,
                      std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    TDBGrid *g = CriaGradeLeitura(this, pai, nome, ds, colunas);
    // The handler copies the grid pointer, because the local variable is gone by the time a title
    // is clicked.
    g->OnTitleClick = [g](TColumn *c) { OrdenaGridPorColuna(g, c); };
    return g;
  };
  Q_Baixa = ConsultaNomeada(this, "Q_Baixa", SQL_Baixa);
  Q_ConfigKovra = ConsultaNomeada(this, "Q_ConfigKovra", SQL_ConfigKovra);
  Q_Resumo = ConsultaNomeada(this, "Q_Resumo", SQL_Resumo);
  DS_Baixa = fonte(Q_Baixa);
  DS_Resumo = fonte(Q_Resumo);
  // The field names are the aliases of SQL_Baixa's first branch, so a rename there has to be
  // repeated here.
  DBGrid1 = grade(TabHistorico, "DBGrid1", DS_Baixa,
                  {{"DATA", "Recebimento", 80}, {"DATA_LIQUIDACAO", "Crédito Conta", 80}, {"TIPO_BAIXA", "Tipo Baixa", 50},
                   {"DESCRICAO_BAIXA", "Descrição", 120}, {"ESPECIE", "Espécie", 50}, {"DOCUMENTO", "Documento", 70},
                   {"BANCO", "Banco", 45}, {"AGENCIA", "Agência", 55}, {"CONTA", "Conta", 70}, {"SITUACAO", "Situação", 120},
                   {"ID_TRANSACAO_LIQUIDACAO", "Código Transação", 110}, {"CIFRA", "Moeda", 40}, {"VALOR", "Valor", 80},
                   {"ACRESCIMOS", "Acréscimos", 70}, {"DESCONTOS", "Descontos", 70}, {"VALOR_LIQUIDO", "Valor Líquido", 80},
                   {"VALOR_COTACAO", "Cotação", 60}, {"USUARIO", "Usuário", 80}, {"DATA_CRIACAO", "Data Criação", 80},
                   {"COMPROVANTE_RETENCAO", "Comprov. Retenção", 80}, {"DATA_PAGAMENTO", "Data Pagto", 80},
                   {"FATURA", "Fatura", 70}, {"OBSERVACAO", "Observação", 150},
                   {"DESCRICAO_ORIGEM_LANCAMENTO", "Origem", 60}});
  // The grid fills what the bottom-aligned summary panel leaves. When MontaResumo makes that panel
  // lower, the grid gains the height.
  DBGrid1->SetAlign(alClient);
  Panel_Resumo = CreateControl<TPanel>(this, TabHistorico, "Panel_Resumo");
  Panel_Resumo->SetAlign(alBottom);
  // Room for the fullest summary, with both foreign rows and "Em Aberto" at 87. MontaResumo uses
  // the same 104 for that case and smaller heights when rows are hidden.
  Panel_Resumo->SetHeight(104);
  // The three parts sit side by side at fixed places inside Panel_Resumo. At its full width the
  // national part runs from 185 to 793 and covers the places of the other two (602 and 680), which
  // is why ExibePaineisMoeda narrows it for a foreign title.
  auto parte = [this](const QString &nome, int x, int w) {
    auto *p = CreateControl<TPanel>(this, Panel_Resumo, nome);
    p->SetBounds(x, 0, w, 110);
    return p;
  };
  Panel_ResumoNacional = parte("Panel_ResumoNacional", 185, 608);
  Panel_ResumoCotacao = parte("Panel_ResumoCotacao", 602, 78);
  Panel_ResumoEstrangeira = parte("Panel_ResumoEstrangeira", 680, 200);
  // Creates a caption and its value label on one row of the national part. The value label comes
  // back through the reference and the caption as the result, so a caller keeps the caption only
  // when it must be renamed, hidden or moved later.
  auto linha = [this](const QString &nome, const QString &texto, int y, TLabel *&valor) {
    TLabel *l = CriaRotulo(this, Panel_ResumoNacional, nome, texto, 8, y, 140);
    valor = CriaRotulo(this, Panel_ResumoNacional, nome + "_Valor", {}, 150, y, 120);
    return l;
  };
  // rows: Original 17, Atualizado 31, Liquidado 45, the two foreign ones 59 and 73, Em Aberto 87
  Label_MoedaNacional = CriaRotulo(this, Panel_ResumoNacional, "Label_MoedaNacional", "Moeda Nacional", 8, 2, 200);
  // These two captions are not kept, since MontaResumo only fills in their values and leaves their
  // text and place alone.
  linha("Label_Original", "Original", 17, Label_ResumoOriginal);
  linha("Label_Atualizado", "Atualizado", 31, Label_ResumoAtualizado);
  Label_Liquidado = linha("Label_Liquidado", "Liquidado", 45, Label_ResumoLiquidado);
  Label_Liquidado1 = linha("Label_Liquidado1", "Liquidado", 59, Label_ResumoLiquidado1);
  Label_Liquidado2 = linha("Label_Liquidado2", "Liquidado", 73, Label_ResumoLiquidado2);
  Label_EmAberto = linha("Label_EmAberto", "Em Aberto", 87, Label_ResumoAberto);
  CriaRotulo(this, Panel_ResumoCotacao, "Label_Cotacao", "Cotação", 4, 2, 70);
  Label_ResumoValorCambio = CriaRotulo(this, Panel_ResumoCotacao, "Label_ResumoValorCambio", {}, 4, 17, 70);
  Label_ResumoCotacaoHoje = CriaRotulo(this, Panel_ResumoCotacao, "Label_ResumoCotacaoHoje", {}, 4, 31, 70);
  Label_MoedaEstrangeira = CriaRotulo(this, Panel_ResumoEstrangeira, "Label_MoedaEstrangeira", "U$", 4, 2, 190);
  Label_ResumoTotalDolar = CriaRotulo(this, Panel_ResumoEstrangeira, "Label_ResumoTotalDolar", {}, 4, 17, 120);
  Label_ResumoAtualizadoDolar = CriaRotulo(this, Panel_ResumoEstrangeira, "Label_ResumoAtualizadoDolar", {}, 4, 31, 120);
  Label_ResumoLiquidadoDolar = CriaRotulo(this, Panel_ResumoEstrangeira, "Label_ResumoLiquidadoDolar", {}, 4, 45, 120);
  Label_ResumoAbertoDolar = CriaRotulo(this, Panel_ResumoEstrangeira, "Label_ResumoAbertoDolar", {}, 4, 87, 120);
  // Starts in the national layout; the title's currency is not known until MontaResumo runs with
  // the queries open.
  ExibePaineisMoeda(false);

  // The title's borderô, with the wallet the title is in now. It needs two parameters: SEQUENCIAL
  // picks the borderô row, while SEQUENCIAL_TITULO_RECEBER only feeds CARTEIRA_ATUAL.
  // QUANTIDADE_TITULOS counts the titles that point to the borderô at the moment of the query.
  // AbreNegociacao sets both parameters.
  Q_Bordero = ConsultaNomeada(
      this, "Q_Bordero",
      "SELECT B.SEQUENCIAL_BORDERO, B.DATA, KOVRA_FIN.CARTEIRA_ATUAL(:SEQUENCIAL_TITULO_RECEBER) CARTEIRA,\n"
      "  (SELECT DESCRICAO FROM KOVRA_FIN.CARTEIRA_COBRANCA WHERE CODIGO_CARTEIRA = KOVRA_FIN.CARTEIRA_ATUAL(:SEQUENCIAL_TITULO_RECEBER)) DESCRICAO_CARTEIRA,\n"
      "  (SELECT COUNT(*) FROM KOVRA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QUANTIDADE_TITULOS,\n"
      "  B.CODIGO_FACTORING, F.RAZAO_SOCIAL FACTORING, B.TAXA, NVL(B.CUSTO_REGISTRO, 0) CUSTO_REGISTRO,\n"
      "  B.CODIGO_BANCO, BA.NOME BANCO, DECODE(A.NUMERO_AGENCIA, NULL, NULL, 'Agência: ' || A.NUMERO_AGENCIA || ' ' || CC.NOME) CONTA_CORRENTE,\n"
      "  DECODE(PF.ID_PRODUTO_FINANCEIRO, NULL, NULL, PF.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO) PRODUTO_FINANCEIRO,\n"
      "  NVL(B.VALOR_BRUTO, 0) VALOR_BRUTO, 0 VALOR_TAXA_BANCO, NVL(B.VALOR_JUROS, 0) VALOR_JUROS, NVL(B.VALOR_TARIFA, 0) VALOR_TARIFA,\n"
      "  NVL(B.RECOMPRA, 0) RECOMPRA, NVL(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS, NVL(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,\n"
      "  B.CODIGO_EMPRESA_COLIGADA\n"
      "FROM KOVRA_FIN.BORDERO B LEFT JOIN KOVRA_FIN.FACTORING F ON F.CODIGO_FACTORING = B.CODIGO_FACTORING\n"
      "  LEFT JOIN KOVRA_FIN.BANCO BA ON BA.CODIGO_BANCO = B.CODIGO_BANCO\n"
      "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
      "  LEFT JOIN KOVRA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
      "  LEFT JOIN KOVRA_FIN.PRODUTO_FINANCEIRO PF ON PF.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO\n"
      "WHERE B.SEQUENCIAL_BORDERO = :SEQUENCIAL");
  DS_Bordero = fonte(Q_Bordero);
  DBGrid_Bordero = grade(TabNegociacao, "DBGrid_Bordero", DS_Bordero,
                         {{"SEQUENCIAL_BORDERO", "Borderô", 60}, {"DATA", "Data", 80}, {"DESCRICAO_CARTEIRA", "Carteira", 100},
                          {"QUANTIDADE_TITULOS", "Quantidade Títulos", 80}, {"FACTORING", "Factoring", 120},
                          {"TAXA", "Taxa", 60}, {"CUSTO_REGISTRO", "Custo Registro", 80}, {"BANCO", "Banco", 120},
                          {"CONTA_CORRENTE", "Conta Corrente", 150},
                          {"PRODUTO_FINANCEIRO", "Produto Financeiro", 150}, {"VALOR_BRUTO", "Valor Bruto", 80},
                          {"VALOR_JUROS", "Juros", 70}, {"VALOR_TARIFA", "Tarifa", 70}, {"VALOR_LIQUIDO", "Valor Líquido", 80}});
  DBGrid_Bordero->SetBounds(4, 34, 860, 250);
  RadioButton_Banco = CreateControl<TRadioButton>(this, TabNegociacao, "RadioButton_Banco");
  RadioButton_Banco->SetCaption("Banco");
  RadioButton_Banco->SetBounds(8, 8, 80, 20);
  RadioButton_Factoring = CreateControl<TRadioButton>(this, TabNegociacao, "RadioButton_Factoring");
  RadioButton_Factoring->SetCaption("Factoring");
  RadioButton_Factoring->SetBounds(96, 8, 90, 20);
  CheckBox_Retornado = CreateControl<TCheckBox>(this, TabNegociacao, "CheckBox_Retornado");
  CheckBox_Retornado->SetCaption("Título retornado para a Carteira de Cobrança");
  CheckBox_Retornado->SetBounds(200, 8, 320, 20);
  CheckBox_Retornado->SetEnabled(false);
  // Runs at each opening of the borderô: formats the amounts, then derives the radio buttons from
  // the row. The buttons have no data binding of their own.
  Q_Bordero->AfterOpen = [this](TDataSet *) {
    for (const char *c : {"TAXA", "CUSTO_REGISTRO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS",
                          "VALOR_LIQUIDO", "VALOR_TAXA_BANCO"})
      Q_Bordero->FieldByName(c)->SetDisplayFormat("##,###,##0.00");
    // Both are cleared first, so that a title without a matching borderô does not keep the mark of
    // the one shown before.
    RadioButton_Banco->SetChecked(false);
    RadioButton_Factoring->SetChecked(false);
    // A borderô with CODIGO_EMPRESA_COLIGADA filled leaves both buttons clear. Otherwise the bank
    // is tested first: with CODIGO_BANCO 1 and CODIGO_FACTORING 7 "Banco" is marked, and
    // "Factoring" needs the bank to be null.
    if (!Q_Bordero->IsEmpty() && Q_Bordero->FieldByName("CODIGO_EMPRESA_COLIGADA")->IsNull()) {
      if (!Q_Bordero->FieldByName("CODIGO_BANCO")->IsNull()) RadioButton_Banco->SetChecked(true);
      else if (!Q_Bordero->FieldByName("CODIGO_FACTORING")->IsNull()) RadioButton_Factoring->SetChecked(true);
    }
  };

  // Finds the conversions the title took part in on either side: in spite of the parameter's name
  // there is no filter on TIPO. The ascending order matters, because AbreConversao keeps the last
  // key it reads for Q_Destino.
  Q_Conversao = ConsultaNomeada(this, "Q_Conversao",
                                "SELECT SEQUENCIAL_CONVERSAO FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER\n"
                                "WHERE SEQUENCIAL_TITULO_RECEBER = :p_sequencial_titulo_origem ORDER BY SEQUENCIAL_CONVERSAO");
  // Origin titles (TIPO 'O') of all the conversions whose keys stand in KOVRA.CLAUSULA_IN under
  // 50. The query has no parameter, so AbreConversao must fill that list before opening it, and
  // the 50 must stay the same in both places.
  Q_Origem = ConsultaNomeada(
      this, "Q_Origem",
      "SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER CHAVE, I.DESCRICAO INDICE, ET.CODIGO_ESPECIE ESPECIE,\n"
      "  T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
      "FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER IC JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = IC.SEQUENCIAL_TITULO_RECEBER\n"
      "  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "WHERE IC.TIPO = 'O' AND IC.SEQUENCIAL_CONVERSAO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 50)");
  // Destination titles (TIPO 'D') of one conversion, given by parameter. It reads the view
  // V_TITULO_RECEBER instead of the table and shows CODIGO_EMPRESA_LOCAL, a column the origin grid
  // does not have.
  Q_Destino = ConsultaNomeada(
      this, "Q_Destino",
      "SELECT T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER CHAVE, I.DESCRICAO INDICE,\n"
      "  ET.CODIGO_ESPECIE ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
      "FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER IC JOIN KOVRA_FIN.V_TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = IC.SEQUENCIAL_TITULO_RECEBER\n"
      "  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "WHERE IC.TIPO = 'D' AND IC.SEQUENCIAL_CONVERSAO = :sequencial_conversao");
  DS_Origem = fonte(Q_Origem);
  DS_Destino = fonte(Q_Destino);
  DBGrid_Origem = grade(TabConversao, "DBGrid_Origem", DS_Origem,
                        {{"CODIGO_EMPRESA", "Empresa", 50}, {"CHAVE", "Chave", 60}, {"INDICE", "Índice", 80},
                         {"ESPECIE", "Espécie", 50}, {"NUMERO_TITULO", "Número Título", 100},
                         {"DATA_VENCIMENTO", "Vencimento", 80}, {"VALOR", "Valor", 90}});
  DBGrid_Origem->SetBounds(4, 4, 860, 160);
  DBGrid_Destino = grade(TabConversao, "DBGrid_Destino", DS_Destino,
                         {{"CODIGO_EMPRESA_LOCAL", "Local", 50}, {"CODIGO_EMPRESA", "Empresa", 50}, {"CHAVE", "Chave", 60},
                          {"INDICE", "Índice", 80}, {"ESPECIE", "Espécie", 50}, {"NUMERO_TITULO", "Número Título", 100},
                          {"DATA_VENCIMENTO", "Vencimento", 80}, {"VALOR", "Valor", 90}});
  DBGrid_Destino->SetBounds(4, 170, 860, 160);
  for (TDBGrid *g : {DBGrid_Origem, DBGrid_Destino}) {
    g->SetShowFooter(true);
    g->ColumnByFieldName("VALOR")->SetFooterSummary(skSum, ",0.00");
  }
  // The query pointer is captured by value because q changes with each turn of the loop and ends
  // with it; both handlers outlive it.
  for (TQuery *q : {Q_Origem, Q_Destino})
    q->AfterOpen = [q](TDataSet *) { q->FieldByName("VALOR")->SetDisplayFormat(",0.00"); };

  // The table's generic columns OBSERVACAO1 to OBSERVACAO4 are read as DIA, N_NOTA, SERIE and
  // VALOR. The update statements below map them back, so alias, parameter and column have to be
  // changed together.
  Q_Observacao = ConsultaNomeada(
      this, "Q_Observacao",
      "SELECT ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 DIA, OBSERVACAO2 N_NOTA,\n"
      "  OBSERVACAO3 SERIE, OBSERVACAO4 VALOR\n"
      "FROM KOVRA_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL\n"
      "ORDER BY ID_TITULO_RECEBER_OBSERVACAO");
  // Each parameter takes the field of the same name; the OLD_ prefix asks for the value held
  // before the edit, which finds the stored row even if the field was changed.
  Upd_Observacao = new TUpdateSQL(this);
  Upd_Observacao->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1,\n"
      "  OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA,\n"
      "  :N_NOTA, :SERIE, :VALOR)");
  Upd_Observacao->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.TITULO_RECEBER_OBSERVACAO SET OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA, OBSERVACAO3 = :SERIE,\n"
      "  OBSERVACAO4 = :VALOR WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO");
  Upd_Observacao->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.TITULO_RECEBER_OBSERVACAO WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO");
  // Edits stay in memory until ApplyUpdates. That lets the lines wait for the title's save and
  // lets AbreHistoricos drop them with CancelUpdates.
  Q_Observacao->SetCachedUpdates(true);
  Q_Observacao->SetUpdateObject(Upd_Observacao);
  DS_Observacao = fonte(Q_Observacao);
  // Created directly and not through grade, which builds read-only grids: these lines are typed
  // straight into the grid.
  DBGrid3 = CreateControl<TDBGrid>(this, TabObservacoes, "DBGrid3");
  DBGrid3->SetDataSource(DS_Observacao);
  DBGrid3->SetBounds(4, 4, 770, 330);
  // The columns are added between BeginUpdate and EndUpdate so that the grid is refreshed once and
  // not after each of the four.
  DBGrid3->BeginUpdate();
  for (auto [campo, titulo, largura] : std::initializer_list<std::tuple<const char *, const char *, int>>{
           {"DIA", "Dia", 80}, {"N_NOTA", "Nota Nº", 90}, {"SERIE", "Série", 60}, {"VALOR", "Valor", 100}})
    DBGrid3->AddColumn(campo, titulo, largura);
  DBGrid3->EndUpdate();
  // Stacks buttons at x 780, just right of the observation and comment grids, which end at 774 (4
  // + 770).
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &texto, int y) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption(texto);
    b->SetBounds(780, y, 90, 24);
    return b;
  };
  b_add_pagar = botao(TabObservacoes, "b_add_pagar", "Adiciona", 4);
  b_modifica_pagar = botao(TabObservacoes, "b_modifica_pagar", "Modifica", 32);
  b_exclui_pagar = botao(TabObservacoes, "b_exclui_pagar", "Exclui", 60);
  b_add_pagar->OnClick = [this](TComponent *s) { b_add_pagarClick(s); };
  b_modifica_pagar->OnClick = [this](TComponent *s) { b_modifica_pagarClick(s); };
  b_exclui_pagar->OnClick = [this](TComponent *s) { b_exclui_pagarClick(s); };
  Q_Observacao->AfterOpen = [this](TDataSet *) { Q_Observacao->FieldByName("VALOR")->SetDisplayFormat("##,###,##0.00"); };
  // Completes a new line before the user types: its own id comes from the sequence and the title's
  // key from MainTable. Neither is a column of the grid, so nothing else here would fill them.
  Q_Observacao->AfterInsert = [this](TDataSet *) {
    Q_Observacao->FieldByName("ID_TITULO_RECEBER_OBSERVACAO")
        ->SetAsFloat(RetornaProximoSequencial("kovra_fin.sq_titulo_receber_observacao"));
    Q_Observacao->FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  };
  // A posted line without DIA or VALOR is removed at once. A line with DIA "05" and VALOR 0 stays,
  // since zero is not null; the same line with VALOR left blank goes. This holds for old lines
  // too: clearing DIA in one and posting deletes it.
  Q_Observacao->AfterPost = [this](TDataSet *) {
    if (Q_Observacao->FieldByName("DIA")->AsString().isEmpty() || Q_Observacao->FieldByName("VALOR")->IsNull())
      Q_Observacao->Delete();
  };
  // The lines are written inside the title's own save.
  OnCommit = [this](int) {
    // The Active test comes first so that a query that was never opened is left alone, and with no
    // pending change nothing is sent.
    if (Q_Observacao->Active() && Q_Observacao->UpdatesPending()) {
      // The lines of a new title carry its key, known only now.
      Q_Observacao->ApplyUpdates();
      // Empties the change cache once the rows are written; otherwise the next save would send the
      // same changes again. If ApplyUpdates throws, this line is not reached and the changes stay
      // pending.
      Q_Observacao->CommitUpdates();
    }
  };

  // Newest comment first. COMENTARIO carries the full text for editing, while COMENTARIO_GRADE is
  // its first 200 characters for the grid; the latter is computed and therefore appears in none of
  // the update statements.
  Q_Comentario = ConsultaNomeada(
      this, "Q_Comentario",
      "SELECT DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, SUBSTR(COMENTARIO, 1, 200) COMENTARIO_GRADE, USUARIO,\n"
      "  ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE\n"
      "FROM KOVRA_FIN.COMENTARIO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER\n"
      "ORDER BY DATA_OCORRENCIA DESC");
  // Same scheme as the observation lines: parameters are matched to fields by name and the row is
  // found by its OLD_ id. The modify statement writes all columns but the id, including USUARIO,
  // on which the right to edit depends.
  Upd_Comentario = new TUpdateSQL(this);
  Upd_Comentario->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER,\n"
      "  ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE, DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, COMENTARIO, USUARIO)\n"
      "VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :ID_OCORRENCIA_TITULO_RECEBER,\n"
      "  :SEQUENCIAL_CHEQUE_PRE, :DATA_OCORRENCIA, :DATA_PROX_OCORRENCIA, :COMENTARIO, :USUARIO)");
  Upd_Comentario->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.COMENTARIO_TITULO_RECEBER SET SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,\n"
      "  ID_OCORRENCIA_TITULO_RECEBER = :ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE,\n"
      "  DATA_OCORRENCIA = :DATA_OCORRENCIA, DATA_PROX_OCORRENCIA = :DATA_PROX_OCORRENCIA, COMENTARIO = :COMENTARIO,\n"
      "  USUARIO = :USUARIO WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER");
  Upd_Comentario->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = :OLD_ID_COMENTARIO_TITULO_RECEBER");
  // Changes are cached here as well. The buttons do not edit in the grid but hand this query to
  // F_Acompanhamento.
  Q_Comentario->SetCachedUpdates(true);
  Q_Comentario->SetUpdateObject(Upd_Comentario);
  DS_Comentario = fonte(Q_Comentario);
  DBGrid4 = grade(TabComentarios, "DBGrid4", DS_Comentario,
                  {{"DATA_OCORRENCIA", "Data", 110}, {"COMENTARIO_GRADE", "Comentário", 380},
                   {"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento", 120}, {"USUARIO", "Usuário", 90}});
  DBGrid4->SetBounds(4, 4, 770, 330);
  DBGrid4->SetHint("Duplo clique para visualizar o comentário");
  b_add_adiciona = botao(TabComentarios, "b_add_adiciona", "Adiciona", 4);
  b_Mod_Comentario = botao(TabComentarios, "b_Mod_Comentario", "Modifica", 32);
  b_Mod_Comentario->SetHint("O comentário só poderá ser alterado pelo mesmo usuário que criou.");
  b_Del_comentario = botao(TabComentarios, "b_Del_comentario", "Exclui", 60);
  b_Del_comentario->SetHint("A exclusão só será possível caso os paramêtros de venda estejam configurados.");
  b_add_adiciona->OnClick = [this](TComponent *s) { b_add_adicionaClick(s); };
  b_Mod_Comentario->OnClick = [this](TComponent *s) { b_Mod_ComentarioClick(s); };
  b_Del_comentario->OnClick = [this](TComponent *s) { b_Del_comentarioClick(s); };
  // A double click takes the same route as the "Modifica" button, ownership test included.
  DBGrid4->OnDblClick = [this](TComponent *s) { b_Mod_ComentarioClick(s); };
  // Fills the id, the moment, the author and the title's key of a new comment, whoever inserts it
  // through this query. F_Acompanhamento, which receives the query, therefore finds these fields
  // already set.
  Q_Comentario->AfterInsert = [this](TDataSet *) {
    Q_Comentario->FieldByName("ID_COMENTARIO_TITULO_RECEBER")
        ->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_COMENTARIO_TITULO_RECEBER"));
    Q_Comentario->FieldByName("DATA_OCORRENCIA")->SetAsDateTime(CurrentDateTime());
    // Stored trimmed because the change and delete buttons compare it with the trimmed current
    // user; padding kept here would make an author fail the test on their own comment.
    Q_Comentario->FieldByName("USUARIO")->SetAsString(RetornaUsuario().trimmed());
    Q_Comentario->FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  };

  // Commission entries of one title. Its parameter has the same name as the one in
  // Q_HistCancelamentoBaixa, which lets AbreHistoricosDaLista open both in one loop.
  Q_Comissao = ConsultaNomeada(
      this, "Q_Comissao",
      "SELECT ID_CONTA_CORRENTE_AGENTE, CODIGO_EMPRESA, DATA_CRIACAO, DATA_LIBERACAO, STATUS, CODIGO_REPRESENTANTE,\n"
      "  RAZAO_SOCIAL, DOCUMENTO, VALOR_BASE, ALIQUOTA, VALOR_COMISSAO, OPERACAO\n"
      "FROM KOVRA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE");
  // Looks for titles that took over this title's commission. It starts from the conversions where
  // the title is an origin, keeps those whose settlement type has GERAR_ESTORNO_COMISSAO = 2, and
  // follows them to their destination titles. A conversion into two titles gives two rows. The
  // last condition drops the title itself when it is also a destination.
  Q_Comissao_Transferida = ConsultaNomeada(
      this, "Q_Comissao_Transferida",
      "SELECT T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER\n"
      "FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER O JOIN KOVRA_FIN.CONVERSAO_TITULO_RECEBER C ON C.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO\n"
      "  JOIN KOVRA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = C.CODIGO_TIPO_BAIXA\n"
      "  JOIN KOVRA_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO AND D.TIPO = 'D'\n"
      "  JOIN KOVRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
      "WHERE O.TIPO = 'O' AND O.SEQUENCIAL_TITULO_RECEBER = :p_sequencial_titulo_origem AND TB.GERAR_ESTORNO_COMISSAO = 2\n"
      "  AND T.SEQUENCIAL_TITULO_RECEBER <> :p_sequencial_titulo_origem");
  Q_HistCancelamentoBaixa = ConsultaNomeada(
      this, "Q_HistCancelamentoBaixa",
      "SELECT NUMERO_TITULO, DATA_CANCELAMENTO, USUARIO, DATA_BAIXA, VALOR FROM KOVRA_FIN.V_CANCELAMENTO_TIT_RECEBER\n"
      "WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE");
  DS_Comissao = fonte(Q_Comissao);
  DS_HistCancelamentoBaixa = fonte(Q_HistCancelamentoBaixa);
  DBGrid5 = grade(TabComissao, "DBGrid5", DS_Comissao,
                  {{"ID_CONTA_CORRENTE_AGENTE", "Conta Corrente Agente", 90}, {"CODIGO_EMPRESA", "Empresa", 50},
                   {"DATA_CRIACAO", "Criação", 80}, {"DATA_LIBERACAO", "Liberação", 80}, {"STATUS", "Status", 70},
                   {"CODIGO_REPRESENTANTE", "Agente", 50}, {"RAZAO_SOCIAL", "Razão Social", 160},
                   {"DOCUMENTO", "Documento", 80}, {"VALOR_BASE", "Valor Base", 80}, {"ALIQUOTA", "Aliquota", 60},
                   {"VALOR_COMISSAO", "Comissão", 80}, {"OPERACAO", "Operação", 60}});
  DBGrid5->SetAlign(alClient);
  // Shares the commission tab with DBGrid5 and stays hidden until AbreComissao finds a transferred
  // commission and shows it.
  Panel_ComissaoTransferida = CreateControl<TPanel>(this, TabComissao, "Panel_ComissaoTransferida");
  Panel_ComissaoTransferida->SetAlign(alClient);
  Panel_ComissaoTransferida->SetVisible(false);
  CriaRotulo(this, Panel_ComissaoTransferida, "Label_TituloComissao", "Comissão transferida para o(s) Título(s)", 8, 8, 400);
  Label_ComissaoTransferida = CriaRotulo(this, Panel_ComissaoTransferida, "Label_ComissaoTransferida", {}, 8, 30, 600);
  // Tall enough for several lines, since AbreComissao writes one line per destination title.
  Label_ComissaoTransferida->SetHeight(200);
  DBGrid6 = grade(TabHistCancelamento, "DBGrid6", DS_HistCancelamentoBaixa,
                  {{"NUMERO_TITULO", "Título", 100}, {"DATA_CANCELAMENTO", "Cancelamento", 100}, {"USUARIO", "Usuário", 90},
                   {"DATA_BAIXA", "Baixa", 90}, {"VALOR", "Valor", 90}});
  DBGrid6->SetAlign(alClient);
  Q_Comissao->AfterOpen = [this](TDataSet *) {
    for (const char *c : {"VALOR_BASE", "VALOR_COMISSAO"}) Q_Comissao->FieldByName(c)->SetDisplayFormat(",0.00");
  };
  Q_HistCancelamentoBaixa->AfterOpen = [this](TDataSet *) {
    Q_HistCancelamentoBaixa->FieldByName("VALOR")->SetDisplayFormat(",0.00");
  };

  // "Lucros e Perdas"
  CriaRotulo(this, TabLucrosPerdas, "lblDBDate_LucroPerda", "Data", 8, 8, 100);
  // These three editors work on the title's own row through the list's data source, so they have
  // no query here and their values are saved with the title.
  DBDate_LucroPerda = CreateControl<TDBDateEdit>(this, TabLucrosPerdas, "DBDate_LucroPerda");
  DBDate_LucroPerda->SetDataSource(Lista->DS_Titulo_Receber);
  DBDate_LucroPerda->SetDataField("DATA_LUCRO_PERDA");
  DBDate_LucroPerda->SetBounds(8, 24, 94, 22);
  CriaRotulo(this, TabLucrosPerdas, "lblDBEdit_IndiceLucroPerda", "Índice", 110, 8, 100);
  DBEdit_IndiceLucroPerda = CreateControl<TDBEdit>(this, TabLucrosPerdas, "DBEdit_IndiceLucroPerda");
  DBEdit_IndiceLucroPerda->SetDataSource(Lista->DS_Titulo_Receber);
  DBEdit_IndiceLucroPerda->SetDataField("CODIGO_INDICE_LUCRO_PERDA");
  DBEdit_IndiceLucroPerda->SetBounds(110, 24, 60, 22);
  CriaRotulo(this, TabLucrosPerdas, "lblDBEdit_ValorLucroPerda", "Valor", 180, 8, 100);
  DBEdit_ValorLucroPerda = CreateControl<TDBEdit>(this, TabLucrosPerdas, "DBEdit_ValorLucroPerda");
  DBEdit_ValorLucroPerda->SetDataSource(Lista->DS_Titulo_Receber);
  DBEdit_ValorLucroPerda->SetDataField("VALOR_LUCRO_PERDA");
  DBEdit_ValorLucroPerda->SetBounds(180, 24, 100, 22);
  // Leaving the index field recalculates the loss value as the open amount times the index's value
  // on the due date: 1,000.00 open and an index value of 0.2 give 200.00. It runs on each exit,
  // whether or not the index was changed, and so replaces a value typed by hand.
  DBEdit_IndiceLucroPerda->OnExit = [this](TComponent *) {
    TQuery *t = MainTable;
    // The query below reads the title from the database, and a title still being inserted has no
    // row there yet. Outside editing the field must not be written at all.
    if (!Editando() || t->State() == dsInsert) return;
    // Open amount and due date come from the stored row, so a due date changed on screen but not
    // yet saved does not count. The index is the one exception: it is taken from the record being
    // edited.
    auto q = NovaConsulta("SELECT KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) *\n"
                      "  KOVRA_FIN.VALOR_INDICE(:INDICE, T.DATA_VENCIMENTO) VALOR FROM KOVRA_FIN.TITULO_RECEBER T\n"
                      "WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE");
    q->ParamByName("INDICE")->SetAsFloat(t->FieldByName("CODIGO_INDICE_LUCRO_PERDA")->AsFloat());
    q->ParamByName("CHAVE")->SetAsFloat(t->FieldByName("CHAVE")->AsFloat());
    q->Open();
    // Passing Value() and not AsFloat() keeps a null result null, where a number would turn it
    // into 0. When the query returns no row the old value stays.
    if (!q->IsEmpty()) t->FieldByName("VALOR_LUCRO_PERDA")->SetValue(q->FieldByName("VALOR")->Value());
  };
}

// Opens the commissions and cancelled settlements for the row selected in the list. AbreHistoricos
// calls it too, but it needs only the list, not MainTable.
void TF_Titulo_Receber_Novo_Detalhe::AbreHistoricosDaLista() {
  // An empty list has no key to read, so 0 is used and both queries are still reopened; the rows
  // of the title shown before do not linger.
  const double chave = Lista->Q_Titulo_Receber->IsEmpty() ? 0 : Lista->Q_Titulo_Receber->FieldByName("CHAVE")->AsFloat();
  for (TQuery *q : {Q_Comissao, Q_HistCancelamentoBaixa}) {
    q->Close();
    q->ParamByName("CHAVE")->SetAsFloat(chave);
    q->Open();
  }
}

// Reloads the history queries for the current title. It neither fills the summary labels nor loads
// conversions or transferred commissions: MontaResumo, AbreConversao and AbreComissao do that, and
// MontaResumo needs this method to have run first, since it reads Q_Resumo and Q_ConfigKovra.
void TF_Titulo_Receber_Novo_Detalhe::AbreHistoricos() {
  TQuery *t = MainTable;
  const double chave = t->FieldByName("CHAVE")->AsFloat();
  // Each query is closed before its parameter changes and opened after, because the new key takes
  // effect only when the query runs again.
  Q_Baixa->Close();
  Q_Baixa->ParamByName("sequencial")->SetAsFloat(chave);
  Q_Baixa->Open();
  AbreNegociacao();
  // Observation lines left unsaved for the previous title are dropped here. Kept in the cache,
  // they could be written by a later save of another title.
  if (Q_Observacao->UpdatesPending()) Q_Observacao->CancelUpdates();
  Q_Observacao->Close();
  Q_Observacao->ParamByName("SEQUENCIAL")->SetAsFloat(chave);
  Q_Observacao->Open();
  Q_Comentario->Close();
  Q_Comentario->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
  Q_Comentario->Open();
  // Must be opened before Q_Resumo, whose two currency parameters are read from this row.
  Q_ConfigKovra->Close();
  Q_ConfigKovra->ParamByName("sequencial")->SetAsFloat(chave);
  Q_ConfigKovra->Open();
  Q_Resumo->Close();
  Q_Resumo->ParamByName("sequencial")->SetAsFloat(chave);
  // With no foreign receipt both currencies are null and are passed on as null. In SQL a
  // comparison with null is never true, so these sums find no row and come out as 0.
  Q_Resumo->ParamByName("moeda1")->SetValue(Q_ConfigKovra->FieldByName("MOEDA_INTERNACIONAL1")->Value());
  Q_Resumo->ParamByName("moeda2")->SetValue(Q_ConfigKovra->FieldByName("MOEDA_INTERNACIONAL2")->Value());
  Q_Resumo->Open();
  // Set again at each opening. The query is an aggregate without GROUP BY, so it returns exactly
  // one row even for a title without receipts, and its figures are then 0 and not null.
  for (const char *c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
    Q_Resumo->FieldByName(c)->SetDisplayFormat(",0.00");
  // These two follow the list's selected row and not the key read above.
  AbreHistoricosDaLista();
}

// Reloads the borderô of the current title and decides whether the negotiation tab exists for the
// user. Opening the query also sets the bank and factoring buttons through its AfterOpen handler.
void TF_Titulo_Receber_Novo_Detalhe::AbreNegociacao() {
  Q_Bordero->Close();
  // A title that was never put in a borderô has a null here, which AsFloat reads as 0.
  Q_Bordero->ParamByName("SEQUENCIAL")->SetAsFloat(MainTable->FieldByName("SEQUENCIAL_BORDERO")->AsFloat());
  Q_Bordero->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  Q_Bordero->Open();
  // The tab is hidden when no borderô row is found and comes back as soon as a title has one, so
  // it has to be set on both outcomes.
  TabNegociacao->SetTabVisible(!Q_Bordero->IsEmpty());
}

// The summary's figures, then which foreign "Liquidado" rows show, their captions and where
// "Em Aberto" goes: the configuration's foreign symbols while the title has no receipt in a
// foreign currency (unless CONTA_MOEDA_INTERNACIONAL is 1), else the title's receipt currencies.
void TF_Titulo_Receber_Novo_Detalhe::MontaResumo() {
  // Expects MainTable positioned on the title and both queries opened by AbreHistoricos for the
  // same title.
  TQuery *t = MainTable, *c = Q_ConfigKovra;
  // Writes a field into a label as a number. A null field is read through AsFloat and therefore
  // shows as 0.00, not as a blank.
  auto valor = [](TLabel *l, TField *f, const char *formato = ",0.00") { l->SetCaption(FormatFloat(formato, f->AsFloat())); };
  valor(Label_ResumoOriginal, t->FieldByName("VALOR_CONVERTIDO"));
  valor(Label_ResumoAtualizado, t->FieldByName("VALOR_ATUALIZADO"));
  valor(Label_ResumoLiquidado, Q_Resumo->FieldByName("VALOR_LIQUIDO_N"));
  valor(Label_ResumoLiquidado1, Q_Resumo->FieldByName("VALOR_LIQUIDO_E1"));
  valor(Label_ResumoLiquidado2, Q_Resumo->FieldByName("VALOR_LIQUIDO_E2"));
  valor(Label_ResumoAberto, t->FieldByName("VALOR_ABERTO"));
  // Quotations are shown with four decimals, amounts with two: 5.1234 would lose its last digits
  // in the default format.
  valor(Label_ResumoValorCambio, t->FieldByName("VALOR_CAMBIO"), ",0.0000");
  valor(Label_ResumoCotacaoHoje, t->FieldByName("COTACAO_HOJE"), ",0.0000");
  valor(Label_ResumoTotalDolar, t->FieldByName("VALOR_TOTAL_CONVERTIDO"));
  valor(Label_ResumoAtualizadoDolar, t->FieldByName("VALOR_ATUALIZADO_DOLAR"));
  valor(Label_ResumoLiquidadoDolar, Q_Resumo->FieldByName("VALOR_LIQUIDO_DOLAR"));
  valor(Label_ResumoAbertoDolar, t->FieldByName("VALOR_ABERTO_DOLAR"));
  // Hides or shows a foreign row as a whole, caption and value together, so that no amount is left
  // without its currency.
  auto linhas = [this](bool uma, bool outra) {
    for (TLabel *l : {Label_Liquidado1, Label_ResumoLiquidado1}) l->SetVisible(uma);
    for (TLabel *l : {Label_Liquidado2, Label_ResumoLiquidado2}) l->SetVisible(outra);
  };
  // Moves "Em Aberto" up or down to close the gap of hidden rows and fits the panel to it. The
  // foreign open amount lies in another panel but has the same top, so it stays level with the
  // national one.
  auto emAberto = [this](int rotulo, int valores, int altura) {
    Label_EmAberto->SetTop(rotulo);
    for (TLabel *l : {Label_ResumoAberto, Label_ResumoAbertoDolar}) l->SetTop(valores);
    Panel_Resumo->SetHeight(altura);
  };
  // Without a configuration row there are no symbols to show: both foreign rows go, "Em Aberto"
  // moves up under "Liquidado" (at 45) and the captions and currency panels stay as they were.
  if (c->IsEmpty()) {
    linhas(false, false);
    emAberto(58, 58, 74);
    return;
  }
  Label_MoedaNacional->SetCaption("Moeda Nacional (" + c->FieldByName("CIFRA_NACIONAL")->AsString() + ") ");
  Label_MoedaEstrangeira->SetCaption(t->FieldByName("CIFRA")->AsString());
  // A title is foreign when its index is filled and differs from the configured national one. With
  // MOEDA_NACIONAL "1", index 2 shows the quotation and foreign parts, while index 1 or a null
  // index does not.
  ExibePaineisMoeda(!t->FieldByName("CODIGO_INDICE")->IsNull() &&
                    t->FieldByName("CODIGO_INDICE")->AsFloat() != RetornaConfiguracao("MOEDA_NACIONAL").toDouble());
  // Never null here: the query turns a missing switch into 0.
  const int conta = c->FieldByName("CONTA_MOEDA_INTERNACIONAL")->AsInteger();
  const QString internacional1 = c->FieldByName("CIFRA_INTERNACIONAL1")->AsString();
  const QString internacional2 = c->FieldByName("CIFRA_INTERNACIONAL2")->AsString();
  // Testing the first currency is enough, since a second one is found only when there is a first.
  // Only RECEBIMENTO_TITULO is searched for them, so a cheque or invoice receipt does not change
  // this answer.
  const bool semRecebimentoEstrangeiro = c->FieldByName("MOEDA_INTERNACIONAL1")->IsNull();
  // Nothing to name a foreign row with: the configuration has no first foreign symbol and the
  // title has no foreign receipt. The layout is the same as without a configuration row. The test
  // has to precede the next one, which would accept this case and show both rows.
  if (c->FieldByName("CIFRA_ESTRANGEIRA1")->IsNull() && conta == 0 && semRecebimentoEstrangeiro) {
    linhas(false, false);
    emAberto(58, 58, 74);
    return;
  }
  // No foreign receipt yet, so the rows are named after the configured currencies, for example
  // "Liquidado (U$)". With the switch at 1 this block is skipped and the rows stay hidden until a
  // foreign receipt exists.
  if (conta != 1 && semRecebimentoEstrangeiro) {
    Label_Liquidado1->SetCaption("Liquidado (" + c->FieldByName("CIFRA_ESTRANGEIRA1")->AsString() + ") ");
    Label_Liquidado2->SetCaption("Liquidado (" + c->FieldByName("CIFRA_ESTRANGEIRA2")->AsString() + ") ");
    linhas(true, true);
    emAberto(76, 78, 93);
    return;
  }
  // From here on the rows depend on the receipt currencies' symbols. A currency whose index has no
  // symbol counts as absent and its row is hidden.
  linhas(!internacional1.isEmpty(), !internacional2.isEmpty());
  if (!internacional1.isEmpty()) Label_Liquidado1->SetCaption("Liquidado (" + internacional1 + ") ");
  if (!internacional2.isEmpty()) Label_Liquidado2->SetCaption("Liquidado (" + internacional2 + ") ");
  const int mostradas = (internacional1.isEmpty() ? 0 : 1) + (internacional2.isEmpty() ? 0 : 1);
  // "Em Aberto" takes the place of the first free row: with two currencies shown (rows 59 and 73)
  // it stays at 87 in a panel of 104; with one it moves to 73 and the panel shrinks to 87; with
  // none it goes to 60 and 80.
  const int topo = mostradas == 2 ? 87 : mostradas == 1 ? 73 : 60;
  emAberto(topo, topo, mostradas == 2 ? 104 : mostradas == 1 ? 87 : 80);
}

// The quotation and foreign parts show beside a narrower national part for a foreign title.
void TF_Titulo_Receber_Novo_Detalhe::ExibePaineisMoeda(bool Estrangeira) {
  Panel_ResumoNacional->SetVisible(true);
  Panel_ResumoCotacao->SetVisible(Estrangeira);
  Panel_ResumoEstrangeira->SetVisible(Estrangeira);
  // With the other two parts hidden the national one may run over their places, so it gets its
  // full width back, which an earlier foreign title may have reduced.
  if (!Estrangeira) {
    Panel_ResumoNacional->SetWidth(608);
    return;
  }
  // The last one raised ends on top, so the national part lies above the other two.
  for (TPanel *p : {Panel_ResumoCotacao, Panel_ResumoEstrangeira, Panel_ResumoNacional}) p->BringToFront();
  Panel_ResumoCotacao->SetLeft(602);
  Panel_ResumoEstrangeira->SetLeft(680);
  Panel_ResumoNacional->SetLeft(185);
  // 185 + 409 ends at 594, eight pixels before the quotation part at 602. At the full 608 it would
  // cover both other parts.
  Panel_ResumoNacional->SetWidth(409);
}

// Loads the conversion tab in two steps: the title's conversion keys go into the shared list under
// 50, then both grids are opened from them. For conversions 12 and 30 the origin grid shows the
// origin titles of both, the destination grid only those of 30.
void TF_Titulo_Receber_Novo_Detalhe::AbreConversao() {
  const double chave = MainTable->FieldByName("CHAVE")->AsFloat();
  Q_Conversao->Close();
  Q_Conversao->ParamByName("p_sequencial_titulo_origem")->SetAsFloat(chave);
  Q_Conversao->Open();
  // The list is emptied before it is filled, otherwise the origin grid would also show the
  // conversions of the title loaded before.
  LimpaClausulaIn(50);
  // Stays 0 when the title has no conversion; Q_Destino is then opened with 0 and Q_Origem with an
  // empty list.
  double ultima = 0;
  for (Q_Conversao->First(); !Q_Conversao->Eof(); Q_Conversao->Next()) {
    // Overwritten on each turn, so after the loop it holds the highest key, thanks to the query's
    // ORDER BY.
    ultima = Q_Conversao->FieldByName("SEQUENCIAL_CONVERSAO")->AsFloat();
    InsereClausulaIn(50, ultima);
  }
  // Q_Origem has no parameter to set, yet it must run again after the loop to see the new content
  // of the list.
  ReabreDataSet(Q_Origem);
  Q_Destino->Close();
  Q_Destino->ParamByName("sequencial_conversao")->SetAsFloat(ultima);
  Q_Destino->Open();
}

// Lists the titles that received this title's commission and shows the panel with them. It works
// on MainTable, unlike the commission grid, which follows the list.
void TF_Titulo_Receber_Novo_Detalhe::AbreComissao() {
  Q_Comissao_Transferida->Close();
  Q_Comissao_Transferida->ParamByName("p_sequencial_titulo_origem")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  Q_Comissao_Transferida->Open();
  if (Q_Comissao_Transferida->IsEmpty()) return;
  QString texto;
  // Builds one line per title from its number and key, such as "100/1, chave 55", with a carriage
  // return after each.
  for (Q_Comissao_Transferida->First(); !Q_Comissao_Transferida->Eof(); Q_Comissao_Transferida->Next())
    texto += Q_Comissao_Transferida->FieldByName("NUMERO_TITULO")->AsString() + ", chave " +
             Q_Comissao_Transferida->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString() + "\r";
  Label_ComissaoTransferida->SetCaption(texto);
  Panel_ComissaoTransferida->SetVisible(true);
}

// Starts a new observation line in the grid. The line is only cached and reaches the database with
// the title's save, or earlier if another line is deleted.
void TF_Titulo_Receber_Novo_Detalhe::b_add_pagarClick(TComponent *) {
  // For a title still being inserted, Grava and Altera run before the line is created, because the
  // AfterInsert handler copies the title's key from MainTable into the line at that moment.
  if (MainTable->State() == dsInsert) {
    Grava();
    Altera();
  }
  Q_Observacao->Insert();
  // Giving focus to a control that is hidden or disabled raises an error in the VCL, so it is
  // asked first.
  if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

// Puts the current line in edit mode. As with an added line, the change waits in the cache, and
// posting it without DIA or VALOR deletes the line.
void TF_Titulo_Receber_Novo_Detalhe::b_modifica_pagarClick(TComponent *) {
  if (Q_Observacao->IsEmpty()) return;
  Q_Observacao->Edit();
  if (DBGrid3->CanFocus()) DBGrid3->SetFocus();
}

// Unlike adding and changing, a deletion is written straight away and does not wait for the
// title's save, so cancelling the title afterwards does not bring the line back from the cache.
void TF_Titulo_Receber_Novo_Detalhe::b_exclui_pagarClick(TComponent *) {
  if (Q_Observacao->IsEmpty()) return;
  Q_Observacao->Delete();
  // This sends the whole cache, not just the deletion: lines added or changed and still pending
  // are written along with it.
  Q_Observacao->ApplyUpdates();
  Q_Observacao->CommitUpdates();
}

// The form receives the query itself, so a row it inserts there gets its id, date, author and
// title from the AfterInsert handler.
void TF_Titulo_Receber_Novo_Detalhe::b_add_adicionaClick(TComponent *) { F_Acompanhamento->NovoRegistro(Q_Comentario); }

// Opens the selected comment for change, but only for its author. The "Modifica" button and the
// grid's double click both end here.
void TF_Titulo_Receber_Novo_Detalhe::b_Mod_ComentarioClick(TComponent *) {
  if (Q_Comentario->IsEmpty()) return;
  // The comparison is exact, upper and lower case included, and relies on the author having been
  // stored trimmed.
  if (Q_Comentario->FieldByName("USUARIO")->AsString() != RetornaUsuario().trimmed()) {
    Application->MessageBox("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!",
                            "Mensagem do Sistema", MB_ICONINFORMATION);
    return;
  }
  F_Acompanhamento->AlteraRegistro(Q_Comentario);
}

// Deletes the selected comment when the sales parameters of the title's company allow it;
// otherwise it explains the refusal and changes nothing.
void TF_Titulo_Receber_Novo_Detalhe::b_Del_comentarioClick(TComponent *) {
  if (Q_Comentario->IsEmpty()) return;
  QParametroVenda->Close();
  // The parameters are read again at each click, so a changed setting takes effect without
  // reopening the form.
  QParametroVenda->ParamByName("CODIGO_EMPRESA")->SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA")->AsFloat());
  QParametroVenda->Open();
  const bool proprio = Q_Comentario->FieldByName("USUARIO")->AsString() == RetornaUsuario().trimmed();
  // Two separate permissions. The first covers a user's own comment. The second needs its flag at
  // 1 and USUARIO filled in the parameters, and does not look at the author. With the first flag
  // at 1 and the second at 0, Ana may delete Ana's comment but not Rui's. A null flag reads as 0
  // and so refuses.
  const bool permite = (QParametroVenda->FieldByName("BO_PERMITE_USUARIO_EXCLUIR")->AsInteger() == 1 && proprio) ||
                       (QParametroVenda->FieldByName("BO_PERMITE_OUTROS_EXCLUIR")->AsInteger() == 1 &&
                        !QParametroVenda->FieldByName("USUARIO")->IsNull());
  if (!permite) {
    Application->MessageBox("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e "
                            "Cobrança\" nos Parâmetros de Vendas!",
                            "Mensagem do Sistema", MB_ICONINFORMATION);
    return;
  }
  F_Acompanhamento->ExcluiRegistro(Q_Comentario, true, mrYes);
}
