// The second generation's own rules: its save (one transaction of its own, every failure in it
// rolled back as "Importação não realizada!"), the items' taxes as this generation books them,
// the delivered purchase orders, the hand-over to the header and the unit cost afterwards.
#include "U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "C_PesquisaGlobal5.h"
#include "U_Dados_XML_Novo.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Item.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <StdCtrls.h>
#include <SupplierDocument.h>
#include <cxEdits.h>
#include <cxGrid.h>

// Turns the mapped rows of a supplier document into an incoming invoice inside one transaction,
// then brings the invoice browser, the header and the unit costs up to date. RxMemoryData holds
// the rows being mapped, RxMemoryDataAux the grouped rows that become invoice items, and
// RxMDistribuicaoCusto the cost shares of directly applied materials. The order memo feeds the
// first and the last of these: a change to it goes through OrdensCompraAlteradas, which sets
// warehouse, direct application and shares. The gmV1 screen inherits these routines, so each test
// of Geracao separates two ways of booking that both have to keep working.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo *F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;

namespace {

// Moves a field into decimal arithmetic, so the products, differences and zero tests on money
// below are not made on binary doubles.
TDecimal Dec(TField *f) { return TDecimal::FromDouble(f->AsFloat()); }

}  // namespace

// The public way in fixes the generation as gmV2; the other constructor lets a derived screen name
// its own.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent *AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(AOwner, gmV2) {}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent *AOwner,
                                                                                 TGeracaoMapeamento Geracao)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(AOwner, Geracao) {
  // the purchase orders of the note, chosen by the clerk
  Memo_OrdemCompra->SetVisible(true);
  Memo_OrdemCompra->SetReadOnly(true);
  Memo_OrdemCompra->SetBounds(8, 18, 150, 60);
  gbOrdemCompra->SetHeight(100);
  B_OrdemCompra = CreateControl<TSpeedButton>(this, gbOrdemCompra, "B_OrdemCompra");
  B_OrdemCompra->SetCaption("...");
  B_OrdemCompra->SetBounds(162, 18, 24, 24);
  B_OrdemCompra->OnClick = [this](TComponent *s) { B_OrdemCompraClick(s); };
  B_LimpaOC = CreateControl<TSpeedButton>(this, gbOrdemCompra, "B_LimpaOC");
  B_LimpaOC->SetCaption("X");
  B_LimpaOC->SetHint("Limpar");
  B_LimpaOC->SetBounds(162, 46, 24, 24);
  B_LimpaOC->OnClick = [this](TComponent *s) { B_LimpaOCClick(s); };
  RxMDistribuicaoCusto->FieldByName("Valor")->SetDisplayFormat(",0.00");
  // the supplier's orders wait here, as the supplier wrote them, until the category checks them
  RxMemoryOrdemCompra->AfterPost = nullptr;
  RxMemoryOrdemCompra->AfterDelete = nullptr;
  // F3 on an NF-e's item opens the focused column's lookup, unless the rules give the taxes
  cxGrid1DBBandedTableView1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key != VK_F3 || vTipoDocumento != "NFe" || vImpostoEntradaAutomatico) return;
    // There may be no selected field, and its column may have no button editor. Each step then
    // yields null and F3 does nothing.
    TField *campo = cxGrid1DBBandedTableView1->SelectedField();
    TColumn *coluna = campo ? cxGrid1DBBandedTableView1->ColumnByFieldName(campo->FieldName()) : nullptr;
    auto *botao = coluna ? dynamic_cast<TcxButtonEditProperties *>(coluna->Properties()) : nullptr;
    if (botao && botao->OnButtonClick) botao->OnButtonClick(cxGrid1DBBandedTableView1, 0);
  };
  // A gmV1 screen is also built through this constructor, and it must not pass itself off as the
  // second-generation screen.
  if (Geracao == gmV2) F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = this;
}

TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V2_Novo == this) F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(TComponent *) {
  QVariant r;
  // the same orders, columns and values as the third screen's lookup
  F_PesquisaGlobal5->Open(SqlOrdensAbertas(), 1, r, {}, pgWordSearch, 3, 1);
  // A lookup closed without a choice leaves the result null or empty; the memo and the rows then
  // stay as they were.
  if (r.isNull() || r.toString().isEmpty()) return;
  Memo_OrdemCompra->Lines()->Add(r.toString());
  OrdensCompraAlteradas(true);
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AbrePesquisa(int Tipo) {
  // The first generation accepts lookups 0 to 7, the second 0 to 9. Outside that range the answer
  // is an empty string, the same as for a lookup closed without a choice.
  if (Tipo < 0 || Tipo > (Geracao == gmV1 ? 7 : 9)) return {};
  const QStringList ordens = OrdensDoMemo();
  if (Tipo != 0 || ordens.isEmpty()) return TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AbrePesquisa(Tipo);
  // The statement below reads the orders from key 0, so the list has to be written before the
  // lookup opens.
  ListaOrdensNaChave0();
  QVariant r;
  // The first half offers the materials of the listed orders with their order beside them. The
  // second half adds the whole list of materials with SITUACAO 'D', so one outside the orders can
  // still be picked. A material on an order therefore appears twice, once with the order and once
  // without.
  F_PesquisaGlobal5->Open(
      "SELECT I.CODIGO_MATERIAL \"Código\", I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA \"Ordem Compra\",\n"
      "  M.NOME \"Descrição\"\n"
      "FROM KOVRA_MAT.ITEM_COMPRA I JOIN KOVRA_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "WHERE M.SITUACAO = 'D'\n"
      "  AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)\n"
      "UNION\n"
      "SELECT CODIGO_MATERIAL, '', NOME FROM KOVRA_MAT.V_MATERIAL WHERE SITUACAO = 'D'\n"
      "ORDER BY 2, 1",
      1, r, {}, pgWordSearch, 3, 3);
  return r.isNull() ? QString() : r.toString();
}

// Key 0 is shared by the material lookup here and the order item tab of the first generation. Both
// rewrite it from the memo right before opening their query and do not count on what an earlier
// use left there.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ListaOrdensNaChave0() {
  LimpaClausulaIn(0);
  for (const QString &o : OrdensDoMemo()) InsereClausulaIn(0, o);
}

// Takes the order as four digits of year, one separator and the number: 2024/15 gives ANO 2024 and
// NUMERO 15. The separator is skipped by position, so a two-digit year would be cut in the wrong
// place. An empty result means there is no such order, which RevalidaOrdensCompra uses as its
// existence test.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaNumeroOrdem(const QString &AnoNumero) {
  auto q = NovaConsulta("SELECT O.NUMERO_ORDEM FROM KOVRA_MAT.ORDEM_COMPRA O\n"
                        " WHERE O.ANO_ORDEM_COMPRA = :ANO AND O.NUMERO_ORDEM_COMPRA = :NUMERO",
                        {{"ANO", TextoParaNumero(AnoNumero.left(4), 0)}, {"NUMERO", TextoParaNumero(AnoNumero.mid(5), 0)}});
  q->Open();
  return q->IsEmpty() ? QString() : q->Fields(0)->AsString();
}

// Merges the clerk's orders, under key 98, with those the supplier wrote, under key 99. The memo
// has to be copied to key 98 before it is cleared, because it is the only source of the clerk's
// list. Supplier orders that retornaNumeroOrdem does not find are dropped.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RevalidaOrdensCompra() {
  LimpaClausulaIn(98);
  LimpaClausulaIn(99);
  for (const QString &o : OrdensDoMemo()) InsereClausulaIn(98, o);
  Memo_OrdemCompra->Lines()->Clear();
  // the memo names an order by year/number, as the rest of the screen matches it
  for (RxMemoryOrdemCompra->First(); !RxMemoryOrdemCompra->Eof(); RxMemoryOrdemCompra->Next()) {
    const QString pedido = RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->AsString().trimmed();
    if (!retornaNumeroOrdem(pedido).isEmpty()) InsereClausulaIn(99, pedido);
  }
  // Grouping removes an order named on both sides, and MIN(CHAVE) puts the clerk's orders first.
  // With 2024/9 and 2024/3 in the memo and 2024/3 and 2024/12 from the supplier, the memo becomes
  // 2024/3, 2024/9, 2024/12.
  auto q = NovaConsulta("SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE IN (98, 99) AND CARACTER IS NOT NULL\n"
                        " GROUP BY CARACTER ORDER BY MIN(CHAVE), CARACTER");
  q->Open();
  for (; !q->Eof(); q->Next()) Memo_OrdemCompra->Lines()->Add(q->Fields(0)->AsString());
  // The merged list is handled exactly as if the clerk had chosen it, so the rows take their
  // warehouse and direct application from it.
  OrdensCompraAlteradas(true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::MaterialEscolhidoNasOrdens(const QString &Material) {
  // a stock material that this supplier's listed orders request for direct application is
  // applied directly; a direct one takes its cost distribution from those orders
  const QStringList ordens = OrdensDoMemo();
  if (ordens.isEmpty()) return;
  TField *direta = RxMemoryData->FieldByName("AplicacaoDireta");
  // Only a row not yet marked as direct needs the query. A request with TIPO 2 is the one that
  // counts as direct application, the same reading as in AplicacaoDiretaDasOrdens.
  if (direta->AsInteger() == 0) {
    auto q = ConsultaDasOrdens("SELECT 1 FROM KOVRA_MAT.ORDEM_COMPRA O\n"
                               "  JOIN KOVRA_MAT.SOLICITACAO_COMPRA S ON S.ANO_PROCESSO = O.ANO_PROCESSO\n"
                               "   AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
                               "WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (%1)\n"
                               "  AND O.CODIGO_FORNECEDOR = :FORNECEDOR AND S.TIPO = 2 AND S.CODIGO_MATERIAL = :MATERIAL",
                               ordens);
    q->ParamByName("FORNECEDOR")->SetAsFloat(codFornec);
    q->ParamByName("MATERIAL")->SetAsFloat(Material.toDouble());
    q->Open();
    if (!q->IsEmpty()) {
      // Edit is called only from browse state, so a row already being edited or inserted carries
      // on as it is. The change is not posted here; that is left to the caller.
      if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
      direta->SetAsInteger(1);
    }
  }
  if (direta->AsInteger() != 1) return;
  // The memo's orders are copied only into an empty table, so orders that came with the supplier's
  // document are not mixed with them.
  if (RxMemoryOrdemCompra->IsEmpty())
    for (const QString &o : ordens) {
      RxMemoryOrdemCompra->Append();
      RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(o);
      RxMemoryOrdemCompra->Post();
    }
  CarregaDistribuicaoOrdemCompra(Material);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(TComponent *) {
  Memo_OrdemCompra->Lines()->Clear();
  // Passing false tells the handler that nothing was chosen. In this generation the rows then stay
  // unchanged; the first generation still refreshes its order tab.
  OrdensCompraAlteradas(false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::OrdensCompraAlteradas(bool Escolhida) {
  // warehouse and direct application now come from the orders: the material rule on every row,
  // and a direct-application material's distribution from the orders' requests
  if (!Escolhida) return;
  verificaOrdemCompraDireta();
  // The order inside the loop matters. The material rule works on the row in edit,
  // AplicacaoDiretaDasOrdens then replaces warehouse and direct application with what the orders
  // say, and only after that is the flag read to decide whether cost shares are loaded.
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next()) {
    RxMemoryData->Edit();
    rxmDataProdutoChange();
    if (RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
    AplicacaoDiretaDasOrdens();
    if (RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() == 1)
      CarregaDistribuicaoOrdemCompra(RxMemoryData->FieldByName("ProdutoPara")->AsString());
  }
  // The loop ends past the last row, so the cursor is put back on the first one.
  RxMemoryData->First();
}

// A category that informs its own stock quantity takes the converted quantity as typed. Otherwise
// the document's quantity is multiplied by the purchase factor of the material and unit: 10 units
// with a factor of 12 give 120, whatever QtdeConvertida says.
double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaQtd(double CodigoMaterial, double ProdutoQtde,
                                                            double QtdeConvertida, const QString &Unidade) {
  const int calculaQtd = RetornaCampo("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0)",
                                      "SEQUENCIAL_CATEGORIA_ENTRADA", "", SeqCategoriaEntrada())
                             .toInt();
  if (calculaQtd != 0) return QtdeConvertida;
  auto fator = NovaConsulta("SELECT KOVRA_MAT.F_FATOR_CONVERSAO_COMPRA(:COD_MATERIAL, :UNIDADE) FROM DUAL",
                            {{"COD_MATERIAL", CodigoMaterial}, {"UNIDADE", Unidade}});
  fator->Open();
  return (TDecimal::FromDouble(ProdutoQtde) * TDecimal::FromVariant(fator->Fields(0)->Value())).ToDouble();
}

// Here the line, distribution, title and issuer checks run inside the transaction, unlike in the
// first generation, so a refusal by one of them also passes through the rollback. The commit
// splits the method in two: an error before it means nothing was imported, an error after it means
// the invoice stands.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick(TComponent *) {
  geraCustoMedio = false;
  parametroCteAprendido = false;
  ValidaAntesDeGravar();
  TDatabase *banco = q_CategoriaEntrada->Database();
  // never inside somebody else's transaction: the invoice is all or nothing of its own
  if (banco->InTransaction())
    throw Exception("Importação não realizada!\r\rHá uma transação em aberto na sessão; nada foi gravado.");
  double sequencial = 0;
  try {
    banco->StartTransaction();
    TravaChave();
    // Pending edits in the rows and in the cost shares are posted first, because the checks and
    // the writing steps read those tables.
    for (TRxMemoryData *t : {RxMemoryData, RxMDistribuicaoCusto})
      if (t->State() != dsBrowse) t->Post();
    VerificaLinhasMapeamento();
    // Missing shares are generated between the two checks: the mapped lines have been verified by
    // then, and VerificaDistribuicao sees the generated shares together with the typed ones.
    GeraDistribuicaoAplicacaoDireta();
    VerificaDistribuicao();
    VerificaTitulos();
    VerificaEmitente();
    RxMemoryData->SortOnFields("ProdutoPara");
    // Yields the invoice number that the steps below attach their rows to, so none of them can be
    // moved above it.
    sequencial = GravaNotaEItens();
    // This generation writes the shares from RxMDistribuicaoCusto in one step. The first
    // generation computes them for each item inside GravaItensEntrada.
    GravaDistribuicao(sequencial);
    GravaOrdensCompra(sequencial);
    GravaTitulos(sequencial);
    GravaDocumentosRelacionados(sequencial);
    ExecutaComando("BEGIN kovra_pcp.pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada => :N); END;",
                   {{"N", sequencial}});
    GravaArquivoXML(sequencial);
    banco->Commit();
  } catch (const EAbort &) {
    // the refusal already told the clerk why: nothing more is said, and nothing was written
    if (banco->InTransaction()) banco->Rollback();
    throw;
  } catch (const std::exception &e) {
    // StartTransaction is inside the try as well, so an error can arrive with no transaction open;
    // the test avoids rolling back one that never began.
    if (banco->InTransaction()) banco->Rollback();
    throw Exception("Importação não realizada!\r\r" + TextoDaFalha(e));
  }
  // the invoice exists from here on: a later failure says so rather than "not imported"
  TFiltrosLista filtros;
  // The saved filters are declared outside this block so that both the normal path and the catch
  // can give the list its filters back.
  try {
    if (F_Dados_XML_Novo) F_Dados_XML_Novo->moverXML();
    if (!vImportacaoAutomatica) {
      pnlGerandoNota->SetLeft(400);
      pnlGerandoNota->SetTop(264);
      pnlGerandoNota->SetVisible(true);
      pnlGerandoNota->Repaint();
    }
    // The browser has to show the new invoice before AbreNotaImportada and the cost step, since
    // both work on its current row. The filters are restored last for the same reason.
    if (F_Nota_Entrada_Novo) MostraNaLista(sequencial, filtros);
    AbreNotaImportada(sequencial);
    atualizaDadosCustoMedioUnitario(sequencial);
    pnlGerandoNota->SetVisible(false);
    if (!vImportacaoAutomatica) {
      Application->MessageBox("Documento " + NumeroNota + " - Dados Importados com sucesso.", "Informação",
                              MB_ICONINFORMATION);
      if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->B_AlteraClick(this);
    }
    RestauraLista(filtros);
  } catch (const std::exception &e) {
    RestauraLista(filtros);
    pnlGerandoNota->SetVisible(false);
    // By now the list has its filters back and the progress panel is hidden. The throw skips the
    // Close below, so this method leaves the screen open after such a failure.
    throw FalhaDepoisDaGravacao(sequencial, TextoDaFalha(e));
  }
  Close();
}

// The steps build on one another. The number is drawn first because the header and the items carry
// it, and AgrupaItens has to run before GravaItensEntrada, which walks the grouped table and not
// the mapped rows.
double TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaNotaEItens() {
  const double sequencial = RetornaProximoSequencial("KOVRA_MAT.SQ_NOTA_ENTRADA");
  GravaNotaEntrada(sequencial);
  GravaMaterialFornecedor();
  AgrupaItens();
  GravaMemoriaCategoria();
  GravaItensEntrada(sequencial);
  return sequencial;
}

// Writes one ITEM_ENTRADA row for each grouped row. Each tax is settled in turn: the situation
// code decides the credit, then the base is chosen, then the value is recomputed or kept. The
// corrected figures are posted to the grouped row before the insert, and costs or CT-e parameters
// that depend on the item follow it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaItensEntrada(double N) {
  const auto a = [this](const char *c) { return RxMemoryDataAux->FieldByName(c); };
  const bool cte = vTipoDocumento == "CTe";
  // the first generation computes the bases of a CT-e like an NF-e's and never recomputes a
  // value from base and rate
  const bool primeira = Geracao == gmV1;
  // On a second-generation CT-e the IPI and ICMS bases are the total of the document, not a figure
  // of the item.
  const bool baseDoTotal = cte && !primeira;
  const TDecimal totalNota = TDecimal::FromText(ValorTotal);
  for (RxMemoryDataAux->First(); !RxMemoryDataAux->Eof(); RxMemoryDataAux->Next()) {
    double material = 0;
    const double item = AbreItemAgrupado(material);
    const TDecimal valor = Dec(a("ProdutoValor")), desconto = Dec(a("DescontoItem"));
    const TDecimal R = BaseCalculada();
    // Runs before the rates and bases are read below, so that the lines that follow work on the
    // recalculated row. It receives the value net of discount, with expenses and freight added
    // together as a separate amount.
    if (vImpostoEntradaAutomatico)
      RecalculaIcmsAutomatico(N, item, valor - desconto, Dec(a("DespesasAcessorias")) + Dec(a("ValorFrete")));
    // A base given by the document wins. A zero one is replaced by R and also stored in the row:
    // with base 0 and R 950 the function returns 950 and the row holds 950 from then on.
    const auto baseNFe = [&](const char *campo) {
      if (!Dec(a(campo)).IsZero()) return Dec(a(campo));
      a(campo)->SetAsFloat(R.ToDouble());
      return R;
    };
    // Only the PIS base is tested, but both bases are filled; a COFINS base already in the row is
    // replaced along with it.
    if (primeira && Dec(a("BaseCalculoPIS")).IsZero()) {
      a("BaseCalculoPIS")->SetAsFloat(R.ToDouble());
      a("BaseCalculoCofins")->SetAsFloat(R.ToDouble());
    }
    // IPI: an unknown situation takes the credit
    auto stIpi = NovaConsulta("SELECT CODIGO_TIPO_TRIBUTACAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI\n"
                              " WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI",
                              {{"CODIGO_SITUACAO_IPI", a("IpiPara")->AsString().rightJustified(3, '0')}});
    stIpi->Open();
    // Kept before the recalculation below can overwrite the field, because the insert needs both
    // figures: this one for VALOR_IPI and the later one for VALOR_IPI_NFE.
    const TDecimal valorIpiDocumento = Dec(a("ValorIPI"));
    int creditaIpi = 0;
    TDecimal aliquotaIpiNfe, baseIpi;
    // Situation codes are padded to three characters for the search, so 50 is looked up as 050.
    // Without a credit the rate and base stay zero, and the recalculation is skipped.
    if (stIpi->IsEmpty() || stIpi->Fields(0)->AsInteger() == 1) {
      creditaIpi = 1;
      aliquotaIpiNfe = Dec(a("AliquotaIPI"));
      baseIpi = baseDoTotal ? totalNota : baseNFe("BaseCalculoIPI");
      geraCustoMedio = true;
    }
    // A base of 1000 at 5 percent gives 50, which replaces the document's own value in the row.
    // The first generation keeps the document's value.
    if (aliquotaIpiNfe > 0 && !primeira) a("ValorIPI")->SetAsFloat((baseIpi * aliquotaIpiNfe).Div(100, 10).ToDouble());
    const TDecimal valorIpiNfe = Dec(a("ValorIPI"));
    // ICMS
    auto stIcms = NovaConsulta("SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO\n"
                               "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                               {{"C", a("IcmsPara")->AsString().rightJustified(3, '0')}});
    stIcms->Open();
    // An unknown ICMS situation takes the normal credit, but not the tax substitution credit: the
    // latter needs a row that says so. The two are independent, so a known situation may give
    // both.
    const bool creditaIcms = stIcms->IsEmpty() || stIcms->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
    const bool creditaSt = !stIcms->IsEmpty() && stIcms->FieldByName("SUBSTITUICAO_TRIBUTARIA")->AsInteger() == 1;
    // One credited item is enough to ask for the cost update after the save. The flag is never
    // lowered inside the loop.
    if (creditaIcms || creditaSt) geraCustoMedio = true;
    const TDecimal baseIcms = baseDoTotal ? totalNota : baseNFe("BaseCalculoIcms");
    // PIS/COFINS: an unknown situation takes the credit too
    auto stPis = NovaConsulta("SELECT CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) ZERO\n"
                              "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :C",
                              {{"C", a("CofinsPara")->AsString()}});
    stPis->Open();
    // A situation marked as taxed at zero rate gives no credit even when its type is 1. The lookup
    // uses CofinsPara alone, and its answer serves PIS and COFINS alike.
    const bool creditaPis = stPis->IsEmpty() || (stPis->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1 &&
                                                 stPis->FieldByName("ZERO")->AsInteger() != 1);
    if (creditaPis) geraCustoMedio = true;
    // A CT-e and the first generation take these bases as the row holds them, so a zero can
    // remain. Other documents of the second generation fall back to R.
    const TDecimal basePis = cte || primeira ? Dec(a("BaseCalculoPIS")) : baseNFe("BaseCalculoPIS");
    const TDecimal baseCofins = cte || primeira ? Dec(a("BaseCalculoCofins")) : baseNFe("BaseCalculoCofins");
    const TDecimal aliquotaPis = creditaPis ? Dec(a("AliquotaPis")) : TDecimal();
    const TDecimal aliquotaCofins = creditaPis ? Dec(a("AliquotaCofins")) : TDecimal();
    TDecimal valorPis = creditaPis ? Dec(a("ValorPIS")) : TDecimal();
    TDecimal valorCofins = creditaPis ? Dec(a("ValorCofins")) : TDecimal();
    // Without a credit the rate is already zero, so the value stays zero whatever the document
    // carried. With one, a base of 2000 at 1.65 percent gives 33.00.
    if (aliquotaPis > 0 && !primeira) valorPis = (basePis * aliquotaPis).Div(100, 10);
    if (aliquotaCofins > 0 && !primeira) valorCofins = (baseCofins * aliquotaCofins).Div(100, 10);
    // Closes the changes made to the row since AbreItemAgrupado. The cursor does not move, so the
    // fields read for the insert are those of the same item.
    RxMemoryDataAux->Post();
    // the first generation: a base still 0 at the end is the value less the discount, unrounded
    const auto resto = [&](const TDecimal &b) { return primeira && b.IsZero() ? valor - desconto : b; };

    // The gross value is divided by this quantity for the unit value, while the item totals are
    // net. A value of 1200 with a discount of 200 and 50 converted units books a total of 1000 and
    // a unit value of 24. With no converted quantity the unit value is the gross value itself,
    // which avoids a division by zero.
    const double convertida = a("QuantidadeConvertida")->AsFloat();
    const QVariant nulo;
    const bool automatico = vImpostoEntradaAutomatico;
    // Columns and selected expressions pair up by position, so a new column needs its expression
    // at the same place. One parameter may feed several columns, as LIQUIDO does for goods and
    // total value. The two credit codes come from MIN subqueries over DUAL, so an operation code
    // without an entry gives null codes and the item is still inserted.
    ExecutaComando(
        "INSERT INTO KOVRA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,\n"
        "  SEQUENCIAL_NOTA_ENTRADA, APLICACAO_DIRETA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_CONVERSAO,\n"
        "  UNIDADE_ENTRADA, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, VALOR_UNITARIO_ITEM,\n"
        "  VALOR_IPI, CREDITA_IPI, ALIQUOTA_IPI_NFE, BASE_CALCULO_IPI, IPI, VALOR_IPI_NFE, ICMS, ALIQUOTA_ICMS_NFE,\n"
        "  VALOR_ICMS_NFE, CREDITA_ICMS, CREDITA_ICMS_ST, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_ICMS,\n"
        "  BASE_CALCULO_ICMS, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, SITUACAO_TRIBUTARIA_IPI,\n"
        "  SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS, ALIQUOTA_PERCENTUAL_PIS,\n"
        "  ALIQUOTA_PERCENTUAL_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE, CREDITA_PIS, CREDITA_COFINS, BASE_CALCULO_PIS,\n"
        "  BASE_CALCULO_COFINS, DESCONTO_NOTA, VALOR_DESCONTO_ITEM, ALIQUOTA_REDUCAO_ICMS_ST, REDUCAO_ICMS,\n"
        "  CODIGO_NATUREZA_OPERACAO, DESPESAS_ACESSORIAS, VALOR_FRETE, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE,\n"
        "  LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE, LIBERADO_VALOR_ISS, ID_PARAMETRO_IMP_ENT_ICMS,\n"
        "  ID_PARAMETRO_IMP_ENT_IPI, ID_PARAMETRO_IMP_ENT_PISCOFINS, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO,\n"
        "  PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO, VALOR_ACRESCIMO, PERCENTUAL_DESCONTO_ITEM,\n"
        "  ACRESCIMO_NOTA, CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS, VALOR_ISS,\n"
        "  TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM, DESTACA_IPI_BASE_CALCULO_ICMS,\n"
        "  DESPESAS_ADUANEIRAS, BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF)\n"
        "SELECT :ITEM, :MATERIAL, :ALMOX, :N, :APLICACAO, :UNIDADE, :QTDE, :QTDE_CONV, :UND_ENTRADA, :QTDE_UND, :LIQUIDO,\n"
        "  :LIQUIDO, :UNITARIO, :UNITARIO_ITEM, :VALOR_IPI, :CREDITA_IPI, :ALIQ_IPI_NFE, :BASE_IPI, :IPI, :VALOR_IPI_NFE,\n"
        "  :ICMS, :ICMS, :VALOR_ICMS, :CREDITA_ICMS, :CREDITA_ST, :ICMS_PARA, :ICMS_PARA, :BASE_ICMS, :BASE_ST, :ALIQ_ST,\n"
        "  :VALOR_ST, :IPI_PARA, :PIS_PARA, :PIS_PARA, :ALIQ_PIS, :ALIQ_COFINS, :ALIQ_PIS, :ALIQ_COFINS, :VALOR_PIS,\n"
        "  :VALOR_COFINS, :CREDITA_PIS, :CREDITA_PIS, :BASE_PIS, :BASE_COFINS, 0, :DESCONTO, :REDUCAO, :REDUCAO, :CFOP,\n"
        "  :DESPESAS, :FRETE, :LIBERADO, :LIBERADO, :LIBERADO, :LIBERADO, :LIBERADO, :REGRA_ICMS, :REGRA_IPI,\n"
        "  :REGRA_PIS, C.TIPO, C.BASE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n"
        "FROM (SELECT (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KOVRA_FIS.TIPO_CREDITO_CFOP T\n"
        "               WHERE T.CODIGO_NATUREZA_OPERACAO = :CFOP) TIPO,\n"
        "             (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KOVRA_FIS.BASE_CREDITO_CFOP B\n"
        "               WHERE B.CODIGO_NATUREZA_OPERACAO = :CFOP) BASE FROM DUAL) C",
        {{"ITEM", item},
         {"MATERIAL", material},
         {"ALMOX", a("CodigoAlmoxarifado")->AsFloat()},
         {"N", N},
         {"APLICACAO", a("AplicacaoDireta")->AsInteger()},
         {"UNIDADE", a("UnidadeMaterial")->AsString()},
         {"QTDE", convertida},
         {"QTDE_CONV", a("ProdutoQtde")->AsFloat()},
         {"UND_ENTRADA", a(primeira ? "UnidadeMaterial" : "UnidadeEstoque")->AsString()},
         {"QTDE_UND", primeira ? convertida
                               : retornaQtd(material, a("ProdutoQtde")->AsFloat(), convertida,
                                            a("UnidadeMaterial")->AsString())},
         {"LIQUIDO", (valor - desconto).ToDouble()},
         {"UNITARIO", convertida > 0 ? valor.Div(TDecimal::FromDouble(convertida), 10).ToDouble() : valor.ToDouble()},
         {"UNITARIO_ITEM", a("ProdutoUnitario")->AsFloat()},
         {"VALOR_IPI", primeira && creditaIpi == 1 ? 0.0 : valorIpiDocumento.ToDouble()},
         {"CREDITA_IPI", creditaIpi},
         {"ALIQ_IPI_NFE", aliquotaIpiNfe.ToDouble()},
         {"BASE_IPI", resto(baseIpi).ToDouble()},
         {"IPI", a("AliquotaIPI")->AsFloat()},
         {"VALOR_IPI_NFE", valorIpiNfe.ToDouble()},
         {"ICMS", creditaIcms ? a("AliquotaIcms")->AsFloat() : 0.0},
         {"VALOR_ICMS", creditaIcms ? a("ValorIcms")->AsFloat() : 0.0},
         {"CREDITA_ICMS", creditaIcms ? 1 : 0},
         {"CREDITA_ST", creditaSt ? 1 : 0},
         {"ICMS_PARA", a("IcmsPara")->AsString()},
         {"BASE_ICMS", resto(baseIcms).ToDouble()},
         {"BASE_ST", resto(Dec(a("BaseCalculoIcmsST"))).ToDouble()},
         {"ALIQ_ST", a("AliquotaIcmsST")->AsFloat()},
         {"VALOR_ST", a("ValorIcmsST")->AsFloat()},
         {"IPI_PARA", a("IpiPara")->AsString()},
         {"PIS_PARA", a("CofinsPara")->AsString()},
         {"ALIQ_PIS", aliquotaPis.ToDouble()},
         {"ALIQ_COFINS", aliquotaCofins.ToDouble()},
         {"VALOR_PIS", valorPis.ToDouble()},
         {"VALOR_COFINS", valorCofins.ToDouble()},
         {"CREDITA_PIS", creditaPis ? 1 : 0},
         {"BASE_PIS", resto(basePis).ToDouble()},
         {"BASE_COFINS", resto(baseCofins).ToDouble()},
         {"DESCONTO", desconto.ToDouble()},
         {"REDUCAO", a("ReducaoIcms")->AsFloat()},
         {"CFOP", a("CfopPara")->AsString().toDouble()},
         {"DESPESAS", a("DespesasAcessorias")->AsFloat()},
         {"FRETE", a("ValorFrete")->AsFloat()},
         {"LIBERADO", automatico ? 0 : 1},
         {"REGRA_ICMS", automatico ? a("id_parametro_imp_ent_ICMS")->Value() : nulo},
         {"REGRA_IPI", automatico ? a("id_parametro_imp_ent_IPI")->Value() : nulo},
         {"REGRA_PIS", automatico ? a("id_parametro_imp_ent_PISCOFINS")->Value() : nulo}});
    // Both follow-ups come after the insert because the item has to exist first. The second
    // belongs to the first generation, whose save does not call GravaDistribuicao.
    if (cte) gravaParametrosCte(item);
    if (primeira && a("AplicacaoDireta")->AsInteger() == 1) GravaObjetosCustoDiretos(N);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AbreNotaImportada(double Sequencial) {
  // Set before the early return, so the import is marked even when there is no header screen to
  // prepare.
  vNotaImportada = true;
  TF_Nota_Entrada_Detalhe_Novo *cabecalho = F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->Detalhe : nullptr;
  if (!cabecalho) return;
  // the header screen works on the browser's row of the new invoice
  cabecalho->MainTable = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  // The item query is closed and reopened on the new number, so the header does not go on with the
  // items of an invoice viewed earlier.
  cabecalho->Q_Item_Entrada->Close();
  cabecalho->Q_Item_Entrada->ParamByName("sequencial_nota_entrada")->SetAsFloat(Sequencial);
  cabecalho->Q_Item_Entrada->Open();
  cabecalho->solicita_boletim_ocorrencia = 0;
  cabecalho->SequenceNotaEntradaImportacao = Sequencial;
  cabecalho->HabilitaFornecedorOuCliente(F_Nota_Entrada_Novo->Q_Nota_Entrada->FieldByName("DEVOLUCAO")->AsInteger());
  pnlGerandoNota->Repaint();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaDadosCustoMedioUnitario(double Sequencial) {
  // Nothing is recomputed unless some item took a credit, and the work is done through the browser
  // and its header, so both have to exist.
  if (!geraCustoMedio || !F_Nota_Entrada_Novo || !F_Nota_Entrada_Novo->Detalhe) return;
  TF_Nota_Entrada_Detalhe_Novo *cabecalho = F_Nota_Entrada_Novo->Detalhe;
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = F_Nota_Entrada_Detalhe_Item_Novo;
  if (!tela) throw Exception("A tela de itens da nota de entrada não foi criada.");
  // the items' cost reads the new invoice's header: the browser's row of it
  TQuery *lista = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  TFiltrosLista filtros;
  // The second generation has normally placed the browser on the invoice already, and this is
  // skipped. The first generation comes straight from its commit, so the row is brought up here.
  if (!lista->Active() || lista->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat() != Sequencial)
    MostraNaLista(Sequencial, filtros);
  // The destructor gives the list its filters back however the method ends, including when
  // computing or posting an item throws.
  struct Restaura {
    std::function<void()> f;
    ~Restaura() { f(); }
  } restaura{[&] { RestauraLista(filtros); }};
  cabecalho->MainTable = lista;
  TQuery *itens = cabecalho->Q_Item_Entrada;
  // Reopened only when the items shown belong to another invoice.
  if (!itens->Active() || itens->ParamByName("sequencial_nota_entrada")->AsFloat() != Sequencial) {
    itens->Close();
    itens->ParamByName("sequencial_nota_entrada")->SetAsFloat(Sequencial);
    itens->Open();
  }
  cabecalho->solicita_boletim_ocorrencia = 0;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    tela->MainTable = itens;
    itens->Edit();
    // The second generation lets the item screen set the unit value and posts it as it is. The
    // rest of the loop body serves only the first generation.
    if (Geracao != gmV1) {
      tela->Valor_Unitario(this);
      itens->Post();
      continue;
    }
    // the first generation's own cost; the header's checks before the post compute the
    // second's over it, so it is put back once they have run
    tela->CalculaValorUnitarioCusto(this);
    // The cost is copied out before the post, because the handler that runs during the post may
    // change the field.
    const QVariant custo = itens->FieldByName("VALOR_UNITARIO")->Value();
    const TDataSetNotifyEvent antes = itens->BeforePost;
    // Puts the original handler back at the end of each pass, even if Post throws. Without it the
    // next item would wrap the previous wrapper and receive that item's cost too.
    struct Devolve {
      TQuery *q;
      TDataSetNotifyEvent e;
      ~Devolve() { q->BeforePost = e; }
    } devolve{itens, antes};
    // The original handler runs first and keeps its checks; the saved cost is written over its
    // result afterwards. Both are captured by value, so the wrapper does not depend on the locals.
    itens->BeforePost = [antes, custo](TDataSet *d) {
      if (antes) antes(d);
      d->FieldByName("VALOR_UNITARIO")->SetValue(custo);
    };
    itens->Post();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AplicacaoDiretaDasOrdens() {
  const QStringList ordens = OrdensDoMemo();
  const QString material = RxMemoryData->FieldByName("ProdutoPara")->AsString();
  if (ordens.isEmpty() || material.isEmpty()) return;
  // For a direct order the item decides: type A means direct, E means stock, and otherwise the
  // material's own setting holds. For other orders the purchase request decides, and its warehouse
  // comes before the material's. The test of EMPRESA for null in the second statement keeps that
  // parameter in both, so the same bindings below serve either.
  auto q = ConsultaDasOrdens(
      ordemCompraDireta == 1
          ? "SELECT M.CODIGO_ALMOXARIFADO ALMOXARIFADO,\n"
            "  CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE NVL(M.APLICACAO_DIRETA, 0) END APLICACAO_DIRETA\n"
            "FROM KOVRA_MAT.ITEM_COMPRA I JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
            "  JOIN KOVRA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA\n"
            "WHERE I.CODIGO_MATERIAL = TO_NUMBER(:MATERIAL) AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (%1)\n"
            "ORDER BY I.ID_ITEM_COMPRA"
          : "SELECT NVL(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) ALMOXARIFADO,\n"
            "  CASE WHEN S.TIPO = 2 THEN 1 ELSE 0 END APLICACAO_DIRETA\n"
            "FROM KOVRA_MAT.ITEM_COMPRA I JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
            "  LEFT JOIN KOVRA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
            "WHERE I.CODIGO_MATERIAL = TO_NUMBER(:MATERIAL) AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (%1)\n"
            "  AND :EMPRESA IS NOT NULL\n"
            "ORDER BY I.ID_ITEM_COMPRA",
      ordens);
  q->ParamByName("MATERIAL")->SetAsString(material);
  q->ParamByName("EMPRESA")->SetAsFloat(CodigoEmpresa);
  q->Open();
  // an order without the material, or a direct order's warehouse not the company's: the
  // material's own warehouse and direct application stay
  if (q->IsEmpty()) return;
  // Only the first row is used. Both statements sort by ID_ITEM_COMPRA, so when several order
  // items carry the material the lowest id decides.
  RxMemoryData->Edit();
  RxMemoryData->FieldByName("CodigoAlmoxarifado")->SetValue(q->FieldByName("ALMOXARIFADO")->Value());
  RxMemoryData->FieldByName("AplicacaoDireta")->SetAsInteger(q->FieldByName("APLICACAO_DIRETA")->AsInteger());
  RxMemoryData->Post();
}

// Returns an open query with one row for each commitment and cost object of the material, and its
// share of the whole. Groups worth 300 and 700 get shares of 0.3 and 0.7. A total of zero gives a
// null share instead of a division error. Direta reads the costs recorded on the order item;
// otherwise the item's value goes to the request's cost object, and an item without a request
// still counts, under object 0.
std::unique_ptr<TQuery> TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RateioCusto(const QString &Material, bool Direta) {
  const QString valor = Direta ? "C.VALOR" : "I.VALOR_TOTAL";
  const QString origem = Direta ? "KOVRA_MAT.ITEM_COMPRA_CUSTO C JOIN KOVRA_MAT.ITEM_COMPRA I ON I.ID_ITEM_COMPRA = C.ID_ITEM_COMPRA"
                                : "KOVRA_MAT.ITEM_COMPRA I LEFT JOIN KOVRA_MAT.SOLICITACAO_COMPRA C ON C.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA";
  auto q = ConsultaDasOrdens(
      "SELECT I.CODIGO_MATERIAL, C.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO, NVL(C.CODIGO_OBJETO_CUSTO, 0) CODIGO_OBJETO_CUSTO,\n"
      "  OB.DESCRICAO DESC_OBJETO_CUSTO, SUM(" + valor + ") VALOR,\n"
      "  SUM(" + valor + ") / NULLIF(SUM(SUM(" + valor + ")) OVER (), 0) RATEIO\n"
      "FROM " + origem + "\n"
      "  LEFT JOIN KOVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OB ON OB.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
      "WHERE I.CODIGO_MATERIAL = TO_NUMBER(:CODIGO_MATERIAL)\n"
      "  AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (%1)\n"
      "GROUP BY I.CODIGO_MATERIAL, C.CODIGO_EMPENHO, E.DESCRICAO, C.CODIGO_OBJETO_CUSTO, OB.DESCRICAO\n"
      "ORDER BY 2, 4",
      OrdensDoMemo());
  q->ParamByName("CODIGO_MATERIAL")->SetAsString(Material);
  q->Open();
  return q;
}

// Each part is rounded to cents on its own, halves to the even digit, before they are added. With
// a share of 0.5, a value of 100.05 gives 50.02 and expenses of 10.01 give 5.00, so the result is
// 55.02; rounding only the sum would give 55.03.
TDecimal TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ValorRateado(const TDecimal &Rateio, TDataSet *Linha) {
  const auto parte = [&](const char *c) { return (Rateio * Dec(Linha->FieldByName(c))).RoundHalfEven(2); };
  return parte("ProdutoValor") - parte("DescontoItem") + parte("DespesasAcessorias") + parte("ValorFrete");
}

// Appends the shares of the current mapped row and removes nothing, so the callers first make sure
// that there are no shares yet; a second run would double them.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::DistribuiPelasOrdens(bool Direta) {
  const auto linha = [this](const char *c) { return RxMemoryData->FieldByName(c); };
  auto rateio = RateioCusto(linha("ProdutoPara")->AsString(), Direta);
  for (; !rateio->Eof(); rateio->Next()) {
    const auto d = [this](const char *c) { return RxMDistribuicaoCusto->FieldByName(c); };
    RxMDistribuicaoCusto->Append();
    d("id_item")->SetAsInteger(linha("id_item")->AsInteger());
    d("ProdutoPara")->SetAsString(linha("ProdutoPara")->AsString());
    d("CodigoAlmoxarifado")->SetAsFloat(linha("CodigoAlmoxarifado")->AsFloat());
    d("CodigoContaContabil")->SetAsFloat(rateio->FieldByName("CODIGO_EMPENHO")->AsString().toDouble());
    d("ContaContabil")->SetAsString(rateio->FieldByName("DESC_EMPENHO")->AsString());
    const double objeto = rateio->FieldByName("CODIGO_OBJETO_CUSTO")->AsFloat();
    // Zero stands for no cost object in the share query, so the field is left unset in that case.
    if (objeto > 0) d("CodigoObjetoCusto")->SetAsString(QString::number(objeto, 'f', 0));
    d("ObjetoCusto")->SetAsString(rateio->FieldByName("DESC_OBJETO_CUSTO")->AsString());
    d("Valor")->SetAsFloat(
        ValorRateado(TDecimal::FromVariant(rateio->FieldByName("RATEIO")->Value()), RxMemoryData).ToDouble());
    RxMDistribuicaoCusto->Post();
  }
}

// The filter is set first so that the emptiness test looks at this material alone; shares already
// there, typed or loaded, are kept. The filter stays on when the method returns, which is why
// GeraDistribuicaoAplicacaoDireta begins by switching it off.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDistribuicaoOrdemCompra(const QString &Material) {
  RxMDistribuicaoCusto->SetFilter("ProdutoPara = " + Material);
  RxMDistribuicaoCusto->SetFiltered(true);
  if (!RxMDistribuicaoCusto->IsEmpty() || OrdensDoMemo().isEmpty()) return;
  DistribuiPelasOrdens(false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GeraDistribuicaoAplicacaoDireta() {
  RxMDistribuicaoCusto->SetFiltered(false);
  // With the filter off this looks at the whole table: a single existing share, for whichever
  // material, stops the generation for the entire document.
  if (!RxMDistribuicaoCusto->IsEmpty() || OrdensDoMemo().isEmpty()) return;
  verificaOrdemCompraDireta();
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next())
    if (RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() == 1) DistribuiPelasOrdens(ordemCompraDireta == 1);
  RxMDistribuicaoCusto->SetFiltered(false);
}

// Books the cost shares of a directly applied item straight from the orders, without passing
// through RxMDistribuicaoCusto. The amounts come from the grouped row that GravaItensEntrada is
// on, so they cover the merged item. A cost object of 0 is stored as null.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::GravaObjetosCustoDiretos(double N) {
  const auto a = [this](const char *c) { return RxMemoryDataAux->FieldByName(c); };
  auto rateio = RateioCusto(a("ProdutoPara")->AsString(), ordemCompraDireta == 1);
  for (; !rateio->Eof(); rateio->Next())
    ExecutaComando("INSERT INTO KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL,\n"
                   "  CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)\n"
                   "VALUES (KOVRA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA.NEXTVAL, :M, :A, :N, NULLIF(:OBJETO, 0), :EMPENHO, :VALOR)",
                   {{"M", rateio->FieldByName("CODIGO_MATERIAL")->AsFloat()},
             {"A", a("CodigoAlmoxarifado")->AsFloat()},
             {"N", N},
             {"OBJETO", rateio->FieldByName("CODIGO_OBJETO_CUSTO")->AsFloat()},
             {"EMPENHO", rateio->FieldByName("CODIGO_EMPENHO")->Value()},
             {"VALOR", ValorRateado(TDecimal::FromVariant(rateio->FieldByName("RATEIO")->Value()), RxMemoryDataAux).ToDouble()}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(TComponent *Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(Sender);
  // Only a CT-e brings referenced invoices, and they are added once the inherited show has run.
  if (vTipoDocumento == "CTe") CarregaNotasReferenciadas();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaNotasReferenciadas() {
  const TSupplierXMLNode inf = Inf();
  // 2.00 lists them among the normal CT-e's documents; 1.04 under the sender, or else under
  // the normal CT-e itself
  std::vector<TSupplierXMLNode> notas = Geracao == gmV1 ? inf.Nodes("rem/infNF") : inf.Nodes("infCTeNorm/infDoc/infNF");
  // The second place is read only when the sender lists no invoice, so the two lists are never
  // added together.
  if (Geracao == gmV1 && notas.empty()) notas = inf.Nodes("infCTeNorm/infNF");
  for (const TSupplierXMLNode &nf : notas) {
    const auto campo = [this](const char *c) { return RxMemoryDocRelacionados->FieldByName(c); };
    const QString modelo = nf.Text("mod"), emissao = nf.Text("dEmi");
    RxMemoryDocRelacionados->Append();
    campo("chaveacesso")->SetAsString("");
    // The date is cut by position from year-month-day text: 2024-03-07 becomes 07/03/2024.
    campo("DataEmissao")->SetAsString(emissao.mid(8, 2) + "/" + emissao.mid(5, 2) + "/" + emissao.left(4));
    campo("serie")->SetAsString(nf.Text("serie"));
    campo("Nota")->SetAsFloat(nf.Text("nDoc").toDouble());
    campo("Mod")->SetAsString(modelo);
    campo("Valor")->SetAsString(nf.Text("vNF"));
    // The model is accepted with or without its leading zero. One other than 1 and 4 leaves the
    // kind blank, and the invoice is still listed.
    campo("especie")->SetAsString(modelo == "01" || modelo == "1" ? "NF" : modelo == "04" || modelo == "4" ? "NFP" : "");
    RxMemoryDocRelacionados->Post();
  }
}

void MapeamentoV2(const TEntregaMapeamento &Entrega) {
  // Owned by the invoice browser in each case, whereas the first generation prefers the XML screen
  // as owner.
  TScopedForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> tela =
      CreateScopedForm<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(F_Nota_Entrada_Novo);
  ConduzMapeamento(*tela, Entrega);
}
