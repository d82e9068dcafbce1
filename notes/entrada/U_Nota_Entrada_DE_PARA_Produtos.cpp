// The first generation's frame (its grid without the newer columns, the tab "Itens Compra",
// the purchase orders) and its save: everything checked first, then one transaction with the
// XML in it, committed before the clerk is told; the tax lines come from the database.
#include "U_Nota_Entrada_DE_PARA_Produtos.h"

#include "U_Dados_XML_Novo.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBGrids.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <SupplierDocument.h>
#include <cxEdits.h>
#include <cxGrid.h>

// Puts the first-generation frame over the inherited mapping screen and gives it a save of its
// own. The constructor passes gmV1 down, so the shared routines that test Geracao take their
// first-generation branches, and then moves the inherited grid into a page control beside a tab of
// purchase order items. A change of the order memo arrives through OrdensCompraAlteradas, which
// reapplies the orders to the current row and reopens that tab. The save runs its checks, opens
// the transaction, passes one invoice number through the writing steps, commits, and only then
// computes unit costs.
TF_Nota_Entrada_DE_PARA_Produtos *F_Nota_Entrada_DE_PARA_Produtos = nullptr;

// The body rearranges controls that the base constructor has already built, so it relies on
// cxGrid1, Panel3 and the labels existing by now. With gmV1 the base leaves its own global pointer
// alone; this class registers itself in its own pointer at the end.
TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent *AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(AOwner, gmV1) {
  SetName("F_Nota_Entrada_DE_PARA_Produtos");
  SetCaption("Importação de XML");
  B_Grava->SetCaption("&Grava");
  lbPreenchimento->SetVisible(false);
  // Label7 is found by name and skipped when absent. The cast is unchecked, so whatever component
  // bears that name has to be a TControl.
  if (TComponent *agrupar = FindComponent("Label7")) static_cast<TControl *>(agrupar)->SetVisible(false);
  // always the manual mapping: no rule viewer, no rate columns, none of the newer item columns
  auto *v = cxGrid1DBBandedTableView1;
  // The columns are addressed by field name and the result is used directly, so a column renamed
  // in the inherited grid has to be renamed in this list as well.
  for (const char *c : {"AgruparMaterial", "ProdutoValorLiquido", "QuantidadeCompra", "UnidadeEstoque", "AliquotaIcms",
                        "AliquotaIPI", "AliquotaPis", "AliquotaCofins", "ReducaoIcms", "FORMATO_ICMS_ST_RETIDO",
                        "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
                        "VALOR_ICMS_ST_RETIDO"})
    v->ColumnByFieldName(c)->SetVisible(false);
  v->ColumnByFieldName("QuantidadeConvertida")->SetCaption("Quantidade");
  v->ColumnByFieldName("ProdutoValor")->SetCaption("Valor");

  // the grid on "Itens Nota", the listed orders' items on "Itens Compra"
  pgcItens = CreateControl<TPageControl>(this, Panel3, "pgcItens");
  pgcItens->SetAlign(alClient);
  tbsItensNota = CreateControl<TTabSheet>(this, pgcItens, "tbsItensNota");
  tbsItensNota->SetCaption("Itens Nota");
  tbsItensNota->SetPageControl(pgcItens);
  tbsItensCompra = CreateControl<TTabSheet>(this, pgcItens, "tbsItensCompra");
  tbsItensCompra->SetCaption("Itens Compra");
  tbsItensCompra->SetPageControl(pgcItens);
  // The grid is moved into the tab rather than rebuilt, so the columns and key handler set up by
  // the base constructors stay with it.
  cxGrid1->SetParent(tbsItensNota);
  // Orders are matched as the text year/number, for example 2024/15, against the list that
  // ListaOrdensNaChave0 stores under key 0. The query is not opened here, because that list has to
  // be filled first. The sort is on that text too, so 2024/10 comes before 2024/9.
  qryItensCompra = ConsultaNomeada(
      this, "qryItensCompra",
      "SELECT OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA ORDEM_COMPRA, IC.CODIGO_MATERIAL,\n"
      "  MA.NOME DESCRICAO_MATERIAL, IC.QUANTIDADE, IC.CODIGO_UNIDADE_MEDIDA, IC.VALOR_UNITARIO, IC.VALOR_TOTAL\n"
      "FROM KOVRA_MAT.ORDEM_COMPRA OC\n"
      "  JOIN KOVRA_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA\n"
      "   AND IC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA\n"
      "  JOIN KOVRA_MAT.V_MATERIAL MA ON MA.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
      "WHERE OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA IN (SELECT CARACTER FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)\n"
      "ORDER BY 1, 2");
  // The formats are set on each opening, so they also hold after AtualizaItensCompra closes and
  // reopens the query.
  qryItensCompra->AfterOpen = [this](TDataSet *) {
    qryItensCompra->FieldByName("QUANTIDADE")->SetDisplayFormat(",0.00");
    for (const char *c : {"VALOR_UNITARIO", "VALOR_TOTAL"}) qryItensCompra->FieldByName(c)->SetDisplayFormat("###,###,##0.00");
  };
  DS_ItensCompra = CriaFonteLeitura(this, "DS_ItensCompra", qryItensCompra);
  grdItensCompra = CriaGradeLeitura(this, tbsItensCompra, "grdItensCompra", DS_ItensCompra,
                                    {{"ORDEM_COMPRA", "Ordem Compra", 90},
                                     {"CODIGO_MATERIAL", "Código Material", 90},
                                     {"DESCRICAO_MATERIAL", "Descrição", 260},
                                     {"QUANTIDADE", "Qtde Compra", 80},
                                     {"CODIGO_UNIDADE_MEDIDA", "Unidade", 60},
                                     {"VALOR_UNITARIO", "Valor Unitário", 90},
                                     {"VALOR_TOTAL", "Valor Total", 90}});
  grdItensCompra->SetAlign(alClient);
  pgcItens->SetActivePage(tbsItensNota);

  F_Nota_Entrada_DE_PARA_Produtos = this;
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() {
  // The comparison keeps a dying screen from clearing the pointer when a newer instance has
  // already taken it over.
  if (F_Nota_Entrada_DE_PARA_Produtos == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

// Purchase orders concern only an NFe here, so for other documents the order tab and the order
// group are hidden and the page control gets the lower height. The item tab is activated
// explicitly, so the screen does not start on the tab that may just have been hidden.
void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(TComponent *Sender) {
  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(Sender);
  const bool nfe = vTipoDocumento == "NFe";
  pgcItens->SetHeight(nfe ? 347 : 135);
  tbsItensCompra->SetTabVisible(nfe);
  gbOrdemCompra->SetVisible(nfe);
  pgcItens->SetActivePage(tbsItensNota);
  btnVisualizaRegrasImpostos->SetVisible(false);
  lbPreenchimento->SetVisible(false);
  if (edt_DataEmi->CanFocus()) edt_DataEmi->SetFocus();
  else if (edt_Data->CanFocus()) edt_Data->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaItensCompra() {
  // the key list and the tab move together: the list is filled and the tab reopened in one step
  ListaOrdensNaChave0();
  // An open query would go on showing the rows of the previous list, so it is closed before it is
  // opened again. With an empty memo no order is inserted under the key.
  qryItensCompra->Close();
  qryItensCompra->Open();
}

// Escolhida is false when the memo was just cleared: the mapped rows then keep their warehouse and
// direct application, and only the tab is refreshed. Otherwise the material rule runs first and
// AplicacaoDiretaDasOrdens after it, so that the orders have the last word on those two fields.
void TF_Nota_Entrada_DE_PARA_Produtos::OrdensCompraAlteradas(bool Escolhida) {
  // the material rule again on the current row only, then the orders' items
  if (Escolhida && !RxMemoryData->IsEmpty()) {
    verificaOrdemCompraDireta();
    RxMemoryData->Edit();
    rxmDataProdutoChange();
    if (RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
    AplicacaoDiretaDasOrdens();
  }
  AtualizaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(TComponent *) {
  // Both flags describe a single attempt. GravaItensEntrada raises geraCustoMedio even if the
  // transaction is later rolled back, so a second click has to start from false.
  geraCustoMedio = false;
  parametroCteAprendido = false;
  // everything is asked before the transaction: a refusal shows its box and writes nothing
  ValidaAntesDeGravar();
  // An edit still pending in the grid is posted here, so the line checks below and the sort work
  // on the values the clerk sees.
  if (RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
  VerificaLinhasMapeamento();
  VerificaTitulos();
  VerificaEmitente();
  RxMemoryData->SortOnFields("ProdutoPara");
  TDatabase *banco = q_CategoriaEntrada->Database();
  // never inside somebody else's transaction: the invoice is all or nothing of its own
  if (banco->InTransaction()) throw Exception("Há uma transação em aberto na sessão; nada foi gravado.");
  bool diretos = false;
  double sequencial = 0;
  banco->StartTransaction();
  try {
    TravaChave();
    // Comes before the item save because GravaObjetosCustoDiretos, reached from there, picks its
    // source of cost shares by ordemCompraDireta.
    verificaOrdemCompraDireta();
    sequencial = GravaNotaEItens();
    // Scans the grouped rows once the items are written. The result only decides whether the
    // reminder about cost distribution appears after the commit.
    for (RxMemoryDataAux->First(); !RxMemoryDataAux->Eof(); RxMemoryDataAux->Next())
      diretos = diretos || RxMemoryDataAux->FieldByName("AplicacaoDireta")->AsInteger() == 1;
    // Needs the item rows of this invoice, so it follows GravaNotaEItens. It runs inside the
    // transaction, so an error here also undoes the invoice.
    ExecutaComando("BEGIN KOVRA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:N); END;", {{"N", sequencial}});
    GravaOrdensCompra(sequencial);
    GravaTitulos(sequencial);
    GravaDocumentosRelacionados(sequencial);
    GravaArquivoXML(sequencial);
    banco->Commit();
  } catch (...) {
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  // committed before the clerk is told
  Application->MessageBox("Dados Importados com sucesso.", "Informação", MB_ICONINFORMATION);
  if (diretos)
    Application->MessageBox("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de "
                            "entrada deverá ser informado a distribuição de custos do item.",
                            "Importação XML", MB_ICONINFORMATION);
  if (F_Dados_XML_Novo) F_Dados_XML_Novo->edt_ChaveAcesso->SetText("");
  Close();
  try {
    // Runs with the invoice already committed, so an error here cannot undo it. It is therefore
    // reported through FalhaDepoisDaGravacao, with the invoice number.
    atualizaDadosCustoMedioUnitario(sequencial);
  } catch (const std::exception &e) {
    throw FalhaDepoisDaGravacao(sequencial, TextoDaFalha(e));
  }
}

void MapeamentoV1(const TEntregaMapeamento &Entrega) {
  // The XML screen owns the form when it exists, otherwise the invoice browser does.
  TScopedForm<TF_Nota_Entrada_DE_PARA_Produtos> tela =
      CreateScopedForm<TF_Nota_Entrada_DE_PARA_Produtos>(F_Dados_XML_Novo ? static_cast<TComponent *>(F_Dados_XML_Novo)
                                                                         : F_Nota_Entrada_Novo);
  ConduzMapeamento(*tela, Entrega);
}
