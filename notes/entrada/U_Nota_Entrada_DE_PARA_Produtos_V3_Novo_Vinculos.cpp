// The business documents the incoming document settles, chosen before the import: the
// purchase orders it delivers, the return occurrence reports a customer return answers, the
// cattle orders it pays or the installment of an expense contract it bills; and, after the
// header is written, the steps of the import that tie them to the new invoice.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <DBGrids.h>
#include <cxEdit.h>
#include <cxEdits.h>

namespace {

// Builds the boxes where the clerk links purchase orders, occurrence reports, cattle orders or a
// contract installment to the incoming document, and later writes those links to the database.
// Each add button runs a search, reads the chosen record again and appends it to a memory table,
// and the order table is mirrored into a memo that the rest of the code reads. The Grava methods
// take the number of an invoice whose header is already written and return early when their box
// has nothing to save. Contract and installment are kept in fields and edits, so the contract must
// be set before the installment.
const QDate DataVazia(1899, 12, 30);

// A warning of the link boxes, then a silent stop of the action.
[[noreturn]] void Aviso(const QString &texto) {
  // An automatic import has nobody to close a dialog, so the text travels in the exception
  // instead. Both paths leave by exception, which is why callers put no return after the call and
  // must finish their clean-up before it.
  if (vImportacaoAutomatica) throw Exception(texto);
  MessageDlg(texto, mtWarning, {mbOK});
  Abort();
}

// Returns an empty string when the search gives nothing back, so callers test isEmpty() to see
// that the user gave up.
QString Pesquisa(const QString &sql, int padrao = 2) {
  QVariant r;
  F_PesquisaGlobal5->Open(sql, 1, r, {}, pgWordSearch, 3, padrao);
  return r.isNull() ? QString() : r.toString().trimmed();
}

TSpeedButton *Botao(TForm *f, TWinControl *pai, const QString &nome, const QString &titulo, int x, int y, int w = 70) {
  auto *b = CreateControl<TSpeedButton>(f, pai, nome);
  b->SetCaption(titulo);
  b->SetBounds(x, y, w, 22);
  return b;
}

// The issuer's group of suppliers: the same CNPJ, the same head office, the head office itself,
// or a branch of the issuer.
QString GrupoDoFornecedor(const QString &alias, const QString &cnpj) {
  // The CNPJ is reduced by the helper here and by SO_NUMERO on the column side, so punctuation on
  // either side does not spoil the match.
  const QString c = "'" + SomenteNumeros(cnpj) + "'";
  // The outer brackets let callers join the text with AND without the OR terms leaking out. The
  // alias must be that of a FORNECEDOR row in the outer query; the X inside the subqueries is
  // local and hides an outer X.
  return "(KOVRA.SO_NUMERO(" + alias + ".CGC) = " + c + " OR KOVRA.SO_NUMERO(" + alias + ".CGC_MATRIZ) = " + c +
         "\n    OR KOVRA.SO_NUMERO(" + alias + ".CGC_MATRIZ) IN (SELECT KOVRA.SO_NUMERO(X.CGC_MATRIZ) FROM "
         "KOVRA_MAT.FORNECEDOR X WHERE KOVRA.SO_NUMERO(X.CGC) = " + c + ")\n    OR KOVRA.SO_NUMERO(" + alias +
         ".CGC) IN (SELECT KOVRA.SO_NUMERO(X.CGC_MATRIZ) FROM KOVRA_MAT.FORNECEDOR X WHERE KOVRA.SO_NUMERO(X.CGC) = " + c +
         "))";
}

// The contract's payable titles still to be paid: not settled and not taken by another invoice.
const char *const TitulosPendentes =
    "KOVRA_FIN.TITULO_PAGAR T WHERE T.ID_CONTRATO = :CONTRATO AND T.DATA_BAIXA IS NULL\n"
    "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "                    AND N.SEQUENCIAL_NOTA_ENTRADA <> NVL(T.SEQUENCIAL_NOTA_ENTRADA, 0))";

}  // namespace

// Creates the controls of the four link boxes, then attaches the handlers. The order matters
// because the handlers and the F3 shortcuts take pointers to buttons that must already exist.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaVinculos() {
  // purchase orders
  const auto grade = [this](TWinControl *pai, const QString &nome, TRxMemoryData *t,
                            std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    // Each grid gets its own read-only source named after its table, so rows change only through
    // the buttons.
    auto *g = CriaGradeLeitura(this, pai, nome, CriaFonteLeitura(this, "DS_" + t->Name(), t), colunas);
    g->SetBounds(6, 16, 246, 112);
    return g;
  };
  gridOrdemCompra = grade(gbOrdemCompra, "gridOrdemCompra", RxMemoryOrdemCompra,
                          {{"ANO_ORDEM_COMPRA", "Ano", 40},
                           {"NUMERO_ORDEM_COMPRA", "Número", 60},
                           {"CODIGO_EMPENHO", "Conta Contábil", 70},
                           {"PRAZO_PAGAMENTO", "Prazo Pagamento", 90}});
  b_add_ordem = Botao(this, gbOrdemCompra, "b_add_ordem", "Adiciona", 6, 132);
  b_exclui_ordem = Botao(this, gbOrdemCompra, "b_exclui_ordem", "Exclui", 80, 132);
  // occurrence reports
  gridBO = grade(gbBoletimOcorrencia, "gridBO", RxMemoryBO,
                 {{"ID_BOLETIM_OCORRENCIA_DEV", "B.O.", 45},
                  {"DATA", "Data", 70},
                  {"SEQUENCIAL_PEDIDO", "Pedido", 55},
                  {"NF", "N.F.", 50},
                  {"TIPO_DEVOLUCAO", "Tipo Devolução", 70}});
  // The default grid ends at 16 + 112 = 128, just above buttons placed at 132. Here it is cut to
  // end at 16 + 70 = 86, which leaves room for buttons at 90 and the refund rule box at 114.
  gridBO->SetHeight(70);
  btnAdicionaBO = Botao(this, gbBoletimOcorrencia, "btnAdicionaBO", "Adiciona", 6, 90);
  btnExcluiBO = Botao(this, gbBoletimOcorrencia, "btnExcluiBO", "Exclui", 80, 90);
  // Alignment is dropped first, since an aligned control takes its place from its parent and would
  // ignore the bounds set next.
  GRB_RegraFinanceira->SetAlign(alNone);
  GRB_RegraFinanceira->SetBounds(6, 114, 246, 46);
  cxDB_RegraFinanceira = CreateControl<TRadioGroup>(this, GRB_RegraFinanceira, "cxDB_RegraFinanceira");
  cxDB_RegraFinanceira->SetBounds(4, 14, 236, 28);
  cxDB_RegraFinanceira->SetColumns(2);
  // The order of the two items is part of the rule: index 0 is saved as "R" and index 1 as "C" by
  // GravaBoletinsOcorrencia.
  cxDB_RegraFinanceira->Items()->Add("Reembolso");
  cxDB_RegraFinanceira->Items()->Add("Compensação");
  // cattle orders
  gridOcAnimais = grade(gbOrdemCompraAnimais, "gridOcAnimais", RxMemoryOcAnimais,
                        {{"ID_ORDEM_COMPRA_GADO", "Número", 50},
                         {"PECUARISTA", "Pecuarista", 90},
                         {"PROPRIEDADE", "Propriedade", 70},
                         {"VALOR_TOTAL", "Valor Total", 60}});
  RxMemoryOcAnimais->FieldByName("VALOR_TOTAL")->SetDisplayFormat(",0.00");
  btnAdicionaOcAnimais = Botao(this, gbOrdemCompraAnimais, "btnAdicionaOcAnimais", "Adiciona", 6, 132);
  btnExcluiOcAnimais = Botao(this, gbOrdemCompraAnimais, "btnExcluiOcAnimais", "Exclui", 80, 132);
  // expense contract
  CriaRotulo(this, gbContratoDespesas, "lblContrato", "Contrato", 8, 20, 60);
  edtContrato->SetBounds(70, 16, 70, 22);
  btnContrato = CreateControl<TSpeedButton>(this, gbContratoDespesas, "btnContrato");
  btnContrato->SetCaption("...");
  btnContrato->SetBounds(142, 16, 22, 22);
  txtContrato = CriaRotulo(this, gbContratoDespesas, "txtContrato", "", 8, 42, 244);
  CriaRotulo(this, gbContratoDespesas, "lblParcela", "Parcela", 8, 66, 60);
  edtParcela = CreateControl<TEdit>(this, gbContratoDespesas, "edtParcela");
  edtParcela->SetBounds(70, 62, 70, 22);
  // The installment cannot be typed; it comes from the search, by button or F3, so it names an
  // existing title.
  edtParcela->SetReadOnly(true);
  btnParcela = CreateControl<TSpeedButton>(this, gbContratoDespesas, "btnParcela");
  btnParcela->SetCaption("...");
  btnParcela->SetBounds(142, 62, 22, 22);
  CriaRotulo(this, gbContratoDespesas, "lblValorParcela", "Valor", 8, 92, 60);
  txtValor = CriaRotulo(this, gbContratoDespesas, "txtValor", "", 70, 92, 100);
  CriaRotulo(this, gbContratoDespesas, "lblVencimento", "Vencimento", 8, 118, 60);
  edtDataVencimento = CreateControl<TcxDateEdit>(this, gbContratoDespesas, "edtDataVencimento");
  edtDataVencimento->SetBounds(70, 114, 100, 22);
  edtDataVencimento->Clear();

  b_add_ordem->OnClick = [this](TComponent *s) { b_add_ordemClick(s); };
  b_exclui_ordem->OnClick = [this](TComponent *s) { b_exclui_ordemClick(s); };
  btnAdicionaBO->OnClick = [this](TComponent *s) { btnAdicionaBOClick(s); };
  btnExcluiBO->OnClick = [this](TComponent *s) { btnExcluiBOClick(s); };
  btnAdicionaOcAnimais->OnClick = [this](TComponent *s) { btnAdicionaOcAnimaisClick(s); };
  btnExcluiOcAnimais->OnClick = [this](TComponent *s) { btnExcluiOcAnimaisClick(s); };
  btnContrato->OnClick = [this](TComponent *s) { btnContratoClick(s); };
  btnParcela->OnClick = [this](TComponent *s) { btnParcelaClick(s); };
  edtContrato->OnExit = [this](TComponent *s) { edtContratoExit(s); };
  edtParcela->OnExit = [this](TComponent *s) { edtParcelaExit(s); };
  edtDataVencimento->OnExit = [this](TComponent *s) { edtDataVencimentoExit(s); };
  // Makes a key handler that clicks the given button on F3. The pointer is captured by value, so
  // the handler outlives this method, and the Enabled test keeps the key in step with the button.
  const auto f3 = [](TSpeedButton *b) {
    return [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  };
  edtContrato->OnKeyDown = f3(btnContrato);
  edtParcela->OnKeyDown = f3(btnParcela);
  // Post and delete both rebuild the memo, so code that reads the orders from it sees the current
  // rows of the grid.
  RxMemoryOrdemCompra->AfterPost = [this](TDataSet *) { AtualizaMemoOrdemCompra(); };
  RxMemoryOrdemCompra->AfterDelete = [this](TDataSet *) { AtualizaMemoOrdemCompra(); };
  // the older screens keep their own order memo and buttons
  if (Geracao != gmV3)
    for (TControl *c : std::initializer_list<TControl *>{gridOrdemCompra, b_add_ordem, b_exclui_ordem}) c->SetVisible(false);

  // related documents not found or not closed (red), outbound ones not authorised (blue)
  const auto painel = [this](const QString &nome, const QString &texto) {
    // Both panels start hidden and red; the second one is turned blue after it is created.
    auto *p = CreateControl<TPanel>(this, grpDocReferenciados, nome);
    p->SetAlign(alBottom);
    p->SetHeight(20);
    p->SetCaption(texto);
    p->Font()->SetColor(clRed);
    p->SetVisible(false);
    return p;
  };
  pnlDocRefNaoEncontrado = painel("pnlDocRefNaoEncontrado", "Documento Referenciado não encontrado");
  pnlDocRefNaoEncontradoSaida = painel("pnlDocRefNaoEncontradoSaida", "Documento referenciado como Nota de Saída não autorizado.");
  pnlDocRefNaoEncontradoSaida->Font()->SetColor(clBlue);
}

// Rebuilds the memo from the whole table, one order per line as year/number, such as 2024/123.
// GravaOrdensCompra and verificaOrdemCompraDireta compare that text with the same concatenation in
// SQL, so the format must not change on one side alone.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaMemoOrdemCompra() {
  QStringList linhas;
  TBookmark marca = RxMemoryOrdemCompra->GetBookmark();
  for (RxMemoryOrdemCompra->First(); !RxMemoryOrdemCompra->Eof(); RxMemoryOrdemCompra->Next())
    linhas << RxMemoryOrdemCompra->FieldByName("ANO_ORDEM_COMPRA")->AsString() + "/" +
                  RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->AsString();
  // Puts the cursor back on the row it left, if that row still exists, so that the grid selection
  // does not jump to the end.
  if (RxMemoryOrdemCompra->BookmarkValid(marca)) RxMemoryOrdemCompra->GotoBookmark(marca);
  Memo_OrdemCompra->Lines()->Assign(linhas);
}

// The company's open orders of the issuer's group of suppliers, their values brought to the entry
// date, as every mapping screen lists them.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SqlOrdensAbertas() const {
  // Format 'f' with no decimals writes the code in full. The default of QString::number would turn
  // 1234567 into 1.23457e+06.
  const QString empresa = QString::number(CodigoEmpresa, 'f', 0);
  // the order's value brought to the entry date by its index (none or 0 counting as 1)
  const QString fator = "DECODE(NVL(KOVRA_FIN.VALOR_INDICE(O.CODIGO_INDICE, " +
                        QString("TO_DATE('%1', 'DD/MM/YYYY')").arg(edt_Data->Date() == DataVazia
                                                                       ? CurrentDate().toString("dd/MM/yyyy")
                                                                       : edt_Data->Date().toString("dd/MM/yyyy")) +
                        "), 0), 0, 1, KOVRA_FIN.VALOR_INDICE(O.CODIGO_INDICE, " +
                        QString("TO_DATE('%1', 'DD/MM/YYYY')").arg(edt_Data->Date() == DataVazia
                                                                       ? CurrentDate().toString("dd/MM/yyyy")
                                                                       : edt_Data->Date().toString("dd/MM/yyyy")) +
                        "))";
  // Lists orders that are sent, approved and not closed, with at least one approved item still
  // short of its quantity. The pending value multiplies what is left by the unit price: 10
  // ordered, 4 received at 5.00 gives 30.00, then times the index factor. The second column must
  // remain the document number, because b_add_ordemClick takes its result from there.
  return "SELECT SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\",\n"
         "  O.NUMERO_ORDEM \"Documento\", O.DATA_EMISSAO \"Data\",\n"
         "  CASE WHEN O.NUMERO_PROCESSO IS NULL THEN NULL\n"
         "       ELSE SUBSTR(O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO, 1, 12) END \"Processo Compra\",\n"
         "  O.PREVISAO_ENTREGA \"Previsão Entrega\", TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA) \"Atraso\",\n"
         "  O.VALOR_TOTAL * " + fator + " \"Valor\",\n"
         "  (SELECT SUM((I.QUANTIDADE - NVL(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO) FROM KOVRA_MAT.ITEM_COMPRA I\n"
         "    WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA) * " + fator +
         " \"Vr.Pendente\",\n"
         "  X.DESCRICAO \"Índice\", O.VALOR_TOTAL \"Valor Índice\"\n"
         "FROM KOVRA_MAT.ORDEM_COMPRA O JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
         "  LEFT JOIN KOVRA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE\n"
         "WHERE O.CODIGO_EMPRESA = " + empresa + " AND NVL(O.ENVIADA, 0) = 1 AND O.APROVADO = 'S' AND O.DATA_BAIXA IS NULL\n"
         "  AND EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
         "                AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND NVL(I.APROVADO, 0) = 1\n"
         "                AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE)\n"
         "  AND " + GrupoDoFornecedor("F", CNPJEmitente) + "\n"
         "ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";
}

// Lets the clerk choose one open order and adds it to the grid. The search returns only the
// document, so the order is read again to get its year, number, account and payment terms.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(TComponent *) {
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(SqlOrdensAbertas());
  // Field 2 is the "Documento" column of SqlOrdensAbertas.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  F_PesquisaGlobal->SetWidth(750);
  QVariant documento;
  F_PesquisaGlobal->Open(documento);
  if (documento.isNull()) return;
  // the lookup gives the order's document: read by it (or by its year/number) in the company
  auto ordem = NovaConsulta(
      "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO,\n"
      "  SUBSTR(NVL((SELECT MIN(P.DESCRICAO) FROM KOVRA_MAT.COTACAO_COMPRA C\n"
      "               JOIN KOVRA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA\n"
      "               JOIN KOVRA_MAT.CONDICAO_PAGAMENTO_COMPRA P ON P.CODIGO_CONDICAO_PAGAMENTO = CF.CODIGO_CONDICAO_PAGAMENTO\n"
      "              WHERE C.ANO_PROCESSO = O.ANO_PROCESSO AND C.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
      "                AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR),\n"
      "            KOVRA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40)\n"
      "    PRAZO_PAGAMENTO\n"
      "FROM KOVRA_MAT.ORDEM_COMPRA O\n"
      "WHERE O.CODIGO_EMPRESA = :EMPRESA\n"
      "  AND (O.NUMERO_ORDEM = :DOCUMENTO OR O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = :DOCUMENTO)\n"
      "ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA",
      {{"EMPRESA", CodigoEmpresa}, {"DOCUMENTO", documento.toString()}});
  ordem->Open();
  // An order not found adds no row. When several match, the first by year and number is the one
  // taken.
  if (!ordem->IsEmpty()) {
    RxMemoryOrdemCompra->Append();
    for (const char *c : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
      RxMemoryOrdemCompra->FieldByName(c)->SetValue(ordem->FieldByName(c)->Value());
    RxMemoryOrdemCompra->Post();
  }
  // Must come after the Post above: posting rebuilds the memo, and the refresh of the items reads
  // the orders from that memo.
  AtualizaItensMapeados();
}

// Shared by the three exclude buttons: it does nothing on an empty table and asks before deleting
// the current row. Deleting from the order table also rebuilds the memo through its AfterDelete
// event.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExcluiVinculo(TRxMemoryData *Tabela) {
  if (Tabela->IsEmpty()) return;
  if (MessageDlg("Confirma exclusão do registro selecionado?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Tabela->Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(TComponent *) { ExcluiVinculo(RxMemoryOrdemCompra); }
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(TComponent *) { ExcluiVinculo(RxMemoryBO); }
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(TComponent *) { ExcluiVinculo(RxMemoryOcAnimais); }

// Links an occurrence report to a customer return. The issuer is first found as a customer through
// IdEntidade, then the open reports of that customer, or of customers whose head office has its
// CNPJ, are offered, and the chosen one is read again for the grid.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(TComponent *) {
  auto cliente = NovaConsulta("SELECT CODIGO_CLIENTE, CGC FROM KOVRA_FIN.CLIENTE WHERE ID_ENTIDADE = :E ORDER BY 1",
                              {{"E", IdEntidade}});
  cliente->Open();
  if (cliente->IsEmpty()) {
    // The customer kept from an earlier click is cleared before the warning, since Aviso does not
    // come back.
    ClienteBOCodigo = 0;
    ClienteBOCnpj.clear();
    Aviso("Cliente não encontrado! ");
  }
  ClienteBOCodigo = cliente->FieldByName("CODIGO_CLIENTE")->AsFloat();
  ClienteBOCnpj = cliente->FieldByName("CGC")->AsString();
  // Offers only reports of this company not yet marked with an entry invoice. NVL turns a missing
  // operation into 'X', because a plain comparison of null with 'R' would drop those rows.
  const QString escolha = Pesquisa(
      "SELECT B.ID_BOLETIM_OCORRENCIA_DEV \"Número\", B.DATA \"Data\", B.SEQUENCIAL_PEDIDO \"Pedido\",\n"
      "  CASE WHEN NVL(B.GERA_RECEPCAO_FISICA, 0) = 1 THEN 'Sim' ELSE 'Não' END \"Efetuar Devolução Física\",\n"
      "  C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Cliente\"\n"
      "FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE\n"
      "WHERE B.CODIGO_EMPRESA = " + QString::number(CodigoEmpresa, 'f', 0) +
      " AND NVL(B.NOTA_ENTRADA, 0) = 0 AND NVL(B.OPERACAO, 'X') <> 'R'\n"
      "  AND (C.CODIGO_CLIENTE = " + QString::number(ClienteBOCodigo, 'f', 0) + " OR KOVRA.SO_NUMERO(C.CGC_MATRIZ) = '" +
      SomenteNumeros(ClienteBOCnpj) + "')\n"
      "ORDER BY 1");
  if (escolha.isEmpty()) return;
  auto bo = NovaConsulta(
      "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,\n"
      "  CASE WHEN NVL(B.GERA_RECEPCAO_FISICA, 0) = 1 THEN 'Sim' ELSE 'Não' END DESC_RECEPCAO_FISICA, S.NOTA_SAIDA NF,\n"
      "  CASE B.OPERACAO WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END TIPO_DEVOLUCAO\n"
      "FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
      "  LEFT JOIN KOVRA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      "WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BO AND NVL(B.OPERACAO, 'X') <> 'R'\n"
      "ORDER BY I.ID_BOLETIM_OCORRENCIA_DEV_ITEM",
      {{"BO", escolha.toDouble()}});
  bo->Open();
  // The query joins the items, so a report without items comes back empty and is refused here.
  // With several items it returns several rows, all for the same report, and only the first is
  // copied.
  if (bo->IsEmpty()) Aviso("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
  RxMemoryBO->Append();
  for (const char *c : {"ID_BOLETIM_OCORRENCIA_DEV", "DATA", "SEQUENCIAL_PEDIDO", "DESC_RECEPCAO_FISICA", "NF", "TIPO_DEVOLUCAO"})
    RxMemoryBO->FieldByName(c)->SetValue(bo->FieldByName(c)->Value());
  RxMemoryBO->Post();
}

// Adds one cattle order to the grid in two steps: a search over all orders with a value, then a
// second read of the chosen one by its number.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(TComponent *) {
  // One SELECT serves both the search and the second read, so the two show the same columns. It
  // ends in a line break so that each use can append its own WHERE.
  static const char *const consulta =
      "SELECT O.ID_ORDEM_COMPRA_GADO, O.VALOR_TOTAL, P.ID_PECUARISTA, E.NOME PECUARISTA, R.DESCRICAO PROPRIEDADE,\n"
      "  O.DATA_EMISSAO\n"
      "FROM KOVRA_PEC.ORDEM_COMPRA_GADO O\n"
      "  LEFT JOIN KOVRA_PEC.PECUARISTA P ON P.ID_PECUARISTA = O.ID_PECUARISTA\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
      "  LEFT JOIN KOVRA_PEC.PROPRIEDADE_RURAL R ON R.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n";
  // The shared SELECT becomes a subquery so the columns can get display titles. Orders come newest
  // first, and the higher number first within a date.
  const QString escolha = Pesquisa(QString("SELECT ID_ORDEM_COMPRA_GADO \"Número\", TO_CHAR(VALOR_TOTAL, "
                                           "'FM999G999G990D00') \"Valor\", ID_PECUARISTA \"Código\", PECUARISTA "
                                           "\"Pecuarista\", PROPRIEDADE \"Propriedade\" FROM (") +
                                       consulta + "WHERE O.VALOR_TOTAL > 0) G ORDER BY DATA_EMISSAO DESC, 1 DESC",
                                   4);
  if (escolha.isEmpty()) return;
  auto ordem = NovaConsulta(QString(consulta) + "WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM", {{"ORDEM", escolha.toDouble()}});
  ordem->Open();
  if (ordem->IsEmpty()) return;
  RxMemoryOcAnimais->Append();
  for (const char *c : {"ID_ORDEM_COMPRA_GADO", "PECUARISTA", "PROPRIEDADE", "VALOR_TOTAL"})
    RxMemoryOcAnimais->FieldByName(c)->SetValue(ordem->FieldByName(c)->Value());
  RxMemoryOcAnimais->Post();
}

// Searches the supplier's contracts that still have a pending amount, then hands the choice to
// edtContratoExit, which does the checks and fills the description.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(TComponent *) {
  const auto limpa = [this] {
    edtContrato->SetText("");
    txtContrato->SetCaption("");
    edtParcela->SetText("");
    txtValor->SetCaption("");
    edtDataVencimento->Clear();
  };
  // Contracts are searched by supplier, so without one the whole box is emptied before the warning
  // ends the action.
  if (codFornec <= 0) {
    limpa();
    Aviso("É necessário informar o fornecedor!");
  }
  // The shared condition is tied to one contract, so that part is cut out here to sum the titles
  // per contract. The text removed must match the constant letter by letter, or a :CONTRATO with
  // no value stays in the SQL.
  const QString escolha = Pesquisa(
      "SELECT C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", C.ID_TIPO_CONTRATO \"Tipo\",\n"
      "  X.DESCRICAO \"Descrição Tipo\", P.PENDENTE \"Valor Pendente\"\n"
      "FROM KOVRA_FIN.CONTRATO C LEFT JOIN KOVRA_FIN.TIPO_CONTRATO X ON X.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
      "  JOIN (SELECT T.ID_CONTRATO, SUM(T.VALOR) PENDENTE FROM " +
      QString(TitulosPendentes).replace("T.ID_CONTRATO = :CONTRATO AND ", "") +
      "\n        GROUP BY T.ID_CONTRATO) P ON P.ID_CONTRATO = C.ID_CONTRATO\n"
      "WHERE C.CODIGO_FORNECEDOR = " + QString::number(codFornec, 'f', 0) + " AND P.PENDENTE > 0\n"
      "ORDER BY C.ID_CONTRATO");
  if (escolha.isEmpty()) return;
  edtContrato->SetText(escolha);
  // Setting the text from code does not leave the field, so the exit step is called by hand.
  edtContratoExit(edtContrato);
}

// Validates the contract number and shows its description. Text that is not a number above zero,
// such as "12a" or "0", empties the contract and everything that depends on it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(TComponent *) {
  bool numero = false;
  const double contrato = edtContrato->Text().trimmed().toDouble(&numero);
  if (!numero || contrato <= 0) {
    edtContrato->SetText("");
    txtContrato->SetCaption("");
    edtParcela->SetText("");
    txtValor->SetCaption("");
    edtDataVencimento->Clear();
    return;
  }
  // Without a supplier the contract cannot be checked; the search button's handler clears the box
  // and gives the warning.
  if (codFornec <= 0) {
    btnContratoClick(btnContrato);
    return;
  }
  // The contract must belong to the supplier and have at least one pending title. :CONTRATO
  // appears twice, in the outer query and in the shared condition, and one value serves both.
  auto q = NovaConsulta("SELECT C.DESCRICAO FROM KOVRA_FIN.CONTRATO C WHERE C.ID_CONTRATO = :CONTRATO\n"
                        "  AND C.CODIGO_FORNECEDOR = :FORNECEDOR AND EXISTS (SELECT 1 FROM " +
                            QString(TitulosPendentes) + ")",
                        {{"CONTRATO", contrato}, {"FORNECEDOR", codFornec}});
  q->Open();
  txtContrato->SetCaption(q->IsEmpty() ? QString() : q->FieldByName("DESCRICAO")->AsString());
  if (edtParcela->CanFocus()) edtParcela->SetFocus();
}

// Searches the pending titles of the contract, keeps the key and number of the chosen one, then
// calls edtParcelaExit to fill due date and value.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(TComponent *) {
  const double contrato = edtContrato->Text().trimmed().toDouble();
  if (contrato <= 0) {
    // The title kept from before is dropped first, as the warning leaves the method.
    SeqTituloPagar = QVariant();
    Aviso("É necessário informar o contrato antes de pesquisar a parcela!");
  }
  // Pesquisa takes plain SQL with no parameters, so the contract number is written into the text
  // in place of :CONTRATO.
  const QString escolha = Pesquisa(
      "SELECT T.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", T.NUMERO_TITULO \"Número Título\",\n"
      "  T.DATA_VENCIMENTO \"Data Vencimento\", T.VALOR \"Valor\" FROM " +
      QString(TitulosPendentes).replace(":CONTRATO", QString::number(contrato, 'f', 0)) +
      "\nORDER BY T.DATA_VENCIMENTO DESC");
  if (escolha.isEmpty()) return;
  SeqTituloPagar = escolha.toDouble();
  NumeroTitulo =
      RetornaCampo("KOVRA_FIN.TITULO_PAGAR", "NUMERO_TITULO", "SEQUENCIAL_TITULO_PAGAR", "", SeqTituloPagar).toString();
  edtParcela->SetText(NumeroTitulo);
  edtParcelaExit(edtParcela);
}

// Reads the installment by contract and number and fills the due date and the value. An empty
// installment just clears the number and the value; one typed without a contract also brings the
// warning.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(TComponent *) {
  const QString parcela = edtParcela->Text().trimmed();
  const double contrato = edtContrato->Text().trimmed().toDouble();
  if (parcela.isEmpty() || contrato <= 0) {
    NumeroTitulo.clear();
    txtValor->SetCaption("");
    if (!parcela.isEmpty()) Aviso("É necessário informar o contrato!");
    return;
  }
  // A title counts as pending even if its own invoice names it: one tied to invoice 10 still
  // appears when only invoice 10 refers to it, and disappears once invoice 11 does too.
  auto q = NovaConsulta("SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR FROM " +
                            QString(TitulosPendentes) + "\n  AND T.NUMERO_TITULO = :NUMERO\n"
                            "ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO DESC",
                        {{"CONTRATO", contrato}, {"NUMERO", parcela}});
  q->Open();
  if (q->IsEmpty()) return;
  SeqTituloPagar = q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
  NumeroTitulo = q->FieldByName("NUMERO_TITULO")->AsString();
  edtDataVencimento->SetDate(q->FieldByName("DATA_VENCIMENTO")->AsDateTime().date());
  txtValor->SetCaption(FormatFloat(",0.00", q->FieldByName("VALOR")->AsFloat()));
  // The entry screen gets the number only if it is open, as its global pointer may be null.
  if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->v_numero_titulo = NumeroTitulo;
}

// Holds an installment's due date against the entry date, for expense contracts only. Entry on the
// 10th accepts a due date of the 10th or later and refuses the 9th. An empty date on either side
// is not compared.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(TComponent *) {
  if (contrato_despesa != 1 || edtDataVencimento->Date() == DataVazia || edt_Data->Date() == DataVazia) return;
  if (edtDataVencimento->Date() >= edt_Data->Date()) return;
  // Focus goes back to the date before the warning, because nothing after Aviso runs.
  if (edtDataVencimento->CanFocus()) edtDataVencimento->SetFocus();
  Aviso("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
        "contrato!");
}

// Returns the memo's orders trimmed and without blank lines, so the last line break does not count
// as an order.
QStringList TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::OrdensDoMemo() const {
  QStringList ordens;
  for (const QString &linha : Memo_OrdemCompra->Lines()->Text().split('\n'))
    if (!linha.trimmed().isEmpty()) ordens << linha.trimmed();
  return ordens;
}

// Builds a query over a variable list of orders. Sql must carry %1 where the list goes: two orders
// make ":ORDEM0, :ORDEM1", each then bound as text.
std::unique_ptr<TQuery> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConsultaDasOrdens(const QString &Sql,
                                                                                 const QStringList &Ordens) {
  QStringList nomes;
  for (int i = 0; i < Ordens.size(); ++i) nomes << ":ORDEM" + QString::number(i);
  // An empty list becomes NULL, because IN () is not valid SQL while IN (NULL) runs and matches no
  // row.
  auto q = NovaConsulta(Sql.arg(nomes.isEmpty() ? QString("NULL") : nomes.join(", ")));
  for (int i = 0; i < Ordens.size(); ++i) q->ParamByName("ORDEM" + QString::number(i))->SetAsString(Ordens[i]);
  return q;
}

// Sets ordemCompraDireta from the first order of the memo alone. It is reset to 0 first, so
// removing the orders also removes the flag.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta() {
  ordemCompraDireta = 0;
  const QStringList ordens = OrdensDoMemo();
  if (ordens.isEmpty()) return;
  ordemCompraDireta = RetornaCampo("KOVRA_MAT.ORDEM_COMPRA", "NVL(DIRETA, 0)", "ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA",
                                   "", ordens.first())
                          .toInt();
}

// Applies the mapped materials again after the orders change. The direct-order flag is refreshed
// before the loop, and rows without a material are skipped. Nothing happens when the current row
// has none.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaItensMapeados() {
  if (RxMemoryData->IsEmpty() || RxMemoryData->FieldByName("ProdutoPara")->AsString().trimmed().isEmpty()) return;
  verificaOrdemCompraDireta();
  // The loop moves the cursor over the grid's table, so the row number is kept and restored at the
  // end, before the distribution is shown.
  const int atual = RxMemoryData->RecNo();
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next()) {
    const QString material = RxMemoryData->FieldByName("ProdutoPara")->AsString().trimmed();
    if (material.isEmpty()) continue;
    RxMemoryData->Edit();
    AplicaMaterial(true);
    // AplicaMaterial may already have left edit mode, so Post is called only if the row is still
    // being edited.
    if (RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
    // (a material refused is cleared from its row: nothing to propose)
    if (RxMemoryData->FieldByName("ProdutoPara")->AsString().trimmed().isEmpty()) continue;
    // Only rows marked for direct application get a distribution proposed from the purchase
    // orders.
    if (RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() == 1) PropoeDistribuicaoOrdemCompra(material);
  }
  RxMemoryData->SetRecNo(atual);
  MostraDistribuicao();
}

// ---------------------------------------------------------------- the import's link steps

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaOrdensCompraAnimais(double N) {
  // Writes one link row per cattle order, and only when the document asks for them. The invoice N
  // must already be in the database.
  if (ordem_compra_animais != 1 || RxMemoryOcAnimais->IsEmpty()) return;
  try {
    for (RxMemoryOcAnimais->First(); !RxMemoryOcAnimais->Eof(); RxMemoryOcAnimais->Next())
      ExecutaComando("INSERT INTO KOVRA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO,\n"
                     "  SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)\n"
                     "VALUES (KOVRA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO.NEXTVAL, :N, :ORDEM)",
                     {{"N", N}, {"ORDEM", RxMemoryOcAnimais->FieldByName("ID_ORDEM_COMPRA_GADO")->AsFloat()}});
  } catch (const EAbort &) {
    // A silent stop is passed on as it is; the handler below would turn it into an error message.
    throw;
  } catch (const std::exception &e) {
    throw Exception(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!" +
                    QString::fromUtf8(e.what()));
  }
}

// Tells whether a report tied to invoice N comes from an order charged with type 'CT'. It finds
// reports through their invoice number, so it gives the right answer only after
// GravaBoletinsOcorrencia has written that number.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BoletimPedidoCartao(double N) {
  return ExisteLinha("SELECT 1 FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                     "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
                     "  JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                     " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND E.TIPO = 'CT'",
                     {{"N", N}});
}

// Ties the chosen reports to invoice N, then saves the refund rule. The updates must run before
// the card check, which looks the reports up by N.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaBoletinsOcorrencia(double N) {
  if (solicita_boletim_ocorrencia != 1 || RxMemoryBO->IsEmpty()) return;
  try {
    // When the category does not print a return note, the report is also marked with NOTA_ENTRADA
    // = 1, and the search in btnAdicionaBOClick stops offering it.
    const bool marca = q_CategoriaEntrada->FieldByName("IMPRIME_NOTA_DEVOLUCAO")->AsInteger() == 0;
    for (RxMemoryBO->First(); !RxMemoryBO->Eof(); RxMemoryBO->Next())
      ExecutaComando(QString("UPDATE KOVRA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :N") +
                  (marca ? ", NOTA_ENTRADA = 1" : "") +
                  "\n WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO AND NVL(OPERACAO, 'X') <> 'R'",
                     {{"N", N}, {"BO", RxMemoryBO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat()}});
    if (GRB_RegraFinanceira->Visible()) {
      // An earlier card return may have locked the choice, so it is opened again before this
      // invoice is tested.
      cxDB_RegraFinanceira->SetEnabled(true);
      // the clerk's rule goes with the invoice (its closing asks for one); a return paid by card
      // is always refunded
      const bool cartao = BoletimPedidoCartao(N);
      if (cartao) {
        cxDB_RegraFinanceira->SetItemIndex(0);
        cxDB_RegraFinanceira->SetEnabled(false);
      }
      // With nothing selected the index is -1 and the invoice's rule is left untouched. A card
      // return was set to 0 above and is saved as "R".
      const int regra = cxDB_RegraFinanceira->ItemIndex();
      if (regra == 0 || regra == 1)
        ExecutaComando("UPDATE KOVRA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = :REGRA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                       {{"REGRA", regra == 0 ? "R" : "C"}, {"N", N}});
    }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception(" - Operação não realizada! Problemas ao adicionar o B.O.!" + QString::fromUtf8(e.what()));
  }
}

// Records which purchase orders the invoice delivers, taking them from the memo, one per line,
// rather than from the grid.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaOrdensCompra(double N) {
  // an order that does not exist is passed over; orders already closed at the invoice's entry
  // date are not brought up to date
  if (Memo_OrdemCompra->Lines()->Text().trimmed().isEmpty()) return;
  const QVariant inicio = RetornaConfiguracao("INICIO_BAIXA_OC_FECHAMENTO");
  // Without the setting, orders are updated. With a start on the 10th, an entry on the 9th still
  // updates them and one on the 10th does not.
  const bool atualiza = inicio.isNull() || edt_Data->Date() < inicio.toDateTime().date();
  for (const QString &linha : Memo_OrdemCompra->Lines()->ToList()) {
    if (linha.trimmed().isEmpty()) continue;
    // The line must match year/number exactly, so "2024/123" finds the order and "2024/0123" does
    // not.
    auto ordem = NovaConsulta("SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA FROM KOVRA_MAT.ORDEM_COMPRA\n"
                              " WHERE ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA = :ORDEM",
                              {{"ORDEM", linha.trimmed()}});
    ordem->Open();
    if (ordem->IsEmpty()) continue;
    ExecutaComando("INSERT INTO KOVRA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)\n"
                   "VALUES (:N, :ANO, :NUMERO)",
                   {{"N", N}, {"ANO", ordem->Fields(0)->Value()}, {"NUMERO", ordem->Fields(1)->Value()}});
    // Runs after the insert, so that the order just linked is already recorded for invoice N when
    // the procedure is called.
    if (atualiza) ExecutaComando("BEGIN KOVRA_MAT.PKG_NOTA_ENTRADA.ATUALIZAORDEMCOMPRA(:N); END;", {{"N", N}});
  }
}
