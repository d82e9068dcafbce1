// The screen itself: its controls and in-memory tables, the hand-over, the loading of the
// document (header, issuer, transport, advances, bills, related documents), the entry date
// and the entry category, the lookups and the rule viewer.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "C_PesquisaGlobal5.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <SupplierDocument.h>
#include <SysUtils.h>
#include <cxEdits.h>
#include <cxGrid.h>

#include <QDir>
#include <QFile>

// True while an unattended caller drives the screen: a missing issuer or category then raises an
// exception instead of opening a message box, and the question about advances is skipped. The
// constructor and the destructor both reset it to false, so a caller has to set it after the
// screen has been built.
bool vImportacaoAutomatica = false;
// Holds "NFe" or "CTe", derived from nEspecie by CarregaCabecalhoNotaXML. Inf() picks the XML
// branch by it, so it must be set before anything reads the document through Inf().
QString vTipoDocumento;
bool vImportadaComInconsistencias = false;
// Points to the open third-generation screen. The constructor assigns it for gmV3 alone, so an
// older generation built on this class leaves it untouched.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;

namespace {

// One field definition of an in-memory table. tamanho is the length of a string field and stays 0
// for the numeric and date types.
struct TCampo {
  const char *nome;
  TFieldType tipo;
  int tamanho;
};

// The definitions have to be complete before Open, which builds the fields from them; the
// constructor calls FieldByName on the result straight away. The form is the owner, so it frees
// the table and no caller deletes it.
TRxMemoryData *Tabela(TComponent *dono, const QString &nome, std::initializer_list<TCampo> campos) {
  auto *t = new TRxMemoryData(dono);
  t->SetName(nome);
  for (const TCampo &c : campos) t->FieldDefs().Add(c.nome, c.tipo, c.tamanho);
  t->Open();
  return t;
}

// The item table's fields, shared by the grouped copy the import writes.
const std::initializer_list<TCampo> CamposItem = {
    {"ProdutoDe", ftString, 20}, {"ProdutoPara", ftString, 20}, {"ProdutoDescricao", ftString, 40},
    {"ProdutoQtde", ftFloat, 0}, {"ProdutoUnitario", ftFloat, 0}, {"ProdutoValor", ftFloat, 0},
    {"CfopDe", ftString, 20}, {"AgruparMaterial", ftString, 20}, {"CfopPara", ftString, 20},
    {"IcmsDe", ftString, 20}, {"IcmsPara", ftString, 20}, {"IpiDe", ftString, 20}, {"IpiPara", ftString, 20},
    {"CofinsDe", ftString, 20}, {"CofinsPara", ftString, 20}, {"AliquotaIPI", ftFloat, 0},
    {"AliquotaIcms", ftFloat, 0}, {"ReducaoIcms", ftFloat, 0}, {"AliquotaPis", ftFloat, 0},
    {"AliquotaCofins", ftFloat, 0}, {"BaseCalculoIcms", ftFloat, 0}, {"BaseCalculoIcmsST", ftFloat, 0},
    {"AliquotaIcmsST", ftFloat, 0}, {"ValorIcmsST", ftFloat, 0}, {"BaseCalculoIPI", ftFloat, 0},
    {"ValorIPI", ftFloat, 0}, {"BaseCalculoPIS", ftFloat, 0}, {"BaseCalculoCofins", ftFloat, 0},
    {"ValorPIS", ftFloat, 0}, {"ValorCofins", ftFloat, 0}, {"ValorIcms", ftFloat, 0}, {"DescontoItem", ftFloat, 0},
    {"ValorFrete", ftFloat, 0}, {"DespesasAcessorias", ftFloat, 0}, {"UnidadeMedida", ftString, 20},
    {"DescricaoProdutoPara", ftString, 60}, {"UnidadeMaterial", ftString, 20}, {"FatorConversao", ftFloat, 0},
    {"QuantidadeConvertida", ftFloat, 0}, {"CodigoAlmoxarifado", ftFloat, 0}, {"AplicacaoDireta", ftInteger, 0},
    {"id_item", ftInteger, 0}, {"ProdutoValorLiquido", ftFloat, 0}, {"QuantidadeCompra", ftFloat, 0},
    {"UnidadeEstoque", ftString, 20}, {"NotaRemessa", ftInteger, 0}, {"SequencialNotaSaida", ftInteger, 0},
    {"QtdeCxPc", ftInteger, 0}, {"PctReducaoAliq", ftInteger, 0}, {"id_parametro_imp_ent_ICMS", ftFloat, 0},
    {"id_parametro_imp_ent_IPI", ftFloat, 0}, {"id_parametro_imp_ent_PISCOFINS", ftFloat, 0},
    {"FORMATO_ICMS_ST_RETIDO", ftFloat, 0}, {"ALIQUOTA_ICMS_ST_RETIDO", ftFloat, 0},
    {"BASE_CALCULO_ICMS_ST_RETIDO", ftFloat, 0}, {"ALIQUOTA_RED_ICMS_ST_RETIDO", ftFloat, 0},
    {"VALOR_ICMS_ST_RETIDO", ftFloat, 0}};

// Groups start hidden because the category decides which of them applies: AplicaVinculosCategoria
// hides the whole set and then shows the ones in use. Aligned left, the visible group takes the
// place of the hidden ones.
TGroupBox *Grupo(TForm *f, TWinControl *pai, const QString &nome, const QString &titulo) {
  auto *g = CreateControl<TGroupBox>(f, pai, nome);
  g->SetCaption(titulo);
  g->SetAlign(alLeft);
  g->SetWidth(260);
  g->SetVisible(false);
  return g;
}

// The zero of Delphi's TDateTime, which is how an empty date edit reads here. Comparing Date()
// with it is this screen's test for "no entry date typed".
const QDate DataVazia(1899, 12, 30);

}  // namespace

// Builds the whole screen in code, in dependency order: tables, their data sources, the panels and
// grids bound to those, and last the handlers that use them all. Geracao selects captions and
// behaviour, since the older generations are this class with other rules. No document is read
// here; that waits for ExecutaWS and FormShow.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent *AOwner,
                                                                                 TGeracaoMapeamento Geracao)
    : TF_DetailGrid5(AOwner), Geracao(Geracao) {
  SetName(Geracao == gmV3 ? "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo" : "F_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
  SetCaption(Geracao == gmV3 ? "Importação de XML CTe 3.00 e NFe 4.00" : "Importação de XML CTe 2.00 e NFe 3.10");
  SetBounds(0, 0, 1280, 760);
  SetWindowState(wsMaximized);
  B_Novo->SetCaption("&Imprimir Divergencias");
  B_Novo->SetVisible(false);
  B_Grava->SetCaption("&Importar");
  Novo1->SetVisible(false);
  Modifica1->SetVisible(false);

  RxMemoryData = Tabela(this, "RxMemoryData", CamposItem);
  RxMemoryDataAux = Tabela(this, "RxMemoryDataAux", CamposItem);
  RxMTitulos = Tabela(this, "RxMTitulos",
                      {{"Fornecedor", ftFloat, 0}, {"RazaoSocial", ftString, 100}, {"NumeroDuplicata", ftString, 7},
                       {"Valor", ftFloat, 0}, {"Sequencial", ftInteger, 0}, {"DataVencimento", ftDateTime, 0},
                       {"Aprovado", ftInteger, 0}, {"Adiantamento", ftInteger, 0}, {"SequencialTitulo", ftFloat, 0},
                       {"AdiantamentoDescricao", ftString, 40}});
  // ProdutoPara, CodigoAlmoxarifado and id_item tie a distribution row to its item in the grid.
  // The same list defines the auxiliary table, so a field added here appears in both.
  const std::initializer_list<TCampo> distribuicao = {
      {"CodigoContaContabil", ftFloat, 0}, {"ContaContabil", ftString, 100}, {"CodigoObjetoCusto", ftString, 7},
      {"ObjetoCusto", ftString, 19},        {"Valor", ftFloat, 0},            {"ProdutoPara", ftString, 20},
      {"CodigoAlmoxarifado", ftFloat, 0},   {"id_item", ftInteger, 0}};
  RxMDistribuicaoCusto = Tabela(this, "RxMDistribuicaoCusto", distribuicao);
  RxMDistribuicaoCustoAux = Tabela(this, "RxMDistribuicaoCustoAux", distribuicao);
  RxMemoryOrdemCompra = Tabela(this, "RxMemoryOrdemCompra",
                               {{"NUMERO_ORDEM_COMPRA", ftString, 15}, {"ANO_ORDEM_COMPRA", ftFloat, 0},
                                {"CODIGO_EMPENHO", ftFloat, 0}, {"PRAZO_PAGAMENTO", ftString, 40}});
  RxMemoryBO = Tabela(this, "RxMemoryBO",
                      {{"ID_BOLETIM_OCORRENCIA_DEV", ftFloat, 0}, {"DATA", ftDateTime, 0}, {"SEQUENCIAL_PEDIDO", ftFloat, 0},
                       {"DESC_RECEPCAO_FISICA", ftString, 3}, {"NF", ftFloat, 0}, {"TIPO_DEVOLUCAO", ftString, 8}});
  RxMemoryOcAnimais = Tabela(this, "RxMemoryOcAnimais",
                             {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", ftFloat, 0}, {"SEQUENCIAL_NOTA_ENTRADA", ftFloat, 0},
                              {"ID_ORDEM_COMPRA_GADO", ftFloat, 0}, {"PECUARISTA", ftString, 100},
                              {"PROPRIEDADE", ftString, 40}, {"VALOR_TOTAL", ftFloat, 0}});
  // Valor and DataEmissao are text because they are filled already formatted. NotaNaoEncontrada (1
  // or 0), tipo_doc and situacao together decide the colour of the row and the warning panels when
  // the grid is painted.
  RxMemoryDocRelacionados = Tabela(this, "RxMemoryDocRelacionados",
                                   {{"Nota", ftFloat, 0}, {"DataEmissao", ftString, 100}, {"especie", ftString, 7},
                                    {"serie", ftString, 19}, {"chaveacesso", ftString, 44}, {"Mod", ftString, 20},
                                    {"Valor", ftString, 20}, {"NotaNaoEncontrada", ftInteger, 0},
                                    {"sequencial_nota", ftFloat, 0}, {"tipo_doc", ftString, 10},
                                    {"situacao", ftString, 30}});
  for (const char *c : {"ProdutoValor", "ProdutoUnitario", "ProdutoValorLiquido"})
    RxMemoryData->FieldByName(c)->SetDisplayFormat("###,###,###,##0.00");
  RxMemoryData->FieldByName("ProdutoQtde")->SetDisplayFormat("#,###,##0.00");
  for (const char *c : {"QuantidadeConvertida", "QuantidadeCompra"})
    RxMemoryData->FieldByName(c)->SetDisplayFormat("#,0.000");
  // rates as the clerk reads them: "1,65", "12,00"
  for (const char *c : {"AliquotaIPI", "AliquotaIcms", "AliquotaPis", "AliquotaCofins"})
    RxMemoryData->FieldByName(c)->SetDisplayFormat(",0.00");
  RxMTitulos->FieldByName("Valor")->SetDisplayFormat("###,###,###,##0.00");
  DS_RxMemoryData = CriaFonteLeitura(this, "DS_RxMemoryData", RxMemoryData);
  DS_RxMemoryData->SetAutoEdit(true);  // the PARA cells are typed in the grid
  DS_RxMTitulos = CriaFonteLeitura(this, "DS_RxMTitulos", RxMTitulos);
  DS_RxMDistribuicaoCusto = CriaFonteLeitura(this, "DS_RxMDistribuicaoCusto", RxMDistribuicaoCusto);
  DS_RxMemoryDocRelacionados = CriaFonteLeitura(this, "DS_RxMemoryDocRelacionados", RxMemoryDocRelacionados);
  // The flags pass through NVL, so a flag left null in the category reads as 0 and the tests
  // against 1 need no null check; EMPENHO_FRETE and OBJETO_CUSTO_FRETE stay nullable.
  // edt_CategoriaEntradaExit opens the query, and loading another document or closing the form
  // closes it, so code that reads it has to run after a category was confirmed.
  q_CategoriaEntrada = ConsultaNomeada(
      this, "q_CategoriaEntrada",
      "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO, NVL(C.RELACIONAR_DOCUMENTOS, 0) RELACIONAR_DOCUMENTOS,\n"
      "  NVL(C.DEVOLUCAO, 0) DEVOLUCAO, NVL(C.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,\n"
      "  NVL(C.UTILIZA_QUANTIDADE_CAIXA, 0) UTILIZA_QUANTIDADE_CAIXA, NVL(C.NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,\n"
      "  NVL(C.SERVICOS, 0) SERVICOS, NVL(C.ID_MODALIDADE_TRANSPORTE, 0) ID_MODALIDADE_TRANSPORTE,\n"
      "  NVL(C.SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA, NVL(C.CONTRATO_DESPESA, 0) CONTRATO_DESPESA,\n"
      "  NVL(C.EXIGE_ORDEM_COMPRA_ANIMAIS, 0) EXIGE_ORDEM_COMPRA_ANIMAIS, NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO,\n"
      "  NVL(C.FRETE, 0) FRETE, C.EMPENHO_FRETE, C.OBJETO_CUSTO_FRETE,\n"
      "  NVL(C.PERMITIR_TRANSP_INTERESTADUAL, 0) PERMITIR_TRANSP_INTERESTADUAL,\n"
      "  NVL(C.OBTER_CONTA_DOC_REFERENCIADO, 0) OBTER_CONTA_DOC_REFERENCIADO,\n"
      "  NVL(C.CREDITA_ICMS, 0) CREDITA_ICMS, NVL(C.CREDITA_IPI, 0) CREDITA_IPI\n"
      "FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");

  // ---- header panel
  Panel_Dados = CreateControl<TPanel>(this, this, "Panel_Dados");
  Panel_Dados->SetAlign(alTop);
  Panel_Dados->SetHeight(172);
  CriaRotulo(this, Panel_Dados, "Label1", "Nota Entrada", 8, 8, 100);
  L_Documento = CriaRotulo(this, Panel_Dados, "L_Documento", "", 110, 8, 380);
  CriaRotulo(this, Panel_Dados, "Label2", "Remetente", 8, 28, 100);
  L_Remetente = CriaRotulo(this, Panel_Dados, "L_Remetente", "", 110, 28, 380);
  CriaRotulo(this, Panel_Dados, "Label3", "Valor", 8, 48, 100);
  L_Valor = CriaRotulo(this, Panel_Dados, "L_Valor", "", 110, 48, 380);
  CriaRotulo(this, Panel_Dados, "Label4", "Data Emissão", 8, 72, 100);
  edt_DataEmi = CreateControl<TcxDateEdit>(this, Panel_Dados, "edt_DataEmi");
  edt_DataEmi->SetBounds(110, 68, 110, 22);
  CriaRotulo(this, Panel_Dados, "Label5", "Data Entrada", 240, 72, 90);
  edt_Data = CreateControl<TcxDateEdit>(this, Panel_Dados, "edt_Data");
  edt_Data->SetBounds(330, 68, 110, 22);
  // Starts without an entry date, which keeps the red hint on and automatic taxes off until the
  // clerk gives one.
  edt_Data->Clear();
  CriaRotulo(this, Panel_Dados, "Label6", "Categoria de Entrada", 8, 100, 140);
  edt_CategoriaEntrada = CreateControl<TEdit>(this, Panel_Dados, "edt_CategoriaEntrada");
  edt_CategoriaEntrada->SetBounds(150, 96, 70, 22);
  b_Pesquisa = CreateControl<TSpeedButton>(this, Panel_Dados, "b_Pesquisa");
  b_Pesquisa->SetBounds(222, 96, 22, 22);
  b_Pesquisa->SetCaption("...");
  lblCategoria = CriaRotulo(this, Panel_Dados, "lblCategoria", "", 250, 100, 240);
  btnPreview = CreateControl<TSpeedButton>(this, Panel_Dados, "btnPreview");
  btnPreview->SetCaption("&DANFE");
  btnPreview->SetBounds(8, 144, 80, 24);
  CriaRotulo(this, Panel_Dados, "Label7", "*Agrupar Qtde: Não somar a quantidade ao fazer a importação", 8, 124, 480);
  lbPreenchimento =
      CriaRotulo(this, Panel_Dados, "lbPreenchimento",
                 "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos", 100, 148, 480);
  lbPreenchimento->Font()->SetColor(clRed);
  pnTopoDireito = CreateControl<TPanel>(this, Panel_Dados, "pnTopoDireito");
  pnTopoDireito->SetAlign(alRight);
  pnTopoDireito->SetWidth(300);
  gbOrdemCompra = Grupo(this, pnTopoDireito, "gbOrdemCompra", "Ordem Compra");
  Memo_OrdemCompra = CreateControl<TMemo>(this, gbOrdemCompra, "Memo_OrdemCompra");
  Memo_OrdemCompra->SetVisible(false);
  gbBoletimOcorrencia = Grupo(this, pnTopoDireito, "gbBoletimOcorrencia", "Boletim Ocorrência");
  // Its parent is the Boletim Ocorrência group, not the panel: it shows only while that group
  // shows, whatever its own Visible says.
  GRB_RegraFinanceira = Grupo(this, gbBoletimOcorrencia, "GRB_RegraFinanceira", "Regra Financeira");
  gbContratoDespesas = Grupo(this, pnTopoDireito, "gbContratoDespesas", "Contrato Despesas");
  edtContrato = CreateControl<TEdit>(this, gbContratoDespesas, "edtContrato");
  edtContrato->SetBounds(8, 20, 80, 22);
  gbOrdemCompraAnimais = Grupo(this, pnTopoDireito, "gbOrdemCompraAnimais", "Ordem Compra Animais");

  // ---- item grid
  Panel3 = CreateControl<TPanel>(this, this, "Panel3");
  Panel3->SetAlign(alClient);
  auto *lateral = CreateControl<TPanel>(this, Panel3, "pnRegrasImpostos");
  lateral->SetAlign(alRight);
  lateral->SetWidth(64);
  btnVisualizaRegrasImpostos = CreateControl<TSpeedButton>(this, lateral, "btnVisualizaRegrasImpostos");
  btnVisualizaRegrasImpostos->SetHint("Visualizar Regras de Impostos");
  btnVisualizaRegrasImpostos->SetCaption("Regras");
  btnVisualizaRegrasImpostos->SetBounds(4, 4, 56, 40);
  // Hidden until HabilitaDesabilitaImpostoEntradaAutomatico finds automatic taxes in force for the
  // entry date; without them there are no applied rules to look at.
  btnVisualizaRegrasImpostos->SetVisible(false);
  cxGrid1 = CreateControl<TcxGrid>(this, Panel3, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  cxGrid1DBBandedTableView1 = CreateControl<TcxGridDBBandedTableView>(this, cxGrid1, "cxGrid1DBBandedTableView1");
  auto *v = cxGrid1DBBandedTableView1;
  v->SetDataSource(DS_RxMemoryData);
  v->SetGroupByBox(false);
  // With row select on, the grid would select whole rows and the PARA cells could not be edited in
  // place, so the option is taken out of the set.
  v->SetOptions(v->Options() & ~dgRowSelect);
  cxGrid1->Levels()->Add()->SetGridView(v);
  // The order of these names fixes the band numbers 0 to 6 that the column table below refers to.
  // Inserting a band in the middle means renumbering that table.
  for (const char *b : {"Itens", "Material", "CFOP", "ICMS", "ICMS ST", "IPI", "PIS/COFINS"}) v->Bands()->Add(b);
  struct TColuna {
    int banda;
    const char *titulo, *campo;
    int largura;
    bool editavel;
  };
  // One row per grid column: band, title, field, width and whether the clerk may type in it. The
  // field name matters beyond the binding, because the rest of the screen finds columns with
  // ColumnByFieldName. Some of the editable flags are only a starting value: the category and the
  // automatic taxes change them later.
  static const TColuna colunas[] = {
      {0, "Código", "ProdutoDe", 70, false},          {0, "Descrição", "ProdutoDescricao", 200, false},
      {0, "Qtde", "ProdutoQtde", 60, false},          {0, "Und", "UnidadeMedida", 40, true},
      {0, "Unitário", "ProdutoUnitario", 70, false},  {0, "Valor Bruto", "ProdutoValor", 80, false},
      {0, "Valor Líquido", "ProdutoValorLiquido", 80, false},
      {1, "Código", "ProdutoPara", 70, true},         {1, "Descrição", "DescricaoProdutoPara", 180, false},
      {1, "Nota Remessa", "NotaRemessa", 70, true},   {1, "Und", "UnidadeMaterial", 40, true},
      {1, "Qtde Cx/Pç", "QtdeCxPc", 60, true},        {1, "Qtde Compra", "QuantidadeCompra", 70, false},
      {1, "Fator", "FatorConversao", 50, true},       {1, "Und Estoque", "UnidadeEstoque", 50, false},
      {1, "Qtde Estoque", "QuantidadeConvertida", 70, false},
      {1, "Aplicação Direta", "AplicacaoDireta", 50, true},
      {1, "Almox", "CodigoAlmoxarifado", 50, true},   {1, "Agrupar Qtde*", "AgruparMaterial", 50, true},
      {2, "DE", "CfopDe", 45, false},                 {2, "PARA", "CfopPara", 50, true},
      {3, "DE", "IcmsDe", 40, false},                 {3, "PARA", "IcmsPara", 45, true},
      {3, "Alíq.", "AliquotaIcms", 45, false},        {3, "% Redução", "ReducaoIcms", 55, true},
      {4, "Formato", "FORMATO_ICMS_ST_RETIDO", 60, true},
      {4, "Base Cálculo", "BASE_CALCULO_ICMS_ST_RETIDO", 70, true},
      {4, "Alíq.", "ALIQUOTA_ICMS_ST_RETIDO", 45, true},
      {4, "Alíq Red.", "ALIQUOTA_RED_ICMS_ST_RETIDO", 50, true},
      {4, "Valor", "VALOR_ICMS_ST_RETIDO", 60, true},
      {5, "DE", "IpiDe", 40, false},                  {5, "PARA", "IpiPara", 45, true},
      {5, "Alíq.", "AliquotaIPI", 45, false},         {6, "DE", "CofinsDe", 40, false},
      {6, "PARA", "CofinsPara", 45, true},            {6, "Alíq.PIS", "AliquotaPis", 55, false},
      {6, "Alíq.COF", "AliquotaCofins", 55, false}};
  v->BeginUpdate();
  int posicao = 0;
  // posicao runs on across the bands instead of restarting: the seven columns of band 0 take 0 to
  // 6, so the first column of "Material" gets 7. Within a band the columns follow the order of the
  // table.
  for (const TColuna &c : colunas) {
    TColumn *col = v->CreateColumn(QString("cxGrid1DBBandedTableView1") + c.campo, c.campo, c.titulo, c.largura);
    col->SetBandIndex(c.banda, posicao++);
    col->SetReadOnly(!c.editavel);
  }
  v->EndUpdate();
  // The two check boxes store different things: AplicacaoDireta is an integer field holding 1 or
  // 0, while AgruparMaterial is a string field holding the words "True" or "False". Code that
  // tests AgruparMaterial has to compare with those texts.
  v->ColumnByFieldName("AplicacaoDireta")->SetCheckBox("1", "0");
  v->ColumnByFieldName("AgruparMaterial")->SetCheckBox("True", "False");
  // the retained ST's format is chosen by its name
  auto *formato = v->ColumnByFieldName("FORMATO_ICMS_ST_RETIDO")->SetPropertiesClass<TcxImageComboBoxProperties>();
  // The null entry lets the clerk take a chosen format back, leaving the field empty rather than
  // at some number.
  formato->AddItem(QVariant(), -1, "");
  formato->AddItem(1, -1, "ICMS Retido por ST");
  formato->AddItem(2, -1, "ICMS/ST Apurado no Momento da Entrada no Estabelecimento");
  v->ColumnByFieldName("ProdutoValorLiquido")->SetFooterSummary(skSum, "###,###,###,##0.00");
  // Stays hidden unless the confirmed category asks for the remittance notes to be pointed
  // (REALIZAR_APONTAMENTO_RET_REM); QtdeCxPc likewise waits for UTILIZA_QUANTIDADE_CAIXA.
  // edt_CategoriaEntradaExit switches both.
  v->ColumnByFieldName("NotaRemessa")->SetVisible(false);
  v->ColumnByFieldName("QtdeCxPc")->SetVisible(false);
  // the lookups of the PARA columns; the four tax lookups do nothing under automatic taxes
  struct TPesquisaColuna {
    const char *campo;
    int tipo;
    bool imposto, posta;
  };
  // tipo is the kind passed to AbrePesquisa, imposto marks the columns the tax rules take over,
  // and posta says whether the row is posted after the choice. ProdutoPara and CodigoAlmoxarifado
  // are not posted by this handler, so after those lookups it leaves the row in whatever state the
  // steps for the column left it.
  static const TPesquisaColuna pesquisas[] = {{"CfopPara", 1, true, true},    {"IcmsPara", 2, true, true},
                                              {"IpiPara", 3, true, true},     {"CofinsPara", 4, true, true},
                                              {"NotaRemessa", 10, false, true}, {"CodigoAlmoxarifado", 5, false, false},
                                              {"UnidadeMaterial", 7, false, true}, {"ProdutoPara", 0, false, false}};
  for (const TPesquisaColuna &p : pesquisas) {
    auto *botao = v->ColumnByFieldName(p.campo)->SetPropertiesClass<TcxButtonEditProperties>();
    // p is captured by value, so each button keeps its own row of the table. Inside the lambda the
    // member is written this->Geracao because the constructor's parameter of the same name hides
    // it and is not captured.
    botao->OnButtonClick = [this, p](TComponent *, int) {
      // The flag is read at the click, not when the button is built, because it changes with the
      // entry date. Abort raises Delphi's silent exception: the click ends with no message and the
      // row is unchanged.
      if (p.imposto && vImpostoEntradaAutomatico) Abort();
      const QString r = AbrePesquisa(p.tipo);
      if (r.isEmpty()) return;
      // Assigning to a field needs the dataset in edit state. A row already being edited or
      // inserted is left as it is, so other cells typed and not yet posted are kept.
      if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
      RxMemoryData->FieldByName(p.campo)->SetAsString(r);
      // (the first generation's unit lookup leaves the factor as it was)
      if (QString(p.campo) == "UnidadeMaterial" && this->Geracao != gmV1 &&
          !RxMemoryData->FieldByName("ProdutoPara")->AsString().isEmpty())
        AtualizaFatorConversao(RxMemoryData->FieldByName("ProdutoPara")->AsString(), r);
      // A new material changes what depends on it. The third generation looks up the direct
      // application of the material; the older ones first propose a warehouse and then let the
      // memo's purchase orders have their say. The distribution is shown last, once the row
      // carries the new material.
      if (QString(p.campo) == "ProdutoPara") {
        if (this->Geracao == gmV3) AplicacaoDiretaDoMaterial(r);
        else {
          PropoeAlmoxarifado();
          MaterialEscolhidoNasOrdens(r);
        }
        MostraDistribuicao();
      }
      if (p.posta && RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
    };
  }
  // a code typed into the "Código" cell first refreshes the mapped rows, then is stored
  if (Geracao == gmV3)
    v->ColumnByFieldName("ProdutoPara")->Properties()->OnValidate = [this](TComponent *, QVariant &texto, QString &,
                                                                           bool &) {
      if (!texto.toString().trimmed().isEmpty()) AtualizaItensMapeados();
    };

  // ---- bottom: related documents, bills, distribution
  pnlVencimentos = CreateControl<TPanel>(this, this, "pnlVencimentos");
  pnlVencimentos->SetAlign(alBottom);
  pnlVencimentos->SetHeight(190);
  grpDocReferenciados = CreateControl<TGroupBox>(this, pnlVencimentos, "grpDocReferenciados");
  grpDocReferenciados->SetCaption("Documentos Referenciados");
  grpDocReferenciados->SetAlign(alLeft);
  grpDocReferenciados->SetWidth(520);
  gridDocRelacionados = CriaGradeLeitura(this, grpDocReferenciados, "gridDocRelacionados", DS_RxMemoryDocRelacionados,
                                         {{"Mod", "Modelo", 45},
                                          {"Nota", "Nota", 70},
                                          {"DataEmissao", "Data Emissão", 80},
                                          {"especie", "Espécie", 50},
                                          {"serie", "Série", 40},
                                          {"chaveacesso", "Chave Acesso", 300},
                                          {"tipo_doc", "Tipo Doc.", 70}});
  gridDocRelacionados->SetAlign(alClient);
  // a related document not found, or not closed, in red; an outbound one not authorised in blue
  gridDocRelacionados->OnDrawColumnCell = [this](TComponent *, const TRect &r, int col, TColumn *c, TGridDrawState s) {
    TCanvas *canvas = gridDocRelacionados->Canvas();
    // The tests go in order. A note that was not found is red whatever else it holds; a found
    // inbound note ("Entrada") is red unless its situation is F; a found outbound note ("Saida")
    // is blue unless it is I. The colour has to be set before DefaultDrawColumnCell at the end,
    // which paints with the current font.
    const QString tipo = RxMemoryDocRelacionados->FieldByName("tipo_doc")->AsString();
    const QString situacao = RxMemoryDocRelacionados->FieldByName("situacao")->AsString();
    // the warning panels stay once shown
    if (RxMemoryDocRelacionados->FieldByName("NotaNaoEncontrada")->AsInteger() == 1) {
      canvas->Font()->SetColor(clRed);
      pnlDocRefNaoEncontrado->SetCaption(tipo == "Não Encon."
                                             ? "Documento Referenciado não encontrado"
                                             : "Documento referenciado não encontrado em Notas Entrada ou a Nota de "
                                               "Entrada não está fechada");
      pnlDocRefNaoEncontrado->SetVisible(true);
    } else if (tipo.startsWith("E") && situacao != "F") {
      canvas->Font()->SetColor(clRed);
      pnlDocRefNaoEncontrado->SetCaption(
          "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada");
      pnlDocRefNaoEncontrado->SetVisible(true);
    } else if (tipo.startsWith("S") && situacao != "I") {
      canvas->Font()->SetColor(clBlue);
      pnlDocRefNaoEncontradoSaida->SetVisible(true);
    }
    gridDocRelacionados->DefaultDrawColumnCell(r, col, c, s);
  };
  grpTituloPagar = CreateControl<TGroupBox>(this, pnlVencimentos, "grpTituloPagar");
  grpTituloPagar->SetCaption("Títulos a Pagar");
  grpTituloPagar->SetAlign(alClient);
  pTituloPagar = CreateControl<TPanel>(this, grpTituloPagar, "pTituloPagar");
  pTituloPagar->SetAlign(alRight);
  pTituloPagar->SetWidth(90);
  sbInserirTitulo = CreateControl<TSpeedButton>(this, pTituloPagar, "sbInserirTitulo");
  sbInserirTitulo->SetCaption("Inclui Titulo");
  sbInserirTitulo->SetBounds(4, 8, 82, 26);
  sbExcluirTitulo = CreateControl<TSpeedButton>(this, pTituloPagar, "sbExcluirTitulo");
  sbExcluirTitulo->SetCaption("Exclui Titulo");
  sbExcluirTitulo->SetBounds(4, 40, 82, 26);
  gridTitulos = CriaGradeLeitura(this, grpTituloPagar, "gridTitulos", DS_RxMTitulos,
                                 {{"Fornecedor", "Fornecedor", 70},
                                  {"RazaoSocial", "Razão Social", 220},
                                  {"DataVencimento", "Data Vencimento", 100},
                                  {"Valor", "Valor", 90},
                                  {"AdiantamentoDescricao", "Observação", 140}});
  gridTitulos->SetAlign(alClient);
  // The footer adds up the bills as they stand in the grid, advances included, so the clerk can
  // compare the sum with the document's value.
  gridTitulos->ColumnByFieldName("Valor")->SetFooterSummary(skSum, "###,###,###,##0.00");
  GBDistribuicao = CreateControl<TGroupBox>(this, pnlVencimentos, "GBDistribuicao");
  GBDistribuicao->SetCaption("Distribuição Financeira");
  GBDistribuicao->SetAlign(alRight);
  GBDistribuicao->SetWidth(420);
  GBDistribuicao->SetVisible(false);
  gridDistribuicao = CriaGradeLeitura(this, GBDistribuicao, "gridDistribuicao", DS_RxMDistribuicaoCusto,
                                      {{"CodigoContaContabil", "Código", 60},
                                       {"ContaContabil", "Conta Contábil", 130},
                                       {"CodigoObjetoCusto", "Código", 55},
                                       {"ObjetoCusto", "Objeto Custo", 100},
                                       {"Valor", "Valor", 70}});
  gridDistribuicao->SetAlign(alClient);
  gridDistribuicao->ColumnByFieldName("Valor")->SetFooterSummary(skSum, "###,###,###,##0.00");
  pnlGerandoNota = CreateControl<TPanel>(this, this, "pnlGerandoNota");
  pnlGerandoNota->SetCaption("Aguarde, criando nota!");
  pnlGerandoNota->SetColor(clWhite);
  pnlGerandoNota->SetBounds(0, 0, 300, 60);
  pnlGerandoNota->SetVisible(false);

  // ---- handlers
  edt_CategoriaEntrada->OnExit = [this](TComponent *s) { edt_CategoriaEntradaExit(s); };
  // Typing only refreshes the hint. The work of a category (its query, the bills, the links) waits
  // for OnExit, so a half-typed code does not rebuild anything.
  edt_CategoriaEntrada->OnChange = [this](TComponent *) { MostraPreenchimento(); };
  edt_CategoriaEntrada->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_Pesquisa->Click();
  };
  edt_Data->OnChange = [this](TComponent *) { MostraPreenchimento(); };
  // The entry date decides whether automatic taxes apply, so the switch is worked out again when
  // the clerk leaves the field.
  edt_Data->OnExit = [this](TComponent *) { HabilitaDesabilitaImpostoEntradaAutomatico(); };
  // an empty entry date offers the server's day to type over
  edt_Data->OnEnter = [this](TComponent *) {
    if (edt_Data->Date() == DataVazia) edt_Data->SetDate(DateTimeToQDateTime(RetornaDataHoraServidor()).date());
  };
  // Setting the text in code fires OnChange but not OnExit, so the exit handler is called by hand;
  // without that call the chosen category would be displayed but not applied. Closing the lookup
  // without a choice leaves r null and the old category in place.
  b_Pesquisa->OnClick = [this](TComponent *) {
    QVariant r;
    F_PesquisaGlobal5->Open("SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\"\n"
                            "  FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY DESCRICAO",
                            1, r, {}, pgWordSearch, 3, 2);
    if (r.isNull()) return;
    edt_CategoriaEntrada->SetText(r.toString());
    edt_CategoriaEntradaExit(edt_CategoriaEntrada);
  };
  btnVisualizaRegrasImpostos->OnClick = [this](TComponent *s) { btnVisualizaRegrasImpostosClick(s); };
  btnPreview->OnClick = [this](TComponent *s) { btnPreviewClick(s); };
  CriaEventosGrade();
  CriaVinculos();
  CriaEventosTitulos();
  CriaEventosDistribuicao();
  CriaDivergencia();
  // Runs after every control and handler above exists, so that it may touch them.
  FormCreate(this);
  vImportacaoAutomatica = false;
  Regras = RegrasImpostoEntrada();
  if (Geracao == gmV3) F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = this;
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
  // Clears the global pointer only if it is this very instance. An older generation's screen, or a
  // second one, being destroyed must not wipe the pointer to another that is still open.
  if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this) F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
  vImportacaoAutomatica = false;
}

// Needs ExecutaWS to have been called before, since loading the header raises when there is no
// document. The warning panels are hidden first because painting the related documents may show
// them again and nothing else here turns them off.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  pnlDocRefNaoEncontrado->SetVisible(false);
  pnlDocRefNaoEncontradoSaida->SetVisible(false);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaCabecalhoNotaXML();
  vCategoriaServico = 0;
}

// EmptyTable removes the rows but leaves the tables open. They are opened just once, in the
// constructor, so closing them here would break the next showing of the same form.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose(TComponent *Sender, TCloseAction &Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  for (TRxMemoryData *t : {RxMemoryData, RxMemoryDataAux, RxMTitulos, RxMDistribuicaoCusto, RxMDistribuicaoCustoAux,
                           RxMemoryOrdemCompra, RxMemoryBO, RxMemoryOcAnimais, RxMemoryDocRelacionados})
    t->EmptyTable();
  q_CategoriaEntrada->Close();
  Q_Divergencia->Close();
}

// ---------------------------------------------------------------- hand-over and loading

TSupplierXMLNode TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Inf() const {
  // Follows vTipoDocumento: "NFe" reads NFe/infNFe, any other value reads CTe/infCte.
  return Doc->Xml().Root().Node(vTipoDocumento == "NFe" ? "NFe/infNFe" : "CTe/infCte");
}

// Keeps a pointer to the document, not a copy: the caller must keep Documento alive for as long as
// the screen reads it. The XML branch is chosen from sEspecie and not through Inf(), because
// vTipoDocumento may still describe the document loaded before.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const TSupplierDocument &Documento, const QString &sEspecie) {
  Doc = &Documento;
  const TSupplierXMLNode inf = Doc->Xml().Root().Node(sEspecie == "NFE" ? "NFe/infNFe" : "CTe/infCte");
  CNPJDestinatario = inf.Text("dest/CNPJ");
  // A recipient that is a person has a CPF in place of the CNPJ. For the issuer the same fallback
  // is made for an NF-e only.
  if (CNPJDestinatario.isEmpty()) CNPJDestinatario = inf.Text("dest/CPF");
  CNPJEmitente = inf.Text("emit/CNPJ");
  if (CNPJEmitente.isEmpty() && sEspecie == "NFE") CNPJEmitente = inf.Text("emit/CPF");
}

// The hint stays while the entry date is empty or the category is not a number other than zero: ""
// and "abc" fail the conversion and "0" is refused, while "12" with a date hides it. Whether
// category 12 exists is not checked here but when the field is left.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MostraPreenchimento() {
  bool ok = false;
  const double categoria = edt_CategoriaEntrada->Text().trimmed().toDouble(&ok);
  lbPreenchimento->SetVisible(edt_Data->Date() == DataVazia || !ok || categoria == 0);
}

// Appends one bill. A negative Fornecedor means the document's issuer, and then RazaoSocial is
// ignored in favour of the issuer's name; any other value is stored as given together with the
// name passed. An invalid due date leaves DataVencimento empty.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaTitulo(const TDecimal &Valor, const QString &Numero,
                                                              const QDate &Vencimento, int Aprovado, int Adiantamento,
                                                              double SequencialTitulo, double Fornecedor,
                                                              const QString &RazaoSocial) {
  RxMTitulos->Append();
  RxMTitulos->FieldByName("Valor")->SetAsFloat(Valor.ToDouble());
  RxMTitulos->FieldByName("NumeroDuplicata")->SetAsString(Numero);
  if (Vencimento.isValid()) RxMTitulos->FieldByName("DataVencimento")->SetAsDateTime(QDateTime(Vencimento, QTime()));
  RxMTitulos->FieldByName("Fornecedor")->SetAsFloat(Fornecedor < 0 ? codFornec : Fornecedor);
  RxMTitulos->FieldByName("RazaoSocial")->SetAsString(Fornecedor < 0 ? NomeEmitente : RazaoSocial);
  RxMTitulos->FieldByName("Aprovado")->SetAsInteger(Aprovado);
  RxMTitulos->FieldByName("Adiantamento")->SetAsInteger(Adiantamento);
  // An advance already exists as a bill, so its own key goes into both Sequencial and
  // SequencialTitulo. A new bill takes the next number of contadorTitulos, and advances do not use
  // up that counter: one advance and two new bills give the new ones 1 and 2 after a fresh load.
  if (Adiantamento == 1) {
    RxMTitulos->FieldByName("Sequencial")->SetAsFloat(SequencialTitulo);
    RxMTitulos->FieldByName("SequencialTitulo")->SetAsFloat(SequencialTitulo);
    RxMTitulos->FieldByName("AdiantamentoDescricao")->SetAsString("Adiantamento");
  } else {
    RxMTitulos->FieldByName("Sequencial")->SetAsInteger(contadorTitulos++);
  }
  RxMTitulos->Post();
}

// Walks the table itself, so the cursor of the bills grid ends after the last row; a caller that
// needs a current row has to position it again. With no advance the result is zero.
TDecimal TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SomaTitulosAdiantamento() {
  TDecimal soma;
  for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next())
    if (RxMTitulos->FieldByName("Adiantamento")->AsInteger() == 1)
      soma += TDecimal::FromDouble(RxMTitulos->FieldByName("Valor")->AsFloat());
  return soma;
}

// Loads the document from the top: state cleared, header, issuer, transport, advances, bills,
// related documents. The order matters: the advances need the supplier code found with the issuer,
// and the bills need to know how much the advances already cover. The item table is only emptied
// here; the items come once a category is confirmed.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaCabecalhoNotaXML() {
  if (!Doc) throw Exception("Nenhum documento carregado");
  // Restarted together with the bills table, which is emptied further down, so the new bills
  // number from 1.
  contadorTitulos = 1;
  edt_CategoriaEntrada->SetText("");
  DataEmissao.clear();
  edt_DataEmi->Clear();
  vTipoDocumento = nEspecie == "NFE" ? "NFe" : "CTe";
  const bool nfe = vTipoDocumento == "NFe";
  cxGrid1->SetHeight(nfe ? 262 : Geracao == gmV3 ? 210 : 135);
  // The buttons to add and remove bills belong to the CT-e; an NF-e hides the whole panel.
  pTituloPagar->SetVisible(!nfe);
  q_CategoriaEntrada->Close();
  for (TRxMemoryData *t : {RxMemoryData, RxMDistribuicaoCusto, RxMemoryOrdemCompra, RxMemoryBO, RxMemoryOcAnimais})
    t->EmptyTable();
  Memo_OrdemCompra->Lines()->Clear();

  // header
  const TSupplierXMLNode inf = Inf();
  const auto texto = [&inf](const QString &caminho) { return inf.Text(caminho); };
  const QString id = Doc->Key();
  // The NF-e key is stored with the prefix "NFe" before its digits, the CT-e key bare. A
  // comparison with ChaveAcessoNFe has to allow for that.
  ChaveAcessoNFe = nfe ? "NFe" + id : id;
  const QString dhEmi = texto("ide/dhEmi");
  // Cuts the ISO date by position: "2024-03-15T10:20:00-03:00" gives "15/03/2024". When the XML
  // has no dhEmi the three pieces are empty and the result is "//", the value tested further down
  // to let the clerk type the date.
  DataEmissao = dhEmi.mid(8, 2) + "/" + dhEmi.mid(5, 2) + "/" + dhEmi.left(4);
  NumeroNota = texto(nfe ? "ide/nNF" : "ide/nCT");
  Serie = texto("ide/serie");
  if (nfe) {
    Especie = texto("ide/mod");
    DespesasAcessorias = texto("total/ICMSTot/vOutro");
    ValorTotal = texto("total/ICMSTot/vNF");
    Descontos = texto("total/ICMSTot/vDesc");
    TotalProdutos = texto("total/ICMSTot/vProd");
    ValorIPINota = texto("total/ICMSTot/vIPI");
    ValorFrete = texto("total/ICMSTot/vFrete");
    SubstituicaoICMS = texto("total/ICMSTot/vST");
  } else {
    Especie = "57";
    // A CT-e has no product totals, so these texts are set to "0" instead of keeping the values of
    // an NF-e loaded earlier.
    DespesasAcessorias = Descontos = TotalProdutos = ValorIPINota = ValorFrete = SubstituicaoICMS = "0";
    ValorTotal = valorServico = texto("vPrest/vTPrest");
    cMunicipioOrigem = texto("ide/cMunIni");
    cMunicipioDestino = texto("ide/cMunFim");
    UFIni = texto("ide/UFIni");
    UFFim = texto("ide/UFFim");
  }
  btnPreview->SetVisible(nfe);
  grpDocReferenciados->SetVisible(!nfe);

  // issuer
  auto emitente = NovaConsulta(
      "SELECT E.ID_ENTIDADE, E.NOME, E.UF, E.CODIGO_ENTIDADE, F.CODIGO_FORNECEDOR,\n"
      "  NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"
      "  CASE WHEN E.SIMPLES_NACIONAL = 1 THEN 2 WHEN C.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END ENQUADRAMENTO_CLIENTE,\n"
      "  CASE WHEN E.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END ENQUADRAMENTO_FORNECEDOR\n"
      "FROM KOVRA_VEN.ENTIDADE E\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "WHERE (:FORNECEDOR <> 0 AND F.CODIGO_FORNECEDOR = :FORNECEDOR)\n"
      "   OR (:FORNECEDOR = 0 AND KOVRA.SO_NUMERO(E.CPF_CNPJ) = :CNPJ)\n"
      "ORDER BY F.CODIGO_FORNECEDOR");
  // With a supplier code given, the issuer is searched by that code; with 0, by the digits of its
  // CNPJ or CPF. If several rows match, the first by supplier code is used.
  emitente->ParamByName("FORNECEDOR")->SetAsFloat(codigo_fornecedor);
  emitente->ParamByName("CNPJ")->SetAsString(CNPJEmitente);
  emitente->Open();
  // An unknown issuer stops the load, as an exception for an unattended import and as a message
  // followed by a silent Abort for the clerk. Everything after this point relies on the entity
  // having been found.
  if (emitente->IsEmpty()) {
    if (vImportacaoAutomatica) throw Exception("Entidade não cadastrada");
    Application->MessageBox("Entidade não cadastrada", "Importação XML", MB_ICONINFORMATION);
    Abort();
  }
  // codigo_fornecedor is both the search key above and a result here. An entity that is not
  // registered as a supplier still comes through the left join, with a null code read as 0, and is
  // then offered no advances.
  codFornec = codigo_fornecedor = emitente->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
  codFornecNf = int(codFornec);
  IdEntidade = emitente->FieldByName("ID_ENTIDADE")->AsFloat();
  UF = emitente->FieldByName("UF")->AsString();
  NomeEmitente = emitente->FieldByName("NOME")->AsString();
  L_Remetente->SetCaption(NomeEmitente);
  NaturezaEstabelecimento = emitente->FieldByName("NATUREZA_ESTABELECIMENTO")->AsInteger();
  // The description is picked by index, and qBound keeps the index inside the five names: a code
  // of 7 would read as "Importador", a negative one as "Nulo". A name added to the list needs the
  // upper bound raised with it.
  static const char *const naturezas[] = {"Nulo", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
  NaturezaEstabelecimentoDescricao = naturezas[qBound(0, NaturezaEstabelecimento, 4)];
  EnquadramentoFornecedor = emitente->FieldByName("ENQUADRAMENTO_FORNECEDOR")->AsInteger();
  EnquadramentoFornecedorDescricao = EnquadramentoFornecedor == 2 ? "Simples Nacional" : "Nulo";
  EnquadramentoCliente = emitente->FieldByName("ENQUADRAMENTO_CLIENTE")->AsInteger();
  EnquadramentoClienteDescricao =
      EnquadramentoCliente == 2 ? "Simples Nacional" : EnquadramentoCliente == 1 ? "Consumidor" : "Nulo";

  // A date taken from the XML locks the field, since it belongs to the document. Without one
  // ("//") the field stays empty and open for the clerk.
  if (DataEmissao != "//") {
    edt_DataEmi->SetDate(QDate::fromString(DataEmissao, "dd/MM/yyyy"));
    edt_DataEmi->SetEnabled(false);
  } else {
    edt_DataEmi->SetEnabled(true);
  }
  // The state of the importing company, read from its own register and not from the XML. The CFOP
  // lookup compares it with the issuer's state.
  UfDestinatario = RetornaCampo("KOVRA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "", CodigoEmpresa).toString();
  L_Documento->SetCaption(NumeroNota);
  L_Valor->SetCaption(FormatFloat("###,###,###,##0.00", TDecimal::FromText(ValorTotal).ToDouble()));

  // transport
  if (nfe) {
    for (const TSupplierXMLNode &vol : inf.Nodes("transp/vol")) {
      PesoBruto = vol.Text("pesoB");
      EspVol = vol.Text("esp");
      PesoLiquido = vol.Text("pesoL");
    }
    PlacaTransporte = texto("transp/veicTransp/placa");
    UFTransportadora = texto("transp/transporta/UF");
  } else {
    PesoBruto = EspVol = PesoLiquido = "0";
    PlacaTransporte.clear();
    UFTransportadora.clear();
  }

  // advances of the supplier, then the document's bills
  RxMTitulos->EmptyTable();
  RxMemoryDocRelacionados->EmptyTable();
  // The total as a two-decimal amount, used for the advances and compared with their sum below.
  nValotTotalNF = TDecimal::FromText(ValorTotal).Round(2, arMetadePar);
  // only this generation offers the supplier's open advances
  if (Geracao == gmV3 && !vImportacaoAutomatica && codFornec > 0) {
    TScopedForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> dialogo(
        new TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(this, *this));
    TQuery *titulos = dialogo->Q_Titulo_Adiantamento;
    // Nothing is offered when AbreDaTela returns false. A single advance needs just a yes or no;
    // with several, the clerk picks them in the dialog, which is given the invoice total before it
    // is shown.
    if (!dialogo->AbreDaTela()) {
    } else if (titulos->RecordCount() == 1) {
      if (MessageDlg("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                     "título na Nota Entrada?",
                     mtConfirmation, {mbYes, mbNo}) == mrYes) {
        // an advance not paid yet pays nothing of the invoice
        if (titulos->FieldByName("DATA_BAIXA")->IsNull())
          MessageDlg("O adiantamento não está liquidado! Efetue a liquidação deste título (" +
                         titulos->FieldByName("NUMERO_TITULO")->AsString() +
                         ") para poder inclui-lo nos Vencimentos desta Nota!",
                     mtError, {mbOK});
        else
          AdicionaAdiantamento(titulos, nValotTotalNF, -1, QString());
      }
    } else if (MessageDlg("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                          "para adicionar na Nota Entrada?",
                          mtConfirmation, {mbYes, mbNo}) == mrYes) {
      dialogo->rVALOR_TOTAL = nValotTotalNF;
      dialogo->ShowModal();
    }
  }
  // Summed again from the bills table, so it counts what was really added, whether through the
  // question, through the dialog or not at all.
  const TDecimal A = SomaTitulosAdiantamento();
  // When the advances cover the total, no further bill is made: a total of 1000.00 with advances
  // of 1000.00 stops here, with advances of 400.00 it goes on. A document whose total is zero goes
  // on as well.
  if (nValotTotalNF.IsZero() || nValotTotalNF > A) {
    if (nfe) {
      for (const TSupplierXMLNode &dup : inf.Nodes("cobr/dup")) {
        const bool valor = dup.Node("vDup").Exists();
        AdicionaTitulo(valor ? TDecimal::FromText(dup.Text("vDup")) - A : TDecimal(), dup.Text("nDup"),
                       QDate::fromString(dup.Text("dVenc"), "yyyy-MM-dd"), 0);
      }
    } else {
      // Enabled before the bills are made, because CarregaTitulosCTe turns them off again when the
      // carrier's plan produces the bills. The other way round, the clerk could alter planned
      // bills.
      sbInserirTitulo->SetEnabled(true);
      sbExcluirTitulo->SetEnabled(true);
      CarregaTitulosCTe();
    }
  }
  // Reads through Inf() and the company set for the screen, and fills the grid that is visible for
  // a CT-e alone.
  if (!nfe) CarregaDocumentosRelacionados();
  RxMemoryData->SortOnFields("ProdutoPara");
  Confere = true;
  MostraPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto();
}

// Returns the query closed, with EMPRESA and CHAVE still to be set, so one object can serve many
// keys. ORDER BY 10 sorts by TIPO, which puts inbound notes ('E') before outbound ones ('S'): a
// reader that takes just the first row gets the inbound note when both exist. An authorised NF-e
// turns the outbound situation into 'I' unless the note itself is 'C' or 'R'.
std::unique_ptr<TQuery> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::NotasDaChave() {
  // an outbound note's key is its NF-e's, and the NF-e the document manager authorised is the
  // note authorised, whether or not the invoicing has marked the note itself
  return NovaConsulta(
      "SELECT N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA DOCUMENTO, N.DATA_EMISSAO,\n"
      "  N.VALOR_TOTAL, M.CODIGO MODELO, N.CHAVE_ACESSO_NFE, N.SITUACAO, 'E' TIPO, 'Entrada' TIPO_DOC\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA N LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD M\n"
      "  ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
      "WHERE N.CODIGO_EMPRESA = :EMPRESA AND N.CHAVE_ACESSO_NFE = :CHAVE\n"
      "UNION ALL\n"
      "SELECT S.SEQUENCIAL_NOTA_SAIDA, S.ESPECIE, S.SERIE, S.NOTA_SAIDA, S.DATA_EMISSAO, S.VALOR_TOTAL, '55',\n"
      "  NVL(S.CHAVE_ACESSO_NFE, F.CHAVE_ACESSO),\n"
      "  CASE WHEN F.SITUACAO = 'A' AND NVL(S.SITUACAO, 'G') NOT IN ('C', 'R') THEN 'I' ELSE S.SITUACAO END, 'S', 'Saida'\n"
      "FROM KOVRA_MAT.NOTA_SAIDA S LEFT JOIN KOVRA_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
      "WHERE S.CODIGO_EMPRESA = :EMPRESA AND NVL(S.CHAVE_ACESSO_NFE, F.CHAVE_ACESSO) = :CHAVE\n"
      "ORDER BY 10");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDocumentosRelacionados() {
  RxMemoryDocRelacionados->EmptyTable();
  auto busca = NotasDaChave();
  // Adds one row per key, found or not, so that a missing note is seen by the clerk instead of
  // dropping out of the list. The fields are written between Append and the Post at the end. Of
  // several matching notes only the first is shown.
  const auto adiciona = [&](const QString &chave, const QString &especie) {
    busca->Close();
    busca->ParamByName("EMPRESA")->SetAsFloat(CodigoEmpresa);
    busca->ParamByName("CHAVE")->SetAsString(chave);
    busca->Open();
    RxMemoryDocRelacionados->Append();
    const auto campo = [&](const char *c) { return RxMemoryDocRelacionados->FieldByName(c); };
    campo("chaveacesso")->SetAsString(chave);
    if (!busca->IsEmpty()) {
      campo("DataEmissao")->SetAsString(busca->FieldByName("DATA_EMISSAO")->AsDateTime().toString("dd/MM/yyyy"));
      campo("serie")->SetAsString(busca->FieldByName("SERIE")->AsString());
      campo("Nota")->SetAsFloat(busca->FieldByName("DOCUMENTO")->AsFloat());
      campo("Mod")->SetAsString(busca->FieldByName("MODELO")->AsString());
      campo("Valor")->SetAsString(busca->FieldByName("VALOR_TOTAL")->AsString());
      campo("especie")->SetAsString(busca->FieldByName("ESPECIE")->AsString());
      campo("sequencial_nota")->SetAsFloat(busca->FieldByName("SEQUENCIAL_NOTA")->AsFloat());
      campo("tipo_doc")->SetAsString(busca->FieldByName("TIPO_DOC")->AsString());
      campo("situacao")->SetAsString(busca->FieldByName("SITUACAO")->AsString());
      campo("NotaNaoEncontrada")->SetAsInteger(0);
    } else {
      campo("NotaNaoEncontrada")->SetAsInteger(1);
      // With no note registered, the data is cut out of the access key, whose layout is fixed:
      // counting from 0, characters 20-21 are the model, 22-24 the series and 25-33 the number. A
      // key with "55", "001" and "000012345" there gives model 55, series 001 and note 12345; the
      // number loses its zeros by passing through a double, the series keeps them.
      campo("serie")->SetAsString(chave.mid(22, 3));
      campo("Nota")->SetAsFloat(chave.mid(25, 9).toDouble());
      campo("Mod")->SetAsString(chave.mid(20, 2));
      campo("especie")->SetAsString(especie);
      campo("tipo_doc")->SetAsString("Não Encon.");
    }
    // the older screens name a keyed note by its kind alone, found or not
    if (Geracao != gmV3 && especie == "NFe") {
      campo("Mod")->SetAsString("NFe");
      campo("especie")->SetAsString("NFe");
    }
    RxMemoryDocRelacionados->Post();
  };
  const TSupplierXMLNode inf = Inf();
  // 1.04 names its keyed notes under the sender, the later layouts among the normal CT-e's documents
  for (const TSupplierXMLNode &nf : inf.Nodes(Geracao == gmV1 ? "rem/infNFe" : "infCTeNorm/infDoc/infNFe"))
    adiciona(nf.Text("chave"), "NFe");
  const TSupplierXMLNode complemento = inf.Node("infCteComp");
  // (the older layouts name the complemented CT-e otherwise, and their screens do not list it)
  if (Geracao == gmV3 && complemento.Exists()) adiciona(complemento.Text("chCTe"), "CTe");
  RxMemoryDocRelacionados->First();
}

// The carrier's instalment plan for the issuer and the category, one row per instalment.
std::unique_ptr<TQuery> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PlanoTransportadora() {
  // The inner joins leave the query empty when the issuer is not a carrier or has no instalments,
  // so callers test IsEmpty before reading the flag. The flag needs three things: a category
  // marked as freight, a rule on the carrier and the general setting on. A category that matches
  // no row counts as no freight. ORDER BY P.NUMERO is relied on by TitulosDoPlano, which closes
  // the sum on the highest number.
  auto regras = NovaConsulta(
      "SELECT CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0\n"
      "             AND NVL((SELECT K.UTILIZA_FECHAMENTO_FIN_FRETE FROM KOVRA.CONFIG_KOVRA K), 0) = 1 THEN 1 ELSE 0 END\n"
      "         GERA_TITULO_FRETE_AUTO,\n"
      "  P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,\n"
      "  T.RAZAO_SOCIAL,\n"
      "  (SELECT MAX(X.NUMERO) FROM KOVRA_VEN.TRANSP_PARAMETROS_PARCELAS X\n"
      "    WHERE X.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA\n"
      "FROM KOVRA_MAT.FORNECEDOR F\n"
      "  JOIN KOVRA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE\n"
      "  JOIN KOVRA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS\n"
      "  LEFT JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
      "WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
      "ORDER BY P.NUMERO");
  regras->ParamByName("FORNECEDOR")->SetAsFloat(codFornec);
  // While no category has been confirmed this is 0 and finds none, so the flag comes back 0 and
  // the plan is not used.
  regras->ParamByName("CATEGORIA")->SetAsFloat(FSeqCategoriaEntrada.toDouble());
  regras->Open();
  return regras;
}

// The bills of the carrier's plan over Total, the bill buttons off: each instalment its share,
// rounded, the last what is left (under PeloCriterio only when the carrier's criterion is 'S',
// which also decides the first's approval); the carrier names them when NomeTransportadora.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TitulosDoPlano(TQuery &Regras, const TDecimal &Total, bool PeloCriterio,
                                                              bool NomeTransportadora) {
  // Bills made by the plan are not for the clerk to change; the callers turn the buttons on again
  // before deciding whether the plan applies.
  sbInserirTitulo->SetEnabled(false);
  sbExcluirTitulo->SetEnabled(false);
  const QDate emissao = QDate::fromString(DataEmissao, "dd/MM/yyyy");
  TDecimal S;
  for (Regras.First(); !Regras.Eof(); Regras.Next()) {
    const int numero = Regras.FieldByName("NUMERO")->AsInteger();
    const int ultima = Regras.FieldByName("ULTIMA_PARCELA")->AsInteger();
    // False only under PeloCriterio with a criterion other than 'S'. Then the last instalment is
    // worked out by its percentage like the others, and the first is not approved.
    const bool fecha = !PeloCriterio || Regras.FieldByName("CRITERIO_APROVACAO_PARCELAS")->AsString() == "S";
    TDecimal valor;
    if (fecha && numero == ultima) {
      // The last instalment takes the remainder so that the bills add up to Total. With 100.00 in
      // three instalments of 33.33, 33.33 and 33.34 per cent, the first two are 33.33 each, S is
      // 66.66 and the last is 33.34. This works only because the rows arrive in the order of their
      // numbers.
      valor = Total - S;
    } else {
      valor = (TDecimal::FromDouble(Regras.FieldByName("PERCENTUAL")->AsFloat()) * Total).Div(100, 2, arMetadeAcima);
      S += valor;
    }
    // An instalment of zero or less makes no bill. The approval mark goes to the first instalment
    // when there is more than one, so a single-instalment plan stays unapproved.
    if (valor > 0)
      AdicionaTitulo(valor, NumeroNota, emissao.addDays(Regras.FieldByName("DIAS_VENCIMENTO")->AsInteger()),
                     fecha && numero == 1 && ultima > 1 ? 1 : 0, 0, 0, NomeTransportadora ? codFornec : -1,
                     Regras.FieldByName("RAZAO_SOCIAL")->AsString());
  }
}

// The CT-e's bills as the document is loaded: the advances taken come off them, and the
// carrier's approval criterion decides whether the last instalment absorbs the rounding.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaTitulosCTe() {
  const TDecimal A = SomaTitulosAdiantamento();
  auto regras = PlanoTransportadora();
  const QDate emissao = QDate::fromString(DataEmissao, "dd/MM/yyyy");
  // The IsEmpty test comes first because the flag can only be read from an existing row. The flag
  // is the same on each row, so the first one is enough.
  if (!regras->IsEmpty() && regras->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1) {
    // the older screens always close on the last parcel and approve the first of several
    TitulosDoPlano(*regras, TDecimal::FromText(ValorTotal) - A, Geracao == gmV3, false);
    return;
  }
  // the bills the CT-e itself carries, else its first component
  const TSupplierXMLNode inf = Inf();
  // Without cobr/fat the node is null, the loop below does not run and the CT-e starts with no
  // bills; the buttons stay enabled for the clerk to enter them.
  const TSupplierXMLNode fat = inf.Node("infCTeNorm/cobr/fat");
  const QString componente = inf.Text("vPrest/Comp/vComp");
  for (pugi::xml_node e = fat.Raw(); e; e = e.next_sibling()) {
    if (e.type() != pugi::node_element) continue;
    const TSupplierXMLNode n(e);
    TDecimal valor;
    if (n.Node("vOrig").Exists()) valor = TDecimal::FromText(n.Text("vOrig")) - A;
    else if (!componente.isEmpty()) valor = TDecimal::FromText(componente) - A;
    AdicionaTitulo(valor, NumeroNota, emissao, 0);
  }
}

// The CT-e's bills rebuilt when the category is confirmed: the grid starts empty (the advances
// too), the carrier's plan splits the document's total, its last instalment takes what the
// rounding left and the first of several is approved, whatever the carrier's criterion.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {
  // An NF-e keeps the bills read from its own cobr/dup when the document was loaded.
  if (vTipoDocumento != "CTe") return;
  auto regras = PlanoTransportadora();
  // Switched on first because an earlier plan may have turned them off, perhaps for another
  // category. TitulosDoPlano disables them again if the plan still applies.
  sbInserirTitulo->SetEnabled(true);
  sbExcluirTitulo->SetEnabled(true);
  // Delete moves the cursor to the following row, so the loop has no Next; adding one would skip
  // every second bill.
  RxMTitulos->First();
  while (!RxMTitulos->Eof()) RxMTitulos->Delete();
  contadorTitulos = 1;
  const QDate emissao = QDate::fromString(DataEmissao, "dd/MM/yyyy");
  // Here the document's full value is split, with no advances taken off, since they were removed
  // from the grid just above.
  if (!regras->IsEmpty() && regras->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1) {
    TitulosDoPlano(*regras, TDecimal::FromText(ValorTotal), false, true);
    return;
  }
  // the CT-e's invoice, one bill of its original value (its instalments, when it lists any,
  // are the same amount again and make none)
  const TSupplierXMLNode fat = Inf().Node("infCTeNorm/cobr/fat");
  // A CT-e without an invoice is left with an empty grid and the buttons enabled.
  if (!fat.Exists()) return;
  const QString transportadora =
      RetornaCampo("KOVRA_MAT.FORNECEDOR F JOIN KOVRA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE",
                   "T.RAZAO_SOCIAL", "F.CODIGO_FORNECEDOR", "", codFornec)
          .toString();
  // Supplier and name are passed explicitly so that the bill carries the carrier's registered name
  // and not the issuer's. An invoice without vOrig still makes a bill, of value zero, for the
  // clerk to see.
  AdicionaTitulo(fat.Node("vOrig").Exists() ? TDecimal::FromText(fat.Text("vOrig")) : TDecimal(), NumeroNota, emissao, 0,
                 0, 0, codFornec, transportadora);
}

// Decides whether the tax rules or the clerk fill in the taxes. It runs again when the entry date
// is left, when the form is shown and when the category is confirmed, because the answer depends
// on the date typed so far.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
  // The setting is read afresh on each call. The date test below may turn the flag off, and
  // without this line a later, valid date could not turn it on again.
  vImpostoEntradaAutomatico = VerificaImpostoEntradaAutomatico();
  if (vImpostoEntradaAutomatico) {
    vDataImpostoEntradaAutomatico = RetornaInicioImpostoEntradaAutomatico();
    const QDate entrada = edt_Data->Date();
    // The start date itself counts as in force: with a start of 01/07, an entry on 30/06 keeps
    // manual taxes and one on 01/07 uses the rules. An empty date counts as not in force.
    if (entrada == DataVazia || entrada < vDataImpostoEntradaAutomatico.toDateTime().date()) {
      vImpostoEntradaAutomatico = false;
      btnVisualizaRegrasImpostos->SetVisible(false);
    } else {
      btnVisualizaRegrasImpostos->SetVisible(true);
    }
  } else {
    btnVisualizaRegrasImpostos->SetVisible(false);
  }
  HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto() {
  // the rules decide these columns while automatic taxes are in force: they are not worked then
  for (const char *c : {"CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara", "CofinsDe", "CofinsPara",
                        "AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"}) {
    // The DE columns and the rates stay read-only in either case; what changes is the PARA
    // columns, open to the clerk while the rules are off. The lookup buttons in those cells test
    // the same flag on their own, so both places have to agree.
    TColumn *col = cxGrid1DBBandedTableView1->ColumnByFieldName(c);
    const bool para = QString(c).endsWith("Para");
    col->SetReadOnly(vImpostoEntradaAutomatico || !para);
  }
}

// Chooses which kind of document the invoice is linked to, from the flags of the open category
// query, so that query must be active. In the third generation it also discards the links made
// before: confirming a category again empties the contract, the purchase orders, the occurrence
// reports and the animal orders.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaVinculosCategoria() {
  for (TGroupBox *g : {gbOrdemCompraAnimais, gbContratoDespesas, gbBoletimOcorrencia, GRB_RegraFinanceira, gbOrdemCompra})
    g->SetVisible(false);
  // the older screens link the orders only, which the clerk chose whatever the category
  if (Geracao != gmV3) {
    // Returns before the clearing below, so in the older screens the orders in the memo survive a
    // change of category. A CT-e shows no order group there.
    gbOrdemCompra->SetVisible(vTipoDocumento == "NFe");
    return;
  }
  edtContrato->SetText("");
  txtContrato->SetCaption("");
  edtParcela->SetText("");
  txtValor->SetCaption("");
  edtDataVencimento->Clear();
  NumeroTitulo.clear();
  SeqTituloPagar = QVariant();
  RxMemoryOrdemCompra->EmptyTable();
  Memo_OrdemCompra->Lines()->Clear();
  RxMemoryBO->EmptyTable();
  RxMemoryOcAnimais->EmptyTable();
  solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
  // The order of the tests is the precedence: the occurrence report comes before the expense
  // contract, and purchase orders are what remains when neither is asked for.
  const auto flag = [this](const char *c) { return q_CategoriaEntrada->FieldByName(c)->AsInteger() == 1; };
  if (flag("SOLICITAR_BOLETIM_OCORRENCIA")) {
    solicita_boletim_ocorrencia = 1;
    gbBoletimOcorrencia->SetVisible(true);
    // The financial rule shows from the configured start date on, that day included. With no start
    // date configured it stays hidden.
    const QVariant inicio = RetornaConfiguracao("INICIO_NOVA_DEV_FINANCEIRA");
    GRB_RegraFinanceira->SetVisible(!inicio.isNull() && edt_Data->Date() >= inicio.toDateTime().date());
  } else if (flag("CONTRATO_DESPESA")) {
    contrato_despesa = 1;
    gbContratoDespesas->SetVisible(true);
  } else {
    gbOrdemCompra->SetVisible(true);
  }
  // Tested last because it overrides the choice above: the animal orders replace whichever group
  // was shown, and the occurrence report is no longer asked for.
  if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
    for (TGroupBox *g : {gbContratoDespesas, gbBoletimOcorrencia, gbOrdemCompra}) g->SetVisible(false);
    gbOrdemCompraAnimais->SetVisible(true);
    ordem_compra_animais = 1;
    solicita_boletim_ocorrencia = 0;
  }
}

// Applies the typed category: query, mapping of the items, flags, bills, columns and links, in
// that order. It is called when the field is left and by the category lookup. An empty or
// non-numeric text, or zero, skips the main block, but the visible columns and the automatic taxes
// are still brought up to date.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(TComponent *) {
  // Cleared before the text is looked at, so that an invalid category does not leave the previous
  // one's remittance column and transport mode in force.
  vRealizaApontamentoRetornoNotaRemessa = 0;
  vIdModalidadeTransporte = 0;
  bool numero = false;
  const double categoria = edt_CategoriaEntrada->Text().trimmed().toDouble(&numero);
  lblCategoria->SetCaption(
      numero ? RetornaCampo("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "", categoria)
                   .toString()
             : QString());
  auto *v = cxGrid1DBBandedTableView1;
  if (numero && categoria > 0) {
    // The permission to alter the PIS/COFINS rates belongs to one category and is withdrawn when
    // another is typed.
    if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
    q_CategoriaEntrada->Close();
    q_CategoriaEntrada->ParamByName("CATEGORIA")->SetAsFloat(categoria);
    q_CategoriaEntrada->Open();
    v->ColumnByFieldName("QtdeCxPc")->SetVisible(q_CategoriaEntrada->FieldByName("UTILIZA_QUANTIDADE_CAIXA")->AsInteger() == 1);
    if (q_CategoriaEntrada->IsEmpty()) {
      if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
      // the older screens say it as information, the second with the note's number in front
      if (Geracao != gmV3 && !vImportacaoAutomatica) {
        Application->MessageBox((Geracao == gmV2 ? NumeroNota + " - " : QString()) +
                                    "Categoria de entrada não cadastrada",
                                ".:: Informação ::.", MB_ICONINFORMATION);
        Abort();
      }
      throw Exception("Categoria de entrada não cadastrada");
    }
    // Set before the steps below, which read it: PlanoTransportadora passes it as the category
    // that decides whether the freight plan applies, and the CFOP lookup searches its exceptions
    // by it.
    FSeqCategoriaEntrada = categoria;
    // the entry date as it stands decides the rules, typed or set by an unattended caller
    if (old_Categoria == 0) {
      HabilitaDesabilitaImpostoEntradaAutomatico();
      buscaDeParaCategoria();
      if (!RxMemoryOrdemCompra->IsEmpty()) RevalidaOrdensCompra();
    }
    vRealizaApontamentoRetornoNotaRemessa = q_CategoriaEntrada->FieldByName("REALIZAR_APONTAMENTO_RET_REM")->AsInteger();
    vCategoriaServico = q_CategoriaEntrada->FieldByName("SERVICOS")->AsInteger();
    vIdModalidadeTransporte = q_CategoriaEntrada->FieldByName("ID_MODALIDADE_TRANSPORTE")->AsInteger();
    vPermiteTrasporteInterestadual = q_CategoriaEntrada->FieldByName("PERMITIR_TRANSP_INTERESTADUAL")->AsInteger();
    // Returns and complementary notes may carry quantities that do not follow from the unit's
    // factor, so for those categories the two quantity columns are opened for typing. Any other
    // category locks them again.
    const bool digita = q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 1 ||
                        q_CategoriaEntrada->FieldByName("NOTA_COMPLEMENTO")->AsInteger() == 1;
    v->ColumnByFieldName("QuantidadeConvertida")->SetReadOnly(!digita);
    v->ColumnByFieldName("QuantidadeCompra")->SetReadOnly(!digita);
    V_Categoria_CreditaICMS = q_CategoriaEntrada->FieldByName("CREDITA_ICMS")->AsInteger();
    V_Categoria_CreditaIPI = q_CategoriaEntrada->FieldByName("CREDITA_IPI")->AsInteger();
    // Runs once the category is known to exist and is stored, because the carrier's plan depends
    // on it. For a CT-e this discards bills entered before, so confirming the category comes
    // before working on the bills.
    geraTitulosAutomaticos();
  }
  v->ColumnByFieldName("NotaRemessa")->SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
  // Both conditions are needed: the ICMS code is read from a row of the item table, and the links
  // from the open category query. Until items are loaded, no link group is shown by this method.
  if (!RxMemoryData->IsEmpty() && q_CategoriaEntrada->Active()) {
    const QString icms = RxMemoryData->FieldByName("IcmsDe")->AsString();
    // The current row alone decides whether the reduction column is visible for the whole grid. An
    // empty code is searched as "0". The column shows when the code's taxation type is 1 and its
    // reduction type is not 0; a code that is not registered reads as 0 and hides it.
    auto st = NovaConsulta("SELECT CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA\n"
                           " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                           {{"CODIGO", icms.isEmpty() ? "0" : icms}});
    st->Open();
    v->ColumnByFieldName("ReducaoIcms")->SetVisible(st->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1 &&
                                                    st->FieldByName("CODIGO_TIPO_REDUCAO")->AsInteger() != 0);
    AplicaVinculosCategoria();
  }
  MostraPreenchimento();
  HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(TComponent *) {
  // With no rows there are no rule keys to show. The keys passed are those of the focused item, so
  // the clerk selects the item first.
  if (RxMemoryData->IsEmpty()) return;
  Regras->ChamaTela(RxMemoryData->FieldByName("id_parametro_imp_ent_ICMS")->AsFloat(),
                    RxMemoryData->FieldByName("id_parametro_imp_ent_IPI")->AsFloat(),
                    RxMemoryData->FieldByName("id_parametro_imp_ent_PISCOFINS")->AsFloat());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(TComponent *) {
  const QString erro = "DANFE da chave " + nChaveAcesso + ": ";
  // The connection parameters live in a query of the invoice browser, so that screen has to exist
  // even though the preview is asked for here.
  if (!F_Nota_Entrada_Novo) throw Exception(erro + "a tela de Notas de Entrada não está aberta");
  F_Nota_Entrada_Novo->AbreParametrosEDoc();
  TQuery *p = F_Nota_Entrada_Novo->Q_ParametrosEDoc;
  if (p->IsEmpty()) throw Exception(erro + "o gerenciador de documentos não está configurado");
  const auto valor = [p](const char *c) { return p->FieldByName(c)->AsString().trimmed(); };
  // the browser's list says only whether there is a password: the secret is read for the call alone
  const QString senha = RetornaCampo("KOVRA_NFE.PARAMETROS", "KOVRA.SEGREDO('kovra_nfe.parametros.xml_senha', CODIGO_EMPRESA)",
                                     "CODIGO_EMPRESA", "", CodigoEmpresa)
                            .toString();
  TConexaoManagerEdoc gerenciador;
  gerenciador.Configura({valor("XML_HOST"), valor("XML_PORTA"), valor("CNPJ"), valor("XML_GRUPO"), valor("XML_USUARIO"),
                         senha, valor("EDOC_DELIMITADOR")});
  QByteArray pdf;
  try {
    // The manager answers with an address, not with the PDF. The slash added in the check below
    // matters: comparing with the bare server address would also accept another one that merely
    // begins with the same characters.
    const QString endereco = gerenciador.Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + nChaveAcesso + "&Url=1").trimmed();
    // the reply's address is followed only on the company's own server
    if (!endereco.startsWith(gerenciador.ServerURL() + "/")) throw Exception("o endereço do PDF não é do gerenciador");
    pdf = gerenciador.Cliente.GetBytes(endereco);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    throw Exception(erro + QString::fromUtf8(e.what()));
  }
  // An error page can arrive as an ordinary reply, so the content is checked by the signature a
  // PDF starts with before anything is written to disk.
  if (!pdf.startsWith("%PDF")) throw Exception(erro + "o gerenciador não devolveu um PDF");
  // Named after the key, so previewing the same invoice again overwrites its file instead of
  // piling up copies.
  const QString arquivo = QDir(RetornaDiretorioTemporario()).filePath(SomenteNumeros(nChaveAcesso) + ".pdf");
  QFile f(arquivo);
  // A partial write, such as on a full disk, is treated like a file that could not be opened, so a
  // truncated PDF is not shown.
  if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) throw Exception(erro + "não foi possível gravar " + arquivo);
  // Closed before it is opened for viewing, so that buffered data is on disk and the viewer does
  // not meet a file still held for writing.
  f.close();
  AbreArquivo(arquivo);
}

// ---------------------------------------------------------------- lookups

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AbrePesquisa(int Tipo) {
  // Reads the focused item, whose values narrow several of the lists. The method returns the
  // chosen code as text, or an empty string when nothing was chosen, which the grid's buttons take
  // as "leave the cell alone".
  const auto campo = [this](const char *c) { return RxMemoryData->FieldByName(c)->AsString(); };
  QString sql;
  int padrao = 2;
  switch (Tipo) {
  case 0:
    sql = "SELECT CODIGO_MATERIAL \"Código Material\", CODIGO_PRODUTO_IMPORTACAO \"Código Produto\", NOME \"Descrição\"\n"
          "  FROM KOVRA_MAT.V_MATERIAL WHERE SITUACAO = 'D' ORDER BY CODIGO_MATERIAL";
    padrao = 3;
    break;
  case 1: {
    // Used when the supplier's CFOP does not settle the matter: the same state lists the natures
    // of type DE, different states those of type FE.
    const bool mesmoEstado = UF == UfDestinatario;
    // (the first generation always by the states)
    const bool excecao =
        Geracao != gmV1 && vPermiteTrasporteInterestadual == 1 &&
        ExisteLinha("SELECT 1 FROM KOVRA_MAT.CATEGORIA_EXCECAO_UF_CFOP WHERE UF = :UF AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                    {{"UF", UfDestinatario}, {"C", FSeqCategoriaEntrada}});
    // For an NF-e the supplier's outbound CFOP tells which inbound series fits: "5102" starts with
    // 5, so the list holds codes starting with 1; 6 leads to 2 and 7 to 3. An empty or other first
    // digit, a CT-e and the first generation fall back to the comparison of states. An exception
    // registered for the category lifts that comparison, but it has no effect once a digit was
    // recognised.
    const QString digito = vTipoDocumento == "NFe" && Geracao != gmV1 ? campo("CfopDe").left(1) : QString();
    const QString regra = digito == "5" ? "1" : digito == "6" ? "2" : digito == "7" ? "3" : QString();
    sql = "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\" FROM KOVRA_MAT.NATUREZA_OPERACAO\n"
          " WHERE OPERACAO = 'E'";
    if (!regra.isEmpty()) sql += " AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = '" + regra + "'";
    else if (!excecao) sql += QString(" AND TIPO_NATUREZA = '") + (mesmoEstado ? "DE" : "FE") + "'";
    sql += " ORDER BY 1";
    break;
  }
  case 2:
    sql = "SELECT CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIS.SITUACAO_TRIBUTARIA\n"
          " ORDER BY 1";
    break;
  case 3:
    sql = "SELECT CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI\n"
          " WHERE OPERACAO = 'E' ORDER BY 1";
    break;
  case 4:
    sql = "SELECT CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\"\n"
          "  FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E' ORDER BY 1";
    break;
  case 5:
    sql = "SELECT A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Almoxarifado\" FROM KOVRA_MAT.V_ALMOXARIFADO A\n"
          " WHERE A.CODIGO_EMPRESA = " + QString::number(CodigoEmpresa, 'f', 0) +
          " AND EXISTS (SELECT 1 FROM KOVRA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
          "   AND E.CODIGO_MATERIAL = " + QString::number(campo("ProdutoPara").toDouble(), 'f', 0) + ") ORDER BY 1";
    break;
  case 6:
    sql = "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM KOVRA_MAT.FORNECEDOR ORDER BY 1";
    break;
  // Offers the units that have a conversion registered for the material, so that a factor can be
  // found for the unit chosen.
  case 7:
    sql = "SELECT C.UNIDADE_MEDIDA_CONVERSAO \"Unidade\", U.DESCRICAO \"Descrição\" FROM KOVRA_MAT.CONVERSAO_UNIDADE C\n"
          "  JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO\n"
          " WHERE C.CODIGO_MATERIAL = " + QString::number(campo("ProdutoPara").toDouble(), 'f', 0) + " ORDER BY 1";
    break;
  // Outbound notes with situation 'I' in a storage-remittance category, sent to the customer that
  // is the same entity as this supplier and containing the item's material. Supplier and customer
  // have separate codes, so they are matched through ID_ENTIDADE.
  case 10:
    sql = "SELECT DISTINCT S.NOTA_SAIDA \"Nota Saída\", S.DATA_SAIDA \"Data Saída\" FROM KOVRA_MAT.NOTA_SAIDA S\n"
          "  JOIN KOVRA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO\n"
          "  JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
          "  JOIN KOVRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CL.ID_ENTIDADE\n"
          " WHERE S.SITUACAO = 'I' AND NVL(C.REMESSA_ARMAZENAGEM, 0) = 1 AND F.CODIGO_FORNECEDOR = " +
          QString::number(codigo_fornecedor, 'f', 0) +
          "\n   AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I JOIN KOVRA_VEN.PRODUTO P\n"
          "                 ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
          "               WHERE I.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA AND P.CODIGO_MATERIAL = " +
          QString::number(campo("ProdutoPara").toDouble(), 'f', 0) + ")\n ORDER BY 2";
    break;
  // The group allows an account in one of three ways: it permits all consumption accounts, it
  // names this account as its own, or it names none and the account is listed for it in
  // GRUPO_OBJETO_EMPENHO. That list is therefore ignored once the group has an account of its own.
  case 8: {
    // the active consumption accounts the material's group allows
    const QString material = QString::number(campo("ProdutoPara").toDouble(), 'f', 0);
    sql = "SELECT E.CODIGO_EMPENHO \"Conta Contábil\", E.DESCRICAO \"Descrição\" FROM KOVRA_GER.EMPENHO E\n"
          " WHERE E.ATIVO = 1 AND EXISTS (SELECT 1 FROM KOVRA_GER.GRUPO_EMPENHO GE\n"
          "   WHERE GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND GE.TIPO IN ('D', 'I'))\n"
          "   AND EXISTS (SELECT 1 FROM KOVRA_MAT.MATERIAL M JOIN KOVRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
          "                  AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
          "     WHERE M.CODIGO_MATERIAL = " + material + "\n"
          "       AND (NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1 OR G.CODIGO_EMPENHO = E.CODIGO_EMPENHO\n"
          "            OR (G.CODIGO_EMPENHO IS NULL AND EXISTS (SELECT 1 FROM KOVRA_MAT.GRUPO_OBJETO_EMPENHO GO\n"
          "                  WHERE GO.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = G.CODIGO_GRUPO\n"
          "                    AND GO.CODIGO_EMPENHO = E.CODIGO_EMPENHO))))\n"
          " ORDER BY 1";
    break;
  }
  case 9: {
    // the session user's active cost objects; those of the row's account when it names several
    const QString conta = QString::number(RxMDistribuicaoCusto->FieldByName("CodigoContaContabil")->AsFloat(), 'f', 0);
    // Kept as text because it is used twice, first to count the cost objects tied to the account
    // and then as the filter itself. The account may belong to the company or to one that has it
    // as a branch.
    const QString daConta =
        "SELECT X.CODIGO_OBJETO_CUSTO FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "  JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL\n"
        " WHERE CC.CONTA = '" + conta + "' AND (CC.CODIGO_EMPRESA = " + QString::number(CodigoEmpresa, 'f', 0) +
        " OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = " +
        QString::number(CodigoEmpresa, 'f', 0) + "))";
    auto objetos = NovaConsulta("SELECT COUNT(*) FROM (" + daConta + ") Q");
    objetos->Open();
    sql = "SELECT O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\" FROM KOVRA_GER.OBJETO_CUSTO O\n"
          " WHERE NVL(O.ATIVO, 1) = 1 AND O.CODIGO_OBJETO_CUSTO IN (SELECT OCF.CODIGO_OBJETO_CUSTO\n"
          "   FROM KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF JOIN KOVRA_RH.FUNCIONARIO FU\n"
          "     ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO WHERE FU.USERNAME = TRIM(USER))";
    // With two or more cost objects tied to the account, the list is limited to them. With none or
    // one, the user sees all the active cost objects assigned to him.
    if (objetos->Fields(0)->AsInteger() > 1) sql += "\n   AND O.CODIGO_OBJETO_CUSTO IN (" + daConta + ")";
    sql += "\n ORDER BY 1";
    break;
  }
  // A kind this class does not know is an error rather than an empty list, so that a button wired
  // to a wrong number is noticed at once.
  default:
    throw Exception("Pesquisa " + QString::number(Tipo) + " não disponível nesta tela");
  }
  QVariant r;
  F_PesquisaGlobal5->Open(sql, 1, r, {}, pgWordSearch, 3, padrao);
  return r.isNull() ? QString() : r.toString();
}
