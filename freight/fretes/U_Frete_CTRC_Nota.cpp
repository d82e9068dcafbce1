/*
 * Edits one note carried by a freight bill, on the dataset behind the bill editor's
 * DS_Frete_CTRC_Nota, and shows only the fields its kind needs. MODELO_NF chooses between an
 * electronic note and a typed paper one, and NOTA_FISCAL_PROPRIA then chooses between a number
 * search and a typed access key. Dispoe turns the two choices into visible panels when the form
 * opens and when the kind changes. An own note's number, picked or typed, ends in DBEdit1Exit,
 * which looks up its CHAVE_ACESSO.
 */
#include "U_Frete_CTRC_Nota.h"

#include "C_PesquisaGlobal2.h"
#include "U_Fretes_CTRC_Detalhe.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

TF_Frete_CTRC_Nota *F_Frete_CTRC_Nota = nullptr;

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Frete_CTRC_Nota");
  SetCaption("Frete CTRC - Notas Fiscais Transportadas");
  SetClientWidth(560);
  SetHeight(300);
  F_Frete_CTRC_Nota = this;
  // Taken from the bill editor, so F_Fretes_CTRC_Detalhe has to point to a live form here. Every
  // bound control below edits this same dataset.
  TDataSource *ds = F_Fretes_CTRC_Detalhe->DS_Frete_CTRC_Nota;

  // below the tool bar: the panels' places are taken in here
  Panel_Dados = CreateControl<TPanel>(this, this, "Panel_Dados");
  Panel_Dados->SetAlign(alClient);
  Panel_Dados->SetBevelOuter(bvNone);
  cxRadioEspecie = CreateControl<TDBRadioGroup>(this, Panel_Dados, "cxRadioEspecie");
  cxRadioEspecie->SetCaption("  Espécie  ");
  cxRadioEspecie->Items()->Add("NFe");
  cxRadioEspecie->Items()->Add("NF Modelo 1A");
  // Values pair with the captions by position: NFe stores 55 and NF Modelo 1A stores 1A. Dispoe
  // tests index 0, so the electronic kind must stay first.
  cxRadioEspecie->SetValues({"55", "1A"});
  cxRadioEspecie->SetColumns(2);
  cxRadioEspecie->SetBounds(8, 8, 260, 44);
  cxRadioEspecie->SetDataSource(ds);
  cxRadioEspecie->SetDataField("MODELO_NF");
  cxRadioEspecie->OnClick = [this](TComponent *s) { cxRadioEspecieChange(s); };

  auto painel = [&](TWinControl *pai, const QString &nome, int y, int h) {
    auto *p = CreateControl<TPanel>(this, pai, nome);
    p->SetBevelOuter(bvNone);
    p->SetBounds(0, y, 560, h);
    return p;
  };
  // The label takes y and the box sits 16 lower: "ICMS" at 44 has its label at 44 and its box at
  // 60.
  auto edit = [&](TWinControl *pai, const QString &nome, const QString &rotulo, const QString &campo, int x, int y, int w) {
    CriaRotulo(this, pai, nome + "_Rotulo", rotulo, x, y, w + 20);
    return CriaEditDados(this, pai, nome, ds, campo, x, y + 16, w);
  };

  panelNFe = painel(Panel_Dados, "panelNFe", 57, 100);
  checkNotaPropria = CreateControl<TDBCheckBox>(this, panelNFe, "checkNotaPropria");
  checkNotaPropria->SetCaption("Nota Fiscal Própria");
  checkNotaPropria->SetValueChecked("1");
  checkNotaPropria->SetValueUnchecked("0");
  checkNotaPropria->SetDataSource(ds);
  checkNotaPropria->SetDataField("NOTA_FISCAL_PROPRIA");
  checkNotaPropria->SetBounds(8, 2, 160, 21);
  checkNotaPropria->OnClick = [this](TComponent *s) { checkNotaPropriaClick(s); };
  panelPropria = painel(panelNFe, "panelPropria", 25, 50);
  DBEdit1 = edit(panelPropria, "DBEdit1", "Nota Saída", "NUMERO_DOCUMENTO", 8, 0, 90);
  b_nota_saida = CriaBotaoPesquisa(this, panelPropria, "b_nota_saida", 99, 16);
  b_nota_saida->OnClick = [this](TComponent *s) { b_nota_saidaClick(s); };
  DBEdit1->OnKeyDown = [this](TComponent *, int &key, TShiftState) {
    if (key == VK_F3) b_nota_saida->Click();
  };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  DBTextChave = CriaTextoDados(this, panelPropria, "DBTextChave", ds, "CHAVE_ACESSO", 130, 19, 420);
  // Lies on the same spot as panelPropria, so only one of the two may be visible at a time.
  panelTerceiro = painel(panelNFe, "panelTerceiro", 25, 50);
  DBEdit2 = edit(panelTerceiro, "DBEdit2", "Chave Acesso NFe", "CHAVE_ACESSO_NFE", 8, 0, 340);

  panelNF = painel(Panel_Dados, "panelNF", 57, 200);
  CriaRotulo(this, panelNF, "DBDateEmissao_Rotulo", "Data Emissão", 8, 0, 100);
  DBDateEmissao = CreateControl<TDBDateEdit>(this, panelNF, "DBDateEmissao");
  DBDateEmissao->SetDataSource(ds);
  DBDateEmissao->SetDataField("DATA_EMISSAO");
  DBDateEmissao->SetBounds(8, 16, 100, 21);
  DBEdit12 = edit(panelNF, "DBEdit12", "CFOP", "CODIGO_NATUREZA_OPERACAO", 116, 0, 60);
  DBEdit3 = edit(panelNF, "DBEdit3", "Série", "SERIE", 184, 0, 50);
  // The same field as DBEdit1, so a number typed for one kind of note would show under the other
  // if cxRadioEspecieChange did not clear it.
  DBEdit4 = edit(panelNF, "DBEdit4", "Documento", "NUMERO_DOCUMENTO", 242, 0, 90);
  DBEdit6 = edit(panelNF, "DBEdit6", "BC Cálculo ICMS", "BASE_CALCULO_ICMS", 8, 44, 100);
  DBEdit7 = edit(panelNF, "DBEdit7", "ICMS", "VALOR_ICMS", 116, 44, 100);
  DBEdit8 = edit(panelNF, "DBEdit8", "BC Cálculo ICMS ST", "BASE_CALCULO_ICMS_ST", 224, 44, 100);
  DBEdit9 = edit(panelNF, "DBEdit9", "ICMS ST", "VALOR_ICMS_ST", 332, 44, 100);
  DBEdit10 = edit(panelNF, "DBEdit10", "Total Produtos", "VALOR_PRODUTOS", 8, 88, 100);
  DBEdit11 = edit(panelNF, "DBEdit11", "Total NF", "VALOR_TOTAL_NF", 116, 88, 100);
}

TF_Frete_CTRC_Nota::~TF_Frete_CTRC_Nota() {
  // Another instance may have taken the global since, and its pointer must survive the end of this
  // one.
  if (F_Frete_CTRC_Nota == this) F_Frete_CTRC_Nota = nullptr;
}

// An index other than 0, also no choice at all, shows the paper panel and needs the taller form.
void TF_Frete_CTRC_Nota::Dispoe(bool MoveTerceiro) {
  const bool nfe = cxRadioEspecie->ItemIndex() == 0;
  SetHeight(nfe ? 200 : 300);
  panelNF->SetTop(57);
  panelNFe->SetTop(57);
  panelNF->SetVisible(!nfe);
  panelNFe->SetVisible(nfe);
  if (nfe) {
    const bool propria = checkNotaPropria->Checked();
    panelPropria->SetVisible(propria);
    if (!propria && MoveTerceiro) panelTerceiro->SetTop(25);
    panelTerceiro->SetVisible(!propria);
  }
}

void TF_Frete_CTRC_Nota::FormShow(TComponent *Sender) {
  FirstTabField = cxRadioEspecie;
  TF_DetailGrid2::FormShow(Sender);
  Dispoe(true);
  // Comes last so that it runs with the panels already laid out.
  GuardaEstadoAoAbrir();
}

void TF_Frete_CTRC_Nota::cxRadioEspecieChange(TComponent *) {
  Dispoe(false);
  TDataSet *q = MainTable;
  // Writing a field outside insert or edit state raises, so a click while browsing changes only
  // the layout.
  if (!q || (q->State() != dsInsert && q->State() != dsEdit)) return;
  for (const char *c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE", "SERIE",
                        "BASE_CALCULO_ICMS", "VALOR_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_PRODUTOS",
                        "VALOR_TOTAL_NF"})
    q->FieldByName(c)->Clear();
}

// Repeats the inner choice of Dispoe without touching the form's height or the outer panels.
void TF_Frete_CTRC_Nota::checkNotaPropriaClick(TComponent *) {
  const bool propria = checkNotaPropria->Checked();
  panelPropria->SetVisible(propria);
  if (!propria) panelTerceiro->SetTop(25);
  panelTerceiro->SetVisible(!propria);
}

void TF_Frete_CTRC_Nota::b_nota_saidaClick(TComponent *) {
  QVariant escolha;
  F_PesquisaGlobal2->Open("SELECT NF.NUMERO \"Nota Saida\", NF.SERIE \"Série\", NF.DATA_EMISSAO \"Data Emissão\",\n"
                          "       NF.CHAVE_ACESSO \"Chave de Acesso\", NS.SEQUENCIAL_NOTA_SAIDA \"Sequencial\"\n"
                          "  FROM KOVRA_NFE.NOTA_FISCAL NF\n"
                          "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
                          " WHERE NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2",
                          5, escolha, pgWordSearch, 1, 2);
  // A search closed without a choice leaves the note as it was, not even put into edit state.
  if (escolha.isNull()) return;
  TDataSet *q = MainTable;
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetAsVariant(escolha);
  q->FieldByName("NUMERO_DOCUMENTO")
      ->SetAsVariant(RetornaCampo("KOVRA_MAT.NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", {}, escolha));
  // Setting the field by code does not leave the edit box, so the exit handler is called by hand
  // to fetch the access key of the number just written.
  DBEdit1Exit(DBEdit1);
}

void TF_Frete_CTRC_Nota::DBEdit1Exit(TComponent *) {
  // Converted before anything else, so text that is not a whole number raises while the dataset is
  // still in its former state.
  const int numero = StrToInt(DBEdit1->Text().trimmed());
  TDataSet *q = MainTable;
  if (q->State() == dsBrowse) q->Edit();
  q->FieldByName("CHAVE_ACESSO")
      ->SetAsVariant(RetornaCampo("KOVRA_NFE.NOTA_FISCAL", "CHAVE_ACESSO", "NUMERO", {}, numero));
}
