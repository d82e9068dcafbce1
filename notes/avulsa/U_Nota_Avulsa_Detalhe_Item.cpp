/*
 * Edits one product or service line of a stand-alone note and keeps its taxes in step with what
 * the clerk types. The constructor builds the pages and wires the events; FormShow reads the
 * settings of company, category and recipient and chooses the pages. Edit exits work on
 * editor->Q_Item_Servico: Recalcula goes from unit price to total or back, and verifica_situacao
 * opens, closes and zeroes fields by tax situation. The old_ and new_ members carry values from an
 * edit's entry to its exit, so that a change can be told from a mere visit.
 */
#include "U_Nota_Avulsa_Detalhe_Item.h"

#include "DecimalRound.h"
#include "U_Nota_Avulsa.h"
#include "U_Nota_Avulsa_Detalhe.h"
#include "U_Nota_Avulsa_Detalhe_item_exportacao.h"
#include "U_NotaAvulsaDetalheItemExportacaoRemessa.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_ImpostoArredondamento.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDifal.h"
#include "U_ImpostoDesoneracao.h"
#include "U_ImpostoRegraSaida.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <array>
#include <tuple>
#include <utility>

TF_Nota_Avulsa_Detalhe_Item *F_Nota_Avulsa_Detalhe_Item = nullptr;

namespace {
// Declared ahead because DBEdit25Exit uses it before its definition further down.
void Abre(std::initializer_list<TDBEdit *> Edits, bool Aberto);

// The product P whose ICMS group an item of product PR follows: a product of its material sold by
// the unit (an unset box quantity counts as 1), the typed one first among those not set to 1.
const char *const IrmaoUnitario = "P.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND NVL(P.QUANTIDADE_CAIXA, 1) = 1";
// A product with box quantity 1 sorts before one with none, and the typed product wins a tie. If
// the typed product has no box quantity and a sibling has 1, the sibling is taken; if no product
// has 1, the typed one is. The statements that use this wrap it in an outer SELECT with ROWNUM =
// 1, because Oracle numbers rows before it sorts them.
const char *const OrdemIrmaoUnitario =
    "ORDER BY CASE WHEN P.QUANTIDADE_CAIXA = 1 THEN 0 ELSE 1 END, CASE WHEN P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO THEN 0 ELSE 1 END";

// What the ICMS group line gives the item: its PIS/COFINS deductions, and its resolution 33
// relief (columns, tables and conditions beyond the line's own).
struct TLeituraGrupo {
  // Pieces pasted as they are into LinhaGrupo's statement: Tabelas must begin with a comma and
  // Condicoes with " AND", or both stay empty.
  const char *Colunas, *Tabelas, *Condicoes;
};
// CarregaDeducoesPisCofins reads these five columns by position, so their order has to match its
// list of targets: exception flag, ICMS off PIS, ICMS off COFINS, FECP off PIS, FECP off COFINS.
const TLeituraGrupo DeducoesGrupo{
    "NVL(I.POSSUI_EXCECAO_BASE_PIS_COFINS, 0), NVL(I.DEDUZ_ICMS_BASE_PIS, 0), NVL(I.DEDUZ_ICMS_BASE_COFINS, 0),\n"
    "  NVL(I.DEDUZ_FECP_BASE_PIS, 0), NVL(I.DEDUZ_FECP_BASE_COFINS, 0)",
    "", ""};
// These columns are read by name, so each one needs the alias or name that
// CarregaBeneficioFiscalResolucao33 asks for. The adjustment code is given only when the
// resolution applies.
const TLeituraGrupo Resolucao33Grupo{
    "NVL(F.POSSUI_RESOLUCAO_SEFAZ_33, 0) POSSUI, F.ALIQUOTA_BENEFICIO_FISCAL, F.REDUCAO_BENEFICIO_FISCAL,\n"
    "  CASE WHEN NVL(F.POSSUI_RESOLUCAO_SEFAZ_33, 0) <> 0 THEN F.CODIGO_AJUSTE END CODIGO_AJUSTE_ICMS_DESONERADO",
    ", KOVRA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL F",
    " AND F.SEQUENCIAL_ITEM_GRUPO_ICMS = I.ID_ITEM_GRUPO_ICMS AND F.BENEFICIO_FISCAL = 'ID'"};

// The caption made beside an edit on its page ("lbl" and the edit's name): found there, not
// among the form's hundreds of components, whose name index is built again on each show.
TLabel *RotuloDe(const TDBEdit *e) {
  const QString nome = "lbl" + e->Name();
  const TWinControl *pagina = e->Parent();
  for (int c = 0; c < pagina->ControlCount(); ++c)
    if (pagina->Controls(c)->Name() == nome) return static_cast<TLabel *>(pagina->Controls(c));
  // An edit created with an empty title has no label; asking for it raises here instead of handing
  // a null pointer to the caller.
  throw Exception("Rótulo " + nome + " não encontrado");
}

void Cor(TDBEdit *e, bool ativo) {
  // Enabling and colouring go together, so a closed edit is grey and an open one looks typeable.
  // Code that opens or closes edits by tax situation goes through this function, directly or by
  // way of Abre.
  e->SetEnabled(ativo);
  e->SetColor(ativo ? clWindow : clMenu);
}

// The shared lookup over a statement of this form: the chosen row's column, null when cancelled.
QVariant Pesquisa(const QString &Sql, int Campo, bool PorPalavra) {
  // The search form and its query are shared, so statement, result column and search mode are set
  // afresh on each call. The query is closed before its text changes.
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL()->SetText(Sql);
  // Column positions count from 1: a list that selects the description first and the code second
  // is called with 2 to get the code.
  F_PesquisaGlobal->ResultField = Campo;
  F_PesquisaGlobal->WordSearch = PorPalavra;
  QVariant codigo;
  F_PesquisaGlobal->Open(codigo);
  return codigo;
}

}  // namespace

TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe *AOwner) : TF_DetailGrid2(AOwner), editor(AOwner) {
  SetName("F_Nota_Avulsa_Detalhe_Item");
  SetCaption("Detalhes Serviços");
  SetBounds(0, 0, 780, 600);
  TDataSource *ds = editor->DS_Item_Servico;
  // The label is at least as wide as its text at 8 pixels a letter: "Percentual Combate Pobreza"
  // has 26 letters and gets 208 pixels over an edit of 110, while "NCM" keeps the 90 of its edit.
  // An empty title makes no label, and RotuloDe cannot then be used on that edit.
  auto edit = [&](TWinControl *pai, const QString &nome, const QString &titulo, const QString &campo, int x, int y, int w) {
    if (!titulo.isEmpty()) CriaRotulo(this, pai, "lbl" + nome, titulo, x, y, std::max(w, int(titulo.size()) * 8));
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };
  auto lupa = [&](TWinControl *pai, const QString &nome, TDBEdit *e) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption("...");
    b->SetBounds(e->Left() + e->Width() + 2, e->Top(), 22, 22);
    return b;
  };
  // The text sits at y + 19, 3 pixels below the top of an edit on the same row, so that both read
  // on one line.
  auto texto = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
    auto *t = CreateControl<TDBText>(this, pai, nome);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    t->SetBounds(x, y + 19, w, 18);
    return t;
  };

  // ---- header
  ZoruzoDBRadioGroup1 = CreateControl<TDBRadioGroup>(this, this, "ZoruzoDBRadioGroup1");
  ZoruzoDBRadioGroup1->SetCaption("Tipo");
  ZoruzoDBRadioGroup1->Items()->Add("Produto");
  ZoruzoDBRadioGroup1->Items()->Add("Serviço");
  // The values follow the order in which the items were added: "Produto" stores P and "Serviço"
  // stores S in TIPO, the letters the rest of the class compares with.
  ZoruzoDBRadioGroup1->SetValues({"P", "S"});
  ZoruzoDBRadioGroup1->SetDataSource(ds);
  ZoruzoDBRadioGroup1->SetDataField("TIPO");
  ZoruzoDBRadioGroup1->SetColumns(2);
  ZoruzoDBRadioGroup1->SetBounds(8, 42, 190, 42);
  lblCodigo = CriaRotulo(this, this, "lblCodigo", "Produto", 210, 42, 90);
  DBEdit9 = CreateControl<TDBEdit>(this, this, "DBEdit9");
  DBEdit9->SetDataSource(ds);
  DBEdit9->SetDataField("CODIGO_PRODUTO");
  DBEdit9->SetBounds(210, 58, 80, 22);
  b_produto = lupa(this, "b_produto", DBEdit9);
  DBEditUnidade = edit(this, "DBEditUnidade", "Unidade", "CODIGO_UNIDADE_MEDIDA", 330, 42, 50);
  // Not typed by the clerk: DBEdit9Exit fills the unit from the product or service.
  DBEditUnidade->SetEnabled(false);
  texto(this, "DBTextUnidade", "UNIDADE_MEDIDA", 386, 42, 150);
  CriaRotulo(this, this, "lblDescricao", "Descrição", 8, 86, 90);
  DBMemo1 = CreateControl<TDBMemo>(this, this, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("DESCRICAO");
  DBMemo1->SetMaxLength(1400);
  DBMemo1->SetHint("Para uma nova linha tecle Ctrl+Enter");
  DBMemo1->SetBounds(8, 102, 760, 44);
  DBEdit2 = edit(this, "DBEdit2", "Quantidade", "QUANTIDADE", 8, 150, 90);
  DBEdit3 = edit(this, "DBEdit3", "Peso", "PESO", 104, 150, 80);
  DBEdit4 = edit(this, "DBEdit4", "Valor Unitário", "VALOR_UNITARIO", 190, 150, 112);
  DBEditPauta = edit(this, "DBEditPauta", "Unit. Pauta", "VALOR_UNITARIO_PAUTA", 306, 150, 90);
  DBEditPauta->SetEnabled(false);
  DBEdit6 = edit(this, "DBEdit6", "Desconto %", "DESCONTO_PERCENTUAL", 402, 150, 80);
  DBEdit7 = edit(this, "DBEdit7", "Desc. Valor", "DESCONTO_VALOR", 488, 150, 90);
  DBEdit5 = edit(this, "DBEdit5", "Valor Total", "VALOR_TOTAL", 584, 150, 90);
  DBEditDespesas = edit(this, "DBEditDespesas", "Despesas", "DESPESAS_ACESSORIAS", 680, 150, 88);
  DBEditDespesas->SetEnabled(false);

  // ---- pages
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetBounds(4, 196, 770, 396);  // tall enough for the DIFAL below the taxes
  // Three pages share the caption "Impostos". FormShow leaves one of them visible: the ordinary
  // taxes, the complement note's, or the electronic service note's.
  tsImpostos = CriaAba(this, PageControl1, "tsImpostos", "Impostos");
  tsPatrimonio = CriaAba(this, PageControl1, "tsPatrimonio", "Patrimônio");
  TabSheetComplemento = CriaAba(this, PageControl1, "TabSheetComplemento", "Impostos");
  TabSheetNFSE = CriaAba(this, PageControl1, "TabSheetNFSE", "Impostos");
  TTabSheet *t = tsImpostos;
  DBEditNCM = edit(t, "DBEditNCM", "NCM", "CODIGO_NCM", 8, 4, 90);
  DBEdit15 = edit(t, "DBEdit15", "CFOP", "CODIGO_NATUREZA_OPERACAO", 110, 4, 60);
  b_NaturezaOperacao = lupa(t, "b_NaturezaOperacao", DBEdit15);
  DBTextNatureza = texto(t, "DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO", 200, 4, 400);
  DBEdit25 = edit(t, "DBEdit25", "Situação ICMS", "CODIGO_SITUACAO_TRIBUTARIA", 8, 48, 60);
  b_situacao = lupa(t, "b_situacao", DBEdit25);
  DBTextSituacao = texto(t, "DBTextSituacao", "DESCRICAO_SITUACAO_TRIBUTARIA", 98, 48, 490);
  DBEditIcms = edit(t, "DBEditIcms", "Alíquota", "ICMS", 8, 92, 80);
  // Kept in a member because ConfiguraTributacaoMonofasica blanks the percent sign when the rate
  // becomes an ad rem value.
  Label12 = CriaRotulo(this, t, "Label12", "%", 90, 111, 12);
  DBEditReducao = edit(t, "DBEditReducao", "Redução Base", "REDUCAO_BASE_ICMS", 104, 92, 80);
  DBEditDiferido = edit(t, "DBEditDiferido", "ICMS Diferido %", "ICMS_DIFERIDO", 200, 92, 90);
  DBEditBaseIcms = edit(t, "DBEditBaseIcms", "Base Cálculo", "BASE_CALCULO_ICMS", 330, 92, 100);
  DBEditValorIcms = edit(t, "DBEditValorIcms", "Valor Imposto", "VALOR_ICMS_NFE", 462, 92, 100);
  DBEditCstIpi = edit(t, "DBEditCstIpi", "Situação IPI", "SITUACAO_TRIBUTARIA_IPI", 8, 136, 60);
  DBEditIpi = edit(t, "DBEditIpi", "Alíquota IPI", "IPI", 104, 136, 80);
  DBEditIpiValor = edit(t, "DBEditIpiValor", "Valor IPI", "IPI_VALOR", 200, 136, 90);
  DBEditCstPis = edit(t, "DBEditCstPis", "Situação PIS/COFINS", "SITUACAO_TRIBUTARIA_PIS", 8, 180, 60);
  DBEditPis = edit(t, "DBEditPis", "Alíquota PIS", "ALIQUOTA_PERCENTUAL_PIS", 170, 180, 90);
  DBEditCofins = edit(t, "DBEditCofins", "Alíquota COFINS", "ALIQUOTA_PERCENTUAL_COFINS", 280, 180, 90);
  SpeedButton4 = lupa(t, "SpeedButton4", DBEditCstIpi);
  SpeedButton7 = lupa(t, "SpeedButton7", DBEditCstPis);
  texto(t, "DBTextSituacaoIpi", "DESCRICAO_SITUACAO_IPI", 300, 136, 290);
  texto(t, "DBTextSituacaoPis", "DESCRICAO_SITUACAO_PIS", 8, 206, 580);
  // Base and value start closed since they are computed. The box beside the base, or the tax
  // situation, opens them.
  for (TDBEdit *e : {DBEditBaseIcms, DBEditValorIcms}) Cor(e, false);
  // The DIFAL of the main page and of the complement page: the same fields on the same columns,
  // as wide as their captions; "Calcular" at the right, between the two rows. The complement
  // page's controls take the suffix "2".
  auto paginaDifal = [&](TWinControl *pai, const QString &nome, const QString &sufixo, std::array<TDBEdit **, 8> edits) {
    auto *aba = CreateControl<TGroupBox>(this, pai, nome);
    aba->SetCaption("DIFAL");
    aba->SetBounds(4, 246, 756, 100);
    const struct {
      const char *nome, *titulo, *campo;
      int x, y, w;
    } campos[] = {{"Db_BaseCalcUFTermino", "Base Calc. UF Término", "BASE_CALCULO_ICMS_UF_DESTINO", 8, 16, 110},
                  {"DBEditAliquotaDestino", "Alíquota UF Término", "ALIQ_ICMS_INTERNA_UF_DESTINO", 184, 16, 90},
                  {"DBEditReducaoDestino", "Alíquota Redução UF Término", "ALIQ_INT_REDUCAO_DEST_DIFAL", 344, 16, 90},
                  {"DBEditPartilha", "Percentual Partilha", "PERCENTUAL_ICMS_INTER_PART", 568, 16, 90},
                  {"DBEditPobreza", "Percentual Combate Pobreza", "PERCENTUAL_COMBATE_POBREZA", 8, 56, 110},
                  {"DBEditValorPobreza", "Valor Combate Pobreza", "VALOR_COMBATE_POBREZA", 224, 56, 90},
                  {"DBEditValorInicio", "Valor ICMS Início", "VALOR_ICMS_INTER_UF_REM", 400, 56, 90},
                  {"DBEditValorTermino", "Valor ICMS Término", "VALOR_ICMS_INTER_UF_DESTINO", 544, 56, 90}};
    // The caller's pointers are filled in the order of campos, so the two lists must keep the same
    // sequence. With an empty suffix the names are Db_BaseCalcUFTermino1 and DBEditPobreza; with
    // "2" they are Db_BaseCalcUFTermino2 and DBEditPobreza2.
    for (int k = 0; k < 8; ++k) {
      // the main page's base edit is numbered 1
      const QString n = campos[k].nome + (k == 0 && sufixo.isEmpty() ? QString("1") : sufixo);
      *edits[k] = edit(aba, n, campos[k].titulo, campos[k].campo, campos[k].x, campos[k].y, campos[k].w);
    }
    auto *calcular = CreateControl<TSpeedButton>(this, aba, "btnCalculoDifal" + (sufixo.isEmpty() ? QString("1") : sufixo));
    calcular->SetCaption("Calcular");
    calcular->SetBounds(690, 34, 64, 22);
    return std::pair{aba, calcular};
  };
  // The two DIFAL boxes show the same fields of the item; ConfiguraAbaDifal picks the one on the
  // page in use.
  std::tie(TabDIFAL, btnCalculoDifal1) =
      paginaDifal(t, "TabDIFAL", "", {&Db_BaseCalcUFTermino1, &DBEditAliquotaDestino, &DBEditReducaoDestino, &DBEditPartilha,
                                      &DBEditPobreza, &DBEditValorPobreza, &DBEditValorInicio, &DBEditValorTermino});
  // the recipient: indicator and final consumer, for the DIFAL
  Q_Entidade = ConsultaNomeada(
      this, "Q_Entidade",
      "SELECT E.NAO_CONTRIBUINTE_ICMS, E.TIPO_ENTIDADE, E.RG_INSCRICAO, C.UF, NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL\n"
      "FROM KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "UNION ALL\n"
      "SELECT E.NAO_CONTRIBUINTE_ICMS, E.TIPO_ENTIDADE, E.RG_INSCRICAO, F.UF, 0 FROM KOVRA_MAT.FORNECEDOR F, KOVRA_VEN.ENTIDADE E\n"
      "WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND :CODIGO_FORNECEDOR > 0");
  // Places a small box without caption just right of the given edit. It stores 1 or 0 in a
  // manual-base field, which tells the computations to keep the base the clerk typed.
  auto caixa = [&](TWinControl *pai, const QString &nome, const QString &campo, TDBEdit *ao_lado) {
    auto *c = CreateControl<TDBCheckBox>(this, pai, nome);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    c->SetValueChecked("1");
    c->SetValueUnchecked("0");
    c->SetCaption("");
    c->SetHint("Alterar o valor da base de cálculo");
    c->SetBounds(ao_lado->Left() + ao_lado->Width() + 2, ao_lado->Top() + 3, 18, 18);
    return c;
  };
  chkLiberadaBaseICMS = caixa(t, "chkLiberadaBaseICMS", "BASE_ICMS_MANUAL", DBEditBaseIcms);
  DBEditAliqDeson = edit(t, "DBEditAliqDeson", "Alíq. Desoneração", "ALIQUOTA_DESONERACAO", 330, 136, 100);
  DBEditvldeson = edit(t, "DBEditvldeson", "Valor Desoneração", "VALOR_DESONERACAO", 446, 136, 100);
  DBEdt_BaseCalculoPIS = edit(t, "DBEdt_BaseCalculoPIS", "Base PIS", "BASE_CALCULO_PIS", 380, 180, 80);
  chkLiberadaBasePIS = caixa(t, "chkLiberadaBasePIS", "BASE_PIS_MANUAL", DBEdt_BaseCalculoPIS);
  DBEdt_BaseCalculoCOFINS = edit(t, "DBEdt_BaseCalculoCOFINS", "Base COFINS", "BASE_CALCULO_COFINS", 484, 180, 80);
  chkLiberadaBaseCofins = caixa(t, "chkLiberadaBaseCofins", "BASE_COFINS_MANUAL", DBEdt_BaseCalculoCOFINS);
  tbICMSST = CreateControl<TGroupBox>(this, t, "tbICMSST");
  tbICMSST->SetCaption("ICMS ST");
  // Same rectangle as the monophasic box created below. ConfiguraTributacaoMonofasica hides one
  // when it shows the other.
  tbICMSST->SetBounds(596, 0, 166, 224);
  edtBaseC = edit(tbICMSST, "edtBaseC", "Base ST", "BASE_CALCULO_ICMS_ST", 6, 14, 72);
  edtAliquotaP = edit(tbICMSST, "edtAliquotaP", "Alíq. ST", "ALIQUOTA_ICMS_ST", 86, 14, 72);
  edtAliquotaR = edit(tbICMSST, "edtAliquotaR", "Red. ST", "REDUCAO_BASE_ICMS_ST", 6, 54, 72);
  edtValor = edit(tbICMSST, "edtValor", "Valor ST", "VALOR_ICMS_ST", 86, 54, 72);
  CriaRotulo(this, tbICMSST, "lblcxFormato", "Formato Retido", 6, 94, 150);
  cxFormato = CreateControl<TDBLookupComboBox>(this, tbICMSST, "cxFormato");
  cxFormato->SetDataSource(ds);
  cxFormato->SetDataField("FORMATO_ICMS_ST_RETIDO");
  cxFormato->SetBounds(6, 110, 152, 22);
  // The first row has a null code, which gives the clerk a blank choice for an item without a
  // retained format.
  Q_ICMSST = ConsultaNomeada(this, "Q_ICMSST",
                             "SELECT NULL CODIGO, '' DESCRICAO FROM DUAL\n"
                             "UNION ALL SELECT CODIGO, DESCRICAO FROM KOVRA_FIS.VW_FORMATO_ICMS_ST_RETIDO");
  // the referenced NF-e's items, whose taxes a complement note's item copies
  Q_ImpostosNotaComplemento = ConsultaNomeada(
      this, "Q_ImpostosNotaComplemento",
      "SELECT IT.CODIGO_PRODUTO, IT.CFOP, IT.CST_ICMS, IT.ALIQUOTA_ICMS, IT.REDUCAO_BC ALIQUOTA_REDUCAO, IT.MODALIDADE_BC MODALIDADE_ICMS,\n"
      "  IT.PERCENTUAL_DIFERIMENTO ICMS_DIFERIDO, IT.ALIQUOTA_ST ALIQUOTA_ICMS_ST, IT.CST_IPI, IT.ALIQUOTA_IPI,\n"
      "  IT.CST_PIS, IT.CST_COFINS, IT.ALIQUOTA_PIS, IT.ALIQUOTA_COFINS, IT.MODALIDADE_BC_ST MODALIDADE_ICMS_ST,\n"
      "  IT.REDUCAO_BC_ST ALIQUOTA_REDUCAO_ST, IT.ALIQUOTA_ICMS_UF_DEST ALIQ_ICMS_INTERNA_UF_DESTINO,\n"
      "  IT.ALIQUOTA_ICMS_INTER_PART PERCENTUAL_ICMS_INTER_PART, IT.ALIQUOTA_ICMS_INTER, IT.ALIQUOTA_FCP_UF_DEST PERCENTUAL_COMBATE_POBREZA\n"
      "FROM KOVRA_NFE.ITEM_NOTA_FISCAL IT WHERE IT.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ORDER BY IT.NUMERO_ITEM");
  DS_ICMSST = new TDataSource(this);
  DS_ICMSST->SetName("DS_ICMSST");
  DS_ICMSST->SetDataSet(Q_ICMSST);
  cxFormato->SetListSource(DS_ICMSST);
  cxFormato->SetKeyField("CODIGO");
  cxFormato->SetListField("DESCRICAO");
  edtBaseCS = edit(tbICMSST, "edtBaseCS", "Base Ret.", "BASE_CALCULO_ICMS_ST_RETIDO", 6, 136, 72);
  edtAliquotaRS = edit(tbICMSST, "edtAliquotaRS", "Red. Ret.", "ALIQUOTA_RED_ICMS_ST_RETIDO", 86, 136, 72);
  edtAliquotaS = edit(tbICMSST, "edtAliquotaS", "Alíq. Ret.", "ALIQUOTA_ICMS_ST_RETIDO", 6, 176, 72);
  edtValorS = edit(tbICMSST, "edtValorS", "Valor Ret.", "VALOR_ICMS_ST_RETIDO", 86, 176, 72);
  Pn_TributacaoMonofasica = CreateControl<TGroupBox>(this, t, "Pn_TributacaoMonofasica");
  Pn_TributacaoMonofasica->SetCaption("Tributação Monofásica");
  Pn_TributacaoMonofasica->SetBounds(596, 0, 166, 224);
  Pn_TributacaoMonofasica->SetVisible(false);
  CriaRotulo(this, Pn_TributacaoMonofasica, "lblRetencao", "ICMS sujeito a Retenção", 6, 14, 154);
  BEdt_qBCMonoReten = edit(Pn_TributacaoMonofasica, "BEdt_qBCMonoReten", "Quantidade", "QBCMONORETEN", 6, 30, 72);
  BEdt_adRemICMSReten = edit(Pn_TributacaoMonofasica, "BEdt_adRemICMSReten", "Ad rem", "ADREMICMSRETEN", 86, 30, 72);
  Edt_vICMSMonoReten = edit(Pn_TributacaoMonofasica, "Edt_vICMSMonoReten", "Valor", "VICMSMONORETEN", 6, 70, 152);
  CriaRotulo(this, Pn_TributacaoMonofasica, "lblRetido", "ICMS Retido Anteriormente", 6, 114, 154);
  Edt_qBCMonoRet = edit(Pn_TributacaoMonofasica, "Edt_qBCMonoRet", "Quantidade", "QBCMONORET", 6, 130, 72);
  Edt_adRemICMSRet = edit(Pn_TributacaoMonofasica, "Edt_adRemICMSRet", "Ad rem", "ADREMICMSRET", 86, 130, 72);
  Edt_vICMSMonoRet = edit(Pn_TributacaoMonofasica, "Edt_vICMSMonoRet", "Valor", "VICMSMONORET", 6, 170, 152);
  // From here on t is the complement page. Many of its edits are bound to fields the ordinary tax
  // page also shows, such as ICMS and BASE_CALCULO_ICMS, so both pages stay equal without copying.
  t = TabSheetComplemento;
  DBEditCfopComplemento = edit(t, "DBEditCfopComplemento", "CFOP", "CODIGO_NATUREZA_OPERACAO", 8, 4, 60);
  DBEditCstComplemento = edit(t, "DBEditCstComplemento", "Situação ICMS", "CODIGO_SITUACAO_TRIBUTARIA", 100, 4, 60);
  DBEditIcmsComplemento = edit(t, "DBEditIcmsComplemento", "Alíquota ICMS", "ICMS", 220, 4, 80);
  DBEditBaseComplemento = edit(t, "DBEditBaseComplemento", "Base Cálculo", "BASE_CALCULO_ICMS", 340, 4, 100);
  DBEditValorComplemento = edit(t, "DBEditValorComplemento", "Valor ICMS", "VALOR_ICMS_NFE", 456, 4, 100);
  for (TDBEdit *e : {DBEditBaseComplemento, DBEditValorComplemento}) Cor(e, false);
  DBEdit30 = edit(t, "DBEdit30", "Redução Base", "REDUCAO_BASE_ICMS", 580, 4, 80);
  chkLiberadaBaseICMS2 = caixa(t, "chkLiberadaBaseICMS2", "BASE_ICMS_MANUAL", DBEditValorComplemento);
  DBEdit22 = edit(t, "DBEdit22", "Base ST", "BASE_CALCULO_ICMS_ST", 8, 48, 100);
  DBEdit41 = edit(t, "DBEdit41", "Alíquota ST", "ALIQUOTA_ICMS_ST", 124, 48, 80);
  DBEdit42 = edit(t, "DBEdit42", "Redução ST", "REDUCAO_BASE_ICMS_ST", 220, 48, 80);
  DBEdit23 = edit(t, "DBEdit23", "Valor ST", "VALOR_ICMS_ST", 316, 48, 100);
  edtAliquotaDesoneracao = edit(t, "edtAliquotaDesoneracao", "Alíq. Desoneração", "ALIQUOTA_DESONERACAO", 440, 48, 100);
  edtValorDesoneracao = edit(t, "edtValorDesoneracao", "Valor Desoneração", "VALOR_DESONERACAO", 556, 48, 100);
  // Builds one tax row of situation, base, rate and value, 116 pixels apart starting at 8: the
  // four edits stand at 8, 124, 240 and 356.
  auto linha = [&](int y, const QString &imposto, std::array<TDBEdit **, 4> edits, std::array<const char *, 4> nomes,
                   std::array<const char *, 4> campos) {
    const QString titulos[] = {"Situação " + imposto, "Base " + imposto, "Alíquota " + imposto, "Valor " + imposto};
    for (int k = 0; k < 4; ++k) *edits[k] = edit(t, nomes[k], titulos[k], campos[k], 8 + k * 116, y, k == 0 ? 60 : 100);
  };
  linha(92, "IPI", {&DBEdit48, &DBEdit37, &DBEdit38, &DBEdit39}, {"DBEdit48", "DBEdit37", "DBEdit38", "DBEdit39"},
        {"SITUACAO_TRIBUTARIA_IPI", "BASE_CALCULO_IPI", "IPI", "IPI_VALOR"});
  linha(136, "PIS", {&DBEdit29, &DBEdit31, &DBEdit32, &DBEdit33}, {"DBEdit29", "DBEdit31", "DBEdit32", "DBEdit33"},
        {"SITUACAO_TRIBUTARIA_PIS", "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE"});
  linha(180, "COFINS", {&DBEdit40, &DBEdit34, &DBEdit35, &DBEdit36}, {"DBEdit40", "DBEdit34", "DBEdit35", "DBEdit36"},
        {"SITUACAO_TRIBUTARIA_COFINS", "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"});
  SpeedButton9 = lupa(t, "SpeedButton9", DBEdit48);
  b_situacao_pis = lupa(t, "b_situacao_pis", DBEdit29);
  b_situacao_cofins = lupa(t, "b_situacao_cofins", DBEdit40);
  texto(t, "DBTextSituacaoIpiComplemento", "DESCRICAO_SITUACAO_IPI", 470, 92, 120);
  texto(t, "DBTextSituacaoPisComplemento", "DESCRICAO_SITUACAO_PIS", 470, 136, 120);
  texto(t, "DBTextSituacaoCofins", "DESCRICAO_SITUACAO_COFINS", 470, 180, 120);
  // Lies over the complement page's own edits and starts hidden. ConfiguraAbasIVA hides the others
  // before showing it.
  tsIVA = CreateControl<TGroupBox>(this, t, "tsIVA");
  tsIVA->SetCaption("IVA");
  tsIVA->SetBounds(4, 4, 560, 100);
  tsIVA->SetVisible(false);
  edtInciso = edit(tsIVA, "edtInciso", "Inciso", "IVA_INCISO", 8, 16, 80);
  // The rubro uses the tax situation field, so edtRubroExit and verifica_situacao work on the same
  // code as the ICMS edits.
  edtRubro = edit(tsIVA, "edtRubro", "Rubro", "CODIGO_SITUACAO_TRIBUTARIA", 104, 16, 60);
  btnRubro = lupa(tsIVA, "btnRubro", edtRubro);
  texto(tsIVA, "DBTextRubro", "DESCRICAO_SITUACAO_TRIBUTARIA", 196, 16, 350);
  edtBaseCalculo = edit(tsIVA, "edtBaseCalculo", "Base Cálculo", "BASE_CALCULO_ICMS", 8, 56, 110);
  edtAliquota = edit(tsIVA, "edtAliquota", "Alíquota", "ICMS", 134, 56, 80);
  edtValorImposto = edit(tsIVA, "edtValorImposto", "Valor Imposto", "VALOR_ICMS_NFE", 230, 56, 110);
  chkLiberadaBasePIS2 = caixa(t, "chkLiberadaBasePIS2", "BASE_PIS_MANUAL", DBEdit31);
  chkLiberadaBaseCofins2 = caixa(t, "chkLiberadaBaseCofins2", "BASE_COFINS_MANUAL", DBEdit34);
  std::tie(TabSheetDifal, btnCalculoDifal2) =
      paginaDifal(t, "TabSheetDifal", "2", {&Db_BaseCalcUFTermino2, &DBEditAliquotaDestino2, &DBEditReducaoDestino2, &DBEditPartilha2,
                                            &DBEditPobreza2, &DBEditValorPobreza2, &DBEditValorInicio2, &DBEditValorTermino2});
  TabSheetDifal->SetVisible(false);  // shown by the CFOP, as the main page's
  // This edit holds the ISS rate, in spite of its name; the base is in DBEditBaseCalculoISS. Base
  // and value are closed because CalculaISS writes them.
  DBEditBaseISS = edit(TabSheetNFSE, "DBEditBaseISS", "Alíquota ISS", "ISS", 8, 4, 80);
  DBEditBaseCalculoISS = edit(TabSheetNFSE, "DBEditBaseCalculoISS", "Base ISS", "BASE_CALCULO_ISS", 104, 4, 100);
  DBEditValorISS = edit(TabSheetNFSE, "DBEditValorISS", "Valor ISS", "VALOR_ISS", 220, 4, 100);
  for (TDBEdit *e : {DBEditBaseCalculoISS, DBEditValorISS}) Cor(e, false);
  edtAlmoxarifado = edit(this, "edtAlmoxarifado", "Almoxarifado", "CODIGO_ALMOXARIFADO", 480, 42, 70);
  btnAlmoxarifadoEstoque = lupa(this, "btnAlmoxarifadoEstoque", edtAlmoxarifado);
  DBTextAlmoxarifado = texto(this, "DBTextAlmoxarifado", "DESCRICAO_ALMOXARIFADO", 578, 42, 190);
  // The parameter carries the name of the link's key but is compared with
  // SEQUENCIAL_ITEM_NOTA_SERVICO: it must be given the item's number, as FormShow does.
  Q_Bens = ConsultaNomeada(this, "Q_Bens",
                           "SELECT A.ID_ITEM_NOTA_SERVICO_BEM, A.SEQUENCIAL_ITEM_NOTA_SERVICO, A.ID_BEM, B.DESCRICAO, B.CODIGO_BEM\n"
                           "FROM KOVRA_MAT.ITEM_NOTA_SERVICO_BEM A, KOVRA_FIS.BEM B\n"
                           "WHERE B.ID_BEM = A.ID_BEM AND A.SEQUENCIAL_ITEM_NOTA_SERVICO = :ID_ITEM_NOTA_SERVICO_BEM\n"
                           "ORDER BY B.CODIGO_BEM");
  UPD_Bens = new TUpdateSQL(this);
  UPD_Bens->SetName("UPD_Bens");
  UPD_Bens->ModifySQL()->SetText("UPDATE KOVRA_MAT.ITEM_NOTA_SERVICO_BEM SET SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO,\n"
                                 "  ID_BEM = :ID_BEM WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM");
  UPD_Bens->InsertSQL()->SetText("INSERT INTO KOVRA_MAT.ITEM_NOTA_SERVICO_BEM (ID_ITEM_NOTA_SERVICO_BEM, SEQUENCIAL_ITEM_NOTA_SERVICO, ID_BEM)\n"
                                 "VALUES (:ID_ITEM_NOTA_SERVICO_BEM, :SEQUENCIAL_ITEM_NOTA_SERVICO, :ID_BEM)");
  UPD_Bens->DeleteSQL()->SetText("DELETE FROM KOVRA_MAT.ITEM_NOTA_SERVICO_BEM WHERE ID_ITEM_NOTA_SERVICO_BEM = :OLD_ID_ITEM_NOTA_SERVICO_BEM");
  // Inserts and deletes wait in the cache until ApplyUpdates sends them through UPD_Bens. The
  // select joins two tables, so the three statements above say which one is written.
  Q_Bens->SetCachedUpdates(true);
  Q_Bens->SetUpdateObject(UPD_Bens);
  DS_Bens = new TDataSource(this);
  DS_Bens->SetName("DS_Bens");
  DS_Bens->SetDataSet(Q_Bens);
  pgPatrimonio = CreateControl<TPageControl>(this, tsPatrimonio, "pgPatrimonio");
  pgPatrimonio->SetBounds(4, 4, 756, 300);
  tsBens = CriaAba(this, pgPatrimonio, "tsBens", "Bens");
  tsBaixa = CriaAba(this, pgPatrimonio, "tsBaixa", "Baixa");
  tsLocalizacao = CriaAba(this, pgPatrimonio, "tsLocalizacao", "Localização");
  DBGridBens = CreateControl<TDBGrid>(this, tsBens, "DBGridBens");
  DBGridBens->SetDataSource(DS_Bens);
  DBGridBens->SetReadOnly(true);
  DBGridBens->SetBounds(4, 4, 636, 260);
  DBGridBens->AddColumn("CODIGO_BEM", "Código", 100);
  DBGridBens->AddColumn("DESCRICAO", "Descrição", 440);
  auto botao = [&](const QString &nome, const QString &titulo, const QString &dica, int y) {
    auto *b = CreateControl<TSpeedButton>(this, tsBens, nome);
    b->SetCaption(titulo);
    b->SetHint(dica);
    b->SetBounds(646, y, 100, 24);
    return b;
  };
  // These two buttons add and remove assets of the item, whatever their names suggest.
  B_AdicionaAdiantamento = botao("B_AdicionaAdiantamento", "&Adiciona", "Inclui Adiantamento", 4);
  B_ExcluiAdiantamento = botao("B_ExcluiAdiantamento", "&Exclui", "Exclui Adiantamento", 32);
  edtTipoBaixa = edit(tsBaixa, "edtTipoBaixa", "Tipo de Baixa", "ID_TIPO_BAIXA_BEM", 8, 4, 80);
  SpeedButton1 = lupa(tsBaixa, "SpeedButton1", edtTipoBaixa);
  texto(tsBaixa, "DBTextTipoBaixa", "DESC_TIPO_BAIXA", 120, 4, 500);
  edit(tsBaixa, "edtObservacaoBaixa", "Observação", "OBSERVACAO_BAIXA_BEM", 8, 48, 700);
  edtObjetoCusto = edit(tsLocalizacao, "edtObjetoCusto", "Objeto de Custo", "CODIGO_OBJETO_CUSTO_BEM", 8, 4, 80);
  SpeedButton5 = lupa(tsLocalizacao, "SpeedButton5", edtObjetoCusto);
  texto(tsLocalizacao, "DBTextObjetoCusto", "DESC_OBJETO_CUSTO", 120, 4, 500);
  edtLocal = edit(tsLocalizacao, "edtLocal", "Local", "ID_LOCAL_BEM", 8, 48, 80);
  SpeedButton3 = lupa(tsLocalizacao, "SpeedButton3", edtLocal);
  texto(tsLocalizacao, "DBTextLocal", "DESC_LOCAL", 120, 48, 500);
  edtResponsavel = edit(tsLocalizacao, "edtResponsavel", "Responsável", "RESPONSAVEL_BEM", 8, 92, 80);
  SpeedButton6 = lupa(tsLocalizacao, "SpeedButton6", edtResponsavel);
  edit(tsLocalizacao, "edtObservacaoLocal", "Observação", "OBSERVACAO_LOCAL_BEM", 8, 136, 700);
  // ---- export links
  TabSheetExport = CriaAba(this, PageControl1, "TabSheetExport", "Exportação");
  DBEditdrAWN = edit(TabSheetExport, "DBEditdrAWN", "Drawnback", "NUMERO_DRAWNBACK", 8, 4, 160);
  pgExportacao = CreateControl<TPageControl>(this, TabSheetExport, "pgExportacao");
  pgExportacao->SetBounds(4, 48, 756, 276);
  tbNotaEntrada = CriaAba(this, pgExportacao, "tbNotaEntrada", "Nota Entrada Referênciada(Exportação Indireta)");
  tbNotaSaidaRef = CriaAba(this, pgExportacao, "tbNotaSaidaRef", "Nota Saída Referênciada (Remessa Formação Lote)");
  // Makes the query, update statements and source for one kind of export link. Both kinds live in
  // ITEM_NOTA_EXPORTACAO and differ in the note they name, so each passes its own column list. The
  // list "A,B" becomes "SET A = :A, B = :B" in the update and "(ID_ITEM_NOTA_EXPORTACAO, A, B)" in
  // the insert. A column left out of the list is shown but not stored.
  auto vinculos = [&](const QString &nome, const QString &sql, const QString &colunas, TUpdateSQL *&upd,
                      const QString &nomeUpd, TDataSource *&fonte, const QString &nomeFonte) {
    TQuery *q = ConsultaNomeada(this, nome, sql);
    upd = new TUpdateSQL(this);
    upd->SetName(nomeUpd);
    const QStringList c = colunas.split(',');
    QStringList atribui, valores;
    for (const QString &k : c) {
      atribui << k + " = :" + k;
      valores << ":" + k;
    }
    upd->ModifySQL()->SetText("UPDATE KOVRA_MAT.ITEM_NOTA_EXPORTACAO SET " + atribui.join(", ") +
                              " WHERE ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO");
    upd->InsertSQL()->SetText("INSERT INTO KOVRA_MAT.ITEM_NOTA_EXPORTACAO (ID_ITEM_NOTA_EXPORTACAO, " + c.join(", ") +
                              ") VALUES (:ID_ITEM_NOTA_EXPORTACAO, " + valores.join(", ") + ")");
    upd->DeleteSQL()->SetText("DELETE FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO WHERE ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO");
    q->SetCachedUpdates(true);
    q->SetUpdateObject(upd);
    fonte = new TDataSource(this);
    fonte->SetName(nomeFonte);
    fonte->SetDataSet(q);
    // The formats are set after opening because the code looks the fields up in the opened query.
    q->AfterOpen = [q](TDataSet *) {
      for (const char *f : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"}) q->FieldByName(f)->SetDisplayFormat("###,###0.000");
    };
    // A new link gets its key from the sequence and is tied to the item on screen. The material
    // comes from the item's product code, so that code has to be stored on the item before a link
    // is added.
    q->AfterInsert = [this, q](TDataSet *) {
      TQuery *i = editor->Q_Item_Servico;
      q->FieldByName("ID_ITEM_NOTA_EXPORTACAO")->SetAsFloat(RetornaProximoSequencial("kovra_mat.sq_item_nota_exportacao"));
      q->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->SetValue(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value());
      q->FieldByName("CODIGO_MATERIAL")->SetValue(ValorNota("SELECT CODIGO_MATERIAL FROM KOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :p",
                                                            {{"p", i->FieldByName("CODIGO_PRODUTO")->AsString()}}));
    };
    return q;
  };
  // QUANTIDADE here is the quantity bought on the incoming note for the same material, shown
  // beside the quantity exported. Both joins are inner: a link whose incoming note has no line of
  // that material does not appear.
  Q_ItemExportacao = vinculos(
      "Q_ItemExportacao",
      "SELECT T.ID_ITEM_NOTA_EXPORTACAO, T.SEQUENCIAL_ITEM_NOTA_SERVICO, T.SEQUENCIAL_NOTA_ENTRADA, T.CODIGO_MATERIAL,\n"
      "  T.QUANTIDADE_EXPORTADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA,\n"
      "  F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR, T.NUMERO_RE, I.QUANTIDADE, N.DATA_EMISSAO\n"
      "FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO T, KOVRA_MAT.NOTA_ENTRADA N, KOVRA_MAT.FORNECEDOR F, KOVRA_MAT.ITEM_ENTRADA I\n"
      "WHERE T.SEQUENCIAL_ITEM_NOTA_SERVICO = :sequencial_item_nota_servico AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
      "  AND F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
      "  AND I.CODIGO_MATERIAL = T.CODIGO_MATERIAL\n"
      "ORDER BY T.ID_ITEM_NOTA_EXPORTACAO",
      "SEQUENCIAL_NOTA_ENTRADA,CODIGO_MATERIAL,SEQUENCIAL_ITEM_NOTA_SERVICO,QUANTIDADE_EXPORTADA,NUMERO_RE", Upd_ItemExportacao,
      "Upd_ItemExportacao", DS_ItemExportacao, "DS_ItemExportacao");
  // QUANTIDADE_LOTE asks the package for the balance of the lot note, passing the link's own id as
  // well. The customer is outer joined, so a note without one still shows its link.
  Q_ItemExportacaoSaida = vinculos(
      "Q_ItemExportacaoSaida",
      "SELECT T.ID_ITEM_NOTA_EXPORTACAO, T.SEQUENCIAL_ITEM_NOTA_SERVICO, T.SEQUENCIAL_NOTA_SAIDA, T.CODIGO_MATERIAL,\n"
      "  T.QUANTIDADE_EXPORTADA, N.NOTA_SAIDA, N.ESPECIE, N.SERIE, N.DATA_SAIDA, N.DATA_EMISSAO,\n"
      "  C.CODIGO_CLIENTE || '-' || C.RAZAO_SOCIAL CLIENTE, T.NUMERO_RE, I.QUANTIDADE,\n"
      "  KOVRA_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(N.SEQUENCIAL_NOTA_SAIDA, T.CODIGO_MATERIAL, T.ID_ITEM_NOTA_EXPORTACAO)\n"
      "    QUANTIDADE_LOTE\n"
      "FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO T, KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ITEM_NOTA_SERVICO I\n"
      "WHERE T.SEQUENCIAL_ITEM_NOTA_SERVICO = :sequencial_item_nota_servico AND N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
      "  AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE AND I.SEQUENCIAL_ITEM_NOTA_SERVICO = T.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
      "ORDER BY N.DATA_EMISSAO",
      "SEQUENCIAL_NOTA_SAIDA,CODIGO_MATERIAL,SEQUENCIAL_ITEM_NOTA_SERVICO,QUANTIDADE_EXPORTADA,NUMERO_RE", upt_ItemExportacaoSaida,
      "upt_ItemExportacaoSaida", ds_ItemExportacaoSaida, "ds_ItemExportacaoSaida");
  auto grade = [&](TTabSheet *pai, const QString &nome, TDataSource *fonte,
                   std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    auto *g = CreateControl<TDBGrid>(this, pai, nome);
    g->SetDataSource(fonte);
    g->SetReadOnly(true);
    g->SetBounds(4, 4, 630, 240);
    for (const auto &[campo, titulo, largura] : colunas) g->AddColumn(campo, titulo, largura);
    g->SetShowFooter(true);
    // Column 6 counts from 0 and is QUANTIDADE_EXPORTADA in both lists below. Moving a column in
    // either list would put the total under the wrong one.
    g->Columns(6)->SetFooterSummary(skSum, " ,0.000;- ,0.000");
    return g;
  };
  DBGridExportacao = grade(tbNotaEntrada, "DBGridExportacao", DS_ItemExportacao,
                           {{"ESPECIE", "Espécie", 50}, {"SERIE", "Série", 40}, {"NOTA_ENTRADA", "Documento", 70},
                            {"FORNECEDOR", "Fornecedor", 170}, {"DATA_ENTRADA", "Emissão", 80}, {"QUANTIDADE", "Qtd. Compra", 70},
                            {"QUANTIDADE_EXPORTADA", "Qtd. Exportada", 70}, {"NUMERO_RE", "Nro. RE", 70}});
  DBGridExportacaoSaida = grade(tbNotaSaidaRef, "DBGridExportacaoSaida", ds_ItemExportacaoSaida,
                                {{"ESPECIE", "Espécie", 50}, {"SERIE", "Série", 40}, {"NOTA_SAIDA", "Documento", 70},
                                 {"CLIENTE", "Cliente", 170}, {"DATA_EMISSAO", "Emissão", 80}, {"QUANTIDADE_LOTE", "Qtde Lote", 70},
                                 {"QUANTIDADE_EXPORTADA", "Qtde Exportada", 70}, {"NUMERO_RE", "Nro. RE", 70}});
  auto botaoVinculo = [&](TTabSheet *pai, const QString &nome, const QString &titulo, const QString &dica, int y) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption(titulo);
    b->SetHint(dica);
    b->SetBounds(642, y, 100, 24);
    return b;
  };
  btnincluiNEEXP = botaoVinculo(tbNotaEntrada, "btnincluiNEEXP", "&Adiciona", "Inclui Nota Referenciada", 4);
  btnAlteraItemExp = botaoVinculo(tbNotaEntrada, "btnAlteraItemExp", "&Modifica", "Altera Nota Relacionada de exportação", 32);
  btnexcluiItemExp = botaoVinculo(tbNotaEntrada, "btnexcluiItemExp", "&Exclui", "Exclui Nota Relacionada de Exportação", 60);
  btnAddNFRemessaLote = botaoVinculo(tbNotaSaidaRef, "btnAddNFRemessaLote", "&Adiciona", "Inclui Nota Referenciada de Remessa", 4);
  btnAlterarSaidaRef = botaoVinculo(tbNotaSaidaRef, "btnAlterarSaidaRef", "&Modifica", "Altera Nota Relacionada de Remessa", 32);
  btnExcluirRemessaLote = botaoVinculo(tbNotaSaidaRef, "btnExcluirRemessaLote", "&Exclui", "Exclui Nota Relacionada de Remessa", 60);
  // The two link dialogs must exist before the BeforePost handlers below can run, since these use
  // the global pointers.
  F_Nota_Avulsa_Detalhe_item_exportacao = new TF_Nota_Avulsa_Detalhe_item_exportacao(this);
  F_Nota_Avulsa_Detalhe_item_exportacao->AfterConstruction();
  F_NotaAvulsaDetalheItemExportacaoRemessa = new TF_NotaAvulsaDetalheItemExportacaoRemessa(this);
  F_NotaAvulsaDetalheItemExportacaoRemessa->AfterConstruction();
  // Validation hangs on the dataset and not on a button, so a link is checked whichever way it is
  // posted.
  Q_ItemExportacao->BeforePost = [](TDataSet *) { F_Nota_Avulsa_Detalhe_item_exportacao->ValidaVinculo(); };
  Q_ItemExportacaoSaida->BeforePost = [](TDataSet *) { F_NotaAvulsaDetalheItemExportacaoRemessa->ValidaVinculo(); };
  // Each link button works through EditaVinculo, which stores the item first and reloads the list
  // afterwards.
  btnincluiNEEXP->OnClick = [this](TComponent *) {
    EditaVinculo(Q_ItemExportacao, [this] { F_Nota_Avulsa_Detalhe_item_exportacao->NovoRegistro(Q_ItemExportacao); });
  };
  btnAlteraItemExp->OnClick = [this](TComponent *) {
    if (Q_ItemExportacao->IsEmpty()) return;
    EditaVinculo(Q_ItemExportacao, [this] { F_Nota_Avulsa_Detalhe_item_exportacao->AlteraRegistro(Q_ItemExportacao); });
  };
  btnexcluiItemExp->OnClick = [this](TComponent *) {
    if (Q_ItemExportacao->IsEmpty()) return;
    // Modify and delete do nothing on an empty list; this test stands before the item is saved, so
    // a useless click stores nothing.
    EditaVinculo(Q_ItemExportacao, [this] { F_Nota_Avulsa_Detalhe_item_exportacao->ExcluiRegistro(Q_ItemExportacao, true, 0); });
  };
  btnAddNFRemessaLote->OnClick = [this](TComponent *) {
    EditaVinculo(Q_ItemExportacaoSaida, [this] { F_NotaAvulsaDetalheItemExportacaoRemessa->NovoRegistro(Q_ItemExportacaoSaida); });
  };
  btnAlterarSaidaRef->OnClick = [this](TComponent *) {
    if (Q_ItemExportacaoSaida->IsEmpty()) return;
    EditaVinculo(Q_ItemExportacaoSaida, [this] { F_NotaAvulsaDetalheItemExportacaoRemessa->AlteraRegistro(Q_ItemExportacaoSaida); });
  };
  DBGridExportacaoSaida->OnDblClick = [this](TComponent *s) { btnAlterarSaidaRef->OnClick(s); };
  btnExcluirRemessaLote->OnClick = [this](TComponent *) {
    if (Q_ItemExportacaoSaida->IsEmpty()) return;
    EditaVinculo(Q_ItemExportacaoSaida,
                 [this] { F_NotaAvulsaDetalheItemExportacaoRemessa->ExcluiRegistro(Q_ItemExportacaoSaida, true, 0); });
  };
  // The list of the page being opened is read again for the current item.
  pgExportacao->OnChange = [this](TComponent *) {
    ReabreVinculos(pgExportacao->ActivePage() == tbNotaEntrada ? Q_ItemExportacao : Q_ItemExportacaoSaida);
  };
  FirstTabField = DBEdit9;

  // ---- handlers
  ZoruzoDBRadioGroup1->OnClick = [this](TComponent *s) { ZoruzoDBRadioGroup1Click(s); };
  // For a service the focus goes to the code edit, whose field has just been changed to
  // CODIGO_MATERIAL by MostraTipo.
  ZoruzoDBRadioGroup1->OnExit = [this](TComponent *) {
    if (editor->Q_Item_Servico->FieldByName("TIPO")->AsString() == "S" && DBEdit9->CanFocus()) DBEdit9->SetFocus();
  };
  // Remembers the code at entry; DBEdit9Exit loads the product again only when it differs.
  DBEdit9->OnEnter = [this](TComponent *) { old_produto = editor->Q_Item_Servico->FieldByName("CODIGO_PRODUTO")->AsString(); };
  DBEdit9->OnExit = [this](TComponent *s) { DBEdit9Exit(s); };
  b_produto->OnClick = [this](TComponent *s) { b_produtoClick(s); };
  // The main and the complement page each have a CFOP edit over the same field, so both remember
  // the old value and share one exit.
  for (TDBEdit *cfop : {DBEdit15, DBEditCfopComplemento}) {
    cfop->OnEnter = [this](TComponent *) { old_cfop = editor->Q_Item_Servico->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(); };
    cfop->OnExit = [this](TComponent *s) { DBEdit15Exit(s); };
  }
  b_NaturezaOperacao->OnClick = [this](TComponent *s) { b_NaturezaOperacaoClick(s); };
  for (TDBEdit *cst : {DBEdit25, DBEditCstComplemento}) {
    cst->OnEnter = [this](TComponent *) {
      situacaoTributariaICMSAnterior = editor->Q_Item_Servico->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    };
    cst->OnExit = [this](TComponent *s) { DBEdit25Exit(s); };
  }
  b_situacao->OnClick = [this](TComponent *s) { b_situacaoClick(s); };
  // Quantity, weight and unit price are remembered at entry. The computations compare them with
  // the new_ values to decide whether the destination base of the DIFAL must follow.
  DBEdit2->OnEnter = [this](TComponent *) { old_quantidade = editor->Q_Item_Servico->FieldByName("QUANTIDADE")->AsFloat(); };
  DBEdit3->OnEnter = [this](TComponent *) { old_peso = editor->Q_Item_Servico->FieldByName("PESO")->AsFloat(); };
  DBEdit4->OnEnter = [this](TComponent *) { old_unitario = editor->Q_Item_Servico->FieldByName("VALOR_UNITARIO")->AsFloat(); };
  DBEdit2->OnExit = [this](TComponent *) {
    new_quantidade = editor->Q_Item_Servico->FieldByName("QUANTIDADE")->AsFloat();
    ValoresDigitados();
  };
  DBEdit3->OnExit = [this](TComponent *) {
    new_peso = editor->Q_Item_Servico->FieldByName("PESO")->AsFloat();
    ValoresDigitados();
  };
  // A typed unit price gives the total directly, even when the category enters items by total;
  // Recalcula would work the other way and overwrite the price just typed.
  DBEdit4->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    new_unitario = i->FieldByName("VALOR_UNITARIO")->AsFloat();
    if (Editando()) Valor_Total();
    CalculaISS();
    CalculaValorDesoneracao();
    // With neither quantity nor weight the product of the two is zero, so the total is opened for
    // typing. The exit of the total opens the unit price under the same condition.
    if (i->FieldByName("QUANTIDADE")->AsFloat() == 0 && i->FieldByName("PESO")->AsFloat() == 0) Cor(DBEdit5, true);
  };
  // The opposite direction: a typed total gives the unit price, again without asking Recalcula
  // which way to go.
  DBEdit5->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    if (Editando()) Valor_Unitario();
    CalculaISS();
    CalculaValorDesoneracao();
    if (i->FieldByName("QUANTIDADE")->AsFloat() == 0 && i->FieldByName("PESO")->AsFloat() == 0) Cor(DBEdit4, true);
  };
  DBEdit6->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    // A negative discount is ignored, and the last discount form used stays in force.
    if (i->FieldByName("DESCONTO_PERCENTUAL")->AsFloat() < 0) return;
    // Records that the percentage was typed last, so the computation derives the amount from it. A
    // percentage of 0 also clears the amount, otherwise the old amount would survive beside it.
    campoDesconto = "PERC";
    if (Editando() && i->FieldByName("DESCONTO_PERCENTUAL")->AsFloat() == 0) i->FieldByName("DESCONTO_VALOR")->SetAsFloat(0);
    ValoresDigitados();
  };
  DBEdit7->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    if (i->FieldByName("DESCONTO_VALOR")->AsFloat() < 0) return;
    // The same rule the other way round: the amount leads and the percentage is derived.
    campoDesconto = "VALOR";
    if (Editando() && i->FieldByName("DESCONTO_VALOR")->AsFloat() == 0) i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(0);
    ValoresDigitados();
  };
  for (TDBEdit *e : {DBEditIpi, DBEditIpiValor, DBEditPis, DBEditCofins, DBEditIcmsComplemento, DBEditReducao, DBEditIcms})
    e->OnExit = [this, e](TComponent *) {
      // On a complement note a rate leaves the typed values alone; the IPI amount is the one edit
      // of this list that still starts a recalculation there.
      if (e != DBEditIpiValor && v_nota_complementar == 1) return;
      Recalcula();
    };
  // F3 presses the lookup button that belongs to the edit.
  auto f3 = [](TDBEdit *e, TSpeedButton *b) {
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3) b->Click();
    };
  };
  f3(DBEdit9, b_produto);
  f3(DBEdit15, b_NaturezaOperacao);
  f3(DBEdit25, b_situacao);
  f3(edtAlmoxarifado, btnAlmoxarifadoEstoque);
  for (TSpeedButton *calcular : {btnCalculoDifal1, btnCalculoDifal2}) calcular->OnClick = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    // Asks before overwriting values that already exist. When the origin, destination and poverty
    // fund amounts are all zero or less, it computes at once.
    if (i->FieldByName("VALOR_ICMS_INTER_UF_REM")->AsFloat() > 0 || i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat() > 0 ||
        i->FieldByName("VALOR_COMBATE_POBREZA")->AsFloat() > 0) {
      if (MessageDlg("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", mtConfirmation, {mbYes, mbNo}) !=
          mrYes)
        return;
    }
    if (!Editando()) i->Edit();
    CalculaDifal();
  };
  btnAlmoxarifadoEstoque->OnClick = [this](TComponent *s) { btnAlmoxarifadoEstoqueClick(s); };
  edtAlmoxarifado->OnExit = [this](TComponent *s) { edtAlmoxarifadoExit(s); };
  B_AdicionaAdiantamento->OnClick = [this](TComponent *s) { B_AdicionaAdiantamentoClick(s); };
  B_ExcluiAdiantamento->OnClick = [this](TComponent *s) { B_ExcluiAdiantamentoClick(s); };
  // DBEdit18Exit finds out which edit was left from the sender, so one handler serves the four.
  for (TDBEdit *e : {DBEditCstIpi, DBEdit48, DBEdit29, DBEdit40}) e->OnExit = [this](TComponent *s) { DBEdit18Exit(s); };
  DBEditCstPis->OnExit = [this](TComponent *s) { DBEdit43Exit(s); };
  // the IPI and PIS/COFINS situations of outbound items, each into its field and through its edit's exit
  const char *const SituacoesIpi = "SELECT CODIGO_SITUACAO_IPI \"Situação Tributária\", DESCRICAO \"Descrição\"\n"
                                   "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'S' ORDER BY 1";
  const char *const SituacoesPisCofins = "SELECT CODIGO_SITUACAO_PIS_COFINS \"Situação Tributária\", DESCRICAO \"Descrição\"\n"
                                         "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'S' ORDER BY 1";
  // One row for each lookup button: the edit to focus, the list to show and the field that
  // receives the code. IPI and PIS appear twice because the main and the complement page have
  // their own buttons.
  const struct {
    TSpeedButton *botao;
    TDBEdit *edit;
    const char *sql, *campo;
  } situacoes[] = {{SpeedButton4, DBEditCstIpi, SituacoesIpi, "SITUACAO_TRIBUTARIA_IPI"},
                   {SpeedButton9, DBEdit48, SituacoesIpi, "SITUACAO_TRIBUTARIA_IPI"},
                   {b_situacao_pis, DBEdit29, SituacoesPisCofins, "SITUACAO_TRIBUTARIA_PIS"},
                   {b_situacao_cofins, DBEdit40, SituacoesPisCofins, "SITUACAO_TRIBUTARIA_COFINS"},
                   {SpeedButton7, DBEditCstPis, SituacoesPisCofins, "SITUACAO_TRIBUTARIA_PIS"}};
  // the assets' write-off type, cost object, location and responsible
  const auto transferencia = [this] { return operacao_controle_patrimonial == "T" ? QString("CLASSIFICACAO = 'T'") : QString(); };
  // Statements and descriptions are functions because they depend on values known only at the
  // click: the asset operation read by FormShow and the cost object typed on the item. The
  // responsible person has no description function.
  const struct {
    TSpeedButton *botao;
    TDBEdit *edit;
    std::function<QString()> sql;
    const char *campo;
    std::function<QVariant(const QString &)> descricao;
    const char *campoDescricao;
  } patrimonio[] = {
      {SpeedButton1, edtTipoBaixa,
       [transferencia] {
         const QString t = transferencia();
         return "SELECT T.DESCRICAO \"Descrição\", T.ID_TIPO_BAIXA_BEM \"Código\" FROM KOVRA_FIS.TIPO_BAIXA_BEM T" +
                (t.isEmpty() ? QString() : " WHERE T." + t);
       },
       "ID_TIPO_BAIXA_BEM",
       [transferencia](const QString &c) { return RetornaCampo("KOVRA_FIS.TIPO_BAIXA_BEM", "DESCRICAO", "ID_TIPO_BAIXA_BEM", transferencia(), c); },
       "DESC_TIPO_BAIXA"},
      {SpeedButton5, edtObjetoCusto,
       [] { return QString("SELECT O.DESCRICAO \"Objeto Custo\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM KOVRA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1"); },
       "CODIGO_OBJETO_CUSTO_BEM",
       [](const QString &c) { return RetornaCampo("KOVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "ATIVO = 1", c); },
       "DESC_OBJETO_CUSTO"},
      {SpeedButton3, edtLocal,
       [this] {
         // Locations without a cost object are offered to everyone; those of the item's cost
         // object are added when it is filled. Formatting with 'f' and 0 writes plain digits,
         // where the default format would turn 1200000 into 1.2e+06.
         const QString objeto = editor->Q_Item_Servico->FieldByName("CODIGO_OBJETO_CUSTO_BEM")->AsString();
         return "SELECT L.DESCRICAO \"Local\", L.ID_LOCAL \"Código\" FROM KOVRA_FIS.LOCAL L WHERE L.CODIGO_OBJETO_CUSTO IS NULL" +
                (objeto.isEmpty() ? QString() : " OR L.CODIGO_OBJETO_CUSTO = " + QString::number(objeto.toDouble(), 'f', 0));
       },
       "ID_LOCAL_BEM", [](const QString &c) { return RetornaCampo("KOVRA_FIS.LOCAL", "DESCRICAO", "ID_LOCAL", {}, c); }, "DESC_LOCAL"},
      {SpeedButton6, edtResponsavel,
       [] { return QString("SELECT F.CODIGO_FUNCIONARIO \"Código\", F.NOME \"Nome\" FROM KOVRA_RH.FUNCIONARIO F"); },
       "RESPONSAVEL_BEM", nullptr, nullptr}};
  for (const auto &b : patrimonio) {
    b.edit->OnKeyDown = [botao = b.botao](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && botao->Enabled()) botao->Click();
    };
    // The responsible person has no description field, so that edit gets no exit handler; the
    // click below tests for one before calling it.
    if (b.descricao)
      b.edit->OnExit = [this, campo = b.campo, descricao = b.descricao, alvo = b.campoDescricao](TComponent *) {
        if (!Editando()) return;
        TQuery *i = editor->Q_Item_Servico;
        i->FieldByName(alvo)->SetValue(descricao(i->FieldByName(campo)->AsString()));
      };
    b.botao->OnClick = [this, edit = b.edit, sql = b.sql, campo = b.campo](TComponent *) {
      if (edit->CanFocus()) edit->SetFocus();
      // Column 2 is the code in the first three lists. In the list of employees it is the name, so
      // RESPONSAVEL_BEM receives the name.
      const QVariant codigo = Pesquisa(sql(), 2, false);
      if (codigo.isNull()) return;
      if (!Editando()) editor->Q_Item_Servico->Edit();
      editor->Q_Item_Servico->FieldByName(campo)->SetValue(codigo);
      // A value set by code does not leave the edit, so its exit is called by hand to bring the
      // description.
      if (edit->OnExit) edit->OnExit(edit);
    };
  }
  for (const auto &s : situacoes) {
    f3(s.edit, s.botao);
    s.botao->OnClick = [this, s](TComponent *) {
      if (s.edit->CanFocus()) s.edit->SetFocus();
      // The PIS/COFINS button of the main page opens the word search form; the other four use the
      // shared plain lookup.
      const bool palavra = s.botao == SpeedButton7;
      QVariant codigo;
      if (palavra) F_PesquisaGlobal5->Open(s.sql, 1, codigo, {}, pgWordSearch, 1, 2);
      else codigo = Pesquisa(s.sql, 1, false);
      if (codigo.isNull()) return;
      if (!Editando()) editor->Q_Item_Servico->Edit();
      editor->Q_Item_Servico->FieldByName(s.campo)->SetValue(codigo);
      // Runs the edit's own exit with the edit as sender, which DBEdit18Exit needs to find the
      // matching description. The exits were attached above, so this call has a target.
      s.edit->OnExit(s.edit);
    };
  }
  // a typed base or rate of the complement page gives its value at once
  const std::pair<std::array<TDBEdit *, 2>, std::array<const char *, 3>> pisCofins[] = {
      {{DBEdit31, DBEdit32}, {"ALIQUOTA_PERCENTUAL_PIS", "BASE_CALCULO_PIS", "VALOR_PIS_NFE"}},
      {{DBEdit34, DBEdit35}, {"ALIQUOTA_PERCENTUAL_COFINS", "BASE_CALCULO_COFINS", "VALOR_COFINS_NFE"}}};
  for (const auto &[edits, campos] : pisCofins)
    for (TDBEdit *e : edits)
      e->OnExit = [this, campos = campos](TComponent *) {
        if (!Editando()) return;
        TQuery *i = editor->Q_Item_Servico;
        // An empty rate or base becomes 0 first, so the field is stored with a number and not left
        // null.
        for (const char *c : {campos[0], campos[1]})
          if (i->FieldByName(c)->IsNull()) i->FieldByName(c)->SetAsFloat(0);
        // Rate times base over 100: a base of 1000 at 3 gives 30. On an ordinary note Recalcula
        // then works the whole item again.
        i->FieldByName(campos[2])->SetAsFloat(i->FieldByName(campos[0])->AsFloat() * i->FieldByName(campos[1])->AsFloat() / 100);
        if (v_nota_complementar != 1) Recalcula();
      };
  // a manual base opens its edit while the box is checked
  const std::pair<TDBCheckBox *, TDBEdit *> bases[] = {{chkLiberadaBaseICMS, DBEditBaseIcms}, {chkLiberadaBaseICMS2, DBEditBaseComplemento},
                                                       {chkLiberadaBasePIS, DBEdt_BaseCalculoPIS}, {chkLiberadaBasePIS2, DBEdit31},
                                                       {chkLiberadaBaseCofins, DBEdt_BaseCalculoCOFINS}, {chkLiberadaBaseCofins2, DBEdit34}};
  // A box that is disabled keeps its base closed even when it is checked.
  for (const auto &[caixa, base] : bases)
    caixa->OnClick = [caixa = caixa, base = base](TComponent *) { Cor(base, caixa->Checked() && caixa->Enabled()); };
  // Takes the place of the handler the loop gave this box, hence the repeated Cor. On a monophasic
  // item the change also recomputes at once, because CalculaTributacaoMonofasica reads whether the
  // box is checked.
  chkLiberadaBaseICMS->OnClick = [this](TComponent *) {
    Cor(DBEditBaseIcms, chkLiberadaBaseICMS->Checked() && chkLiberadaBaseICMS->Enabled());
    if (!Editando()) return;
    V_CSTTributacaoMonofasica = SituacaoMonofasica(editor->Q_Item_Servico->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    if (Pn_TributacaoMonofasica->Visible() && V_CSTTributacaoMonofasica) CalculaTributacaoMonofasica();
  };
  // A base or deferral typed on a complement note is kept as it is; on other notes it starts a
  // recalculation.
  for (TDBEdit *e : {DBEditBaseIcms, DBEditDiferido, DBEdt_BaseCalculoPIS, DBEdt_BaseCalculoCOFINS})
    e->OnExit = [this](TComponent *) {
      if (v_nota_complementar != 1) Recalcula();
    };
  DBEditBaseISS->OnExit = [this](TComponent *) { CalculaISS(); };
  edtRubro->OnExit = [this](TComponent *s) { edtRubroExit(s); };
  edtRubro->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) btnRubro->Click();
  };
  btnRubro->OnClick = [this](TComponent *) {
    const QVariant codigo = Pesquisa("SELECT CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\", DESCRICAO \"Descrição\"\n"
                                     "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA ORDER BY 1",
                                     1, false);
    if (codigo.isNull()) return;
    if (!Editando()) editor->Q_Item_Servico->Edit();
    editor->Q_Item_Servico->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo);
    edtRubroExit(edtRubro);
  };
  edtAliquota->OnExit = [this](TComponent *) {
    if (v_nota_complementar != 1) Recalcula();
  };
  BEdt_adRemICMSReten->OnEnter = [this](TComponent *) {
    // Negative values count as 0 for the comparison at exit.
    old_adRemICMSReten = std::max(0.0, editor->Q_Item_Servico->FieldByName("ADREMICMSRETEN")->AsFloat());
  };
  BEdt_adRemICMSReten->OnExit = [this](TComponent *) {
    New_adRemICMSReten = editor->Q_Item_Servico->FieldByName("ADREMICMSRETEN")->AsFloat();
    // Merely passing through the edit computes nothing.
    if (New_adRemICMSReten != old_adRemICMSReten) CalculaTributacaoMonofasica();
  };
  Edt_adRemICMSRet->OnEnter = [this](TComponent *) {
    old_adRemICMSRet = std::max(0.0, editor->Q_Item_Servico->FieldByName("ADREMICMSRET")->AsFloat());
  };
  Edt_adRemICMSRet->OnExit = [this](TComponent *) {
    New_adRemICMSRet = editor->Q_Item_Servico->FieldByName("ADREMICMSRET")->AsFloat();
    if (New_adRemICMSRet != old_adRemICMSRet) CalculaTributacaoMonofasica();
  };
  // the relief follows the values it is worked on
  for (TDBEdit *e : {DBEditAliqDeson, edtAliquotaDesoneracao, DBEditBaseComplemento}) {
    e->OnEnter = [this](TComponent *) {
      old_aliquota_desoneracao = std::max(0.0, editor->Q_Item_Servico->FieldByName("ALIQUOTA_DESONERACAO")->AsFloat());
    };
    e->OnExit = [this](TComponent *) {
      // The remembered rate is renewed after the computation, so the next comparison starts from
      // the value just used.
      CalculaValorDesoneracao();
      old_aliquota_desoneracao = std::max(0.0, editor->Q_Item_Servico->FieldByName("ALIQUOTA_DESONERACAO")->AsFloat());
    };
  }
  DBEdit30->OnEnter = [this](TComponent *) {
    old_reducao_base_icms = std::max(0.0, editor->Q_Item_Servico->FieldByName("REDUCAO_BASE_ICMS")->AsFloat());
  };
  // On a complement note the base follows the reduction directly: a total of 1000 with a reduction
  // of 40 gives a base of 600. A base marked as manual stays untouched. Other notes go through
  // Recalcula.
  DBEdit30->OnExit = [this](TComponent *) {
    TQuery *i = editor->Q_Item_Servico;
    if (!Editando()) return;
    const double total = i->FieldByName("VALOR_TOTAL")->AsFloat();
    if (v_nota_complementar == 1) {
      if (total != 0 && i->FieldByName("BASE_ICMS_MANUAL")->AsInteger() == 0)
        i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(total - RedondaValores(i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat() * total / 100));
    } else {
      Recalcula();
    }
    // The relief depends on the reduction, so it is worked again only when the reduction changed,
    // and the new value is then remembered.
    if (i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat() != old_reducao_base_icms) {
      CalculaDesoneracaoResolucao33();
      old_reducao_base_icms = std::max(0.0, i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat());
    }
  };
}

// True while the item can take values. The exits test this before writing, since a dataset that is
// just being browsed does not accept a field change; the lookups call Edit first instead.
bool TF_Nota_Avulsa_Detalhe_Item::Editando() const {
  const TDataSetState s = editor->Q_Item_Servico->State();
  return s == dsEdit || s == dsInsert;
}

// Works the item in the direction its category asks for: from total to unit price when items are
// entered by total, otherwise from unit price to total. Outside edit or insert it does nothing, so
// callers need no test of their own.
void TF_Nota_Avulsa_Detalhe_Item::Recalcula() {
  if (!Editando()) return;
  if (v_lancar_item_valor_total == 1) Valor_Unitario();
  else Valor_Total();
}

// The order matters: ISS and relief are taken from VALOR_TOTAL, which Recalcula settles first.
void TF_Nota_Avulsa_Detalhe_Item::ValoresDigitados() {
  Recalcula();
  CalculaISS();
  CalculaValorDesoneracao();
}

// The CFOP edit of the page in front, used for the focus after a refusal or a lookup, since a
// control on a hidden page cannot take it.
TDBEdit *TF_Nota_Avulsa_Detalhe_Item::CfopNaTela() const {
  return PageControl1->ActivePage() == tsImpostos ? DBEdit15 : DBEditCfopComplemento;
}

TDBEdit *TF_Nota_Avulsa_Detalhe_Item::SituacaoNaTela() const {
  return PageControl1->ActivePage() == tsImpostos ? DBEdit25 : DBEditCstComplemento;
}

// Prepares the window for the current item. Values left from the item shown before are reset
// first, then the category decides pages and input direction, then the recipient and the group
// line are read, and last the fields are opened by situation. Later steps depend on earlier ones,
// above all on which tabs are visible.
void TF_Nota_Avulsa_Detalhe_Item::FormShow(TComponent *Sender) {
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  TQuery *i = editor->Q_Item_Servico;
  // the settings the show reads, in one read
  TQuery &config = editor->LeituraDaNota("SELECT METODO_PIS_COFINS, CODIGO_PAIS_EMPRESA, NVL(UTILIZA_EXPORTACAO, 0) UTILIZA_EXPORTACAO\n"
                                         "FROM KOVRA.CONFIG_KOVRA",
                                         {});
  metodo_pis_cofins = config.FieldByName("METODO_PIS_COFINS")->AsString();
  // Cleared because the form object is reused: a deferral or base kept from the previous item
  // would enter this one's values.
  v_base_cheia = 0;
  vicmsDiferidoGrupoICMS = V_aliquota_ICMS = 0;
  V_Diferimento = V_SomaIpiBaseCalculoIcms = 0;
  FirstTabField = DBEdit9;
  TF_DetailGrid2::FormShow(Sender);
  // Zero means entry by unit price, the direction kept when the note's category is not found.
  v_lancar_item_valor_total = 0;
  TQuery &cat = editor->LeituraDaNota("SELECT * FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :c",
                                      {{"c", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  if (!cat.IsEmpty()) {
    v_nota_complementar = cat.FieldByName("NOTA_COMPLEMENTO")->AsInteger();
    nota_servico_eletronica = cat.FieldByName("NOTA_SERVICO_ELETRONICA")->AsFloat();
    v_lancar_item_valor_total = cat.FieldByName("LANCAR_ITEM_VALOR_TOTAL")->AsInteger() != 0 ? 1 : 0;
    // One of unit price and total is open and the other closed, following the category.
    Cor(DBEdit4, v_lancar_item_valor_total == 0);
    Cor(DBEdit5, v_lancar_item_valor_total == 1);
    const bool servico = nota_servico_eletronica != 0;
    const bool complemento = !servico && v_nota_complementar == 1;
    tsImpostos->SetTabVisible(!servico && !complemento);
    tsPatrimonio->SetTabVisible(!servico && cat.FieldByName("CONTROLE_PATRIMONIAL")->AsInteger() == 1);
    TabSheetComplemento->SetTabVisible(complemento);
    TabSheetNFSE->SetTabVisible(servico);
    PageControl1->SetActivePage(servico ? TabSheetNFSE : complemento ? TabSheetComplemento : tsImpostos);
    // Asset control is ignored on service notes, the same condition that shows the assets page.
    v_controle_patrimonial = !servico && cat.FieldByName("CONTROLE_PATRIMONIAL")->AsInteger() == 1 ? 1 : 0;
    operacao_controle_patrimonial = cat.FieldByName("OPERACAO_CONTROLE_PATRIMONIAL")->AsString();
    // a write-off ("B"), a transfer ("T", both pages) or a move to another location
    tsBaixa->SetTabVisible(operacao_controle_patrimonial == "B" || operacao_controle_patrimonial == "T");
    tsLocalizacao->SetTabVisible(operacao_controle_patrimonial != "B");
    pgPatrimonio->SetActivePage(tsBens);
    v_operacao = cat.FieldByName("OPERACAO")->AsString();
  }
  // Comes after the category's choice of pages because the IVA layout overrides it.
  ConfiguraAbasIVA(config.FieldByName("CODIGO_PAIS_EMPRESA")->AsInteger() == 5860);
  if (nota_servico_eletronica == 1) {
    // An electronic service note takes services only: the type is forced to S, putting the item in
    // edit state if needed, and the choice is locked.
    if (i->FieldByName("TIPO")->AsString() != "S") {
      if (!Editando()) i->Edit();
      i->FieldByName("TIPO")->SetAsString("S");
    }
    ZoruzoDBRadioGroup1->SetEnabled(false);
  } else {
    ZoruzoDBRadioGroup1->SetEnabled(true);
  }
  // Run again here because the code edit may still be bound to the field of the previous item's
  // type.
  MostraTipo(i->FieldByName("TIPO")->AsString() == "S");
  {
    // the entity, the assets and the group line's two reads go in one round trip
    TDatabase::ReadAhead leitura(Q_Entidade->Database());
    // Each query is closed and given its parameters before it joins the read-ahead; what is sent
    // must already be complete.
    Q_Entidade->Close();
    Q_Entidade->ParamByName("CODIGO_CLIENTE")->SetAsFloat(n->FieldByName("CODIGO_CLIENTE")->AsFloat());
    Q_Entidade->ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(n->FieldByName("CODIGO_FORNECEDOR")->AsFloat());
    Q_Bens->Close();
    Q_Bens->ParamByName("ID_ITEM_NOTA_SERVICO_BEM")->SetValue(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value());
    for (TQuery *q : {Q_Entidade, Q_Bens, &LinhaGrupo(deducoesGrupo, DeducoesGrupo.Colunas),
                      &LinhaGrupo(resolucao33Grupo, Resolucao33Grupo.Colunas, Resolucao33Grupo.Tabelas, Resolucao33Grupo.Condicoes)})
      leitura.Add(q);
    // Q_Entidade and Q_Bens are opened right below, the two group reads inside
    // CarregaDeducoesPisCofins and CarregaBeneficioFiscalResolucao33. All four happen before the
    // block ends and leitura goes away.
    leitura.Send();
    Q_Entidade->Open();
    Q_Bens->Open();
    V_AliquotaAdRemICMS = V_AliquotaReducaoAdRemICMS = V_AliquotaICMSDiferido = V_AliquotaDestino =
        V_AliquotaAdRemICMSRetidoAnteriormente = V_IndiceMistura = 0;
    V_MotivoReducaoAdRem = 9;
    ConfiguraCamposDesoneracao();
    CarregaDeducoesPisCofins();
    CarregaBeneficioFiscalResolucao33();
  }
  // Replaces the flag just read from the group line with the one stored on the item, so an
  // existing item keeps the condition it was entered with.
  V_PossuiResolucaoSefaz_33 = i->FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ")->AsInteger();
  HabilitaLiberacaoBases();
  // The flag makes verifica_situacao set only what may be typed. Without it an item in edit state
  // would have its taxes zeroed or recomputed by being looked at.
  mostrando = true;
  VerificaSituacaoItem();
  mostrando = false;
  ConfiguraAbaExportacao(config.FieldByName("UTILIZA_EXPORTACAO")->AsInteger() != 0, cat);
  Q_ImpostosNotaComplemento->Close();
  // Only the parameter is set here. The query is opened by CopiaImpostosNotaReferenciada when a
  // complement item needs it.
  Q_ImpostosNotaComplemento->ParamByName("ID_NOTA_FISCAL")->SetValue(n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->Value());
  HabilitaDesconto();
  // Needs the tab visibility decided above to know which DIFAL box to use.
  ConfiguraAbaDifal();
}

// The window, the code's label and its field follow the kind of item.
void TF_Nota_Avulsa_Detalhe_Item::MostraTipo(bool Servico) {
  SetCaption(Servico ? "Detalhes Serviços" : "Detalhes Produtos");
  lblCodigo->SetCaption(Servico ? "Serviço" : "Produto");
  // One edit serves both catalogues: services are identified by material code, products by product
  // code.
  DBEdit9->SetDataField(Servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
}

// Changing the type empties the code and what came from it, since a product code means nothing
// among services. Quantities, price and discount return to 0. When the item is not being edited,
// the click changes nothing.
void TF_Nota_Avulsa_Detalhe_Item::ZoruzoDBRadioGroup1Click(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (!Editando()) return;
  MostraTipo(i->FieldByName("TIPO")->AsString() == "S");
  for (const char *f : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA",
                        "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
    i->FieldByName(f)->Clear();
  for (const char *f : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"}) i->FieldByName(f)->SetAsFloat(0);
}

// Highest CFOP among the group lines for the note's category and the region of its state, or 0
// when there is none. It does not look at the product; DBEdit9Exit uses it as a last resort, when
// neither the rule nor the item has a CFOP.
double TF_Nota_Avulsa_Detalhe_Item::RetornaCfopGrupoIcms(double SequencialNota) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT NVL(MAX(TO_NUMBER(I.CODIGO_NATUREZA_OPERACAO)), 0) FROM KOVRA_VEN.ITEM_GRUPO_ICMS I,\n"
                   "  KOVRA_MAT.NOTA_SAIDA N, KOVRA_MAT.ESTADO E\n"
                   "WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota AND E.UF = N.UF AND I.DESTINO = E.CODIGO_REGIAO_UF\n"
                   "  AND I.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n");
  q.ParamByName("nota")->SetAsFloat(SequencialNota);
  q.Open();
  return q.Fields(0)->AsFloat();
}

// Checks the typed code and sets SEQUENCIAL_PRODUTO. With product and material both blank it
// returns false without a message; an unknown or disabled code is explained first. DBEdit9Exit
// aborts on false.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico() {
  TQuery *i = editor->Q_Item_Servico;
  const QString produto = i->FieldByName("CODIGO_PRODUTO")->AsString().trimmed();
  const QString material = i->FieldByName("CODIGO_MATERIAL")->AsString().trimmed();
  if (produto.isEmpty() && material.isEmpty()) return false;
  // One statement looks for a product and a service at once. The product branch reports 1 for
  // invoicing, so the check for a disabled item can only refuse a service. A blank material
  // converts to 0.
  TQuery &q = editor->LeituraDaNota("SELECT P.SEQUENCIAL_PRODUTO, 1 HABILITA_FATURAMENTO FROM KOVRA_VEN.PRODUTO P\n"
                                    "  LEFT JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                                    "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
                                    "UNION ALL\n"
                                    "SELECT 1, NVL(M1.HABILITA_FATURAMENTO, 1) FROM KOVRA_MAT.MATERIAL M1\n"
                                    "WHERE M1.CODIGO_MATERIAL = :CODIGO_MATERIAL AND M1.TIPO_MATERIAL = 'S'",
                                    {{"CODIGO_PRODUTO", produto}, {"CODIGO_MATERIAL", material.toDouble()}});
  const bool servico = i->FieldByName("TIPO")->AsString() == "S";
  auto recusa = [this](const QString &mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
    return false;
  };
  if (q.IsEmpty())
    return recusa(servico ? "Código de serviço inexistente. Por favor informe um serviço válido!"
                          : "Código de produto inexistente. Por favor informe um produto válido!");
  if (q.FieldByName("HABILITA_FATURAMENTO")->AsInteger() == 0)
    return recusa("Este produto / material não está habilitado para faturamento. Por favor verificar no cadastro correspondente!");
  // A service has no product record: the constant 1 its branch returns is not stored and the field
  // is cleared. PelaRegraSaida and the monophasic steps test this field for null.
  if (servico) i->FieldByName("SEQUENCIAL_PRODUTO")->Clear();
  else i->FieldByName("SEQUENCIAL_PRODUTO")->SetValue(q.FieldByName("SEQUENCIAL_PRODUTO")->Value());
  return true;
}

namespace {
// The warehouses of the note's company that hold the material.
const char *const AlmoxarifadosDoMaterial =
    "SELECT A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" FROM KOVRA_MAT.V_ALMOXARIFADO A\n"
    "WHERE A.CODIGO_EMPRESA = :empresa AND EXISTS (SELECT 1 FROM KOVRA_MAT.ESTOQUE E\n"
    "  WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO AND E.CODIGO_MATERIAL = :material)";
}  // namespace

// Offers the warehouses of the note's company that hold the item's material, so the material must
// be known first. After the choice the exit is run by hand to fill the description.
void TF_Nota_Avulsa_Detalhe_Item::btnAlmoxarifadoEstoqueClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (i->FieldByName("CODIGO_MATERIAL")->AsString().isEmpty()) RecusaNota("É Necessário Informar o Produtos!", DBEdit9, mtWarning);
  QVariant codigo;
  F_PesquisaGlobal5->Open(QString(AlmoxarifadosDoMaterial)
                              .replace(":empresa", QString::number(qint64(F_Nota_Avulsa->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat())))
                              .replace(":material", QString::number(qint64(i->FieldByName("CODIGO_MATERIAL")->AsFloat()))) +
                              " ORDER BY 2",
                          1, codigo, {}, pgWordSearch);
  if (codigo.isNull()) return;
  if (!Editando()) i->Edit();
  i->FieldByName("CODIGO_ALMOXARIFADO")->SetValue(codigo);
  if (edtAlmoxarifado->CanFocus()) edtAlmoxarifado->SetFocus();
  edtAlmoxarifadoExit(edtAlmoxarifado);
}

void TF_Nota_Avulsa_Detalhe_Item::edtAlmoxarifadoExit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (!Editando()) return;
  // A blank or zero warehouse is accepted and just removes the description.
  if (i->FieldByName("CODIGO_ALMOXARIFADO")->AsFloat() == 0) {
    i->FieldByName("DESCRICAO_ALMOXARIFADO")->Clear();
    return;
  }
  if (i->FieldByName("CODIGO_MATERIAL")->AsString().isEmpty()) RecusaNota("É Necessário Informar o Produtos!", DBEdit9, mtWarning);
  // Wraps the same statement the lookup shows, so a typed warehouse is accepted exactly when the
  // lookup would have offered it.
  const QVariant nome = ValorNota("SELECT \"Descrição\" FROM (" + QString(AlmoxarifadosDoMaterial) + ") X WHERE \"Código\" = :codigo",
                                  {{"empresa", F_Nota_Avulsa->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()},
                                   {"material", i->FieldByName("CODIGO_MATERIAL")->Value()},
                                   {"codigo", i->FieldByName("CODIGO_ALMOXARIFADO")->Value()}});
  // Code and description are both cleared before the refusal, so the rejected code does not remain
  // on the item.
  if (nome.isNull()) {
    i->FieldByName("CODIGO_ALMOXARIFADO")->Clear();
    i->FieldByName("DESCRICAO_ALMOXARIFADO")->Clear();
    RecusaNota("Almoxarifado não localizado ou inativo!\nVerifique se o código foi digitado corretamente.", edtAlmoxarifado,
               mtWarning);
  }
  i->FieldByName("DESCRICAO_ALMOXARIFADO")->SetValue(nome);
}

// Links an asset to the item. An item in edit state is saved and put back in edit first, because
// the link row refers to the stored item.
void TF_Nota_Avulsa_Detalhe_Item::B_AdicionaAdiantamentoClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (Editando()) {
    Grava();
    i->Edit();
  }
  // Tested before adding: an item of quantity 2 that already has 2 assets is refused.
  if (Q_Bens->RecordCount() >= i->FieldByName("QUANTIDADE")->AsFloat())
    RecusaNota("A quantidade de bens não pode ser maior que a quantidade total de itens!", DBEdit2, mtWarning);
  QVariant bem;
  // Offers assets not yet written off and not already linked to this item. The result is the third
  // column, the asset's id, not the code the clerk sees.
  F_PesquisaGlobal5->Open(QString("SELECT B.DESCRICAO \"Descrição\", B.CODIGO_BEM \"Código\", B.ID_BEM \"ID\" FROM KOVRA_FIS.BEM B\n"
                                  "WHERE B.DATA_BAIXA IS NULL AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_NOTA_SERVICO_BEM A\n"
                                  "  WHERE A.ID_BEM = B.ID_BEM AND A.SEQUENCIAL_ITEM_NOTA_SERVICO = %1)")
                              .arg(qint64(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->AsFloat())),
                          3, bem, {}, pgWordSearch);
  if (bem.isNull()) return;
  Q_Bens->Insert();
  Q_Bens->FieldByName("ID_ITEM_NOTA_SERVICO_BEM")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_ITEM_NOTA_SERVICO_BEM"));
  Q_Bens->FieldByName("ID_BEM")->SetValue(bem);
  Q_Bens->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->SetValue(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value());
  Q_Bens->Post();
  // The cached insert goes to the database and is then cleared from the cache. Opening again
  // brings the asset's code and description, which the new row did not have, and restores the
  // order by code.
  Q_Bens->ApplyUpdates();
  Q_Bens->CommitUpdates();
  Q_Bens->Close();
  Q_Bens->Open();
}

void TF_Nota_Avulsa_Detalhe_Item::B_ExcluiAdiantamentoClick(TComponent *) {
  // The empty test comes first, so no question is asked when there is nothing to delete.
  if (Q_Bens->IsEmpty() || MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_Bens->Delete();
  Q_Bens->ApplyUpdates();
  Q_Bens->CommitUpdates();
}

// Loads what follows from the product or service code. A service takes description, unit and NCM
// from its material and stops. A product whose code changed gets its ICMS group line, warehouse,
// CFOP, list price, deductions and PIS/COFINS, in that order. Any refusal comes before old_produto
// is renewed at the end, so leaving the edit again repeats the load.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  if (!Editando()) return;
  // Abort stops the exit without a further message, as ValidaProdutoServico has already shown one
  // where there was something to explain.
  if (!ValidaProdutoServico()) Abort();
  // Services are not looked up in the ICMS groups, so this branch returns before them.
  if (i->FieldByName("TIPO")->AsString() == "S") {
    TQuery m;
    m.SetDatabaseName("Data_Base");
    m.SQL()->SetText("SELECT M.DESCRICAO MATERIAL, M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA\n"
                     "FROM KOVRA_MAT.MATERIAL M, KOVRA_MAT.UNIDADE_MEDIDA U\n"
                     "WHERE U.CODIGO_UNIDADE_MEDIDA(+) = M.CODIGO_UNIDADE_MEDIDA AND M.CODIGO_MATERIAL = :m");
    m.ParamByName("m")->SetValue(i->FieldByName("CODIGO_MATERIAL")->Value());
    m.Open();
    // Written before the unit check, so the clerk sees which service lacks its unit.
    i->FieldByName("DESCRICAO")->SetValue(m.FieldByName("MATERIAL")->Value());
    if (m.FieldByName("CODIGO_UNIDADE_MEDIDA")->IsNull())
      RecusaNota("ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de "
                 "serviços!",
                 nullptr, mtWarning);
    i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(m.FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    i->FieldByName("UNIDADE_MEDIDA")->SetValue(m.FieldByName("UNIDADE_MEDIDA")->Value());
    // the service's NCM is its material's, read with the material's warehouse: none without one
    i->FieldByName("CODIGO_NCM")->SetValue(
        ValorNota("SELECT CF.CODIGO_NCM FROM KOVRA_MAT.MATERIAL M\n"
                  "  JOIN KOVRA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
                  "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
                  "WHERE M.CODIGO_MATERIAL = :m",
                  {{"m", i->FieldByName("CODIGO_MATERIAL")->Value()}}));
    return;
  }
  const QString produto = i->FieldByName("CODIGO_PRODUTO")->AsString();
  // whether the IPI enters the ICMS base is read again on every exit with a product, changed or not
  const auto somaIpiBaseIcms = [&] {
    if (!produto.trimmed().isEmpty())
      V_SomaIpiBaseCalculoIcms = VerificaSomaIPIBaseICMS(produto, n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat(),
                                                         n->FieldByName("CODIGO_CLIENTE")->AsFloat());
  };
  // An unchanged code keeps the taxes typed since; just the IPI flag is read again.
  if (old_produto == produto) return somaIpiBaseIcms();
  TQuery p;
  p.SetDatabaseName("Data_Base");
  // The unit is joined without (+), so a product lacking a valid unit brings no row at all; the
  // classification is outer joined and may be missing. Natures other than S are read as P.
  p.SQL()->SetText("SELECT P.DESCRICAO PRODUTO, P.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA, P.ID_GRUPO_ICMS,\n"
                   "  P.SEQUENCIAL_PRODUTO, P.CODIGO_MATERIAL, CF.CODIGO_NCM, NVL(P.INDICE_MISTURA, 0) INDICE_MISTURA, P.CODIGO_PRODUTO_ANP,\n"
                   "  DECODE(P.NATUREZA, 'S', 'S', 'P') NATUREZA, NVL(CF.TRIBUTA_IPI, 0) TRIBUTA_IPI, NVL(CF.ALIQUOTA_IPI, 0) ALIQUOTA_IPI\n"
                   "FROM KOVRA_VEN.PRODUTO P, KOVRA_MAT.UNIDADE_MEDIDA U, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
                   "WHERE U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
                   "  AND P.CODIGO_PRODUTO = :p");
  p.ParamByName("p")->SetAsString(produto);
  p.Open();
  if (!p.IsEmpty()) {
    i->FieldByName("DESCRICAO")->SetValue(p.FieldByName("PRODUTO")->Value());
    i->FieldByName("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(p.FieldByName("INDICE_MISTURA")->AsFloat());
    i->FieldByName("CODIGO_PRODUTO_ANP")->SetValue(p.FieldByName("CODIGO_PRODUTO_ANP")->Value());
  }
  if (p.FieldByName("CODIGO_UNIDADE_MEDIDA")->IsNull())
    RecusaNota("ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de produtos!",
               nullptr, mtWarning);
  i->FieldByName("CODIGO_UNIDADE_MEDIDA")->SetValue(p.FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
  i->FieldByName("UNIDADE_MEDIDA")->SetValue(p.FieldByName("UNIDADE_MEDIDA")->Value());
  // the ICMS group is found through the product's material: without one, that is what is missing
  if (!p.IsEmpty() && p.FieldByName("CODIGO_MATERIAL")->IsNull())
    RecusaNota("ATENÇÃO: O produto " + produto + " não possui material cadastrado. Informe o material do produto em "
               "Cadastros › Produtos (o material e seus almoxarifados em Cadastros › Materiais).",
               DBEdit9, mtWarning);
  // the customer's Simples Nacional status chooses the group line's values; else the ICMS rule
  // of the sale (the invoicing run's) gives the situation, rate, reduction, CFOP, ST rate and
  // DIFAL of the customer's state, category and final-consumer status
  const QVariant simples = ValorNota("SELECT NVL(E.SIMPLES_NACIONAL, 0) FROM KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE E\n"
                                     "WHERE E.ID_ENTIDADE(+) = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = :c",
                                     {{"c", n->FieldByName("CODIGO_CLIENTE")->Value()}});
  // the group of the material's single-unit product (an unset box quantity counts as one)
  TQuery g;
  g.SetDatabaseName("Data_Base");
  g.SQL()->SetText(
      "SELECT * FROM (SELECT\n"
      "  CASE WHEN :sn = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.CST_SIMPLES_NACIONAL ELSE R.CST END\n"
      "    CODIGO_SITUACAO_TRIBUTARIA,\n"
      "  NVL(CASE WHEN :sn = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.ALIQUOTA_SIMPLES_NACIONAL ELSE R.ALIQUOTA END, 0)\n"
      "    ALIQUOTA,\n"
      "  NVL(CASE WHEN :sn = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.REDUCAO_SIMPLES_NACIONAL ELSE R.REDUCAO END, 0)\n"
      "    REDUCAO, R.CFOP, R.RECUSA,\n"
      "  NVL(CASE WHEN :sn = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.ICMS_DIFERIDO_SIMPLES_NACIONAL\n"
      "       WHEN R.CONSUMIDOR_FINAL THEN NVL(I.ICMS_DIFERIDO_CONSUMIDOR_FINAL, I.ICMS_DIFERIDO) ELSE I.ICMS_DIFERIDO END, 0) ICMS_DIFERIDO,\n"
      "  CF.CODIGO_SITUACAO_IPI, I.IVA_INCISO, R.ALIQUOTA_INTERNA_DESTINO ALIQUOTA_INTERNA_DEST_DIFAL, I.ALIQ_INT_REDUCAO_DEST_DIFAL,\n"
      "  R.FUNDO_POBREZA ALIQUOTA_FUNDO_POBREZA_DIFAL,\n"
      "  I.REDUCAO_SUBSTITUICAO, R.ALIQUOTA_ST ICMS_INTERNO, NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_MONOFASICA, NVL(I.MOTREDADREM, 9) MOTREDADREM,\n"
      "  NVL(I.ICMS_DIFERIDO, 0) ALIQUOTA_ICMS_DIFERIDO_RET,\n"
      "  NVL(I.ADREMICMSRETEN, 0) ADREMICMSRETEN, NVL(I.ADREMICMSRET, 0) ADREMICMSRET, NVL(I.ALIQUOTA_DESTINO, 0) ALIQUOTA_DESTINO,\n"
      "  NVL(PR.INDICE_MISTURA, 0) INDICE_MISTURA, PR.CODIGO_PRODUTO_ANP, CASE WHEN R.AGREGA_IPI THEN 1 ELSE 0 END AGREGAR_IPI_ICMS,\n"
      "  NVL(D.ALIQUOTA_BENEFICIO_FISCAL, 0) ALIQUOTA_DESONERACAO_BENEFICIO, NVL(D.REDUCAO_BENEFICIO_FISCAL, 0) REDUCAO_BENEFICIO_FISCAL,\n"
      "  NVL(D.POSSUI_RESOLUCAO_SEFAZ_33, 0) POSSUI_RESOLUCAO_SEFAZ_33,\n"
      "  CASE WHEN NVL(D.POSSUI_RESOLUCAO_SEFAZ_33, 0) <> 0 THEN D.CODIGO_AJUSTE END CODIGO_AJUSTE_ICMS_DESONERADO,\n"
      "  B.BENEFICIO_FISCAL, B.UF UF_BENEFICIO, B.ALIQUOTA_CREDITO_PRESUMIDO, B.ALIQUOTA_CUSTO_ICMS, NVL(B.ALIQUOTA_RETENCAO, 0) ALIQUOTA_RETENCAO,\n"
      "  NVL(B.GERAR_TITULO_PAGAR_RETENCAO, 0) GERAR_TITULO_PAGAR_RETENCAO, B.CODIGO_AJUSTE, B.CODIGO_AJUSTE_APURACAO, B.ID_HISTORICO_ICMS,\n"
      "  B.OBSERVACAO\n"
      "FROM KOVRA_VEN.ITEM_GRUPO_ICMS I, KOVRA_VEN.PRODUTO PR, KOVRA_VEN.PRODUTO P, KOVRA_FIS.CLASSIFICACAO_FISCAL CF,\n"
      "  KOVRA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL D, KOVRA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL B,\n"
      "  TABLE(KOVRA_FIS.REGRA_ICMS_SAIDA(P.SEQUENCIAL_PRODUTO, :cliente, :categoria, :empresa)) R\n"
      "WHERE PR.CODIGO_PRODUTO = :produto AND " + QString(IrmaoUnitario) + "\n"
      "  AND I.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL\n"
      "  AND I.ID_ITEM_GRUPO_ICMS = R.ID_ITEM_GRUPO_ICMS\n"
      "  AND D.SEQUENCIAL_ITEM_GRUPO_ICMS(+) = I.ID_ITEM_GRUPO_ICMS AND D.BENEFICIO_FISCAL(+) = 'ID'\n"
      "  AND B.SEQUENCIAL_ITEM_GRUPO_ICMS(+) = I.ID_ITEM_GRUPO_ICMS AND B.BENEFICIO_FISCAL(+) = 'CP' AND B.CODIGO_EMPRESA(+) = :empresa\n" +
      QString(OrdemIrmaoUnitario) + ")\nWHERE ROWNUM = 1");
  // A customer not found gives a null, which converts to 0 and so selects the ordinary values.
  g.ParamByName("sn")->SetAsInteger(simples.toInt());
  g.ParamByName("produto")->SetAsString(produto);
  g.ParamByName("cliente")->SetValue(n->FieldByName("CODIGO_CLIENTE")->Value());
  g.ParamByName("categoria")->SetValue(n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  g.ParamByName("empresa")->SetValue(n->FieldByName("CODIGO_EMPRESA")->Value());
  g.Open();
  // what the rule cannot tax is refused with what is missing and where it is registered
  const QString recusa =
      g.IsEmpty() ? ValorNota("SELECT R.RECUSA FROM KOVRA_VEN.PRODUTO P,\n"
                              "  TABLE(KOVRA_FIS.REGRA_ICMS_SAIDA(P.SEQUENCIAL_PRODUTO, :cliente, :categoria, :empresa)) R\n"
                              "WHERE P.CODIGO_PRODUTO = :produto",
                              {{"produto", produto},
                               {"cliente", n->FieldByName("CODIGO_CLIENTE")->Value()},
                               {"categoria", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()},
                               {"empresa", n->FieldByName("CODIGO_EMPRESA")->Value()}})
                        .toString()
                  : g.FieldByName("RECUSA")->AsString();
  // The text comes from the group line or, when no line was found, from a direct question to the
  // rule about the typed product.
  if (!recusa.isEmpty()) RecusaNota(recusa, nullptr, mtWarning);
  // Reached when the rule had no objection but no line matched; the message names group,
  // destination and category so the missing line can be registered.
  if (g.IsEmpty())
    RecusaNota("Verifique o Grupo de ICMS: " + p.FieldByName("ID_GRUPO_ICMS")->AsString() +
                   ". Não localizado Item para o Destino: " + n->FieldByName("ESTADO_CLIENTE")->AsString() +
                   " e Categoria: " + n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsString(),
               nullptr, mtWarning);
  // Read once, since the answer governs two steps. Tax values of the group go only into a new
  // item; an existing one keeps its own even when its product changes.
  const bool inserindo = i->State() == dsInsert;
  if (inserindo) CopiaGrupoIcms(g);
  i->FieldByName("CODIGO_NCM")->SetValue(p.FieldByName("CODIGO_NCM")->Value());
  i->FieldByName("CODIGO_MATERIAL")->SetValue(p.FieldByName("CODIGO_MATERIAL")->Value());
  // the material's own warehouse is proposed when it is one of the company's that hold it
  const QVariant almoxarifado = ValorNota("SELECT CODIGO_ALMOXARIFADO FROM KOVRA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :m",
                                          {{"m", p.FieldByName("CODIGO_MATERIAL")->Value()}});
  if (!almoxarifado.isNull()) {
    const QVariant nome = ValorNota("SELECT \"Descrição\" FROM (" + QString(AlmoxarifadosDoMaterial) + ") X WHERE \"Código\" = :codigo",
                                    {{"empresa", F_Nota_Avulsa->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()},
                                     {"material", p.FieldByName("CODIGO_MATERIAL")->Value()},
                                     {"codigo", almoxarifado}});
    // A warehouse outside that list is simply not proposed, and whatever the item holds stays.
    if (!nome.isNull()) {
      i->FieldByName("CODIGO_ALMOXARIFADO")->SetValue(almoxarifado);
      i->FieldByName("DESCRICAO_ALMOXARIFADO")->SetValue(nome);
    }
  }
  // Under METODO_C the type and the IPI rate are not taken from the product, nor is the CFOP
  // proposed below.
  if (RetornaConfiguracao("calculo_faturamento").toString() != "METODO_C" && !p.IsEmpty()) {
    // a product of nature "S" is a service
    i->FieldByName("TIPO")->SetAsString(p.FieldByName("NATUREZA")->AsString());
    // The classification's IPI rate enters only when it is marked as taxed; otherwise the item's
    // rate is left as it is.
    if (p.FieldByName("TRIBUTA_IPI")->AsInteger() == 1) i->FieldByName("IPI")->SetAsFloat(p.FieldByName("ALIQUOTA_IPI")->AsFloat());
  }
  if (RetornaConfiguracao("calculo_faturamento").toString() != "METODO_C" && inserindo) {
    // the rule's CFOP: the 6 series out of the state, 6107/6108 to a consumer of another state
    const double cfop = g.FieldByName("CFOP")->AsString().trimmed().toDouble();
    // Order of preference: the rule's CFOP, then the one already on the item, then
    // RetornaCfopGrupoIcms.
    if (cfop != 0) i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
    else if (i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat() == 0)
      i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(RetornaCfopGrupoIcms(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
    // the rule's interstate CFOP opens the DIFAL page, as a typed one does
    ConfiguraAbaDifal();
  }
  // The lowest positive price of the product in the configured list price table. None found
  // converts to 0.
  const QVariant pauta = ValorNota("SELECT MIN(IP.PRECO) FROM KOVRA_VEN.ITEM_PRECO IP, KOVRA.CONFIG_KOVRA C\n"
                                   "WHERE IP.SEQUENCIAL_PRODUTO = :p AND IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA AND IP.PRECO > 0",
                                   {{"p", p.FieldByName("SEQUENCIAL_PRODUTO")->Value()}});
  i->FieldByName("VALOR_UNITARIO_PAUTA")->SetAsFloat(pauta.toDouble());
  // the new product's benefit, situations and PIS/COFINS
  CarregaDeducoesPisCofins();
  CarregaBeneficioFiscalResolucao33();
  // The flag just loaded is stored on the item, where FormShow reads it the next time the item is
  // shown.
  i->FieldByName("POSSUI_RESOLUCAO_ICMS_SEFAZ")->SetAsInteger(V_PossuiResolucaoSefaz_33);
  // Opens the fields for the new situation before the PIS/COFINS parameters are applied; that
  // method calls it again once it has written its own codes.
  VerificaSituacaoItem();
  parametros_pis_cofins_metodo_b();
  // Comes after the group's values so that the referenced note's taxes replace them.
  if (v_nota_complementar == 1) CopiaImpostosNotaReferenciada(produto);
  // Follows the copy because it reads the rate, reduction and situation that are now final.
  CalculaDesoneracaoResolucao33();
  somaIpiBaseIcms();
  // the product is loaded: leaving the edit again without changing it keeps what was typed since
  old_produto = produto;
}

// Checks a typed CFOP, fills its description and reloads PIS/COFINS when it changed. The DIFAL box
// is set at the end even when the item is not being edited.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit15Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (Editando() && !i->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
    TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
    // Opened again at each exit, since the customer or supplier of the note, and with it the
    // state, may have changed.
    editor->Q_UF->Close();
    editor->Q_UF->ParamByName("sequencial_nota_saida")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    editor->Q_UF->Open();
    QString nome;
    // ConfereNaturezaSaida gives the reason for refusing and fills nome with the description; an
    // empty nome marks an unknown CFOP.
    QString recusa = ConfereNaturezaSaida(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(),
                                          F_Nota_Avulsa->Q_Empresa->FieldByName("UF")->AsString(),
                                          editor->Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString(), nome);
    // the state check only for notes that ask for it; an unknown nature always
    if (!recusa.isEmpty() && (editor->valida_cfop == 1 || nome.isEmpty())) RecusaNota(recusa, CfopNaTela());
    i->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(nome);
    // The PIS/COFINS rules can vary by CFOP. Without a change the rates typed by the clerk are
    // kept.
    if (old_cfop != i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString()) parametros_pis_cofins_metodo_b();
  }
  ConfiguraAbaDifal();
}

// Applies a typed ICMS situation. Description, deferral and open fields are settled at each exit;
// reduction, relief and monophasic values follow only when the code differs from the one at entry.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (!Editando()) return;
  TQuery s;
  s.SetDatabaseName("Data_Base");
  s.SQL()->SetText("SELECT DESCRICAO, DIFERIMENTO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :s");
  s.ParamByName("s")->SetAsString(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  s.Open();
  i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->SetValue(s.FieldByName("DESCRICAO")->Value());
  V_Diferimento = s.FieldByName("DIFERIMENTO")->AsInteger();
  // Deferral exists only on the main page. A situation without it zeroes and closes the
  // percentage.
  if (tsImpostos->TabVisible()) {
    if (V_Diferimento != 1) {
      i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(0);
      Cor(DBEditDiferido, false);
    } else {
      Cor(DBEditDiferido, true);
      // Zero is taken as not filled in, so the group's deferral and rate, kept by CopiaGrupoIcms,
      // are proposed. Values already typed stay.
      if (i->FieldByName("ICMS_DIFERIDO")->AsFloat() == 0) i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(vicmsDiferidoGrupoICMS);
      if (i->FieldByName("ICMS")->AsFloat() == 0) i->FieldByName("ICMS")->SetAsFloat(V_aliquota_ICMS);
    }
  }
  // A transfer note starts from no rate and no tax after a situation is entered.
  if (editor->NFE_transferencia_icms == 1) {
    i->FieldByName("ICMS")->SetAsFloat(0);
    i->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(0);
  }
  // Runs before the comparison below, so the fields are opened rightly even when the code did not
  // change.
  VerificaSituacaoItem();
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  if (situacao == situacaoTributariaICMSAnterior) return;
  // The benefit's reduction is proposed only into an empty reduction, and only while both
  // reduction edits are open for this situation.
  if (V_PossuiResolucaoSefaz_33 == 1 && i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat() == 0 && V_ReducaoBeneficioFiscal > 0 &&
      DBEditReducao->Enabled() && DBEdit30->Enabled())
    i->FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(V_ReducaoBeneficioFiscal);
  CalculaDesoneracaoResolucao33();
  situacaoTributariaICMSAnterior = situacao;
  V_CSTTributacaoMonofasica = SituacaoMonofasica(situacao);
  // Leaving monophasic taxation clears its quantities, rates and amounts so that none stays behind
  // in the item, and closes the edits. MOTREDADREM returns to 9, the same default the queries use
  // for a missing value.
  if (i->FieldByName("TIPO")->AsString() == "S" || !V_CSTTributacaoMonofasica) {
    for (const char *c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP",
                          "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"})
      i->FieldByName(c)->SetAsFloat(0);
    i->FieldByName("MOTREDADREM")->SetAsInteger(9);
    Abre({BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten, Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet}, false);
    return;
  }
  // Taken before CarregaParametrosMonofasico, which can show or hide the panel itself. The manual
  // base is switched off first, so the computation starts from the taxable quantity.
  const bool painel = Pn_TributacaoMonofasica->Visible();
  if (painel) i->FieldByName("BASE_ICMS_MANUAL")->SetAsInteger(0);
  CarregaParametrosMonofasico();
  if (painel) CalculaTributacaoMonofasica();
}

// Setting the focus first lets the edit's entry record the old code before the lookup replaces it.
// The exit is then called by hand to load the product.
void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
  const bool servico = i->FieldByName("TIPO")->AsString() == "S";
  // The two lists have their columns in different order, so the code is column 1 for services and
  // column 2 for products. The placeholder :wordsearch belongs to the word search mode, hence the
  // true.
  const QVariant codigo =
      servico ? Pesquisa("SELECT T.CODIGO_MATERIAL \"Código\", T.DESCRICAO \"Descrição\" FROM KOVRA_MAT.MATERIAL T\n"
                         "WHERE T.TIPO_MATERIAL = 'S' AND T.DESCRICAO LIKE :wordsearch",
                         1, true)
              : Pesquisa("SELECT DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Código\" FROM KOVRA_VEN.PRODUTO\n"
                         "WHERE DESCRICAO LIKE :wordsearch",
                         2, true);
  if (codigo.isNull()) return;
  if (!Editando()) i->Edit();
  i->FieldByName(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO")->SetValue(codigo);
  DBEdit9Exit(DBEdit9);
}

// Offers the outbound natures and treats the chosen one as if it had been typed. The lists and the
// exit read the state from Q_UF, so it is opened for this note first.
void TF_Nota_Avulsa_Detalhe_Item::b_NaturezaOperacaoClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  TDBEdit *cfop = CfopNaTela();
  if (cfop->CanFocus()) cfop->SetFocus();
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  editor->Q_UF->Close();
  editor->Q_UF->ParamByName("sequencial_nota_saida")->SetValue(n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  editor->Q_UF->Open();
  QString filtro;
  if (editor->valida_cfop == 1) {
    const QString empresa = F_Nota_Avulsa->Q_Empresa->FieldByName("UF")->AsString();
    const QString destino = editor->Q_UF->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
    // The same state as the company gives DE, a destination of EX gives EI, another state gives
    // FE. From SP to SP the list holds DE, from SP to RJ it holds FE. Notes that do not ask for
    // the check see the full list.
    filtro = QString(" WHERE TIPO_NATUREZA = '%1'").arg(empresa == destino ? "DE" : destino == "EX" ? "EI" : "FE");
  }
  QVariant codigo;
  F_PesquisaGlobal5->Open("SELECT CFOP \"Código\", UPPER(NOME) \"Descrição\" FROM (" + QString(NaturezasSaida) + ") N" + filtro +
                              " ORDER BY NOME",
                          1, codigo, {}, pgWordSearch, 1, 2);
  if (codigo.isNull()) return;
  if (!Editando()) i->Edit();
  i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsString(codigo.toString());
  DBEdit15Exit(cfop);
}

// Shows the situations, writes the choice and runs DBEdit25Exit with the edit in front, so a
// chosen code has the same effects as a typed one.
void TF_Nota_Avulsa_Detalhe_Item::b_situacaoClick(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  TDBEdit *cst = SituacaoNaTela();
  if (cst->CanFocus()) cst->SetFocus();
  const QVariant codigo = Pesquisa("SELECT CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\", DESCRICAO \"Descrição\"\n"
                                  "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA ORDER BY 1",
                                  1, false);
  if (codigo.isNull()) return;
  if (!Editando()) i->Edit();
  i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo);
  DBEdit25Exit(cst);
}

// Works from quantity and price to total and taxes. The sale's ICMS rule is tried first; when it
// does not apply or refuses, the item's values are gathered in one structure, computed by
// CalculaValorTotal and written back. Nothing is written to the item before the refusal test.
void TF_Nota_Avulsa_Detalhe_Item::Valor_Total() {
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  // The order inside the test counts: Valor_Total_Regra runs only for items it is meant for, and a
  // false from it means it has changed no field.
  if (PelaRegraSaida() && Valor_Total_Regra()) return;
  TEntradaValorItem e;
  e.agri = RetornaRamoAtividade(n->FieldByName("CODIGO_EMPRESA")->AsFloat()) == "AGRI";
  e.unidade = i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
  e.quantidade = i->FieldByName("QUANTIDADE")->AsFloat();
  e.peso = i->FieldByName("PESO")->AsFloat();
  e.valorUnitario = i->FieldByName("VALOR_UNITARIO")->AsFloat();
  e.campoDesconto = campoDesconto;
  e.descontoPercentual = i->FieldByName("DESCONTO_PERCENTUAL")->AsFloat();
  e.descontoValor = i->FieldByName("DESCONTO_VALOR")->AsFloat();
  // Both the member and the input get the note's product total. The member takes the computed
  // figure afterwards, and Valor_Unitario uses it to share expenses.
  e.totalProdutosNota = valorTotalProdutosNota = n->FieldByName("TOTAL_PRODUTOS")->AsFloat();
  e.despesasNota = n->FieldByName("DESPESAS_ACESSORIAS")->AsFloat();
  e.ipi = i->FieldByName("IPI")->AsFloat();
  e.ipiValor = i->FieldByName("IPI_VALOR")->AsFloat();
  e.notaPdvZero = n->FieldByName("NOTA_PDV")->AsString() == "0";
  e.complemento = v_nota_complementar == 1;
  e.somaIpiBaseIcms = V_SomaIpiBaseCalculoIcms == 1;
  e.icms = i->FieldByName("ICMS")->AsFloat();
  e.reducaoBaseIcms = i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat();
  e.icmsDiferido = i->FieldByName("ICMS_DIFERIDO")->AsFloat();
  e.baseIcmsManual = i->FieldByName("BASE_ICMS_MANUAL")->AsInteger() != 0;
  e.basePisManual = i->FieldByName("BASE_PIS_MANUAL")->AsInteger() != 0;
  e.baseCofinsManual = i->FieldByName("BASE_COFINS_MANUAL")->AsInteger() != 0;
  e.baseIcms = i->FieldByName("BASE_CALCULO_ICMS")->AsFloat();
  e.basePis = i->FieldByName("BASE_CALCULO_PIS")->AsFloat();
  e.baseCofins = i->FieldByName("BASE_CALCULO_COFINS")->AsFloat();
  e.aliquotaPis = i->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat();
  e.aliquotaCofins = i->FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat();
  e.situacaoIcms = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  // True when one of the three edits was left with a value other than the one it was entered with.
  e.mudouQuantidadeOuPreco = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
  e.baseUfDestino = i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->AsFloat();
  e.aliquotaInternaDestino = i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat();
  e.percentualPobreza = i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->AsFloat();
  e.valorCombatePobreza = i->FieldByName("VALOR_COMBATE_POBREZA")->AsFloat();
  const TDestinatario destinatario = Destinatario();
  e.consumidorFinalContribuinte = destinatario.consumidorFinal && destinatario.indicador == 1;
  // the IVA layout takes the IVA off the base, in the note currency's places
  e.iva = tsIVA->Visible();
  // The no-decimals case needs both the IVA layout and a note in the national currency of a
  // company set to that country. Outside the IVA layout the query is not run.
  e.ivaSemDecimais = e.iva && ValorNota("SELECT COUNT(*) FROM KOVRA.CONFIG_KOVRA WHERE CODIGO_PAIS_EMPRESA = 5860"
                                        " AND MOEDA_NACIONAL = :m",
                                        {{"m", n->FieldByName("CODIGO_INDICE")->Value()}})
                                  .toInt() > 0;
  // the ICMS and poverty fund come off the PIS/COFINS bases by the group item's exception, else
  // by the company; a complement note's bases are the clerk's, not worked again from the value
  if (!e.complemento) {
    // When the group line has its own exception, its four flags count and the company's are
    // ignored, even where the line's flag is 0. Without an exception the company's four apply.
    const bool excecao = v_grupo_icms_possui_excecao_base_pis_cofins == 1;
    e.deduzIcmsPis = (excecao ? v_grupo_icms_deduz_icms_base_pis : v_empresa_deduz_icms_pis) == 1;
    e.deduzFecpPis = (excecao ? v_grupo_icms_deduz_fecp_base_pis : v_empresa_deduz_fecp_base_pis) == 1;
    e.deduzIcmsCofins = (excecao ? v_grupo_icms_deduz_icms_base_cofins : v_empresa_deduz_icms_cofins) == 1;
    e.deduzFecpCofins = (excecao ? v_grupo_icms_deduz_fecp_base_cofins : v_empresa_deduz_fecp_base_cofins) == 1;
  }
  const TValoresItem r = CalculaValorTotal(e);
  // Refused before the first field is written, with the focus going to the destination rate of the
  // visible page.
  if (!r.recusa.isEmpty()) RecusaNota(r.recusa, AliquotaDestinoNaTela());
  valorTotalProdutosNota = r.totalProdutosNota;
  v_base_cheia = r.baseCheia;
  i->FieldByName("VALOR_TOTAL")->SetAsFloat(r.valorTotal);
  i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(r.descontoPercentual);
  i->FieldByName("DESCONTO_VALOR")->SetAsFloat(r.descontoValor);
  // The result says for itself whether IPI, and further down the PIS/COFINS bases, may be written.
  // Otherwise those fields keep what they hold.
  if (r.escreveIpi) {
    i->FieldByName("BASE_CALCULO_IPI")->SetAsFloat(r.baseIpi);
    i->FieldByName("IPI_VALOR")->SetAsFloat(r.ipiValor);
  }
  i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(r.baseIcms);
  i->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(r.valorIcms);
  if (r.escreveBases) {
    i->FieldByName("BASE_CALCULO_PIS")->SetAsFloat(r.basePis);
    i->FieldByName("VALOR_PIS_NFE")->SetAsFloat(r.valorPis);
    i->FieldByName("BASE_CALCULO_COFINS")->SetAsFloat(r.baseCofins);
    i->FieldByName("VALOR_COFINS_NFE")->SetAsFloat(r.valorCofins);
  }
  i->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(r.despesas);
  // Rate and poverty percentage are rewritten only together with a changed destination base; an
  // equal base leaves what the clerk typed.
  if (r.baseUfDestino != e.baseUfDestino) {
    i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->SetAsFloat(r.baseUfDestino);
    i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(r.aliquotaInternaDestino);
    i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(r.percentualPobreza);
  }
  // Runs last because it replaces the base and ICMS value written above with those worked from the
  // taxable quantity.
  if (i->FieldByName("TIPO")->AsString() != "S" && Pn_TributacaoMonofasica->Visible() && r.monofasica &&
      !i->FieldByName("SEQUENCIAL_PRODUTO")->IsNull())
    CalculaTributacaoMonofasica();
}

// Tells whether the sale's rule may compute this item. It needs a product, a customer and an
// ordinary note; each excluded case is handled by the other path of Valor_Total or by its own
// method.
bool TF_Nota_Avulsa_Detalhe_Item::PelaRegraSaida() const {
  TQuery *i = editor->Q_Item_Servico;
  // a customer's product on a plain note; the complement, the IVA layout, the monophasic fuel
  // and the ICMS transfer keep their own computations
  return i->FieldByName("TIPO")->AsString() != "S" && !i->FieldByName("SEQUENCIAL_PRODUTO")->IsNull() &&
         !F_Nota_Avulsa->Q_Nota_Saida->FieldByName("CODIGO_CLIENTE")->IsNull() && v_nota_complementar != 1 &&
         !tsIVA->Visible() && editor->NFE_transferencia_icms != 1 &&
         !SituacaoMonofasica(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
}

// Computes the item with the same rule that proposed its taxes, passing on what the clerk set. It
// returns false when the rule refuses, before any field is written, so Valor_Total can go on by
// hand.
bool TF_Nota_Avulsa_Detalhe_Item::Valor_Total_Regra() {
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  auto campo = [&](const char *c) { return i->FieldByName(c)->AsFloat(); };
  // A typed 0 counts as a value here and only a null means nothing was typed. It serves the manual
  // bases, where a base of 0 is a possible choice.
  auto digitado = [&](const char *c) -> std::optional<double> {
    return i->FieldByName(c)->IsNull() ? std::nullopt : std::optional<double>(i->FieldByName(c)->AsFloat());
  };
  // Here zero also means not given, and the rule then uses its own ST rate, ST reduction or IPI
  // amount.
  auto positivo = [&](const char *c) -> std::optional<double> {
    return campo(c) > 0 ? std::optional<double>(campo(c)) : std::nullopt;
  };
  TEntradaRegraSaida e;
  e.produto = i->FieldByName("SEQUENCIAL_PRODUTO")->Value();
  e.cliente = n->FieldByName("CODIGO_CLIENTE")->Value();
  e.categoria = n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value();
  e.empresa = n->FieldByName("CODIGO_EMPRESA")->Value();
  e.quantidade = campo("QUANTIDADE");
  e.peso = campo("PESO");
  // Weight replaces quantity for items in KG, except in a company of the AGRI branch.
  e.porPeso = RetornaRamoAtividade(n->FieldByName("CODIGO_EMPRESA")->AsFloat()) != "AGRI" &&
              i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().toUpper() == "KG";
  e.valorUnitario = campo("VALOR_UNITARIO");
  // Just the discount form typed last is passed; the other one is derived from the result. Before
  // a discount has been typed neither is sent. Negatives count as 0.
  if (campoDesconto == "PERC") e.descontoPercentual = std::max(0.0, campo("DESCONTO_PERCENTUAL"));
  else if (campoDesconto == "VALOR") e.descontoValor = std::max(0.0, campo("DESCONTO_VALOR"));
  // the note's other expenses by the item's share of its products, as the close shares them
  const double bruto = RedondaValores((e.porPeso ? e.peso : e.quantidade) * e.valorUnitario);
  // With note expenses of 100, a product total of 1000 and an item worth 250, the item carries 25.
  valorTotalProdutosNota = n->FieldByName("TOTAL_PRODUTOS")->AsFloat();
  // On the first item the note has no product total yet, so the item's own gross value stands in
  // and takes the whole of the expenses. It also keeps the division below from meeting a zero,
  // except when the item itself is worth nothing.
  if (valorTotalProdutosNota == 0) valorTotalProdutosNota = bruto;
  e.outras = valorTotalProdutosNota != 0 ? RedondaValores(n->FieldByName("DESPESAS_ACESSORIAS")->AsFloat() * bruto / valorTotalProdutosNota) : 0;
  // what the clerk set on the item: its situation, rates and reduction, a typed base or IPI amount
  e.cst = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  e.aliquotaIcms = campo("ICMS");
  e.reducao = campo("REDUCAO_BASE_ICMS");
  e.aliquotaIpi = campo("IPI");
  // A typed IPI amount counts only without a rate; with one, the amount follows from the rate.
  if (campo("IPI") == 0) e.valorIpi = positivo("IPI_VALOR");
  e.cstPisCofins = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  e.aliquotaPis = campo("ALIQUOTA_PERCENTUAL_PIS");
  e.aliquotaCofins = campo("ALIQUOTA_PERCENTUAL_COFINS");
  e.pauta = campo("VALOR_UNITARIO_PAUTA");
  // Computed bases are not sent back as input: only a box that is checked makes the current value
  // binding.
  if (i->FieldByName("BASE_ICMS_MANUAL")->AsInteger() != 0) e.baseIcms = digitado("BASE_CALCULO_ICMS");
  if (i->FieldByName("BASE_PIS_MANUAL")->AsInteger() != 0) e.basePis = digitado("BASE_CALCULO_PIS");
  if (i->FieldByName("BASE_COFINS_MANUAL")->AsInteger() != 0) e.baseCofins = digitado("BASE_CALCULO_COFINS");
  e.aliquotaSt = positivo("ALIQUOTA_ICMS_ST");
  e.reducaoSt = positivo("REDUCAO_BASE_ICMS_ST");
  const TImpostosSaida r = ImpostosSaida(e);
  // what the rules cannot tax was refused when the product was typed: its values go by hand
  if (!r.recusa.isEmpty()) return false;
  // the products total less the item's discount, as the note's expenses are shared by
  valorTotalProdutosNota += r.valorLiquido - r.valorProduto;
  // Kept for Valor_Unitario, which uses it as the destination base of the DIFAL.
  v_base_cheia = r.baseCheia;
  // NOTA_PDV "0" stores the total net of discount, other notes store the gross value. For 1000
  // with a discount of 50 that is 950 or 1000.
  i->FieldByName("VALOR_TOTAL")->SetAsFloat(n->FieldByName("NOTA_PDV")->AsString() == "0" ? r.valorLiquido : r.valorProduto);
  i->FieldByName("DESCONTO_VALOR")->SetAsFloat(r.valorDesconto);
  // A typed percentage is left as typed. Otherwise it is derived, 50 off 1000 giving 5, with a
  // test for a gross value of zero.
  if (campoDesconto != "PERC")
    i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(r.valorProduto != 0 ? r.valorDesconto * 100 / r.valorProduto : 0);
  i->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(r.despesas);
  i->FieldByName("BASE_CALCULO_IPI")->SetAsFloat(r.valorLiquido + r.despesas);
  i->FieldByName("IPI_VALOR")->SetAsFloat(r.valorIpi);
  i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(r.baseIcms);
  // the deferred share of the ICMS is not charged
  const double diferido = campo("ICMS_DIFERIDO");
  // An ICMS of 180 with 30 percent deferred is stored as 126.
  i->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(diferido > 0 ? RedondaValores(r.valorIcms * (1 - diferido / 100)) : r.valorIcms);
  i->FieldByName("BASE_CALCULO_PIS")->SetAsFloat(r.basePis);
  i->FieldByName("VALOR_PIS_NFE")->SetAsFloat(r.valorPis);
  i->FieldByName("BASE_CALCULO_COFINS")->SetAsFloat(r.baseCofins);
  i->FieldByName("VALOR_COFINS_NFE")->SetAsFloat(r.valorCofins);
  // ST worked from the rule's margin (or list price); without either the clerk's typed ST stands
  if (r.st) {
    // Written as a block, so base, rate, reduction and value of the ST come from the same
    // computation.
    i->FieldByName("MODALIDADE_ICMS_ST")->SetAsFloat(r.modalidadeSt.toDouble());
    i->FieldByName("BASE_CALCULO_ICMS_ST")->SetAsFloat(r.baseSt);
    i->FieldByName("ALIQUOTA_ICMS_ST")->SetAsFloat(r.aliquotaSt);
    i->FieldByName("REDUCAO_BASE_ICMS_ST")->SetAsFloat(r.reducaoSt);
    i->FieldByName("VALOR_ICMS_ST")->SetAsFloat(r.valorSt);
  }
  // a consumer of another state: his DIFAL, all of it to the destination
  if (r.difal) {
    // These fields are written only when the rule finds a DIFAL; in the other case the values
    // already on the item stay.
    i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->SetAsFloat(r.baseDifal);
    i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->SetAsFloat(r.aliquotaInternaDestino);
    i->FieldByName("ALIQUOTA_ICMS_INTER")->SetAsFloat(r.aliquotaInter);
    i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(r.fundoPobreza);
    i->FieldByName("PERCENTUAL_ICMS_INTER_PART")->SetAsFloat(100);
    i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->SetAsFloat(r.valorDifal);
    i->FieldByName("VALOR_ICMS_INTER_UF_REM")->SetAsFloat(0);
    i->FieldByName("VALOR_COMBATE_POBREZA")->SetAsFloat(r.valorFcp);
  }
  return true;
}

// Finds how the group line treats the DIFAL of a final consumer, for the item's product, the
// customer's region and the note's category. MAX returns a row even when nothing matches, and NVL
// turns that into N.
QString TF_Nota_Avulsa_Detalhe_Item::RetornaFormaDifalConsumidorFinal() {
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  const QVariant forma = ValorNota(
      "SELECT NVL(MAX(I.FORMA_DIFAL_CONSUMIDOR_FINAL), 'N') FROM KOVRA_VEN.ITEM_GRUPO_ICMS I, KOVRA_VEN.PRODUTO P,\n"
      "  KOVRA_MAT.ESTADO E, KOVRA_FIN.CLIENTE C\n"
      "WHERE I.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS AND P.CODIGO_PRODUTO = :produto AND C.CODIGO_CLIENTE = :cliente\n"
      "  AND E.UF = C.UF AND I.DESTINO = E.CODIGO_REGIAO_UF AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria",
      {{"produto", editor->Q_Item_Servico->FieldByName("CODIGO_PRODUTO")->AsString()},
       {"cliente", n->FieldByName("CODIGO_CLIENTE")->Value()},
       {"categoria", n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value()}});
  return forma.isNull() ? "N" : forma.toString();
}

// Reads the recipient's registration indicator, final-consumer flag and whether it is abroad.
// Customers are judged by the database functions; when the note has no customer, the supplier's
// entity in Q_Entidade is used. With neither, the default structure is returned.
TF_Nota_Avulsa_Detalhe_Item::TDestinatario TF_Nota_Avulsa_Detalhe_Item::Destinatario() const {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT KOVRA_FIS.INDICADOR_IE_CLIENTE(C.CODIGO_CLIENTE) INDICADOR,\n"
                   "  KOVRA_FIS.CONSUMIDOR_FINAL_CLIENTE(C.CODIGO_CLIENTE) CONSUMIDOR, C.UF\n"
                   "FROM KOVRA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :c");
  q.ParamByName("c")->SetValue(F_Nota_Avulsa->Q_Nota_Saida->FieldByName("CODIGO_CLIENTE")->Value());
  q.Open();
  TDestinatario d;
  if (q.IsEmpty()) {
    // a supplier's note: his entity's registration and flags
    if (!Q_Entidade->Active()) Q_Entidade->Open();
    // Q_Entidade is opened only if it is closed; FormShow gave it the codes of the note.
    if (Q_Entidade->IsEmpty()) return d;
    d.indicador = IndicadorDestinatario(Q_Entidade->FieldByName("NAO_CONTRIBUINTE_ICMS")->AsInteger() == 1,
                                        Q_Entidade->FieldByName("UF")->AsString(), Q_Entidade->FieldByName("TIPO_ENTIDADE")->AsString(),
                                        Q_Entidade->FieldByName("RG_INSCRICAO")->AsString());
    d.consumidorFinal = Q_Entidade->FieldByName("CONSUMIDOR_FINAL")->AsInteger() == 1;
    d.exterior = Q_Entidade->FieldByName("UF")->AsString() == "EX";
    return d;
  }
  d.indicador = q.FieldByName("INDICADOR")->AsInteger();
  d.consumidorFinal = q.FieldByName("CONSUMIDOR")->AsInteger() == 1;
  d.exterior = q.FieldByName("UF")->AsString() == "EX";
  return d;
}

// Works the DIFAL from the fields on the item and writes the result back. Called by the buttons
// after their question and by Valor_Unitario, both with the item in edit state.
void TF_Nota_Avulsa_Detalhe_Item::CalculaDifal() {
  TQuery *i = editor->Q_Item_Servico;
  TEntradaDifal e;
  // the recipient as the run's ICMS rule reads him: a customer without a state registration
  // is a non-contributor whatever his entity says (a supplier's entity: only when it says so)
  const TDestinatario d = Destinatario();
  // Indicator 9 marks a non-contributor; a recipient in EX is kept out of that group.
  e.naoContribuinte = d.indicador == 9 && !d.exterior;
  e.indicador = d.indicador;
  e.consumidorFinal = d.consumidorFinal;
  e.forma = RetornaFormaDifalConsumidorFinal();
  e.icms = i->FieldByName("ICMS")->AsFloat();
  e.valorIcms = i->FieldByName("VALOR_ICMS_NFE")->AsFloat();
  e.baseIcms = i->FieldByName("BASE_CALCULO_ICMS")->AsFloat();
  e.valorTotal = i->FieldByName("VALOR_TOTAL")->AsFloat();
  e.aliquotaDestino = i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat();
  e.reducaoDestino = i->FieldByName("ALIQ_INT_REDUCAO_DEST_DIFAL")->AsFloat();
  e.percentualPartilha = i->FieldByName("PERCENTUAL_ICMS_INTER_PART")->AsFloat();
  e.percentualPobreza = i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->AsFloat();
  e.baseDestino = i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->AsFloat();
  // The leading :: reaches the free function; without it the name would mean this method.
  const TDifal r = ::CalculaDifal(e);
  if (!r.recusa.isEmpty()) RecusaNota(r.recusa, AliquotaDestinoNaTela());
  i->FieldByName("PERCENTUAL_ICMS_INTER_PART")->SetAsFloat(r.percentualPartilha);
  // Fund percentage, interstate rate and destination base are replaced only when both rates are
  // above zero. Otherwise they keep what the clerk entered, while the amounts below are written in
  // either case.
  if (e.aliquotaDestino > 0 && e.icms > 0) {
    i->FieldByName("PERCENTUAL_COMBATE_POBREZA")->SetAsFloat(r.percentualPobreza);
    i->FieldByName("ALIQUOTA_ICMS_INTER")->SetAsFloat(r.aliquotaInter);
    i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->SetAsFloat(r.baseDestino);
  }
  i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->SetAsFloat(r.valorDestino);
  i->FieldByName("VALOR_ICMS_INTER_UF_REM")->SetAsFloat(r.valorRemetente);
  i->FieldByName("VALOR_COMBATE_POBREZA")->SetAsFloat(r.valorPobreza);
  i->FieldByName("FORMA_CALCULO_DIFAL")->SetAsString(r.forma);
  // Told after the fields have been written, so the item already holds the result for a group that
  // excludes this DIFAL.
  if (r.semDifalPorGrupo)
    MessageDlg("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL para cliente "
               "Consumidor Final Contribuinte de ICMS!",
               mtInformation, {mbOK});
}

// Works back from a typed total to the unit price. Discount and total are added, the share of the
// note's expenses is taken off, and the rest is divided by weight or quantity. ICMS transfer notes
// are left alone.
void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario() {
  if (editor->NFE_transferencia_icms == 1) return;
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  const double t = i->FieldByName("VALOR_TOTAL")->AsFloat();
  double p = 0, d = 0;
  // With a total of 1000, a typed amount of 50 gives 5 percent, and a typed 5 percent gives 50.
  // Until one of the discount edits has been used, both fields are written as 0.
  if (campoDesconto == "VALOR") {
    d = i->FieldByName("DESCONTO_VALOR")->AsFloat();
    p = d > 0 && t != 0 ? d * 100 / t : 0;
  } else if (campoDesconto == "PERC") {
    p = i->FieldByName("DESCONTO_PERCENTUAL")->AsFloat();
    d = p > 0 ? p * t / 100 : 0;
  }
  i->FieldByName("DESCONTO_PERCENTUAL")->SetAsFloat(p);
  i->FieldByName("DESCONTO_VALOR")->SetAsFloat(d);
  // Guards the next division. With no product total on the note the item stands for the whole, so
  // its share is 100 percent.
  if (valorTotalProdutosNota == 0) valorTotalProdutosNota = t;
  const double s = t != 0 ? t * 100 / valorTotalProdutosNota : 0;
  const double despesas = n->FieldByName("DESPESAS_ACESSORIAS")->AsFloat() * s / 100;
  // Total 1000, discount 50 and expenses 100 leave 950; with quantity 10 the unit price is 95.
  const double a = d + t - despesas;
  const bool agri = RetornaRamoAtividade(n->FieldByName("CODIGO_EMPRESA")->AsFloat()) == "AGRI";
  const double quantidade = i->FieldByName("QUANTIDADE")->AsFloat(), peso = i->FieldByName("PESO")->AsFloat();
  // Items in KG divide by weight and cut the result with Truncar; others, and the AGRI branch,
  // divide by quantity. With a zero divisor the unit price stays as it was.
  if (!agri && i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().toUpper() == "KG" && peso != 0)
    i->FieldByName("VALOR_UNITARIO")->SetAsFloat(Truncar(a / peso));
  else if (quantidade != 0 && (agri || i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().toUpper() != "KG"))
    i->FieldByName("VALOR_UNITARIO")->SetAsFloat(a / quantidade);
  // A rate gives the IPI amount on the value before expenses; without a rate a typed amount is
  // kept.
  if (i->FieldByName("IPI")->AsFloat() != 0) i->FieldByName("IPI_VALOR")->SetAsFloat(a * i->FieldByName("IPI")->AsFloat() / 100);
  i->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(despesas);
  const bool mudou = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
  // The destination base follows only when it was in use and quantity, weight or price really
  // changed. The DIFAL is then worked again if it already had a rate and a value.
  if (i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->AsFloat() > 0 && mudou) {
    i->FieldByName("BASE_CALCULO_ICMS_UF_DESTINO")->SetAsFloat(v_base_cheia);
    if (i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat() > 0 && i->FieldByName("VALOR_ICMS_INTER_UF_DESTINO")->AsFloat() > 0)
      CalculaDifal();
  }
}

namespace {
// The types of a situation; a code without a row reads as type 0, not at rate zero.
struct TTipoSituacao {
  // Holds the flags of one ICMS, IPI or PIS/COFINS situation. The zeros are what an unknown code
  // yields, and type 0 closes the tax's fields in verifica_situacao.
  int tipo = 0, reducao = 0, st = 0, zero = 0;
};
// Works with statements that return three columns in a fixed order: type, then reduction type or
// zero-rate flag, then the ST flag.
TTipoSituacao TipoSituacao(TF_Nota_Avulsa_Detalhe &Editor, const QString &Sql, const QString &Codigo) {
  TTipoSituacao r;
  TQuery &q = Editor.LeituraDaNota(Sql, {{"codigo", Codigo}});
  if (q.IsEmpty()) return r;
  r.tipo = q.Fields(0)->AsInteger();
  r.reducao = q.Fields(1)->AsInteger();
  r.st = q.Fields(2)->AsInteger();
  // The second column goes to both reducao and zero, because its meaning depends on the statement:
  // a reduction type for ICMS, the zero-rate flag for IPI and PIS/COFINS. The caller reads the
  // member that suits its tax.
  r.zero = q.Fields(1)->AsInteger();
  return r;
}
// Writes 0 into null or non-zero fields and leaves those already at 0 alone, so the item gets no
// needless changes.
void Zera(TQuery *i, std::initializer_list<const char *> Campos) {
  for (const char *c : Campos)
    if (i->FieldByName(c)->IsNull() || i->FieldByName(c)->AsFloat() != 0) i->FieldByName(c)->SetAsFloat(0);
}
void Abre(std::initializer_list<TDBEdit *> Edits, bool Aberto) {
  for (TDBEdit *e : Edits) Cor(e, Aberto);
}
}  // namespace

// Applies the item's four current situations. Exits call this after writing a code, so the fields
// on screen follow what is stored.
void TF_Nota_Avulsa_Detalhe_Item::VerificaSituacaoItem() {
  TQuery *i = editor->Q_Item_Servico;
  verifica_situacao(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                    i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->AsString());
}

// Decides, tax by tax, which edits are open and which values are cleared. Opening and closing is
// done in every case; clearing needs an item being edited and not merely shown. Special cases
// stand at the end because they reopen what the general rules closed.
void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao(const QString &situacao_icms, const QString &situacao_ipi,
                                                    const QString &situacao_pis, const QString &situacao_cofins) {
  TQuery *i = editor->Q_Item_Servico;
  const TTipoSituacao icms = TipoSituacao(*editor, "SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(CODIGO_TIPO_REDUCAO, 0),\n"
                                          "  NVL(SUBSTITUICAO_TRIBUTARIA, 0) FROM KOVRA_FIS.SITUACAO_TRIBUTARIA\n"
                                          "WHERE CODIGO_SITUACAO_TRIBUTARIA = :codigo",
                                          situacao_icms);
  const char *const tipoZero = "SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0), NVL(TRIBUTADO_ALIQUOTA_ZERO, 0), 0 FROM ";
  const TTipoSituacao ipi = TipoSituacao(*editor,
      QString(tipoZero) + "KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :codigo AND OPERACAO = 'S'", situacao_ipi);
  const QString pisCofins = QString(tipoZero) + "KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :codigo";
  // Equal codes share one result, which spares a second read in the usual case where COFINS
  // follows PIS.
  const TTipoSituacao pis = TipoSituacao(*editor, pisCofins, situacao_pis),
                      cofins = situacao_cofins == situacao_pis ? pis : TipoSituacao(*editor, pisCofins, situacao_cofins);
  // Kept in members for CalculaDesoneracaoResolucao33, which needs the type and reduction of the
  // situation applied last.
  V_CodigoTipoReducao = icms.reducao;
  V_CodigoTipoTributacao = icms.tipo;
  V_CodigoSituacaoTributaria = situacao_icms;
  const bool complementar = v_nota_complementar == 1;
  // A transfer note that already has an ICMS rate keeps it, even under a situation that would
  // clear it.
  const bool mantemIcms = editor->NFE_transferencia_icms == 1 && i->FieldByName("ICMS")->AsFloat() > 0;
  // showing the form only sets what may be typed: opening an item changes none of its taxes
  const bool edita = Editando() && !mostrando;
  // The lambda carries the condition, so the branches below can list their fields without
  // repeating it.
  auto zera = [&](std::initializer_list<const char *> campos) {
    if (edita) Zera(i, campos);
  };
  // ICMS
  if (icms.tipo == 1) {
    // Type 1 is the taxed case: the rate is open, and the reduction only when the situation has a
    // reduction type. Without one a leftover reduction is cleared, together with the remembered
    // value its exit compares with.
    Abre({DBEditReducao, DBEdit30}, icms.reducao != 0);
    if (icms.reducao == 0) {
      zera({"REDUCAO_BASE_ICMS"});
      old_aliquota_desoneracao = old_reducao_base_icms = 0;
    }
    for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadaBaseICMS2}) c->SetEnabled(true);
    Abre({DBEditIcms, DBEditIcmsComplemento}, true);
    // A complement note has its base and value typed directly, so these open without the
    // manual-base box.
    if (complementar) Abre({DBEditBaseComplemento, DBEditValorComplemento}, true);
  } else {
    // Not taxed: rates and reductions close and the manual-base boxes are disabled. On a
    // complement note the base stays open so that it can still be declared.
    Abre({DBEditReducao, DBEditIcms, DBEditValorComplemento, DBEditIcmsComplemento, DBEdit30}, false);
    for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadaBaseICMS2}) c->SetEnabled(false);
    if (complementar) Abre({DBEditBaseComplemento}, true);
    // Cleared with the boxes, or a later taxed situation would find an old manual base still in
    // force.
    zera({"BASE_ICMS_MANUAL"});
    if (!mantemIcms) {
      zera({"ICMS", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS", "ALIQUOTA_ICMS_NFE"});
      old_aliquota_desoneracao = old_reducao_base_icms = 0;
    }
  }
  // ICMS ST: the retained values stay whatever the situation
  const std::initializer_list<TDBEdit *> stPrincipal = {edtBaseC, edtAliquotaP, edtAliquotaR, edtValor,
                                                         edtBaseCS, edtAliquotaRS, edtAliquotaS, edtValorS};
  if (icms.st == 1) {
    // Opened at each pass through an ST situation, so the list of retained formats is there when
    // its combo is enabled.
    Q_ICMSST->Close();
    Q_ICMSST->Open();
    Abre(stPrincipal, true);
    cxFormato->SetEnabled(true);
    if (i->FieldByName("ALIQUOTA_ICMS_ST")->AsFloat() <= 0)
      zera({"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
            "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"});
    // The complement page's ST edits also require a taxed situation, and their reduction a
    // reduction type; the edits in the ST box are opened by the ST flag alone.
    if (icms.tipo == 1) {
      Abre({DBEdit42}, icms.reducao != 0);
      Abre({DBEdit22, DBEdit23, DBEdit41}, true);
      if (icms.reducao == 0) zera({"REDUCAO_BASE_ICMS_ST"});
    } else {
      Abre({DBEdit22, DBEdit23, DBEdit41, DBEdit42}, false);
      zera({"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"});
    }
    // A missing ST modality starts from the one used for the ICMS. A value already present stays.
    if (edita && i->FieldByName("MODALIDADE_ICMS_ST")->IsNull())
      i->FieldByName("MODALIDADE_ICMS_ST")->SetValue(i->FieldByName("MODALIDADE_ICMS")->Value());
  } else {
    Abre(stPrincipal, false);
    cxFormato->SetEnabled(false);
    Abre({DBEdit22, DBEdit23, DBEdit41, DBEdit42}, false);
    // The four retained fields are left out of this list, which is how they survive a situation
    // without ST.
    zera({"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"});
  }
  // IPI: taxed at rate zero is no IPI either
  if (ipi.tipo != 1 || ipi.zero == 1) {
    Abre({DBEditIpi, DBEditIpiValor, DBEdit38, DBEdit39}, false);
    if (complementar) Abre({DBEdit37}, true);
    // Clears the IPI and, on ordinary notes, works the item again, because the IPI can be part of
    // the ICMS base. Recalcula does not lead back into this method, so there is no loop.
    if (edita) {
      Zera(i, {"IPI", "IPI_VALOR", "VALOR_IPI_NFE", "ALIQUOTA_IPI_NFE"});
      if (!complementar) Recalcula();
    }
  } else {
    Abre({DBEditIpi, DBEditIpiValor, DBEdit38}, true);
    // On a complement note base and value of the IPI are typed as well as the rate.
    if (complementar) Abre({DBEdit37, DBEdit39}, true);
  }
  // PIS and COFINS
  if (metodo_pis_cofins == "METODO_A") {
    // One rule for PIS and COFINS: type 1 at a real rate opens the rate on both pages and the
    // manual-base boxes. Otherwise they close, and rate and value are cleared.
    auto decide = [&](int tipo, int zero, TDBEdit *comp, TDBEdit *simples, TDBCheckBox *c1, TDBCheckBox *c2, const char *aliquota,
                      const char *valor, const char *base) {
      if (tipo == 1 && zero == 0) {
        Abre({comp, simples}, true);
        c1->SetEnabled(true);
        c2->SetEnabled(true);
        return;
      }
      Abre({comp, simples}, false);
      c1->SetEnabled(false);
      c2->SetEnabled(false);
      zera({aliquota, valor});
      // Types 2 and 3 lose rate and value but keep the base.
      if (tipo != 2 && tipo != 3) zera({base});
    };
    decide(pis.tipo, pis.zero, DBEdit32, DBEditPis, chkLiberadaBasePIS, chkLiberadaBasePIS2, "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE",
           "BASE_CALCULO_PIS");
    // a PIS of another kind decides COFINS as well
    const bool pisOutro = pis.tipo != 1 && pis.tipo != 2 && pis.tipo != 3;
    // If the PIS situation has a type other than 1, 2 or 3, such as the 0 of an unknown code, its
    // flags are used here and COFINS closes too, even when the COFINS code itself is taxed.
    decide(pisOutro ? pis.tipo : cofins.tipo, pisOutro ? pis.zero : cofins.zero, DBEdit35, DBEditCofins, chkLiberadaBaseCofins,
           chkLiberadaBaseCofins2, "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", "BASE_CALCULO_COFINS");
  } else if (complementar) {
    // Complement notes open situations and bases for typing. Rates and values stay open unless the
    // situation is marked as zero rate.
    Abre({DBEdit31, DBEdit29, DBEdit34, DBEdit40}, true);
    const bool tributado = pis.tipo == 1 && pis.zero == 0;
    for (TDBCheckBox *c : {chkLiberadaBasePIS2, chkLiberadaBaseCofins, chkLiberadaBaseCofins2}) c->SetEnabled(tributado);
    Abre({DBEdit32, DBEdit33}, pis.zero != 1);
    chkLiberadaBasePIS->SetEnabled(pis.zero != 1);
    Abre({DBEdit35, DBEdit36}, cofins.zero != 1);
  } else {
    // Outside METODO_A an ordinary note takes no typed PIS/COFINS situation or rate. Under
    // METODO_B they come from parametros_pis_cofins_metodo_b; the clerk can still release the
    // bases of a taxed item.
    Abre({DBEditCstPis, DBEditPis, DBEditCofins, DBEdit32, DBEdit29, DBEdit35, DBEdit40}, false);
    const bool tributado = pis.tipo == 1 && pis.zero == 0;
    for (TDBCheckBox *c : {chkLiberadaBasePIS, chkLiberadaBasePIS2, chkLiberadaBaseCofins, chkLiberadaBaseCofins2})
      c->SetEnabled(tributado);
  }
  // IVA
  Abre({edtAliquota}, icms.tipo == 1);
  // The IVA edits share the ICMS fields, so they follow the ICMS type and respect the same
  // exception for transfer notes.
  if (icms.tipo == 1) {
    if (complementar) Abre({edtBaseCalculo, edtValorImposto}, true);
  } else {
    Abre({edtValorImposto}, false);
    if (complementar) Abre({edtBaseCalculo}, true);
    if (!mantemIcms) zera({"ICMS", "VALOR_ICMS_NFE", "ALIQUOTA_ICMS_NFE"});
  }
  // a transfer note's "090" keeps its ICMS open to typing
  if (situacao_icms == "090" && editor->NFE_transferencia_icms == 1) {
    // Placed after the general ICMS rules so that it has the last word on these edits. The base
    // still follows its box.
    Abre({DBEditBaseIcms, DBEditIcms, DBEditValorIcms}, true);
    chkLiberadaBaseICMS->SetEnabled(true);
    Cor(DBEditBaseIcms, chkLiberadaBaseICMS->Checked());
  }
  V_CSTTributacaoMonofasica = SituacaoMonofasica(situacao_icms);
  if (i->FieldByName("TIPO")->AsString() != "S" && V_CSTTributacaoMonofasica) {
    // The panel needs a known product that is itself marked as monophasic; the situation alone
    // just changes the captions.
    ConfiguraTributacaoMonofasica(!i->FieldByName("SEQUENCIAL_PRODUTO")->IsNull() &&
                                  RetornaTributacaoMonofasicaProduto("P", i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()) == 1);
    // Only with the panel showing and the item being edited. Opening an item therefore leaves its
    // fuel amounts untouched.
    if (Pn_TributacaoMonofasica->Visible() && edita) CalculaTributacaoMonofasica();
  } else {
    // Brings back the ST box and the ordinary captions when the item is a service or the situation
    // is not monophasic.
    ConfiguraTributacaoMonofasica(false);
  }
}

// Fills PIS and COFINS from the product's fiscal classification. Rules are tried from the most
// specific to the general one and the first with a row decides, even if its situation is blank:
// that is reported as missing registration instead of falling through to the next rule.
void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b() {
  if (metodo_pis_cofins != "METODO_B" || v_nota_complementar == 1) return;
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  // the first rule that has a row: the customer's, by CFOP for final consumers and natural
  // persons, by CFOP for the others, the classification's own
  // whether the customer is a final consumer or a natural person
  const QString d = "(SELECT CASE WHEN NVL(MAX(C.CONSUMIDOR_FINAL), 0) = 1 OR MAX(E.TIPO_ENTIDADE) = 'F' THEN 1 ELSE 0 END FISICA\n"
                    "    FROM KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE E\n"
                    "    WHERE E.ID_ENTIDADE(+) = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = :codigo_cliente) D";
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // Rule 1 is the customer's own entry, 2 and 3 the entries by CFOP for final consumers or natural
  // persons and for the others, 4 the classification itself. D.FISICA separates 2 from 3, so at
  // most one of those two applies to a customer. In rule 4 it picks between two sets of columns.
  // The outer ROWNUM takes the lowest rule after sorting.
  q.SQL()->SetText(
      "SELECT * FROM (SELECT R.* FROM (\n"
      "  SELECT 1 REGRA, 0 CONSUMIDOR_FINAL, C.CODIGO_SITUACAO_PIS_COFINS, NVL(C.ALIQUOTA_PIS, 0) ALIQUOTA_PIS,\n"
      "    NVL(C.ALIQUOTA_COFINS, 0) ALIQUOTA_COFINS, C.ID_NATUREZA_RECEITA, C.ID_OBSERVACAO\n"
      "  FROM KOVRA_FIS.CLASSIFICACAO_FISCAL_CLIENTE C\n"
      "  WHERE C.CODIGO_CLIENTE = :codigo_cliente AND C.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal\n"
      "  UNION ALL\n"
      "  SELECT 2, 1, F.CODIGO_SITUACAO_PIS_COFINS, NVL(F.ALIQUOTA_PIS, 0), NVL(F.ALIQUOTA_COFINS, 0), F.ID_NATUREZA_RECEITA,\n"
      "    F.ID_OBSERVACAO FROM KOVRA_FIS.CLASSIFICACAO_FISCAL_PC_FISICA F, " + d + "\n"
      "  WHERE F.SEQUENCIAL_NATUREZA_OPERACAO = :sequencial_natureza_operacao\n"
      "    AND F.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal AND D.FISICA = 1\n"
      "  UNION ALL\n"
      "  SELECT 3, 0, P.CODIGO_SITUACAO_PIS_COFINS, NVL(P.ALIQUOTA_PIS, 0), NVL(P.ALIQUOTA_COFINS, 0), P.ID_NATUREZA_RECEITA,\n"
      "    P.ID_OBSERVACAO FROM KOVRA_FIS.CLASSIFICACAO_FISCAL_PC P, " + d + "\n"
      "  WHERE P.SEQUENCIAL_NATUREZA_OPERACAO = :sequencial_natureza_operacao\n"
      "    AND P.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal AND D.FISICA = 0\n"
      "  UNION ALL\n"
      "  SELECT 4, D.FISICA, DECODE(D.FISICA, 1, CF.CODIGO_SITUACAO_PC_FISICA, CF.CODIGO_SITUACAO_PIS_COFINS),\n"
      "    NVL(DECODE(D.FISICA, 1, CF.ALIQUOTA_PIS_FISICA, CF.ALIQUOTA_PIS), 0),\n"
      "    NVL(DECODE(D.FISICA, 1, CF.ALIQUOTA_COFINS_FISICA, CF.ALIQUOTA_COFINS), 0),\n"
      "    DECODE(D.FISICA, 1, CF.ID_NATUREZA_RECEITA_PC_FISICA, CF.ID_NATUREZA_RECEITA),\n"
      "    DECODE(D.FISICA, 1, CF.ID_OBSERVACAO_PC_FISICA, CF.ID_OBSERVACAO)\n"
      "  FROM KOVRA_FIS.CLASSIFICACAO_FISCAL CF, " + d + " WHERE CF.ID_CLASSIFICACAO_FISCAL = :id_classificacao_fiscal\n"
      ") R, KOVRA.CONFIG_KOVRA K\n"
      "WHERE K.METODO_PIS_COFINS = 'METODO_B'\n"
      "ORDER BY R.REGRA) WHERE ROWNUM = 1");
  const QVariant classificacao = ValorNota("SELECT ID_CLASSIFICACAO_FISCAL FROM KOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :p",
                                           {{"p", i->FieldByName("CODIGO_PRODUTO")->AsString()}});
  const bool produto = i->FieldByName("TIPO")->AsString() != "S";
  const bool temClassificacao = produto && !classificacao.isNull();
  q.ParamByName("codigo_cliente")->SetValue(n->FieldByName("CODIGO_CLIENTE")->Value());
  // The rule tables are matched on SEQUENCIAL_NATUREZA_OPERACAO, and the item's CFOP field is what
  // is passed for it.
  q.ParamByName("sequencial_natureza_operacao")->SetValue(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->Value());
  // A null classification matches no row, so services and unclassified products come back empty.
  q.ParamByName("id_classificacao_fiscal")->SetValue(temClassificacao ? classificacao : QVariant());
  q.Open();
  // One situation code serves both taxes, while the rates are separate. The revenue nature and the
  // observation of the same rule go along.
  if (!q.IsEmpty() && temClassificacao && !q.FieldByName("CODIGO_SITUACAO_PIS_COFINS")->AsString().isEmpty()) {
    const QString codigo = q.FieldByName("CODIGO_SITUACAO_PIS_COFINS")->AsString();
    i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString(codigo);
    i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetAsString(codigo);
    i->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->SetAsFloat(q.FieldByName("ALIQUOTA_PIS")->AsFloat());
    i->FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->SetAsFloat(q.FieldByName("ALIQUOTA_COFINS")->AsFloat());
    i->FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS")->SetValue(q.FieldByName("ID_NATUREZA_RECEITA")->Value());
    i->FieldByName("ID_OBSERVACAO_PIS_COFINS")->SetValue(q.FieldByName("ID_OBSERVACAO")->Value());
    // The new codes change which edits may be open, so the situation is applied before returning.
    VerificaSituacaoItem();
    return;
  }
  // Leaves the item without PIS/COFINS data, so the values of a former product are not kept after
  // a failure.
  auto limpa = [&] {
    for (const char *c : {"SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ID_NATUREZA_RECEITA_PIS_COFINS",
                          "SITUACAO_TRIBUTARIA_COFINS"})
      i->FieldByName(c)->Clear();
  };
  if (produto && classificacao.isNull()) {
    MessageDlg("Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! "
               "Verifique também se o almoxarifado padrão está preenchido!",
               mtInformation, {mbOK});
    // Setting the remembered product to "0" makes it differ from the code on the item, so the next
    // exit of the product edit loads it again once the registration is complete.
    old_produto = "0";
    limpa();
    Abort();
  }
  // Nothing to report for a service, or when no rule gave a row.
  if (q.IsEmpty() || !temClassificacao) return;
  const QString cf = classificacao.toString(), cfop = i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString();
  const int regra = q.FieldByName("REGRA")->AsInteger();
  QString mensagem;
  // The message names the tab and key where the missing code has to be registered, which depends
  // on the rule that was chosen.
  switch (regra) {
  case 1:
    mensagem = "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: " + cf +
               "na Aba \"Clientes\" para o cliente: " + n->FieldByName("CODIGO_CLIENTE")->AsString();
    break;
  case 2:
    mensagem = "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: " + cf +
               "na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: " + cfop;
    break;
  case 3:
    mensagem = "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: " + cf +
               " para variação por cfop: " + cfop;
    break;
  // Rule 4, with the wording for final consumers or for the others according to the columns it
  // read.
  default:
    mensagem = q.FieldByName("CONSUMIDOR_FINAL")->AsInteger() == 1
                   ? "O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser preenchido no "
                     "cadastro de classificação fiscal: " + cf
                   : "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: " + cf;
  }
  MessageDlg(mensagem, regra <= 2 ? mtInformation : mtWarning, {mbOK});
  limpa();
  // Product and CFOP are both marked as not loaded, since either edit may have led here; leaving
  // it again repeats the search.
  old_produto = old_cfop = "0";
  Abort();
}

// Reads which taxes come off the PIS/COFINS bases, from the company and from the group line.
// Valor_Total chooses between the two sets.
void TF_Nota_Avulsa_Detalhe_Item::CarregaDeducoesPisCofins() {
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  TQuery &e = editor->LeituraDaNota("SELECT NVL(DEDUZ_ICMS_PIS, 0), NVL(DEDUZ_ICMS_COFINS, 0), NVL(DEDUZ_FECP_BASE_PIS, 0),\n"
                                    "  NVL(DEDUZ_FECP_BASE_COFINS, 0) FROM KOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :e",
                                    {{"e", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  int *empresa[] = {&v_empresa_deduz_icms_pis, &v_empresa_deduz_icms_cofins, &v_empresa_deduz_fecp_base_pis,
                    &v_empresa_deduz_fecp_base_cofins};
  // Filled by position, so the pointers must stand in the order of the selected columns. A company
  // without a row deducts nothing.
  for (int k = 0; k < 4; ++k) *empresa[k] = e.IsEmpty() ? 0 : e.Fields(k)->AsInteger();
  TQuery &g = LinhaGrupo(deducoesGrupo, DeducoesGrupo.Colunas);
  g.Open();
  int *grupo[] = {&v_grupo_icms_possui_excecao_base_pis_cofins, &v_grupo_icms_deduz_icms_base_pis, &v_grupo_icms_deduz_icms_base_cofins,
                  &v_grupo_icms_deduz_fecp_base_pis, &v_grupo_icms_deduz_fecp_base_cofins};
  // The order is that of DeducoesGrupo.Colunas. Without a group line the exception flag becomes 0
  // as well, and Valor_Total then uses the company's settings.
  for (int k = 0; k < 5; ++k) *grupo[k] = g.IsEmpty() ? 0 : g.Fields(k)->AsInteger();
}

// Bases can be released by hand while the note's SITUACAO is blank or D. FormShow calls this
// before VerificaSituacaoItem, which sets several of the same boxes again by tax situation.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaLiberacaoBases() {
  const QString situacao = F_Nota_Avulsa->Q_Nota_Saida->FieldByName("SITUACAO")->AsString();
  for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadaBaseICMS2, chkLiberadaBasePIS, chkLiberadaBasePIS2, chkLiberadaBaseCofins,
                         chkLiberadaBaseCofins2})
    c->SetEnabled(situacao.isEmpty() || situacao == "D");
}

void TF_Nota_Avulsa_Detalhe_Item::HabilitaDesconto() {
  for (TDBEdit *e : {DBEdit6, DBEdit7}) Cor(e, true);
}

// Shows the DIFAL box on whichever tax page is visible when the CFOP starts with 6 or 7: 6102
// shows it, 5102 hides it. A service note has neither page and is left alone.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaDifal() {
  TGroupBox *aba = tsImpostos->TabVisible() ? TabDIFAL : TabSheetComplemento->TabVisible() ? TabSheetDifal : nullptr;
  if (!aba) return;
  const QString cfop = editor->Q_Item_Servico->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString();
  const bool interestadual = cfop.startsWith('6') || cfop.startsWith('7');
  aba->SetVisible(interestadual);
  aba->SetEnabled(interestadual);
}

TDBEdit *TF_Nota_Avulsa_Detalhe_Item::AliquotaDestinoNaTela() const {
  // Chosen by the visible tab, not the active one, since the assets or export page may be in front
  // when a refusal needs the focus.
  return tsImpostos->TabVisible() ? DBEditAliquotaDestino : DBEditAliquotaDestino2;
}

// Electronic service notes only. The base is the full total: 200 at 5 percent gives 10. A rate of
// zero or less gives 0.
void TF_Nota_Avulsa_Detalhe_Item::CalculaISS() {
  if (nota_servico_eletronica != 1 || !Editando()) return;
  TQuery *i = editor->Q_Item_Servico;
  const double total = i->FieldByName("VALOR_TOTAL")->AsFloat(), iss = i->FieldByName("ISS")->AsFloat();
  i->FieldByName("BASE_CALCULO_ISS")->SetAsFloat(total);
  i->FieldByName("VALOR_ISS")->SetAsFloat(iss > 0 ? iss / 100 * total : 0);
}

double TF_Nota_Avulsa_Detalhe_Item::ArredondaValorMoeda(double Valor) {
  // The count is above zero only when the note's currency is the national one of a company set to
  // country 5860; the free function is told so as its second argument.
  const QVariant semDecimais = ValorNota("SELECT COUNT(*) FROM KOVRA.CONFIG_KOVRA WHERE CODIGO_PAIS_EMPRESA = 5860 AND MOEDA_NACIONAL = :m",
                                         {{"m", F_Nota_Avulsa->Q_Nota_Saida->FieldByName("CODIGO_INDICE")->Value()}});
  return ::ArredondaValorMoeda(Valor, semDecimais.toInt() > 0);
}

// Loads the group line's relief: whether the resolution applies, its rate, its reduction and the
// adjustment code stored with a relief. No line means the resolution does not apply.
void TF_Nota_Avulsa_Detalhe_Item::CarregaBeneficioFiscalResolucao33() {
  TQuery &q = LinhaGrupo(resolucao33Grupo, Resolucao33Grupo.Colunas, Resolucao33Grupo.Tabelas, Resolucao33Grupo.Condicoes);
  q.Open();
  V_PossuiResolucaoSefaz_33 = q.IsEmpty() ? 0 : q.FieldByName("POSSUI")->AsInteger();
  V_AliquotaBeneficioFiscal = q.FieldByName("ALIQUOTA_BENEFICIO_FISCAL")->AsFloat();
  V_ReducaoBeneficioFiscal = q.FieldByName("REDUCAO_BENEFICIO_FISCAL")->AsFloat();
  V_CodigoAjusteIcmsDesonerado = q.FieldByName("CODIGO_AJUSTE_ICMS_DESONERADO")->AsString();
}

// True when the company has registered a benefit for this tax situation.
bool TF_Nota_Avulsa_Detalhe_Item::EmpresaPossuiBeneficioIcms(const QString &Situacao, double Empresa) {
  return ValorNota("SELECT COUNT(*) FROM KOVRA_FIS.EMPRESA_BENEFICIO_ICMS WHERE CODIGO_EMPRESA = :e AND CODIGO_SITUACAO_TRIBUTARIA = :s",
                   {{"e", Empresa}, {"s", Situacao}})
             .toInt() > 0;
}

// Gives the amount the relief is worked on, or 0 when the note is not stored yet. BaseDesoneracao
// is told whether the note is a complement and whether it comes from a point of sale without a
// coupon, and chooses between the item's figures.
double TF_Nota_Avulsa_Detalhe_Item::RetornaBaseDesoneracao() {
  TQuery *i = editor->Q_Item_Servico;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT NVL(N.SEQUENCIAL_PDV, N.SEQUENCIAL_PONTO_VENDA) PONTO_VENDA, N.ID_CUPOM, NVL(C.NOTA_COMPLEMENTO, 0) COMPLEMENTO\n"
                   "FROM KOVRA_MAT.NOTA_SAIDA N LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO C\n"
                   "  ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                   "WHERE N.SEQUENCIAL_NOTA_SAIDA = :n");
  q.ParamByName("n")->SetValue(F_Nota_Avulsa->Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q.Open();
  if (q.IsEmpty()) return 0;
  return BaseDesoneracao(q.FieldByName("COMPLEMENTO")->AsInteger() == 1,
                         !q.FieldByName("PONTO_VENDA")->IsNull() && q.FieldByName("ID_CUPOM")->AsString().isEmpty(),
                         i->FieldByName("DESCONTO_VALOR")->AsFloat(), i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(),
                         i->FieldByName("PESO")->AsFloat(), i->FieldByName("QUANTIDADE")->AsFloat(),
                         i->FieldByName("VALOR_UNITARIO")->AsFloat(), i->FieldByName("VALOR_TOTAL")->AsFloat());
}

// Works the relief under the resolution and applies one of three outcomes: a new value, its
// removal, or no change. It needs an item being edited with a positive total.
void TF_Nota_Avulsa_Detalhe_Item::CalculaDesoneracaoResolucao33() {
  TQuery *i = editor->Q_Item_Servico;
  if (!Editando() || i->FieldByName("VALOR_TOTAL")->AsFloat() <= 0) return;
  TEntradaDesoneracao e;
  e.valorTotal = i->FieldByName("VALOR_TOTAL")->AsFloat();
  e.aliquota = i->FieldByName("ALIQUOTA_DESONERACAO")->AsFloat();
  e.reducao = i->FieldByName("REDUCAO_BASE_ICMS")->AsFloat();
  e.tipoTributacao = V_CodigoTipoTributacao;
  e.tipoReducao = V_CodigoTipoReducao;
  e.diferimento = V_Diferimento;
  e.resolucao33 = V_PossuiResolucaoSefaz_33 == 1;
  // The company lookup comes last in the chain, so it runs only when the company requires a
  // benefit and the item has a relief rate.
  e.qualifica = V_exige_beneficio_fiscal_icms == 1 && e.aliquota > 0 &&
                EmpresaPossuiBeneficioIcms(V_CodigoSituacaoTributaria, F_Nota_Avulsa->Q_Nota_Saida->FieldByName("CODIGO_EMPRESA")->AsFloat());
  e.base = RetornaBaseDesoneracao();
  const TDesoneracao r = ::CalculaDesoneracaoResolucao33(e);
  // The focus goes to the relief rate of the page in use.
  if (!r.recusa.isEmpty()) RecusaNota(r.recusa, edtAliquotaDesoneracao->Visible() ? edtAliquotaDesoneracao : DBEditAliqDeson);
  if (r.acao == TDesoneracao::Define) {
    i->FieldByName("VALOR_DESONERACAO")->SetAsFloat(r.valor);
    // A value above zero needs its reason and adjustment code. With a value of 0 these two fields
    // are not written.
    if (r.valor > 0) {
      i->FieldByName("MOTIVO_DESONERACAO_ICMS")->SetAsInteger(9);
      i->FieldByName("COD_AJUSTE_ICMS_DESONERADO")->SetAsString(V_CodigoAjusteIcmsDesonerado);
    }
  } else if (r.acao == TDesoneracao::Limpa && i->FieldByName("VALOR_DESONERACAO")->AsFloat() > 0) {
    i->FieldByName("VALOR_DESONERACAO")->SetAsFloat(0);
    i->FieldByName("MOTIVO_DESONERACAO_ICMS")->Clear();
    i->FieldByName("COD_AJUSTE_ICMS_DESONERADO")->Clear();
  }
}

// Chooses how the relief is worked. A customer with valid SUFRAMA registration, or a public body,
// gets rate times value; for the others the resolution's computation is used when the group line
// has one.
void TF_Nota_Avulsa_Detalhe_Item::CalculaValorDesoneracao() {
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  if (!Editando()) return;
  TQuery c;
  c.SetDatabaseName("Data_Base");
  c.SQL()->SetText("SELECT SUFRAMA, DATA_VALIDADE_SUFRAMA, NVL(ORGAO_PUBLICO, 0) ORGAO_PUBLICO FROM KOVRA_FIN.CLIENTE\n"
                   "WHERE CODIGO_CLIENTE = :c");
  c.ParamByName("c")->SetValue(n->FieldByName("CODIGO_CLIENTE")->Value());
  c.Open();
  // Valid means a filled registration with an expiry date not before the note's exit date, in an
  // operation other than B. A note dated on the expiry day still counts.
  const bool suframa = !c.FieldByName("SUFRAMA")->AsString().trimmed().isEmpty() && !c.FieldByName("DATA_VALIDADE_SUFRAMA")->IsNull() &&
                       n->FieldByName("DATA_SAIDA")->AsDateTime().date() <= c.FieldByName("DATA_VALIDADE_SUFRAMA")->AsDateTime().date() &&
                       v_operacao != "B";
  if (!suframa && c.FieldByName("ORGAO_PUBLICO")->AsInteger() != 1 && V_PossuiResolucaoSefaz_33 != 0) {
    CalculaDesoneracaoResolucao33();
    return;
  }
  const double aliquota = i->FieldByName("ALIQUOTA_DESONERACAO")->AsFloat();
  // The main page works on the total, the complement page on the ICMS base: 12 percent of a total
  // of 1000 is 120. Hidden or closed edits mean the relief does not apply there, and the value
  // stays.
  if (DBEditvldeson->Visible() && DBEditvldeson->Enabled() && i->FieldByName("VALOR_TOTAL")->AsFloat() > 0)
    i->FieldByName("VALOR_DESONERACAO")->SetAsFloat(RedondaValores(aliquota * i->FieldByName("VALOR_TOTAL")->AsFloat() / 100));
  else if (edtAliquotaDesoneracao->Visible() && edtValorDesoneracao->Enabled())
    i->FieldByName("VALOR_DESONERACAO")->SetAsFloat(RedondaValores(aliquota * i->FieldByName("BASE_CALCULO_ICMS")->AsFloat() / 100));
}

// Gives the left edit's situation its description and then applies it. The table ties each edit to
// its lookup; an edit missing from it would get no description but still run the last step.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit18Exit(TComponent *Sender) {
  if (!Editando()) return;
  TQuery *i = editor->Q_Item_Servico;
  // the description of the situation the edit holds; an unknown code leaves it empty
  const struct {
    TComponent *edit;
    const char *tabela, *chave, *condicao, *campo, *descricao;
  } descricoes[] = {
      {DBEditCstIpi, "KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", "OPERACAO = 'S'", "SITUACAO_TRIBUTARIA_IPI",
       "DESCRICAO_SITUACAO_IPI"},
      {DBEdit48, "KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", "OPERACAO = 'S'", "SITUACAO_TRIBUTARIA_IPI",
       "DESCRICAO_SITUACAO_IPI"},
      {DBEdit29, "KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS", "OPERACAO = 'S'",
       "SITUACAO_TRIBUTARIA_PIS", "DESCRICAO_SITUACAO_PIS"},
      {DBEdit40, "KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS", "OPERACAO = 'S'",
       "SITUACAO_TRIBUTARIA_COFINS", "DESCRICAO_SITUACAO_COFINS"}};
  for (const auto &d : descricoes)
    if (d.edit == Sender)
      i->FieldByName(d.descricao)->SetValue(RetornaCampo(d.tabela, "DESCRICAO", d.chave, d.condicao, i->FieldByName(d.campo)->AsString()));
  VerificaSituacaoItem();
}

// The main page has a single situation for both taxes, so the PIS code is copied to COFINS. An
// unknown code is refused before either field is written.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit43Exit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  const QString codigo = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  if (!codigo.isEmpty()) {
    const QVariant descricao =
        RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO", "CODIGO_SITUACAO_PIS_COFINS", {}, codigo);
    if (descricao.isNull()) RecusaNota("Situação Tributária não cadastrada!", DBEditCstPis);
    if (Editando()) {
      i->FieldByName("DESCRICAO_SITUACAO_PIS")->SetValue(descricao);
      i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetAsString(codigo);
    }
  }
  VerificaSituacaoItem();
  // Applying the situation may have opened the rate; the focus moves there only in that case.
  if (DBEditPis->Enabled() && DBEditPis->CanFocus()) DBEditPis->SetFocus();
}

// Relief edits and their labels appear only for companies that require the benefit.
// CalculaValorDesoneracao looks at this visibility, so the call also decides whether a relief is
// computed.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraCamposDesoneracao() {
  V_exige_beneficio_fiscal_icms =
      editor->ValorDaNota("SELECT NVL(EXIGE_BENEFICIO_FISCAL_ICMS, 0) FROM KOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :e",
                {{"e", F_Nota_Avulsa->Q_Nota_Saida->FieldByName("CODIGO_EMPRESA")->Value()}})
          .toInt();
  const bool exige = V_exige_beneficio_fiscal_icms == 1;
  for (TDBEdit *e : {DBEditAliqDeson, DBEditvldeson, edtAliquotaDesoneracao, edtValorDesoneracao}) {
    e->SetVisible(exige);
    RotuloDe(e)->SetVisible(exige);
  }
}

// Reads the fuel rates of the group line for the customer's region and the item's situation, then
// writes those the situation uses. The parameters are cleared first, so a missing line leaves
// zeros and not the previous product's rates.
void TF_Nota_Avulsa_Detalhe_Item::CarregaParametrosMonofasico() {
  TQuery *i = editor->Q_Item_Servico;
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  V_AliquotaAdRemICMS = V_AliquotaReducaoAdRemICMS = V_AliquotaICMSDiferido = V_AliquotaDestino =
      V_AliquotaAdRemICMSRetidoAnteriormente = V_IndiceMistura = 0;
  V_MotivoReducaoAdRem = 9;
  V_CodigoProdutoAnp.clear();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // the rates of the group of the material's single-unit product, as the product entry reads its line
  q.SQL()->SetText("SELECT * FROM (SELECT NVL(I.ADREMICMSRET, 0) ADREMICMSRET, NVL(I.ALIQUOTA_REDUCAO, 0) REDUCAO,\n"
                   "  NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA, NVL(I.MOTREDADREM, 9) MOTREDADREM,\n"
                   "  NVL(I.ICMS_DIFERIDO, 0) ALIQUOTA_ICMS_DIFERIDO_RET, NVL(I.ALIQUOTA_DESTINO, 0) ALIQUOTA_DESTINO,\n"
                   "  NVL(P.INDICE_MISTURA, 0) INDICE_MISTURA, NVL(P.CODIGO_PRODUTO_ANP, M.CODIGO_PRODUTO_ANP) CODIGO_PRODUTO_ANP\n"
                   "FROM KOVRA_VEN.ITEM_GRUPO_ICMS I, KOVRA_VEN.PRODUTO PR, KOVRA_VEN.PRODUTO P, KOVRA_MAT.MATERIAL M\n"
                   "WHERE PR.CODIGO_PRODUTO = :p AND " + QString(IrmaoUnitario) + "\n"
                   "  AND I.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS AND M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL\n"
                   "  AND I.DESTINO = :destino AND I.CODIGO_SITUACAO_TRIBUTARIA = :situacao\n" +
                   QString(OrdemIrmaoUnitario) + ")\nWHERE ROWNUM = 1");
  // The line is found by the item's current situation, so the situation must be on the item before
  // this is called. The ANP code comes from the product or, failing that, from its material.
  q.ParamByName("p")->SetAsString(i->FieldByName("CODIGO_PRODUTO")->AsString());
  q.ParamByName("destino")->SetAsString(RetornaRegiaoUFCliente(n->FieldByName("CODIGO_CLIENTE")->AsFloat()));
  q.ParamByName("situacao")->SetAsString(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  q.Open();
  if (!q.IsEmpty()) {
    V_AliquotaAdRemICMSRetidoAnteriormente = q.FieldByName("ADREMICMSRET")->AsFloat();
    V_AliquotaReducaoAdRemICMS = q.FieldByName("REDUCAO")->AsFloat();
    V_MotivoReducaoAdRem = q.FieldByName("MOTREDADREM")->AsInteger();
    V_AliquotaICMSDiferido = q.FieldByName("ALIQUOTA_ICMS_DIFERIDO_RET")->AsFloat();
    V_AliquotaAdRemICMS = q.FieldByName("ALIQUOTA")->AsFloat();
    V_AliquotaDestino = q.FieldByName("ALIQUOTA_DESTINO")->AsFloat();
    V_IndiceMistura = q.FieldByName("INDICE_MISTURA")->AsFloat();
    V_CodigoProdutoAnp = q.FieldByName("CODIGO_PRODUTO_ANP")->AsString();
  }
  // The panel is arranged even when the item cannot be edited; the writing of values below is what
  // needs the edit state.
  ConfiguraTributacaoMonofasica(!i->FieldByName("SEQUENCIAL_PRODUTO")->IsNull() &&
                                RetornaTributacaoMonofasicaProduto("P", i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()) == 1);
  if (!Editando()) return;
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  // The last two digits name the monophasic case, so "015" and "15" are treated alike. Another
  // situation gives an empty suffix and matches no branch.
  const QString sufixo = VerificaCSTMonofasico(situacao) ? situacao.right(2) : QString();
  // what the situation does not name is zero
  QStringList nomeados;
  // Writes a field and notes its name, so that the loop at the end can zero the fields the case
  // did not mention.
  auto define = [&](const char *campo, const QVariant &valor) {
    i->FieldByName(campo)->SetValue(valor);
    nomeados << campo;
  };
  if (sufixo == "02") {
    define("ICMS", V_AliquotaAdRemICMS);
  } else if (sufixo == "15") {
    // The own rate is reduced while the retained one stays whole: 1.5 with a reduction of 10 gives
    // 1.35 and 1.5.
    define("ICMS", RoundStored(V_AliquotaAdRemICMS - V_AliquotaAdRemICMS * V_AliquotaReducaoAdRemICMS / 100, 4, arMetadePar));
    define("ADREMICMSRETEN", RoundStored(V_AliquotaAdRemICMS, 4, arMetadePar));
    define("REDUCAO_BASE_ICMS", V_AliquotaReducaoAdRemICMS);
    define("MOTREDADREM", V_MotivoReducaoAdRem);
    define("PERCENTUAL_INDICE_MISTURA", V_IndiceMistura);
    define("PERCENTUAL_DESTINO", V_AliquotaDestino);
    // An empty code from the group line keeps the one the item already has.
    define("CODIGO_PRODUTO_ANP", V_CodigoProdutoAnp.isEmpty() ? i->FieldByName("CODIGO_PRODUTO_ANP")->Value() : V_CodigoProdutoAnp);
    nomeados << "QBCMONORETEN" << "VICMSMONORETEN";  // worked out by the computation
  } else if (sufixo == "53") {
    define("ICMS", V_AliquotaAdRemICMS);
    define("REDUCAO_BASE_ICMS", V_AliquotaReducaoAdRemICMS);
    define("ICMS_DIFERIDO", V_AliquotaICMSDiferido);
  } else if (sufixo == "61") {
    // Tax retained earlier leaves nothing to charge now, so the own rate is 0 and the retained one
    // is filled.
    define("ICMS", 0);
    define("ADREMICMSRET", V_AliquotaAdRemICMSRetidoAnteriormente);
  }
  // Removes what an earlier situation may have written, for example the retained quantity when
  // going from 61 to 02.
  for (const char *c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP",
                        "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"})
    if (!nomeados.contains(c)) i->FieldByName(c)->SetAsFloat(0);
  if (!nomeados.contains("MOTREDADREM")) i->FieldByName("MOTREDADREM")->SetAsInteger(9);
}

// Shows either the fuel panel or the ST box. The captions follow the situation itself and not
// Mostra, so a monophasic situation on a product without the fuel mark still reads as ad rem.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraTributacaoMonofasica(bool Mostra) {
  TQuery *i = editor->Q_Item_Servico;
  Pn_TributacaoMonofasica->SetVisible(Mostra);
  tbICMSST->SetVisible(!Mostra);
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  const bool mono = SituacaoMonofasica(situacao);
  const std::pair<TDBEdit *, QString> rotulos[] = {{DBEditIcms, mono ? "Valor ad rem" : "Alíquota"},
                                                   {DBEditBaseIcms, mono ? "Base ICMS Monofásico" : "Base Cálculo"},
                                                   {DBEditValorIcms, mono ? "Valor ICMS" : "Valor Imposto"}};
  for (const auto &[campo, titulo] : rotulos) RotuloDe(campo)->SetCaption(titulo);
  Label12->SetCaption(mono ? QString() : "%");
  // With the panel hidden the edits in it are out of reach, so they need no arranging.
  if (Mostra) HabilitaCamposMonofasicos(situacao.right(2).toInt());
}

// Closes the panel's edits and opens the one the case allows: 15 the ad rem subject to retention,
// 61 the one retained earlier, 53 the deferral. Quantities and amounts remain closed as they are
// computed.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaCamposMonofasicos(int Sufixo) {
  const std::initializer_list<TDBEdit *> monofasicos = {BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten,
                                                        Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet};
  Abre(monofasicos, false);
  // A situation outside the supported cases just gets its rate back for typing.
  if (!VerificaCSTMonofasico(editor->Q_Item_Servico->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString())) {
    Abre({DBEditIcms}, true);
    return;
  }
  const std::initializer_list<TDBEdit *> desoneracao = {DBEditAliqDeson, DBEditvldeson};
  Abre(desoneracao, false);
  Abre({DBEditReducao}, false);
  Abre({DBEditDiferido}, Sufixo == 53);
  if (Sufixo == 15) Abre({BEdt_adRemICMSReten}, true);
  if (Sufixo == 61) {
    Abre({DBEditIcms}, false);
    Abre({Edt_adRemICMSRet}, true);
  }
}

// Converts the item's quantity into the product's taxable unit, the quantity on which an ad rem
// rate is charged.
double TF_Nota_Avulsa_Detalhe_Item::RetornaQuantidadeTributavel(double SequencialProduto) {
  TQuery *i = editor->Q_Item_Servico;
  return QuantidadeTributavel(i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString(), RetornaUnidadeTributavel(SequencialProduto),
                              i->FieldByName("QUANTIDADE")->AsFloat());
}

// Works the fuel tax from quantity and ad rem values. It needs an edited item, a supported
// situation and a product, and returns silently without them, so callers can call it freely.
void TF_Nota_Avulsa_Detalhe_Item::CalculaTributacaoMonofasica() {
  TQuery *i = editor->Q_Item_Servico;
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  if (!Editando() || !VerificaCSTMonofasico(situacao) || i->FieldByName("SEQUENCIAL_PRODUTO")->IsNull()) return;
  const double produto = i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
  ConfiguraTributacaoMonofasica(RetornaTributacaoMonofasicaProduto("P", produto) == 1);
  TMonofasico m;
  m.sufixo = situacao.right(2);
  m.quantidadeTributavel = RetornaQuantidadeTributavel(produto);
  // A checked box makes the typed base count in place of the taxable quantity, which is passed in
  // either case.
  m.baseManual = chkLiberadaBaseICMS->Checked();
  m.adRem = i->FieldByName("ICMS")->AsFloat();
  m.base = i->FieldByName("BASE_CALCULO_ICMS")->AsFloat();
  m.indiceMistura = i->FieldByName("PERCENTUAL_INDICE_MISTURA")->AsFloat();
  m.adRemReten = i->FieldByName("ADREMICMSRETEN")->AsFloat();
  m.percentualDestino = i->FieldByName("PERCENTUAL_DESTINO")->AsFloat();
  m.icmsDiferido = i->FieldByName("ICMS_DIFERIDO")->AsFloat();
  m.adRemRet = i->FieldByName("ADREMICMSRET")->AsFloat();
  m.codigoAnp = i->FieldByName("CODIGO_PRODUTO_ANP")->AsString();
  const TMonofasico r = CalculaMonofasico(m);
  // Refused before the first write, so the item keeps its former values.
  if (!r.recusa.isEmpty()) RecusaNota(r.recusa);
  i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(r.base);
  i->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(r.valorIcms);
  // Besides base and value, each case writes only its own pair of fields: 15 the retention, 53 the
  // operation and deferred amounts, 61 the tax retained earlier. 02 has none.
  if (m.sufixo == "15") {
    i->FieldByName("QBCMONORETEN")->SetAsFloat(r.qBCMonoReten);
    i->FieldByName("VICMSMONORETEN")->SetAsFloat(r.vICMSMonoReten);
  } else if (m.sufixo == "53") {
    i->FieldByName("VICMSMONOOP")->SetAsFloat(r.vICMSMonoOp);
    i->FieldByName("VICMSMONODIF")->SetAsFloat(r.vICMSMonoDif);
  } else if (m.sufixo == "61") {
    i->FieldByName("QBCMONORET")->SetAsFloat(r.qBCMonoRet);
    i->FieldByName("VICMSMONORET")->SetAsFloat(r.vICMSMonoRet);
  }
}

// Reads the links of the item on screen again. The query is closed first because its parameter
// changes with the item.
void TF_Nota_Avulsa_Detalhe_Item::ReabreVinculos(TQuery *Vinculos) {
  Vinculos->Close();
  Vinculos->ParamByName("sequencial_item_nota_servico")
      ->SetValue(editor->Q_Item_Servico->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value());
  Vinculos->Open();
}

void TF_Nota_Avulsa_Detalhe_Item::EditaVinculo(TQuery *Vinculos, const std::function<void()> &Editor) {
  // a link names a stored item
  if (Editando()) {
    // Saving takes the item out of edit state, so it is put back before the dialog opens and the
    // clerk can go on typing afterwards.
    Grava();
    editor->Q_Item_Servico->Edit();
  }
  Editor();
  // Shows the result of the dialog, including the joined columns of the linked note.
  ReabreVinculos(Vinculos);
}

// Decides whether the export page is shown and with which lists. It starts hidden, so an item of
// another category does not inherit the page; the category must be an EXP operation for it to
// appear.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaExportacao(bool UtilizaExportacao, TQuery &Categoria) {
  TabSheetExport->SetTabVisible(false);
  if (UtilizaExportacao) return;
  if (Categoria.IsEmpty() || Categoria.FieldByName("SUB_OPERACAO")->AsString() != "EXP") return;
  TabSheetExport->SetTabVisible(true);
  const bool indireta = Categoria.FieldByName("VENDA_EXPORTACAO_INDIRETA")->AsInteger() == 1,
             lote = Categoria.FieldByName("VENDA_EXPORTACAO_LOTE")->AsInteger() == 1;
  pgExportacao->SetVisible(indireta || lote);
  tbNotaEntrada->SetTabVisible(indireta);
  tbNotaSaidaRef->SetTabVisible(lote);
  // Only lists the category uses are read. The indirect export page comes to the front when both
  // are present.
  if (indireta) ReabreVinculos(Q_ItemExportacao);
  if (lote) ReabreVinculos(Q_ItemExportacaoSaida);
  pgExportacao->SetActivePage(indireta ? tbNotaEntrada : tbNotaSaidaRef);
}

// The linked quantities must add up to the item's. With the export page not in use there is
// nothing to check. Saving, starting a new item and closing the window each call it first.
void TF_Nota_Avulsa_Detalhe_Item::ValidaQuantidadeExportada() {
  if (!TabSheetExport->TabVisible() || !pgExportacao->Visible()) return;
  TQuery *i = editor->Q_Item_Servico;
  // Items in KG are compared by weight, the others by quantity.
  const double q = i->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG" ? i->FieldByName("PESO")->AsFloat()
                                                                                 : i->FieldByName("QUANTIDADE")->AsFloat();
  TQuery d;
  d.SetDatabaseName("Data_Base");
  // The sum is rounded to 3 places before the comparison. An item of 100 with links of 60 and 40
  // passes; 60 and 30 give -10 and the message says "menor". An item without links counts as 0.
  d.SQL()->SetText("SELECT NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0) TOTAL, NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0) - :q DIFERENCA\n"
                   "FROM KOVRA_MAT.ITEM_NOTA_EXPORTACAO WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :i");
  d.ParamByName("q")->SetAsFloat(q);
  d.ParamByName("i")->SetValue(i->FieldByName("SEQUENCIAL_ITEM_NOTA_SERVICO")->Value());
  d.Open();
  const double diferenca = d.FieldByName("DIFERENCA")->AsFloat();
  if (diferenca == 0) return;
  RecusaNota(QString("Atenção! Na aba exportação, a quantidade informada que será exportada está %1 que a quantidade do item da Nota! "
                     "Quantidade exportada:%2, Quantidade do item:%3.  Por Favor verifique!")
                 .arg(diferenca > 0 ? "maior" : "menor", d.FieldByName("TOTAL")->AsString(), QString::number(q)));
}

// Lists the CFOPs marked as shipments to form a lot, as numbers separated by commas. The result is
// "0" when none is marked, so the text is never empty.
QString TF_Nota_Avulsa_Detalhe_Item::RetornaCfopsRemessaFormacaoLote() {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT TO_NUMBER(CODIGO_NATUREZA_OPERACAO) CFOP FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE REMESSA_FORMACAO_LOTE = 1");
  q.Open();
  QStringList cfops;
  for (q.First(); !q.Eof(); q.Next()) cfops << QString::number(qint64(q.FieldByName("CFOP")->AsFloat()));
  return cfops.isEmpty() ? "0" : cfops.join(',');
}

void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(TComponent *Sender) {
  // An open ST reduction on the complement page means the situation expects one, so a value of
  // zero or less stops the save. Abort comes before the inherited save, and nothing is stored.
  if (DBEdit42->Enabled() && PageControl1->ActivePage() == TabSheetComplemento &&
      editor->Q_Item_Servico->FieldByName("REDUCAO_BASE_ICMS_ST")->AsFloat() <= 0) {
    MessageDlg("Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.", mtInformation, {mbOK});
    Abort();
  }
  ValidaQuantidadeExportada();
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick(TComponent *Sender) {
  // The check comes first because the inherited step moves away from the current item.
  ValidaQuantidadeExportada();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::FormClose(TComponent *Sender, TCloseAction &Action) {
  // Checked before the inherited close, while the window still stands on the item.
  ValidaQuantidadeExportada();
  TF_DetailGrid2::FormClose(Sender, Action);
}

// Fills a new item with the group line's values. Called just for inserts, with the query on its
// row. General columns are copied first and the fuel cases afterwards, since these overwrite rate
// and reduction.
void TF_Nota_Avulsa_Detalhe_Item::CopiaGrupoIcms(TQuery &g) {
  TQuery *i = editor->Q_Item_Servico;
  const QString situacao = g.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  const bool monofasica = SituacaoMonofasica(situacao);
  // Item field on the left, query column on the right. A null column is copied as null and so
  // clears the field.
  const std::pair<const char *, const char *> copia[] = {
      {"CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA"}, {"ICMS", "ALIQUOTA"}, {"REDUCAO_BASE_ICMS", "REDUCAO"},
      {"SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI"}, {"IVA_INCISO", "IVA_INCISO"},
      {"ALIQUOTA_DESONERACAO", "ALIQUOTA_DESONERACAO_BENEFICIO"}, {"ALIQ_ICMS_INTERNA_UF_DESTINO", "ALIQUOTA_INTERNA_DEST_DIFAL"},
      {"ALIQ_INT_REDUCAO_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL"}, {"PERCENTUAL_COMBATE_POBREZA", "ALIQUOTA_FUNDO_POBREZA_DIFAL"},
      {"REDUCAO_BASE_ICMS_ST", "REDUCAO_SUBSTITUICAO"}, {"ALIQUOTA_ICMS_ST", "ICMS_INTERNO"},
      {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_CREDITO_PRESUMIDO"}, {"ALIQUOTA_CREDITO_PRESUMIDO_MT", "ALIQUOTA_CUSTO_ICMS"},
      {"COD_AJUSTE_CREDITO_PRESUMIDO", "CODIGO_AJUSTE"}, {"ID_HISTORICO_CRED_PRESUMIDO", "ID_HISTORICO_ICMS"},
      {"COD_AJUSTE_PRESUMIDO_APURACAO", "CODIGO_AJUSTE_APURACAO"}, {"POSSUI_RESOLUCAO_ICMS_SEFAZ", "POSSUI_RESOLUCAO_SEFAZ_33"}};
  for (const auto &[campo, coluna] : copia) i->FieldByName(campo)->SetValue(g.FieldByName(coluna)->Value());
  i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
      ->SetValue(RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", {}, situacao));
  // Fuel lines take their deferral from a column of their own, the one without the Simples
  // Nacional and final-consumer variants.
  i->FieldByName("ICMS_DIFERIDO")->SetAsFloat(g.FieldByName(monofasica ? "ALIQUOTA_ICMS_DIFERIDO_RET" : "ICMS_DIFERIDO")->AsFloat());
  // The retention rate is used only when the benefit also creates the payable for it.
  if (g.FieldByName("GERAR_TITULO_PAGAR_RETENCAO")->AsInteger() == 1)
    i->FieldByName("ALIQUOTA_RETENCAO")->SetAsFloat(g.FieldByName("ALIQUOTA_RETENCAO")->AsFloat());
  // a presumed credit needs what the fiscal books carry of it
  if (g.FieldByName("BENEFICIO_FISCAL")->AsString() == "CP") {
    const std::pair<const char *, const char *> exigidos[] = {
        {"CODIGO_AJUSTE", ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
        {"CODIGO_AJUSTE_APURACAO", ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
        {"ID_HISTORICO_ICMS", ", porém não foi informado o Histórico da Apuração e EFD"},
        {"OBSERVACAO", ", porém não foi informado a Observação da Apuração e EFD"}};
    // The first missing entry stops the load with a message that names it and the state concerned.
    for (const auto &[coluna, texto] : exigidos)
      if (g.FieldByName(coluna)->AsString().trimmed().isEmpty())
        RecusaNota("ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de " +
                       g.FieldByName("UF_BENEFICIO")->AsString() + texto + "Por favor, corrija a parametrização ou contacte o Suporte!",
                   nullptr, mtWarning);
  }
  // With a destination rate present, the whole share goes to the destination state.
  if (i->FieldByName("ALIQ_ICMS_INTERNA_UF_DESTINO")->AsFloat() > 0) i->FieldByName("PERCENTUAL_ICMS_INTER_PART")->SetAsFloat(100);
  // Rate and deferral are remembered so that DBEdit25Exit can offer them again after a situation
  // without deferral has cleared the fields.
  vicmsDiferidoGrupoICMS = g.FieldByName("ICMS_DIFERIDO")->AsFloat();
  V_aliquota_ICMS = g.FieldByName("ALIQUOTA")->AsFloat();
  V_SomaIpiBaseCalculoIcms = g.FieldByName("AGREGAR_IPI_ICMS")->AsInteger();
  // the fuel's ad rem values
  const double adRem = g.FieldByName("ALIQUOTA_MONOFASICA")->AsFloat(), reten = g.FieldByName("ADREMICMSRETEN")->AsFloat();
  // Set for any line; the amounts start at 0 because CalculaTributacaoMonofasica works them out
  // later.
  i->FieldByName("ADREMICMSRETEN")->SetAsFloat(reten);
  i->FieldByName("ADREMICMSRET")->SetAsFloat(g.FieldByName("ADREMICMSRET")->AsFloat());
  for (const char *c : {"QBCMONORETEN", "VICMSMONORETEN", "QBCMONORET", "VICMSMONORET"}) i->FieldByName(c)->SetAsFloat(0);
  i->FieldByName("MOTREDADREM")->SetAsInteger(g.FieldByName("MOTREDADREM")->AsInteger());
  if (monofasica) {
    // A fuel is charged by an ad rem value, so the rate copied above is replaced by the line's
    // monophasic one and the reduction by the benefit's.
    i->FieldByName("ICMS")->SetAsFloat(adRem);
    i->FieldByName("REDUCAO_BASE_ICMS")->SetAsFloat(g.FieldByName("REDUCAO_BENEFICIO_FISCAL")->AsFloat());
  }
  if (situacao == "015") {
    i->FieldByName("ICMS")->SetAsFloat(adRem * (1 - reten / 100));
    i->FieldByName("ADREMICMSRETEN")->SetAsFloat(adRem);
    i->FieldByName("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(g.FieldByName("INDICE_MISTURA")->AsFloat());
    i->FieldByName("PERCENTUAL_DESTINO")->SetAsFloat(g.FieldByName("ALIQUOTA_DESTINO")->AsFloat());
    i->FieldByName("CODIGO_PRODUTO_ANP")->SetValue(g.FieldByName("CODIGO_PRODUTO_ANP")->Value());
  }
  // In this case the tax was retained earlier and no own rate applies.
  if (situacao == "061") i->FieldByName("ICMS")->SetAsFloat(0);
}

// Turns the tax page into the IVA page for companies of the country FormShow tests for. The
// complement page is borrowed to hold it.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbasIVA(bool IVA) {
  if (!IVA) {
    tsIVA->SetVisible(false);
    return;
  }
  // only the IVA fields: no Brazilian tax, asset or service page
  for (TTabSheet *aba : {tsImpostos, tsPatrimonio, TabSheetNFSE}) aba->SetTabVisible(false);
  TabSheetComplemento->SetTabVisible(true);
  // Hides every control of the page, labels and the IVA box included, which is why the box is
  // shown right after the loop and not before.
  for (int k = 0; k < TabSheetComplemento->ControlCount(); ++k) TabSheetComplemento->Controls(k)->SetVisible(false);
  tsIVA->SetVisible(true);
  PageControl1->SetActivePage(TabSheetComplemento);
}

// Checks a typed rubro against the tax situations. A blank one only loses its description; an
// unknown one is refused with the description cleared, so the old text does not stand beside the
// wrong code.
void TF_Nota_Avulsa_Detalhe_Item::edtRubroExit(TComponent *) {
  TQuery *i = editor->Q_Item_Servico;
  if (!Editando()) return;
  const QString rubro = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  if (rubro.isEmpty()) {
    i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->Clear();
    return;
  }
  const QVariant descricao = RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", {}, rubro);
  if (descricao.isNull()) {
    i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->Clear();
    RecusaNota("Rubro inválido ou não cadastrado!", edtRubro, mtWarning);
  }
  i->FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")->SetValue(descricao);
  VerificaSituacaoItem();
}

// Returns the query for the item's product, the customer's region and the note's category, closed
// and with its parameters set; the caller opens it. FormShow relies on this to add it to a
// read-ahead before opening.
TQuery &TF_Nota_Avulsa_Detalhe_Item::LinhaGrupo(std::unique_ptr<TQuery> &Q, const QString &Colunas, const QString &Tabelas,
                                                const QString &Condicoes) {
  TQuery *n = F_Nota_Avulsa->Q_Nota_Saida;
  // The statement is built once and kept, so a given Q must be used with the same columns, tables
  // and conditions each time. Later calls change just the parameters.
  if (!Q) {
    Q = std::make_unique<TQuery>();
    Q->SetDatabaseName("Data_Base");
    Q->SQL()->SetText("SELECT " + Colunas + "\nFROM KOVRA_VEN.ITEM_GRUPO_ICMS I, KOVRA_VEN.PRODUTO P, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E" +
                      Tabelas +
                      "\nWHERE I.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS AND P.CODIGO_PRODUTO = :p AND C.CODIGO_CLIENTE = :c AND E.UF = C.UF\n"
                      "  AND I.DESTINO = E.CODIGO_REGIAO_UF AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :categoria" +
                      Condicoes);
  }
  Q->Close();
  Q->ParamByName("p")->SetAsString(editor->Q_Item_Servico->FieldByName("CODIGO_PRODUTO")->AsString());
  Q->ParamByName("c")->SetValue(n->FieldByName("CODIGO_CLIENTE")->Value());
  Q->ParamByName("categoria")->SetValue(n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->Value());
  return *Q;
}

// Copies the taxes of the referenced NF-e into a new item of a complement note. It does nothing
// for an item being changed or when the referenced note has no items.
void TF_Nota_Avulsa_Detalhe_Item::CopiaImpostosNotaReferenciada(const QString &Produto) {
  TQuery *i = editor->Q_Item_Servico;
  TQuery *r = Q_ImpostosNotaComplemento;
  if (!r->Active()) r->Open();
  if (r->IsEmpty() || i->State() != dsInsert) return;
  // If the product is not on the referenced note, its first item serves as the model.
  if (!r->Locate("CODIGO_PRODUTO", Produto)) r->First();
  i->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetValue(r->FieldByName("CFOP")->Value());
  // The CFOP's exit fills its description and sets the DIFAL box. On a complement note it does not
  // reload PIS/COFINS, so the codes written below are not replaced.
  DBEdit15Exit(DBEditCfopComplemento);
  // the NF-e keeps the codes as numbers of their own width
  auto codigo = [r](const char *coluna, int largura) {
    const QString c = r->FieldByName(coluna)->AsString().trimmed();
    // Puts back the leading zeros: an ICMS code 0 becomes "000" and a PIS code 1 becomes "01". An
    // empty code stays null.
    return c.isEmpty() ? QVariant() : QVariant(c.rightJustified(largura, '0'));
  };
  i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo("CST_ICMS", 3));
  i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->SetValue(codigo("CST_IPI", 2));
  i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetValue(codigo("CST_PIS", 2));
  i->FieldByName("SITUACAO_TRIBUTARIA_COFINS")->SetValue(codigo("CST_COFINS", 2));
  const std::pair<const char *, const char *> copia[] = {
      {"ICMS", "ALIQUOTA_ICMS"},        {"REDUCAO_BASE_ICMS", "ALIQUOTA_REDUCAO"}, {"MODALIDADE_ICMS", "MODALIDADE_ICMS"},
      {"ICMS_DIFERIDO", "ICMS_DIFERIDO"}, {"ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST"},  {"IPI", "ALIQUOTA_IPI"},
      {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PIS"},   {"ALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_COFINS"},
      {"MODALIDADE_ICMS_ST", "MODALIDADE_ICMS_ST"}, {"REDUCAO_BASE_ICMS_ST", "ALIQUOTA_REDUCAO_ST"},
      {"ALIQ_ICMS_INTERNA_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO"}, {"PERCENTUAL_ICMS_INTER_PART", "PERCENTUAL_ICMS_INTER_PART"},
      {"ALIQUOTA_ICMS_INTER", "ALIQUOTA_ICMS_INTER"}, {"PERCENTUAL_COMBATE_POBREZA", "PERCENTUAL_COMBATE_POBREZA"}};
  for (const auto &[campo, coluna] : copia) i->FieldByName(campo)->SetValue(r->FieldByName(coluna)->Value());
  // The exits come after the copy, so descriptions are filled and fields that the copied situation
  // does not allow are cleared last. DBEdit48 as the sender stands for the IPI description.
  DBEdit25Exit(DBEditCstComplemento);
  DBEdit18Exit(DBEdit48);
}
