// The item screen's controls and its lifecycle: saving, the next item, leaving, closing and
// the window's place. The opening is in _Abertura, the material and CFOP in _Material, the
// situations and taxes in _Impostos, the values and unit cost in _Custo.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_ImpostoDesoneracao.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

// Builds the controls and wires their events; the bound ones work on the item row of the parent's
// DS_Item_Entrada. It needs an open database connection, as the ST format list is read along the
// way. Creation order matters: a container must exist before its children, and some captions are
// later found by name. Handlers run long after this, so they capture the form and not the local
// helpers.
TF_Nota_Entrada_Detalhe_Item_Novo_Tela::TF_Nota_Entrada_Detalhe_Item_Novo_Tela(TF_Nota_Entrada_Detalhe_Novo *Detalhe)
    : TF_Nota_Entrada_Detalhe_Item_Novo(Detalhe), detalhe(Detalhe), ds(Detalhe->DS_Item_Entrada) {
  SetName("F_Nota_Entrada_Detalhe_Item_Novo");
  SetCaption("Detalhes Item Entrada");
  SetBounds(0, 0, 900, 595);
  // Clean-up of rows that depend on the item, tied to the commit of the save. The first routine
  // acts only when operacao is 0.
  OnCommit = [this](int operacao) {
    ExcluiRateioDaAplicacaoDireta(operacao);
    ExcluiCiapDesmarcado();
  };

  auto edit = [this](TWinControl *pai, const QString &nome, const QString &titulo, const char *campo, int x, int y,
                     int w) { return EditRotulado(pai, nome, titulo, campo, x, y, w); };
  auto caixa = [this](TWinControl *pai, const QString &nome, const QString &titulo, const char *campo, int x, int y,
                      int w) { return CaixaItem(pai, nome, titulo, campo, x, y, w); };
  // Makes a release box, the tick that lets the clerk type over a computed value. It has no
  // caption, just a hint, and sits 18 below the given y to line up with the edit, which sits 16
  // below: for y 46 the edit is at 62 and the box at 64. Its click goes to the shared
  // chkLiberadoICMSClick, which tells the boxes apart by the sender.
  auto libera = [&](TWinControl *pai, const QString &nome, const char *campo, const QString &dica, int x, int y) {
    TDBCheckBox *c = caixa(pai, nome, "", campo, x, y + 18, 20);
    c->SetHint(dica);
    c->SetShowHint(true);
    c->OnClick = [this](TComponent *s) { chkLiberadoICMSClick(s); };
    return c;
  };

  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetBounds(0, 36, 900, 194);
  pnlCodigo = CreateControl<TPanel>(this, Panel1, "pnlCodigo");
  pnlCodigo->SetBounds(0, 0, 900, 44);
  DBEdit1 = edit(pnlCodigo, "DBEdit1", "Código Produto", "CODIGO_MATERIAL", 8, 2, 80);
  b_fornecedor = CriaBotaoPesquisa(this, pnlCodigo, "b_fornecedor", 90, 18);
  dbNomeMaterial = CriaTextoDados(this, pnlCodigo, "dbNomeMaterial", ds, "NOME_MATERIAL", 122, 22, 380);
  // the outbound storage note a return comes back against, for the categories that record it
  pnlNotaRemessa = CreateControl<TPanel>(this, pnlCodigo, "pnlNotaRemessa");
  // Covers x 506 to 630, the same place as Edit1 and its caption at 510 to 630, so only one of the
  // two can be on show at a time.
  pnlNotaRemessa->SetBounds(506, 0, 124, 44);
  edtNotaRemessa = edit(pnlNotaRemessa, "edtNotaRemessa", "Nota Remessa", "NOTA_REMESSA", 0, 2, 90);
  btnNotaRemessa = CriaBotaoPesquisa(this, pnlNotaRemessa, "btnNotaRemessa", 92, 18);
  lblEdit1 = CriaRotulo(this, pnlCodigo, "lblEdit1", "Código Fabricante", 510, 2, 120);
  Edit1 = CreateControl<TEdit>(this, pnlCodigo, "Edit1");
  Edit1->SetBounds(510, 18, 120, 22);
  cbTipoAplicacao = caixa(pnlCodigo, "cbTipoAplicacao", "Aplicação Direta", "APLICACAO_DIRETA", 650, 20, 140);
  CriaRotulo(this, Panel1, "lblDetalhes", "Detalhes", 8, 46, 80);
  DBMemo1 = CreateControl<TDBMemo>(this, Panel1, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("DETALHES");
  DBMemo1->SetBounds(8, 62, 880, 36);

  pnlValores = CreateControl<TPanel>(this, Panel1, "pnlValores");
  pnlValores->SetBounds(0, 100, 900, 92);
  DBEdit11 = edit(pnlValores, "DBEdit11", "Almoxarifado", "CODIGO_ALMOXARIFADO", 8, 2, 60);
  b_almoxarifado = CriaBotaoPesquisa(this, pnlValores, "b_almoxarifado", 70, 18);
  dbNomeAlmoxarifado = CriaTextoDados(this, pnlValores, "dbNomeAlmoxarifado", ds, "NOME_ALMOXARIFADO", 102, 22, 180);
  DBEdit19 = edit(pnlValores, "DBEdit19", "Quantidade Caixas / Peças", "QUANTIDADE_CAIXA", 290, 2, 80);
  // EditRotulado returns the edit alone, so its caption is fetched by the name it was given, "lbl"
  // plus the edit's name. Renaming the edit means changing this text too.
  lblCaixas = static_cast<TLabel *>(FindComponent("lblDBEdit19"));
  DBEdit13 = edit(pnlValores, "DBEdit13", "Quantidade Compra", "QUANTIDADE_CONVERSAO", 476, 2, 100);
  // the purchase units the material converts from, its own first
  Q_Unidade = new TQuery(this);
  Q_Unidade->SetName("Q_Unidade");
  Q_Unidade->SetDatabaseName("Data_Base");
  // Stays closed here, and :CODIGO_MATERIAL must be bound before it is opened. The third column is
  // 0 for the material's own unit and 1 for the converted ones, and sorting on it first is what
  // puts the own unit on top.
  Q_Unidade->SQL()->SetText(
      "SELECT M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO, 0 ORDEM FROM KOVRA_MAT.MATERIAL M\n"
      "  JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA\n"
      "WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      "UNION\n"
      "SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO, 1 FROM KOVRA_MAT.UNIDADE_MEDIDA U\n"
      "  JOIN KOVRA_MAT.CONVERSAO_UNIDADE C ON C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA\n"
      "WHERE C.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      "ORDER BY 3, 1");
  DS_Unidade = new TDataSource(this);
  DS_Unidade->SetDataSet(Q_Unidade);
  CriaRotulo(this, pnlValores, "lblUnidade", "Unidade", 606, 2, 60);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, pnlValores, "DBLookupComboBox1");
  DBLookupComboBox1->SetDataSource(ds);
  DBLookupComboBox1->SetDataField("CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->SetListSource(DS_Unidade);
  DBLookupComboBox1->SetKeyField("CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->SetListField("CODIGO_UNIDADE_MEDIDA;DESCRICAO");
  DBLookupComboBox1->SetBounds(606, 18, 134, 22);
  DBEdit21 = edit(pnlValores, "DBEdit21", "Quantidade Estoque", "QUANTIDADE_UND", 748, 2, 100);
  edtValorUnitario = edit(pnlValores, "edtValorUnitario", "Valor Unitário", "VALOR_UNITARIO_ITEM", 8, 46, 110);
  DBEdit12 = edit(pnlValores, "DBEdit12", "Desconto", "PERCENTUAL_DESCONTO_ITEM", 140, 46, 80);
  DBEdit17 = edit(pnlValores, "DBEdit17", "Valor Desconto", "VALOR_DESCONTO_ITEM", 240, 46, 100);
  edtValorMercadoria = edit(pnlValores, "edtValorMercadoria", "Valor Total", "VALOR_MERCADORIA", 360, 46, 110);
  edtFrete = edit(pnlValores, "edtFrete", "Frete", "VALOR_FRETE", 490, 46, 90);
  edtValorIPI = edit(pnlValores, "edtValorIPI", "Valor IPI", "VALOR_IPI", 600, 46, 90);

  gbTributacao = CreateControl<TGroupBox>(this, this, "gbTributacao");
  gbTributacao->SetCaption("Tributação");
  gbTributacao->SetBounds(0, 232, 628, 350);
  DBEdit18 = edit(gbTributacao, "DBEdit18", "CFOP", "CODIGO_NATUREZA_OPERACAO", 8, 16, 60);
  b_cfop = CriaBotaoPesquisa(this, gbTributacao, "b_cfop", 70, 32);
  dbDescricaoCFOP = CriaTextoDados(this, gbTributacao, "dbDescricaoCFOP", ds, "DESCRICAO_NATUREZA_OPERACAO", 102, 36, 516);
  CriaBotaoRegrasImpostos();
  pgcImpostos = CreateControl<TPageControl>(this, gbTributacao, "pgcImpostos");
  pgcImpostos->SetBounds(4, 60, 620, 284);
  tsICMS = CriaAba(this, pgcImpostos, "tsICMS", "ICMS");
  tsMonofasica = CriaAba(this, pgcImpostos, "tsMonofasica", "Tributação Monofásica");
  tsICMSST = CriaAba(this, pgcImpostos, "tsICMSST", "ICMS ST");
  tsIPI = CriaAba(this, pgcImpostos, "tsIPI", "IPI");
  tsPisCofins = CriaAba(this, pgcImpostos, "tsPisCofins", "PIS/COFINS");
  tsISS = CriaAba(this, pgcImpostos, "tsISS", "ISS");
  tsIVA = CriaAba(this, pgcImpostos, "tsIVA", "IVA");
  tsDIFAL = CriaAba(this, pgcImpostos, "tsDIFAL", "DIFAL");
  tsPrevidencia = CriaAba(this, pgcImpostos, "tsPrevidencia", "Previdência");

  // Each line of fields flows from the left: the next caption starts where the widest of the
  // last edit, its caption and its release box ends.
  int x = 8;
  // Moves x past the edit just made and hands the edit back, so calls can be wrapped around
  // edit(). An edit of 80 at x 8 ends at 88, so the next starts at 94 unless the caption is wider.
  // With a release box at x + 102, 20 wide, the next starts at x + 128. The caption is found by
  // name, so the edit must come from edit(). Each new line of fields sets x back to 8.
  auto segue = [&](TDBEdit *e, TControl *caixaLibera = nullptr) {
    const auto *l = static_cast<TLabel *>(FindComponent("lbl" + e->Name()));
    x = std::max({e->Left() + e->Width(), l->Left() + l->Width(),
                  caixaLibera ? caixaLibera->Left() + caixaLibera->Width() : 0}) + 6;
    return e;
  };
  auto grupo = [this](TWinControl *pai, const QString &nome, const QString &titulo, int y, int h) {
    auto *g = CreateControl<TGroupBox>(this, pai, nome);
    g->SetCaption(titulo);
    g->SetBounds(4, y, 608, h);
    return g;
  };

  DBEdit20 = edit(tsICMS, "DBEdit20", "Sit. Tributária ICMS", "CODIGO_SITUACAO_TRIBUTARIA", 8, 2, 50);
  b_STributaria = CriaBotaoPesquisa(this, tsICMS, "b_STributaria", 60, 18);
  dbDescricaoSituacao =
      CriaTextoDados(this, tsICMS, "dbDescricaoSituacao", ds, "DESCRICAO_SITUACAO_TRIBUTARIA", 96, 22, 280);
  x = 8;
  edtAliquotaICMS = segue(edit(tsICMS, "edtAliquotaICMS", "Alíquota", "ICMS", x, 46, 80));  // also "Valor ad rem"
  DBEdit16 = segue(edit(tsICMS, "DBEdit16", "Aliquota Redução", "REDUCAO_ICMS", x, 46, 80));
  edtBaseICMS = edit(tsICMS, "edtBaseICMS", "Base Cálculo", "BASE_CALCULO_ICMS", x, 46, 100);
  // Widened before segue measures it, so the longer caption has its room: the next field starts at
  // x + 142 instead of the x + 128 that the release box alone would give.
  static_cast<TLabel *>(FindComponent("lbledtBaseICMS"))->SetWidth(136);  // also "Base ICMS Monofásico"
  chkLiberadaBaseICMS = libera(tsICMS, "chkLiberadaBaseICMS", "TRIBUTACAO_ALTERADA_MANUAL",
                               "Alterar o valor da base de cálculo", x + 102, 46);
  segue(edtBaseICMS, chkLiberadaBaseICMS);
  edtValorICMS = edit(tsICMS, "edtValorICMS", "Valor Imposto", "VALOR_ICMS_NFE", x, 46, 100);  // also "Valor ICMS"
  chkLiberadoICMS = libera(tsICMS, "chkLiberadoICMS", "LIBERADO_VALOR_ICMS_NFE1", "Alterar o valor do imposto", x + 102, 46);
  segue(edtValorICMS, chkLiberadoICMS);
  edtICMSDiferido = edit(tsICMS, "edtICMSDiferido", "ICMS Diferido", "ICMS_DIFERIDO", x, 46, 80);
  x = 8;
  edtAliquotaDesoneracao =
      segue(edit(tsICMS, "edtAliquotaDesoneracao", "Alíq. Desoneração", "ALIQUOTA_DESONERACAO", x, 86, 100));
  edtValorDesoneracao = edit(tsICMS, "edtValorDesoneracao", "Valor Desoneração", "VALOR_DESONERACAO", x, 86, 110);
  chkLiberadaValorDesoneracao = libera(tsICMS, "chkLiberadaValorDesoneracao", "LIBERA_VALOR_DESONERACAO1",
                                       "Alterar o valor da Desoneração", x + 112, 86);
  segue(edtValorDesoneracao, chkLiberadaValorDesoneracao);
  edtICMSDestacado = edit(tsICMS, "edtICMSDestacado", "ICMS Destacado Nota", "VALOR_ICMS_DESTACADO_NFE", x, 86, 130);
  // shown only where occurrence reports price the goods by the guideline; the clerk only reads it
  ckbBaseICMSPauta = caixa(tsICMS, "ckbBaseICMSPauta", "Base ICMS Calculada com Pauta", "MODALIDADE_ICMS", 384, 20, 226);
  ckbBaseICMSPauta->SetReadOnly(true);
  ckbBaseICMSPauta->SetVisible(false);
  // the differential the stock takes with "DIF (+)"; its sharing between the states is the DIFAL tab
  TGroupBox *gbDiferencial = grupo(tsICMS, "gbDiferencialAliquota", "Diferencial de Alíquota", 126, 62);
  x = 8;
  edtAliquotaOrigem = segue(edit(gbDiferencial, "edtAliquotaOrigem", "Alíquota Origem", "ALIQUOTA_ESTADO_ORIGEM", x, 16, 70));
  DBEdit37 = segue(edit(gbDiferencial, "DBEdit37", "Aliq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO", x, 16, 70));
  edtDiferencialAliquota =
      segue(edit(gbDiferencial, "edtDiferencialAliquota", "Diferencial Aliquota", "DIFERENCIAL_ALIQUOTA", x, 16, 70));
  // Shown as a result and not for typing: leaving either of the two rates beside it runs
  // AtualizaDiferencialAliquota.
  edtDiferencialAliquota->SetEnabled(false);
  edtDiferencialAliquota->SetColor(clMenu);
  edtBaseDifal = edit(gbDiferencial, "edtBaseDifal", "Base Cálculo", "BASE_DIFERENCIAL_ALIQUOTA", x, 16, 90);
  CKLIBERABASEDIF = caixa(gbDiferencial, "CKLIBERABASEDIF", "", "LIBERA_BASE_DIF_ALIQUOTA", x + 92, 34, 20);
  CKLIBERABASEDIF->SetHint("Alterar o valor da base de cálculo diferencial aliquota");
  CKLIBERABASEDIF->SetShowHint(true);
  CKLIBERABASEDIF->OnClick = [this](TComponent *s) { CKLIBERABASEDIFClick(s); };
  segue(edtBaseDifal, CKLIBERABASEDIF);
  edtValorDifal = edit(gbDiferencial, "edtValorDifal", "Valor Dif. Alíquota", "VALOR_DIFERENCIAL_ALIQUOTA", x, 16, 90);
  // what the tax books print of the supplier's ICMS
  GPObsIcms = CreateControl<TPanel>(this, tsICMS, "GPObsIcms");
  GPObsIcms->SetBounds(0, 192, 616, 44);
  dbCheckImprimeObsLivros = caixa(GPObsIcms, "dbCheckImprimeObsLivros", "Imprime na OBS. dos Livros", "IMPRIME_OBS_LIVROS",
                                  4, 20, 210);
  DBEditCSTOBS = edit(GPObsIcms, "DBEditCSTOBS", "CST Nota", "IMPRIME_OBS_CST_ICMS_NOTA", 216, 2, 40);
  b_cst_obsicms = CriaBotaoPesquisa(this, GPObsIcms, "b_cst_obsicms", 258, 18);
  edtObsAliquota = edit(GPObsIcms, "edtObsAliquota", "Alíquota", "IMPRIME_OBS_ALIQUOTA_ICMS", 290, 2, 56);
  edtObsReducao = edit(GPObsIcms, "edtObsReducao", "Alíquota Redução", "IMPRIME_OBS_ALIQUOTA_REDUCAO", 352, 2, 72);
  edtObsBase = edit(GPObsIcms, "edtObsBase", "Base Cálculo", "IMPRIME_OBS_BASE_CALCULO_ICMS", 472, 2, 70);
  edtObsValor = edit(GPObsIcms, "edtObsValor", "Valor", "IMPRIME_OBS_VALOR_ICMS", 564, 2, 50);

  TGroupBox *gbRetencao = grupo(tsMonofasica, "gbRetencaoMonofasica", "ICMS sujeito a Retenção", 2, 62);
  x = 8;
  edtQBCMonoReten = edit(gbRetencao, "edtQBCMonoReten", "Base Cálculo", "QBCMONORETEN", x, 16, 100);
  CkB_Libera_qBCMonoReten = libera(gbRetencao, "CkB_Libera_qBCMonoReten", "LIBERA_QBCMONORETEN",
                                   "Alterar o valor da base de cálculo", x + 102, 16);
  segue(edtQBCMonoReten, CkB_Libera_qBCMonoReten);
  edtAdRemReten = segue(edit(gbRetencao, "edtAdRemReten", "Valor ad rem", "ADREMICMSRETEN", x, 16, 100));
  edtVICMSMonoReten = edit(gbRetencao, "edtVICMSMonoReten", "Valor ICMS", "VICMSMONORETEN", x, 16, 100);
  CkB_LiberavICMSMonoReten = libera(gbRetencao, "CkB_LiberavICMSMonoReten", "LIBERA_VICMSMONORETEN",
                                    "Alterar o valor do imposto", x + 102, 16);
  segue(edtVICMSMonoReten, CkB_LiberavICMSMonoReten);
  edtPercentualDestino = edit(gbRetencao, "edtPercentualDestino", "Percentual Destino", "PERCENTUAL_DESTINO", x, 16, 90);
  TGroupBox *gbRetido = grupo(tsMonofasica, "gbRetidoMonofasica", "ICMS Retido Anteriormente", 66, 62);
  x = 8;
  edtQBCMonoRet = edit(gbRetido, "edtQBCMonoRet", "Base Cálculo", "QBCMONORET", x, 16, 100);
  CkB_LiberaqBCMonoRet =
      libera(gbRetido, "CkB_LiberaqBCMonoRet", "LIBERA_QBCMONORET", "Alterar o valor da base de cálculo", x + 102, 16);
  segue(edtQBCMonoRet, CkB_LiberaqBCMonoRet);
  edtAdRemRet = segue(edit(gbRetido, "edtAdRemRet", "Valor ad rem", "ADREMICMSRET", x, 16, 100));
  edtVICMSMonoRet = edit(gbRetido, "edtVICMSMonoRet", "Valor ICMS", "VICMSMONORET", x, 16, 100);
  CkB_LiberavICMSMonoRet =
      libera(gbRetido, "CkB_LiberavICMSMonoRet", "LIBERA_VICMSMONORET", "Alterar o valor do imposto", x + 102, 16);
  segue(edtVICMSMonoRet, CkB_LiberavICMSMonoRet);
  edtIndiceMistura = edit(gbRetido, "edtIndiceMistura", "% Mistura", "PERCENTUAL_INDICE_MISTURA", x, 16, 80);
  RdG_MotivoReducaoAdRem = CreateControl<TDBRadioGroup>(this, tsMonofasica, "RdG_MotivoReducaoAdRem");
  RdG_MotivoReducaoAdRem->SetCaption("Motivo Redução ad rem");
  RdG_MotivoReducaoAdRem->Items()->Add("Transporte coletivo de passageiros");
  RdG_MotivoReducaoAdRem->Items()->Add("Outros");
  RdG_MotivoReducaoAdRem->SetValues({"1", "9"});
  RdG_MotivoReducaoAdRem->SetColumns(2);
  RdG_MotivoReducaoAdRem->SetDataSource(ds);
  RdG_MotivoReducaoAdRem->SetDataField("MOTREDADREM");
  RdG_MotivoReducaoAdRem->SetBounds(8, 132, 560, 44);
  // Replaces the click handler that libera gave these four boxes, as the single-phase values have
  // a routine of their own.
  for (TDBCheckBox *c : {CkB_Libera_qBCMonoReten, CkB_LiberavICMSMonoReten, CkB_LiberaqBCMonoRet, CkB_LiberavICMSMonoRet})
    c->OnClick = [this](TComponent *s) { CkB_Libera_qBCMonoRetenClick(s); };
  edtIndiceMistura->SetReadOnly(true);
  for (TDBEdit *e : {edtQBCMonoReten, edtAdRemReten, edtPercentualDestino, edtQBCMonoRet, edtAdRemRet})
    AoSair(e, [this, e](bool mudou) {
      // An unchanged field recalculates nothing. A new destination percentage first reloads the
      // rates, because the ICMS is computed next and the unit cost comes last.
      if (!mudou) return;
      if (e == edtPercentualDestino) CarregaAliquotasMonofasicas();
      CalculaICMSMonofasico();
      Valor_Unitario(this);
    });
  gbAproveitamentoCredito = grupo(tsICMSST, "gbAproveitamentoCredito", "Aproveitamento de Crédito", 2, 62);
  DBEditBaseST = edit(gbAproveitamentoCredito, "DBEditBaseST", "Base ICMS ST", "BASE_CALCULO_ICMS_ST", 8, 16, 100);
  DBEditAliquotaST = edit(gbAproveitamentoCredito, "DBEditAliquotaST", "Alíquota ST", "ALIQUOTA_ICMS_ST", 120, 16, 90);
  DBEditReducaoST = edit(gbAproveitamentoCredito, "DBEditReducaoST", "% Red. ST", "ALIQUOTA_REDUCAO_ICMS_ST", 222, 16, 90);
  DBEditValorST = edit(gbAproveitamentoCredito, "DBEditValorST", "Valor ICMS ST", "VALOR_ICMS_ST", 324, 16, 100);
  gbSemAproveitamentoCredito = grupo(tsICMSST, "gbSemAproveitamentoCredito", "Sem Aproveitamento de Crédito", 66, 106);
  ckbBaseICMSSTPauta =
      caixa(tsICMSST, "ckbBaseICMSSTPauta", "Base ICMS ST Calculada com Pauta", "MODALIDADE_ICMS_ST", 346, 176, 260);
  ckbBaseICMSSTPauta->SetReadOnly(true);
  ckbBaseICMSSTPauta->SetVisible(false);
  // ST charged before: its format from the database's list
  rgFormatoST = CreateControl<TDBRadioGroup>(this, gbSemAproveitamentoCredito, "rgFormatoST");
  rgFormatoST->SetCaption("Formato");
  {
    // Captions and stored codes are filled in the same loop, so button n writes the code at place
    // n. Adding to one list without the other would store the wrong format.
    auto formatos = NovaConsulta("SELECT CODIGO, DESCRICAO FROM KOVRA_FIS.VW_FORMATO_ICMS_ST_RETIDO ORDER BY CODIGO");
    formatos->Open();
    QStringList valores;
    for (; !formatos->Eof(); formatos->Next()) {
      rgFormatoST->Items()->Add(formatos->Fields(1)->AsString());
      valores << formatos->Fields(0)->AsString();
    }
    rgFormatoST->SetValues(valores);
  }
  rgFormatoST->SetDataSource(ds);
  rgFormatoST->SetDataField("FORMATO_ICMS_ST_RETIDO");
  rgFormatoST->SetBounds(8, 16, 200, 82);
  rgFormatoST->OnClick = [this](TComponent *) {
    // Nothing is done unless the row is being edited. The situations are checked again for the new
    // format with all eleven flags off, and then the ST exit routine runs, as it does after typing
    // an ST value.
    if (!Editando()) return;
    verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                      Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false, false, false, false, false, false,
                      false, false, false, false);
    DbEdtValorSAproveitamentoICMSSTExit();
  };
  edtBaseSTRetido = edit(gbSemAproveitamentoCredito, "edtBaseSTRetido", "Base ST Retido", "BASE_CALCULO_ICMS_ST_RETIDO", 216, 16, 100);
  edtAliquotaSTRetido = edit(gbSemAproveitamentoCredito, "edtAliquotaSTRetido", "Alíq. ST Retido", "ALIQUOTA_ICMS_ST_RETIDO", 324, 16, 100);
  edtReducaoSTRetido = edit(gbSemAproveitamentoCredito, "edtReducaoSTRetido", "% Red. ST Retido", "ALIQUOTA_RED_ICMS_ST_RETIDO", 439, 16, 110);
  edtValorSTRetido = edit(gbSemAproveitamentoCredito, "edtValorSTRetido", "Valor ST Retido", "VALOR_ICMS_ST_RETIDO", 216, 56, 100);
  // A plain exit handler and not AoSair: the routine is called each time one of these two fields
  // is left, changed or not.
  for (TDBEdit *e : {DBEditValorST, edtValorSTRetido})
    e->OnExit = [this](TComponent *) { DbEdtValorSAproveitamentoICMSSTExit(); };

  DBEdit38 = edit(tsIPI, "DBEdit38", "Sit. Tributária", "SITUACAO_TRIBUTARIA_IPI", 8, 4, 50);
  CriaTextoDados(this, tsIPI, "dbDescricaoSituacaoIPI", ds, "DESCRICAO_SITUACAO_IPI", 140, 24, 400);
  edtAliquotaIPI = edit(tsIPI, "edtAliquotaIPI", "Alíquota", "IPI", 8, 48, 80);
  edtBaseIPI = edit(tsIPI, "edtBaseIPI", "Base Cálculo", "BASE_CALCULO_IPI", 100, 48, 100);
  edtValorIPINFe = edit(tsIPI, "edtValorIPINFe", "Valor Imposto", "VALOR_IPI_NFE", 210, 48, 100);
  chkLiberadoIPI = libera(tsIPI, "chkLiberadoIPI", "LIBERADO_VALOR_IPI_NFE1", "Alterar o valor do imposto", 312, 48);

  DBEdit51 = edit(tsPisCofins, "DBEdit51", "Situação Tributária", "SITUACAO_TRIBUTARIA_PIS", 8, 4, 50);
  CriaTextoDados(this, tsPisCofins, "dbDescricaoSituacaoPis", ds, "DESCRICAO_SITUACAO_PIS_COFINS", 140, 24, 300);
  edtCreditoPresumido =
      edit(tsPisCofins, "edtCreditoPresumido", "Crédito Presumido", "CREDITO_PRESUMIDO_PIS_COFINS", 452, 4, 80);
  x = 8;
  edtAliquotaPis = segue(edit(tsPisCofins, "edtAliquotaPis", "Alíquota PIS", "ALIQUOTA_PERCENTUAL_PIS", x, 48, 80));
  edtBasePis = segue(edit(tsPisCofins, "edtBasePis", "Base Cálculo Pis", "BASE_CALCULO_PIS", x, 48, 100));
  edtValorPis = edit(tsPisCofins, "edtValorPis", "Valor PIS", "VALOR_PIS_NFE", x, 48, 100);
  chkLiberadoPIS = libera(tsPisCofins, "chkLiberadoPIS", "LIBERADO_VALOR_PIS_NFE1", "Alterar o valor do imposto", x + 102, 48);
  x = 8;
  edtAliquotaCofins = segue(edit(tsPisCofins, "edtAliquotaCofins", "Alíquota COFINS", "ALIQUOTA_PERCENTUAL_COFINS", x, 92, 80));
  edtBaseCofins = segue(edit(tsPisCofins, "edtBaseCofins", "Base Cálculo COFINS", "BASE_CALCULO_COFINS", x, 92, 100));
  edtValorCofins = edit(tsPisCofins, "edtValorCofins", "Valor COFINS", "VALOR_COFINS_NFE", x, 92, 100);
  chkLiberadoCOFINS =
      libera(tsPisCofins, "chkLiberadoCOFINS", "LIBERADO_VALOR_COFINS_NFE1", "Alterar o valor do imposto", x + 102, 92);
  edtBaseCredito = edit(tsPisCofins, "edtBaseCredito", "Base de Crédito", "CODIGO_BASE_CREDITO", 8, 136, 50);
  b_BaseCredito = CriaBotaoPesquisa(this, tsPisCofins, "b_BaseCredito", 60, 152);
  dbBaseCredito = CriaTextoDados(this, tsPisCofins, "dbBaseCredito", ds, "DESCRICAO_BASE_CREDITO", 92, 156, 210);
  edtTipoCredito = edit(tsPisCofins, "edtTipoCredito", "Tipo de Crédito", "CODIGO_TIPO_CREDITO", 310, 136, 50);
  b_TipoCredito = CriaBotaoPesquisa(this, tsPisCofins, "b_TipoCredito", 362, 152);
  dbTipoCredito = CriaTextoDados(this, tsPisCofins, "dbTipoCredito", ds, "DESCRICAO_TIPO_CREDITO", 394, 156, 216);

  edtBaseISS = edit(tsISS, "edtBaseISS", "Base de Cálculo", "BASE_CALCULO_ISS", 8, 4, 110);
  edtAliquotaISS = edit(tsISS, "edtAliquotaISS", "Alíquota ISS", "ALIQUOTA_ISS", 126, 4, 90);
  edtValorISS = edit(tsISS, "edtValorISS", "Valor ISS", "VALOR_ISS", 222, 4, 100);
  chkLiberadoISS = libera(tsISS, "chkLiberadoISS", "LIBERADO_VALOR_ISS1", "Alterar o valor do imposto", 324, 4);

  // a country-5860 company's tax: the situation is its "Rubro", the ICMS columns its IVA
  edtIvaRubro = edit(tsIVA, "edtIvaRubro", "Rubro", "CODIGO_SITUACAO_TRIBUTARIA", 8, 4, 50);
  b_IvaRubro = CriaBotaoPesquisa(this, tsIVA, "b_IvaRubro", 60, 20);
  CriaTextoDados(this, tsIVA, "dbDescricaoRubro", ds, "DESCRICAO_SITUACAO_TRIBUTARIA", 92, 24, 400);
  edtIvaInciso = edit(tsIVA, "edtIvaInciso", "Inciso", "IVA_INCISO", 8, 48, 80);
  edtIvaCaixa = edit(tsIVA, "edtIvaCaixa", "Casilla", "IVA_CAIXA", 100, 48, 80);
  // These three edits show the same columns as edtBaseICMS, edtAliquotaICMS and edtValorICMS on
  // the ICMS tab, but have exit rules of their own further down. A change to one of the columns is
  // therefore seen on both tabs.
  edtIvaBase = edit(tsIVA, "edtIvaBase", "Base Cálculo", "BASE_CALCULO_ICMS", 192, 48, 100);
  edtIvaAliquota = edit(tsIVA, "edtIvaAliquota", "Alíquota", "ICMS", 304, 48, 80);
  edtIvaValor = edit(tsIVA, "edtIvaValor", "Valor Imposto", "VALOR_ICMS_NFE", 396, 48, 100);

  // the sharing of the DIFAL between the states and the poverty fund, computed on "Calcular"
  x = 8;
  edtDifalBaseDestino =
      segue(edit(tsDIFAL, "edtDifalBaseDestino", "Base Calc. UF Término", "DIFAL_BASE_ICMS_DESTINO", x, 4, 110));
  edtDifalAliquotaDestino =
      segue(edit(tsDIFAL, "edtDifalAliquotaDestino", "Alíquota UF Término", "DIFAL_ALIQUOTA_ICMS_DESTINO", x, 4, 90));
  edtDifalPartilha = segue(edit(tsDIFAL, "edtDifalPartilha", "Percentual Partilha", "DIFAL_PERCENTUAL_PARTILHA", x, 4, 90));
  x = 8;
  edtDifalReducaoDestino = segue(
      edit(tsDIFAL, "edtDifalReducaoDestino", "Alíq. Redução UF Término", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", x, 48, 90));
  edtDifalInterestadual =
      segue(edit(tsDIFAL, "edtDifalInterestadual", "Alíquota InterEstadual", "DIFAL_ALIQUOTA_INTERESTADUAL", x, 48, 90));
  edtDifalValorInicio = segue(edit(tsDIFAL, "edtDifalValorInicio", "Valor ICMS Início", "DIFAL_VALOR_ICMS_INICIO", x, 48, 110));
  x = 8;
  edtDifalValorDestino =
      segue(edit(tsDIFAL, "edtDifalValorDestino", "Valor ICMS Término", "DIFAL_VALOR_ICMS_DESTINO", x, 92, 110));
  edtDifalPobreza = segue(edit(tsDIFAL, "edtDifalPobreza", "% Combate Pobreza", "DIFAL_PERCENTUAL_POBREZA", x, 92, 90));
  edtDifalValorPobreza =
      segue(edit(tsDIFAL, "edtDifalValorPobreza", "Valor Combate Pobreza", "DIFAL_VALOR_COMBATE_POBREZA", x, 92, 110));
  btnCalcularDifal = CreateControl<TButton>(this, tsDIFAL, "btnCalcularDifal");
  btnCalcularDifal->SetCaption("Calcular");
  btnCalcularDifal->SetBounds(x, 108, 80, 24);
  // The fields of this tab do not recalculate the sharing when they are left; that waits for this
  // button. The one exit handler here, on the poverty fund value, deals with the PIS and COFINS
  // bases.
  btnCalcularDifal->OnClick = [this](TComponent *) { CalculaDifalPartilha(); };
  edtDifalValorPobreza->OnExit = [this](TComponent *) { DeduzPobrezaDasBasesPisCofins(); };

  chkPossuiContribuicao = caixa(tsPrevidencia, "chkPossuiContribuicao", "Possui Retenção da Contribuição Previdenciária",
                                "PREV_POSSUI_CONTRIBUICAO", 8, 8, 320);
  CriaAbaPrevidencia();

  gbEstoque = CreateControl<TGroupBox>(this, this, "gbEstoque");
  gbEstoque->SetCaption("Estoque");
  gbEstoque->SetBounds(632, 232, 264, 89);
  lblCustoMedio = CriaRotulo(this, gbEstoque, "lblCustoMedio", "Custo Médio Unitário", 8, 68, 132);
  edtCustoMedio = CriaEditDados(this, gbEstoque, "edtCustoMedio", ds, "VALOR_UNITARIO", 142, 64, 106);
  chkCreditaICMS = caixa(gbEstoque, "chkCreditaICMS", "ICMS (-)", "CREDITA_ICMS", 4, 16, 74);
  chkCreditaIPI = caixa(gbEstoque, "chkCreditaIPI", "IPI (-)", "CREDITA_IPI", 80, 16, 70);
  chkCreditaPIS = caixa(gbEstoque, "chkCreditaPIS", "PIS (-)", "CREDITA_PIS", 152, 16, 70);
  chkCreditaCOFINS = caixa(gbEstoque, "chkCreditaCOFINS", "COFINS (-)", "CREDITA_COFINS", 4, 40, 90);
  chkCreditaICMSST = caixa(gbEstoque, "chkCreditaICMSST", "ICMS ST (+)", "CREDITA_ICMS_ST", 94, 40, 98);
  chkCreditaDifal = caixa(gbEstoque, "chkCreditaDifal", "DIF (+)", "CREDITA_DIFERENCIAL_ALIQUOTA", 192, 40, 70);
  chkNaoConsideraDesconto = caixa(this, "chkNaoConsideraDesconto", "Não Considerar Desconto nos Impostos",
                                  "NAO_CONSIDERA_DESCONTO", 632, 404, 268);
  CriaRotulo(this, this, "lblDespesas", "Despesas Acessórias", 644, 330, 132);
  CriaTextoDados(this, this, "dbDespesas", ds, "DESPESAS_ACESSORIAS", 780, 330, 100);
  CriaRotulo(this, this, "lblDescontoNota", "Desconto Nota", 644, 350, 132);
  CriaTextoDados(this, this, "dbDescontoNota", ds, "DESCONTO_NOTA", 780, 350, 100);

  // A width of 28 leaves a gap before the text beside the button: b_fornecedor runs from 90 to 118
  // and the material's name starts at 122.
  for (TSpeedButton *b : {b_fornecedor, b_almoxarifado, b_cfop, b_IvaRubro, b_cst_obsicms, b_STributaria, btnNotaRemessa,
                          b_BaseCredito, b_TipoCredito})
    b->SetWidth(28);

  // the lower tabs, each shown when the item needs it
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetBounds(0, 584, 900, 236);  // below the taxation group
  TabSheet2 = CriaAba(this, PageControl1, "TabSheet2", "Distribuição Financeira");
  tsLote = CriaAba(this, PageControl1, "tsLote", "Lote Validade");
  tsPatrimonio = CriaAba(this, PageControl1, "tsPatrimonio", "Patrimônio");
  tsImportacao = CriaAba(this, PageControl1, "tsImportacao", "Importação");
  // All four start hidden. AjustaForm reads their visibility to decide whether the lower part of
  // the window is shown at all, so it has to run after a tab is switched on or off.
  for (TTabSheet *t : {TabSheet2, tsLote, tsPatrimonio, tsImportacao}) t->SetTabVisible(false);
  CriaAbaImportacao();
  CriaAbaLote();
  CriaAbaPatrimonio();
  CriaAbaDistribuicao();
  // a lower tab's rows need the item's key: a new item is saved first
  PageControl1->OnChange = [this](TComponent *) {
    // Grava ends the insert, so the row is put back in edit for the clerk to go on typing. This
    // stands before the two show calls because they work with rows that hang on the saved key.
    if (MainTable && MainTable->State() == dsInsert) {
      Grava();
      MainTable->Edit();
      Q_LoteValidade->SetTag(1);
    }
    if (PageControl1->ActivePage() == tsLote && LoteVisivel()) tsLoteShow();
    if (PageControl1->ActivePage() == TabSheet2) TabSheet2Show();
  };
  PageControl1->SetVisible(false);

  Q_Categoria = new TQuery(this);
  Q_Categoria->SetDatabaseName("Data_Base");
  // NVL turns a missing flag into 0, so the tests can compare integers without a null case.
  // OPERACAO_CONTROLE_PATRIMONIAL has no NVL and can still come back null. A category that is not
  // found gives an empty set, which the users of this query test with IsEmpty.
  Q_Categoria->SQL()->SetText(
      "SELECT NVL(CONTROLE_PATRIMONIAL, 0) CONTROLE_PATRIMONIAL, OPERACAO_CONTROLE_PATRIMONIAL,\n"
      "  NVL(SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,\n"
      "  NVL(IMPORTACAO, 0) IMPORTACAO, NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS,\n"
      "  NVL(POSSUI_REGIME_ESPECIAL, 0) POSSUI_REGIME_ESPECIAL,\n"
      "  NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA,\n"
      "  NVL(UTILIZA_QUANTIDADE_CAIXA, 0) UTILIZA_QUANTIDADE_CAIXA\n"
      "FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C");
  // Binds the invoice's category at each opening, so other routines can just call Open. An already
  // open query keeps the old category until it is closed, as FormClose does.
  Q_Categoria->BeforeOpen = [this](TDataSet *d) {
    static_cast<TQuery *>(d)->ParamByName("C")->SetValue(Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  };

  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  b_fornecedor->OnClick = [this](TComponent *) { b_fornecedorClick(); };
  b_almoxarifado->OnClick = [this](TComponent *) { b_almoxarifadoClick(); };
  b_cfop->OnClick = [this](TComponent *) { b_cfopClick(); };
  btnNotaRemessa->OnClick = [this](TComponent *) { btnNotaRemessaClick(); };
  edtNotaRemessa->OnExit = [this](TComponent *) { edtNotaRemessaExit(); };
  // Pairs each code field with its lookup button, so F3 in the field does what the button does. A
  // new lookup field needs its pair in this list.
  for (auto [e, b] : std::initializer_list<std::pair<TWinControl *, TSpeedButton *>>{
           {DBEdit1, b_fornecedor}, {DBEdit11, b_almoxarifado}, {DBEdit18, b_cfop}, {DBEdit20, b_STributaria},
           {edtIvaRubro, b_IvaRubro}, {DBEditCSTOBS, b_cst_obsicms}, {edtNotaRemessa, btnNotaRemessa},
           {edtBaseCredito, b_BaseCredito}, {edtTipoCredito, b_TipoCredito}})
    LigaF3(e, b);
  // One pass wires the credit base (true) and the other the credit type (false). The flag is
  // captured by value, so each handler keeps its own.
  for (const bool base : {true, false}) {
    (base ? b_BaseCredito : b_TipoCredito)->OnClick = [this, base](TComponent *) { CreditoPisCofinsClick(base); };
    (base ? edtBaseCredito : edtTipoCredito)->OnExit = [this, base](TComponent *) { CreditoPisCofinsExit(base); };
  }
  cbTipoAplicacao->OnClick = [this](TComponent *s) { cbTipoAplicacaoClick(s); };
  Edit1->OnExit = [this](TComponent *s) { Edit1Exit(s); };
  DBEdit11->OnExit = [this](TComponent *s) { DBEdit11Exit(s); };
  DBEdit13->OnEnter = [this](TComponent *s) { DBEdit13Enter(s); };
  DBEdit13->OnExit = [this](TComponent *s) { DBEdit13Exit(s); };
  DBEdit18->OnEnter = [this](TComponent *s) { DBEdit18Enter(s); };
  DBEdit18->OnExit = [this](TComponent *s) { DBEdit18Exit(s); };
  // Keeps the situation as it was on entry, for the exit routine to compare with. edtIvaRubro uses
  // the same variable, since it edits the same column.
  DBEdit20->OnEnter = [this](TComponent *) { sit_trib_Old = Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(); };
  DBEdit20->OnExit = [this](TComponent *s) { DBEdit20Exit(s); };
  // the value fields: remembered on entry, recomputed on exit when changed
  DBEdit38->OnEnter = [this](TComponent *) { sitTribIPIOld = Item("SITUACAO_TRIBUTARIA_IPI")->AsString(); };
  DBEdit38->OnExit = [this](TComponent *s) { DBEdit38Exit(s); };
  b_STributaria->OnClick = [this](TComponent *) {
    // Moving the focus first fires the field's OnEnter, so sit_trib_Old holds the value from
    // before the pick. CanFocus is asked because focusing a hidden or disabled control raises an
    // error. After the pick the exit routine is called by hand, as writing the column does not
    // leave the field.
    if (DBEdit20->CanFocus()) DBEdit20->SetFocus();
    const QVariant codigo = PesquisaSituacaoICMS();
    if (codigo.isNull() || !Editando()) return;
    Item("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo);
    DBEdit20Exit(DBEdit20);
  };
  // a cost box changes what the stock takes at once
  for (TDBCheckBox *c : {chkCreditaICMS, chkCreditaIPI, chkCreditaPIS, chkCreditaCOFINS, chkCreditaICMSST, chkCreditaDifal})
    c->OnClick = [this](TComponent *) {
      if (Editando()) Valor_Unitario(this);
    };
  for (TDBEdit *e : {DBEdit37, edtAliquotaOrigem})
    AoSair(e, [this](bool mudou) {
      if (!mudou) return;
      // Goes from the rate to the amount and then to the unit cost, so that the cost is computed
      // last, after both have been renewed.
      AtualizaDiferencialAliquota();
      AtualizaDifalItem();
      Valor_Unitario(this);
    });
  AoSair(edtICMSDestacado, [this](bool mudou) {
    if (!mudou) return;
    // The PIS and COFINS flags are on only where their release boxes are not ticked, so a value
    // the clerk has typed over is not asked to be computed again.
    verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                      Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false, false, false, false, true, false,
                      chkLiberadoPIS->Field()->AsInteger() != 1, chkLiberadoCOFINS->Field()->AsInteger() != 1, false,
                      false);
    Valor_Unitario(this);
  });
  // a relief of 100 % or more would leave a negative ICMS, and the gross forms divide by it
  AoSair(edtAliquotaDesoneracao, [this](bool mudou) {
    // The limit is tested on each exit, changed or not, so a rate already stored is caught as
    // well: 99.99 passes, 100 is refused. The focus goes back before Abort, which raises a silent
    // exception and so skips the calculations below.
    const double aliquota = Item("ALIQUOTA_DESONERACAO")->AsFloat();
    if (aliquota >= 100) {
      MessageDlg(RecusaAliquotaDesoneracao(aliquota), mtError, {mbOK});
      if (edtAliquotaDesoneracao->CanFocus()) edtAliquotaDesoneracao->SetFocus();
      Abort();
    }
    // A new rate makes a typed relief value out of date, so its release is given back first. The
    // last flag of the call below reads that release, which is why the order matters; with an
    // unchanged rate a typed value is kept.
    if (mudou) DevolveLiberacao(chkLiberadaValorDesoneracao);
    verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                      Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false, false, false, false, false, false,
                      false, false, false, Item("LIBERA_VALOR_DESONERACAO1")->AsInteger() != 1);
    if (mudou) CalculaDesoneracaoICMSItem();
    Valor_Unitario(this);
  });
  // the ICMS value's text: the highlighted ICMS follows it, typed or computed
  edtValorICMS->OnChange = [this](TComponent *) {
    // The text also changes while the screen is being filled, before it is visible, and that must
    // not touch the row. The exit handler below repeats the step once typing is over.
    if (Visible()) AtualizaICMSDestacado();
  };
  AoSair(edtValorICMS, [this](bool mudou) {
    if (mudou) AtualizaICMSDestacado();
  });
  dbCheckImprimeObsLivros->OnClick = [this](TComponent *) { dbCheckImprimeObsLivrosClick(); };
  b_cst_obsicms->OnClick = [this](TComponent *) { b_cst_obsicmsClick(); };
  DBEditCSTOBS->OnExit = [this](TComponent *) { DBEditCSTOBSExit(); };
  // the IVA tab
  b_IvaRubro->OnClick = [this](TComponent *) {
    // Works like b_STributaria, with the same lookup and column: the focus makes OnEnter store the
    // old code, and the exit routine is called by hand after the pick.
    if (edtIvaRubro->CanFocus()) edtIvaRubro->SetFocus();
    const QVariant codigo = PesquisaSituacaoICMS();
    if (codigo.isNull() || !Editando()) return;
    Item("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(codigo);
    edtIvaRubroExit();
  };
  edtIvaRubro->OnEnter = [this](TComponent *) { sit_trib_Old = Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(); };
  edtIvaRubro->OnExit = [this](TComponent *) { edtIvaRubroExit(); };
  AoSair(edtIvaBase, [this](bool mudou) {
    // Called even when the base did not change; mudou tells the routine which case it is.
    RecalculaIVA(false, mudou);
    // Marks the base as typed by the clerk. This is the column behind chkLiberadaBaseICMS, so the
    // box on the ICMS tab shows ticked too.
    if (mudou && Editando()) Item("TRIBUTACAO_ALTERADA_MANUAL")->SetAsInteger(1);
  });
  AoSair(edtIvaAliquota, [this](bool mudou) {
    // A typed rate renews the unit cost and the tax but, unlike a typed base or value, does not
    // mark the taxation as changed by hand.
    Valor_Unitario(this);
    RecalculaIVA(mudou, mudou);
  });
  AoSair(edtIvaValor, [this](bool mudou) {
    // A typed tax value is kept as it is: it is only marked as manual, with nothing computed from
    // it here.
    if (mudou) Item("TRIBUTACAO_ALTERADA_MANUAL")->SetAsInteger(1);
  });
  // the ICMS base typed: its ICMS, PIS and COFINS follow it
  AoSair(edtBaseICMS, [this](bool mudou) {
    // A new base wins over an ICMS, PIS or COFINS typed earlier, so their releases are given back
    // before the call, which reads the ICMS one. If the base is unchanged a released ICMS keeps
    // its value, while one that is not released still has its flag on.
    if (mudou)
      for (TDBCheckBox *c : {chkLiberadoICMS, chkLiberadoPIS, chkLiberadoCOFINS}) DevolveLiberacao(c);
    verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                      Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false,
                      chkLiberadoICMS->Field()->AsInteger() != 1, false, false, mudou, false, mudou, mudou, false, false);
    RecalculaDifalItem();
  });
  // "Não Considerar Desconto nos Impostos": every tax computed again, the typed ones given back
  chkNaoConsideraDesconto->OnClick = [this](TComponent *) {
    // A click that comes while the screen is still hidden, or with the row not in edit, must not
    // compute the taxes again.
    if (!Visible() || !Editando()) return;
    // The releases have to go before the call, which has its flags on except the first and the
    // last. The relief is left out on both sides: its box is not in this list and its flag, the
    // last, is off.
    for (TDBCheckBox *c : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS,
                           chkLiberadoISS})
      DevolveLiberacao(c);
    verifica_situacao(Item("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), Item("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                      Item("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, true, true, true, true, true, true, true, true,
                      true, false);
  };
  // the purchase unit: the stock quantity follows its factor
  DBLookupComboBox1->OnExit = [this](TComponent *s) { DBEdit13Exit(s); };
  // Closing the list and each key released in it run the same routine as leaving it, so the stock
  // quantity is already right before the clerk moves on.
  DBLookupComboBox1->OnCloseUp = [this](TComponent *s) { DBEdit13Exit(s); };
  DBLookupComboBox1->OnKeyUp = [this](TComponent *s, int &, TShiftState) { DBEdit13Exit(s); };
  pgcImpostos->OnChange = [this](TComponent *) { pgcImpostosChange(); };
  // No test for a change here, unlike the two rates above: whenever the row is in edit, the same
  // three steps run on leaving the base.
  edtBaseDifal->OnExit = [this](TComponent *) {
    if (!Editando()) return;
    AtualizaDiferencialAliquota();
    AtualizaDifalItem();
    Valor_Unitario(this);
  };
  DBEdit51->OnEnter = [this](TComponent *) { sit_trib_pis_cofins_old = Item("SITUACAO_TRIBUTARIA_PIS")->AsString(); };
  DBEdit51->OnExit = [this](TComponent *s) { DBEdit51Exit(s); };
  for (TDBEdit *e : {edtValorUnitario, DBEdit12, DBEdit17, edtValorMercadoria, edtFrete, edtValorIPI, edtAliquotaICMS,
                     DBEdit16, edtICMSDiferido, edtAliquotaIPI, edtAliquotaPis, edtAliquotaCofins, edtAliquotaISS,
                     edtBaseISS})
    AoSair(e, [this, e](bool mudou) {
      // A field that is locked for the item can still be left, and must not start a calculation.
      if (!e->Enabled() || e->ReadOnly()) return;
      const QString campo = e->DataField();
      // A typed price or discount leads to a new goods total. A typed goods total goes the other
      // way, through Valor_Unitario_Item below, when detalhe->Estoque is not 0. So the calculation
      // is chosen by the field that was typed.
      if (campo == "VALOR_UNITARIO_ITEM" || campo == "PERCENTUAL_DESCONTO_ITEM" || campo == "VALOR_DESCONTO_ITEM")
        Valor_Total_Item();
      // Set before the unit cost and the taxes are recalculated, so that both run with the new
      // total already in the row.
      Item("VALOR_TOTAL")->SetAsFloat(ValorTotalItemAtual());
      Valor_Unitario(this);
      if (campo == "VALOR_MERCADORIA" && detalhe->Estoque != 0) Valor_Unitario_Item();
      if (mudou && campo == "VALOR_DESCONTO_ITEM")
        configurarCampoDesconto(Item("SEQUENCIAL_ITEM_ENTRADA")->AsFloat(), Item("VALOR_DESCONTO_ITEM")->AsFloat(), "S");
      // Comes after the totals and the discount, on which the taxes depend, and is called even
      // without a change. A changed ICMS reduction then also renews the relief, last of all.
      RecalculaValores(mudou);
      if (mudou && campo == "REDUCAO_ICMS") CalculaDesoneracaoICMSItem();
    });
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::LigaF3(TWinControl *Edit, TSpeedButton *Botao) {
  // Goes through the button's own Click, so the lookup has one path, and a disabled button blocks
  // the key as well. It takes over the edit's OnKeyDown, so an edit passed here cannot keep
  // another handler for that event.
  Edit->OnKeyDown = [Botao](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && Botao->Enabled()) Botao->Click();
  };
}

TDBEdit *TF_Nota_Entrada_Detalhe_Item_Novo_Tela::EditRotulado(TWinControl *Pai, const QString &Nome, const QString &Titulo,
                                                               const char *Campo, int X, int Y, int W) {
  // The caption's name is always "lbl" plus the edit's, which segue and the FindComponent calls
  // rely on. Its width is the larger of the edit's and the text's own plus 2: an edit of 50 whose
  // caption needs 110 gets a caption of 112, and the edit stays at 50.
  TLabel *l = CriaRotulo(this, Pai, "lbl" + Nome, Titulo, X, Y, W);
  l->SetWidth(std::max(W, l->Widget()->sizeHint().width() + 2));
  return CriaEditDados(this, Pai, Nome, ds, Campo, X, Y + 16, W);
}

TDBCheckBox *TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CaixaItem(TWinControl *Pai, const QString &Nome, const QString &Titulo,
                                                               const char *Campo, int X, int Y, int W) {
  auto *c = CreateControl<TDBCheckBox>(this, Pai, Nome);
  c->SetCaption(Titulo);
  c->SetDataSource(ds);
  c->SetDataField(Campo);
  // The flags are stored as 1 and 0, which is what the AsInteger tests on these columns compare
  // with.
  c->SetValueChecked("1");
  c->SetValueUnchecked("0");
  c->SetBounds(X, Y, W, 20);
  return c;
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AoSair(TDBEdit *Edit, std::function<void(bool Mudou)> Saida) {
  // Gives the edit an entry and an exit handler that work as a pair: the value is remembered on
  // entry, and Saida is told on exit whether it differs. Entering with 10 and leaving with 12
  // passes true; typing 10 again passes false. Null is read as 0. One valor_Old serves all the
  // edits because only one has the focus at a time. Both events are assigned, so a second call for
  // the same edit replaces the first.
  Edit->OnEnter = [this, Edit](TComponent *) {
    // For the price and the goods total this check comes before the value is remembered, so
    // valor_Old is read after whatever it did.
    if (Edit == edtValorUnitario || Edit == edtValorMercadoria) verificaBoletimNotaEntrada();
    valor_Old = Edit->Field() ? Edit->Field()->AsFloat() : 0;
  };
  Edit->OnExit = [this, Edit, Saida](TComponent *) {
    // Saida is called only with the row in edit or insert, so handlers wired this way can write to
    // the row without asking again.
    if (!Editando() || !Edit->Field()) return;
    Saida(Edit->Field()->AsFloat() != valor_Old);
  };
}

// The caller's MainTable when it set one: the header and the mapping run routines without the screen.
TField *TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Item(const char *Campo) const {
  return (MainTable ? static_cast<TDataSet *>(MainTable) : ds->DataSet())->FieldByName(Campo);
}

TField *TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Nota(const char *Campo) const {
  // Reads the current row of the invoice header, where Item reads the item's own row.
  return detalhe->MainTable->FieldByName(Campo);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::EmpresaIVA() {
  // A negative value means the country has not been read yet, so the setting is looked up once for
  // each form. A setting that is not a number becomes 0, which is also kept and answers false.
  if (paisEmpresa < 0) paisEmpresa = RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toInt();
  return paisEmpresa == 5860;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Editando() const {
  // Chooses the dataset by the same rule as Item, so the state tested here is that of the row Item
  // writes to.
  TDataSet *d = MainTable ? static_cast<TDataSet *>(MainTable) : ds->DataSet();
  return d && (d->State() == dsInsert || d->State() == dsEdit);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::FormCreate(TComponent *Sender) {
  TF_Nota_Entrada_Detalhe_Item_Novo::FormCreate(Sender);
  // Assigned after the base's FormCreate, so this handler is the one that stands even if the base
  // sets its own there.
  OnCommit = [this](int operacao) {
    ExcluiRateioDaAplicacaoDireta(operacao);
    ExcluiCiapDesmarcado();
  };
}

// ---- saving, the next item, leaving

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::PreGravaItem(bool Edita, bool SemDepois) {
  // Saves the item from code. The table's BeforePost is taken off for the save and
  // detalhe->BeforePostItemEntrada() is called in its place; SemDepois silences AfterPost too.
  // With Edita a row that is only being browsed is put in edit first.
  TQuery *q = MainTable;
  if (Edita && !Editando()) q->Edit();
  TDataSetNotifyEvent antes = std::exchange(q->BeforePost, nullptr);
  TDataSetNotifyEvent depois = SemDepois ? std::exchange(q->AfterPost, nullptr) : nullptr;
  // Declared after the two saved handlers because it holds references to them and must be
  // destroyed first.
  struct Devolve {
    TQuery *q;
    TDataSetNotifyEvent &antes, &depois;
    bool semDepois;
    // Runs after a failed save as well, so the table does not lose its handlers. AfterPost is put
    // back only if it was taken, since depois is empty otherwise and would erase it. The row
    // returns to edit for the caller to go on; an error there is swallowed, because an exception
    // leaving a destructor ends the program.
    ~Devolve() {
      q->BeforePost = antes;
      if (semDepois) q->AfterPost = depois;
      try {
        if (q->State() != dsEdit && q->State() != dsInsert) q->Edit();
      } catch (...) {
      }
    }
  } devolve{q, antes, depois, SemDepois};
  detalhe->BeforePostItemEntrada();
  Grava();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::B_GravaClick(TComponent *Sender) {
  // The clerk can press save without leaving the last field's calculation behind, so total and
  // unit cost are renewed once more before the row is written.
  if (Editando()) {
    Item("VALOR_TOTAL")->SetAsFloat(ValorTotalItemAtual());
    Valor_Unitario(this);
  }
  // A changed parameter takes effect only on opening, so the totals are closed, bound to this
  // invoice and opened again.
  detalhe->Q_Total_Custo->Close();
  detalhe->Q_Total_Custo->ParamByName("sequencial_nota_entrada")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  detalhe->Q_Total_Custo->Open();
  // AsFloat reads null as 0, so a missing type and a zero one are both refused. Abort stops before
  // the base's save, and the row stays in edit with what was typed.
  if (Item("PREV_POSSUI_CONTRIBUICAO")->AsInteger() == 1 &&
      (Item("CODIGO_TIPO_IMPOSTO")->AsFloat() == 0 || Item("CODIGO_TIPO_SERVICO")->AsFloat() == 0)) {
    MessageDlg("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!",
               mtWarning, {mbOK});
    Abort();
  }
  TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ExcluiRateioDaAplicacaoDireta(int Operacao) {
  // Removes the item's cost distribution when direct application was on at opening and is off at
  // the save. Any other operation, or an item that was not on direct application, leaves the rows
  // alone.
  if (Operacao != 0 || !aplicacaoDiretaAoAbrir || Item("APLICACAO_DIRETA")->AsInteger() == 1) return;
  if (!Q_Categoria->Active()) Q_Categoria->Open();
  // A category that itself asks for the distribution still needs the rows, so they stay.
  if (!Q_Categoria->IsEmpty() && Q_Categoria->FieldByName("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")->AsInteger() != 0) return;
  NovaConsulta("DELETE FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND "
               "CODIGO_MATERIAL = :M AND CODIGO_ALMOXARIFADO = :A",
               {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                {"M", Item("CODIGO_MATERIAL")->AsFloat()},
                {"A", Item("CODIGO_ALMOXARIFADO")->AsFloat()}})
      ->ExecSQL();
  // Cleared so that a second save in the same session does not delete distribution rows entered
  // after the first.
  aplicacaoDiretaAoAbrir = false;
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::B_NovoClick(TComponent *Sender) {
  // Novo is true just while the base prepares the next item, so that routines run from there can
  // tell this case. It is reset on an exception too; left on, later steps would be taken for a new
  // item.
  Novo = true;
  try {
    TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(Sender);
  } catch (...) {
    Novo = false;
    throw;
  }
  Novo = false;
  // The item before may have left the warehouse and the material locked, and a new item needs both
  // open for typing.
  DBEdit11->SetEnabled(true);
  b_almoxarifado->SetEnabled(true);
  Item("CODIGO_MATERIAL")->SetReadOnly(false);
  b_fornecedor->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::B_SairClick(TComponent *Sender) {
  // With the save button disabled the changes could not be kept anyway. They are dropped before
  // the base closes the window, because pending changes would make FormClose ask whether to save
  // them.
  if (!B_Grava->Enabled()) {
    MainTable->CancelUpdates();
    if (Editando()) MainTable->Cancel();
  }
  TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::FormClose(TComponent *Sender, TCloseAction &Action) {
  // Closing goes on only if the checks on the assets and then on the lots pass. caNone keeps the
  // window open, and the row has not been saved or cancelled at that point.
  if (!validaSomaParcelaCIAPBem() || !DistribuiBensAoFechar()) {
    Action = caNone;
    return;
  }
  if (!ConfereLotesAoFechar()) {
    Action = caNone;
    return;
  }
  TQuery *q = MainTable;
  // An item opened for change is in edit from the start: only a value that differs from the
  // stored one is worth the question; an unchanged row is let go as a "Não" lets it go.
  const bool semMudanca = q && q->State() == dsEdit && !q->UpdatesPending() && !VerificaRegistroAlterado(q);
  if (q && (q->UpdatesPending() || Editando())) {
    // An unchanged row takes the "Não" branch without the question. A new item is in insert state
    // and is therefore asked about even when nothing was typed.
    switch (semMudanca ? mrNo : MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel)) {
      case mrCancel: Action = caNone; return;
      case mrYes:
        Grava();
        break;
      default: {
        // Read before anything below can change the state of the row.
        const bool inserindo = q->State() == dsInsert;
        if (q->UpdatesPending() || q->State() == dsEdit) {
          if (!Q_Categoria->Active()) Q_Categoria->Open();
          // Leaving without saving still requires a sound distribution when the category asks for
          // one or the item is on direct application. If Verifica_RateioItem refuses, the window
          // stays open with the row in edit, so the clerk can put it right.
          const bool rateio = (!Q_Categoria->IsEmpty() && Q_Categoria->FieldByName("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")->AsInteger() == 1) ||
                              Item("APLICACAO_DIRETA")->AsInteger() == 1;
          if (rateio && !detalhe->Verifica_RateioItem()) {
            if (!Editando()) q->Edit();
            Action = caNone;
            return;
          }
        } else if (inserindo) {
          Item("CODIGO_MATERIAL")->Clear();
        }
        if (Editando()) q->Cancel();
        Cancela();
      }
    }
  }
  // Closed so that the next opening binds the category afresh.
  Q_Categoria->Close();
  // The q of this loop is its own variable and hides the item table of the same name above.
  for (TQuery *q : {Q_Viagem_Despesa, Q_Objeto_Custo_Empenho, Q_Total_Custo}) q->Close();
}

// ---- the window's place

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::AjustaForm() {
  // Shows the lower tabs if at least one of them is switched on, and sizes the window to suit: 822
  // takes in the tabs, which end at 820, and 595 ends just below the taxation group at 582.
  bool inferior = false;
  for (TTabSheet *t : {TabSheet2, tsLote, tsPatrimonio, tsImportacao}) inferior = inferior || t->TabVisible();
  PageControl1->SetVisible(inferior);
  SetHeight(inferior ? 822 : 595);
  // Done after the height is set, since the position depends on it. The bottom 30 of the screen
  // are kept free: on a height of 1080 a window of 822 at top 300 would end at 1122, past 1050, so
  // it moves up to 228. On a height of 768 the result would be -84, and max puts it at 0, so the
  // top of the window stays in reach.
  const int largura = Screen->Width(), altura = Screen->Height();
  if (Left() < 0) SetLeft(0);
  if (Top() < 0) SetTop(0);
  if (Left() + Width() > largura) SetLeft(std::max(0, largura - Width()));
  if (Top() + Height() > altura - 30) SetTop(std::max(0, altura - 30 - Height()));
}
