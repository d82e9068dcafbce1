/*
 * Builds the detail window for one item of a return invoice and recomputes its taxes as the user
 * leaves the edits. The constructor binds controls to the editor's item dataset and attaches the
 * events; the handlers read and write that same dataset through Item() and Campo(). A changed ICMS
 * situation goes through SituacaoExit to verifica_situacao, which opens or closes edits, zeroes
 * what does not apply and refreshes the PIS/COFINS bases, then to ReducaoExit and the ordinary or
 * single-phase computation. FormShow has to run before the handlers, because it seeds the
 * remembered old values they compare with. Dataset edit state guards most writes, so an item that
 * is merely being viewed is mainly displayed.
 */
#include "U_NotasFiscaisDevolucaoItensDetalhe.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_Imposto_Entrada.h"
#include "U_KOVRA.h"
#include "U_NotasFiscaisDetalhe.h"
#include "U_NotasFiscaisItemCalculo.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDifal.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

// The constructor does not fill this pointer, so it stays null until the code that creates the
// form assigns it.
TF_NotasFiscaisDevolucaoItensDetalhe *F_NotasFiscaisDevolucaoItensDetalhe = nullptr;

namespace {

// Insert counts as editing too. Handlers ask this before writing fields, so tabbing through an
// item that is merely open for viewing does not alter it.
bool Editando(TDataSet *d) { return d->State() == dsEdit || d->State() == dsInsert; }

// Changes state and colour together so a closed edit also looks closed. Callers pass another
// colour where the surrounding controls use clMenu or clBtnFace.
void Habilita(TDBEdit *Edit, bool Sim, TColor Desligado = clInactiveBorder) {
  Edit->SetEnabled(Sim);
  Edit->SetColor(Sim ? clWindow : Desligado);
}

}  // namespace

// Keeps the editor pointer without copying anything from it: the data source, the item and the
// invoice header are reached through it later, so the editor must exist first and outlive this
// form. Controls are created in dependency order, an edit before its lookup button and the button
// before the description placed after it.
TF_NotasFiscaisDevolucaoItensDetalhe::TF_NotasFiscaisDevolucaoItensDetalhe(TComponent *AOwner,
                                                                           TF_NotasFiscaisDetalhe *Editor)
    : TF_DetailGrid5(AOwner), editor(Editor) {
  SetName("F_NotasFiscaisDevolucaoItensDetalhe");
  SetCaption("Detalhes Itens Devolução - Faturamento");
  SetBounds(0, 0, 573, 600);
  // Both ways of adding a record inherited from the base grid are hidden, the button and its menu
  // entry.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  TDataSource *ds = editor->DS_Item_Devolucao;
  // The name handed to this factory is also a lookup key: a caption is found later as "lbl" plus
  // the edit's name, such as lblDBEdit19. Renaming a control therefore means renaming it in those
  // lookups as well.
  const auto edit = EditsDoItem(this, ds);
  // a lookup as wide as its "..." asks, its description after it
  const auto lupa = [this](TWinControl *pai, const QString &nome, TDBEdit *e) {
    TSpeedButton *b = CriaLupaDetalhe(this, pai, nome, e);
    b->SetWidth(std::max(b->Width(), b->Widget()->sizeHint().width()));
    return b;
  };
  // Gives the first free x to the right of a control with a gap of 4: a button at 72 that is 25
  // wide puts its description at 101. It must be called after the button has received its final
  // width.
  const auto depois = [](TControl *c) { return c->Left() + c->Width() + 4; };

  DBEdit9 = edit(this, "DBEdit9", "Material", "CODIGO_MATERIAL", 8, 44, 70, 70);
  DBTextMaterial = CriaTextoDetalhe(this, this, "DBTextMaterial", ds, "NOME_MATERIAL", 84, 44, 260);
  DBEdit4 = edit(this, "DBEdit4", "Almox.", "CODIGO_ALMOXARIFADO", 350, 44, 60, 60);
  DBEditNotaEntrada = edit(this, "DBEditNotaEntrada", "Nota Entrada", "NOTA_ENTRADA", 440, 44, 110);
  DBEdit2 = edit(this, "DBEdit2", "Quantidade Digitada", "QUANTIDADE_DIGITADA", 8, 88, 80, 132);
  DBEdit11 = edit(this, "DBEdit11", "Unidade Medida Digitada", "CODIGO_UNIDADE_DIGITADA", 144, 88, 36, 154);
  DBTextUnidade = CriaTextoDetalhe(this, this, "DBTextUnidade", ds, "UNIDADE_MEDIDA", 184, 88, 100);
  DBEdit5 = edit(this, "DBEdit5", "Quantidade", "QUANTIDADE", 300, 88, 66, 70);
  DBEdit3 = edit(this, "DBEdit3", "Valor Unitário", "VALOR_UNITARIO", 374, 88, 78, 82);
  DBEditValorTotal = edit(this, "DBEditValorTotal", "Valor Total", "VALOR_TOTAL", 460, 88, 96);
  for (TDBEdit *e : {DBEditNotaEntrada, DBEdit9, DBEdit4, DBEdit11, DBEdit2, DBEdit5, DBEdit3, DBEditValorTotal}) TravaEditDetalhe(e);
  DBEdit15 = edit(this, "DBEdit15", "CFOP", "CODIGO_NATUREZA_DEVOLUCAO", 8, 132, 60);
  b_natureza = lupa(this, "b_natureza", DBEdit15);
  // the description has the row to itself: the NCM sits at the end of the next one
  DBTextNatureza = CriaTextoDetalhe(this, this, "DBTextNatureza", ds, "DESCRICAO_NATUREZA_OPERACAO", depois(b_natureza),
                                    132, Width() - 8 - depois(b_natureza));
  Edt_PercentualMercadoria =
      edit(this, "Edt_PercentualMercadoria", "Perc. Mercadoria Devolvida", "PERC_MERCADORIA_DEVOLVIDA", 8, 176, 100, 170);
  TravaEditDetalhe(Edt_PercentualMercadoria);
  Edt_ValorIPIDevolvido = edit(this, "Edt_ValorIPIDevolvido", "Valor IPI Devolvido", "VALOR_IPI_DEVOLVIDO", 190, 176, 100, 140);

  Edt_ValorIcmsDestacadoNfe =
      edit(this, "Edt_ValorIcmsDestacadoNfe", "ICMS Destacado Nota", "VALOR_ICMS_DESTACADO_NFE", 336, 176, 100, 132);
  DBEdit1 = edit(this, "DBEdit1", "NCM", "NCM", 474, 176, 90, 60);
  // An NCM code has eight digits, so the edit takes no more than that.
  DBEdit1->SetMaxLength(8);
  ChkGeraEstorno = CreateControl<TDBCheckBox>(this, this, "ChkGeraEstorno");
  ChkGeraEstorno->SetDataSource(ds);
  ChkGeraEstorno->SetDataField("GERA_ESTORNO_DEBITO_INDEVIDO");
  // The flag is stored as 1 or 0, which is what lets FormShow test the field with a numeric
  // comparison.
  ChkGeraEstorno->SetValueChecked("1");
  ChkGeraEstorno->SetValueUnchecked("0");
  ChkGeraEstorno->SetCaption("Gera Estorno de Débito Indevido na Apuração");
  ChkGeraEstorno->SetBounds(8, 216, 320, 18);
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  // This is the narrow layout. ExibeTributacaoMonofasica widens the pages and the form by the same
  // 208 when the single-phase panel is shown, so the two widths have to be changed in step.
  PageControl1->SetBounds(4, 238, 560, 322);
  TabICMS = CriaAba(this, PageControl1, "TabICMS", "ICMS");
  TabPisCofins = CriaAba(this, PageControl1, "TabPisCofins", "PIS/COFINS");
  TabIPI = CriaAba(this, PageControl1, "TabIPI", "IPI");
  TabDifal = CriaAba(this, PageControl1, "TabDifal", "DIFAL");
  DBEdit25 = edit(TabICMS, "DBEdit25", "Situação Tributária ICMS", "CODIGO_SITUACAO_TRIBUTARIA", 8, 20, 50, 200);
  b_situacao_ICMS = lupa(TabICMS, "b_situacao_ICMS", DBEdit25);
  DBTextSituacao =
      CriaTextoDetalhe(this, TabICMS, "DBTextSituacao", ds, "DESCRICAO_SITUACAO_ICMS", depois(b_situacao_ICMS), 20, 325);
  // wide enough for the single-phase captions
  DBEdit19 = edit(TabICMS, "DBEdit19", "Base Cálculo", "BASE_CALCULO_ICMS", 8, 64, 90, 135);
  TravaEditDetalhe(DBEdit19);
  DBEdit21 = edit(TabICMS, "DBEdit21", "Aliq.", "ALIQUOTA_ICMS", 148, 64, 60, 75);
  lblPercentualIcms = CriaRotulo(this, TabICMS, "lblPercentualIcms", "%", 210, 83, 14);
  DBEdit30 = edit(TabICMS, "DBEdit30", "Aliq. Redução", "REDUCAO_BASE_ICMS", 228, 64, 60, 85);
  DBEditdiferido = edit(TabICMS, "DBEditdiferido", "ICMS Diferido", "ICMS_DIFERIDO", 318, 64, 60, 85);
  DBEdit20 = edit(TabICMS, "DBEdit20", "Valor Imposto", "VALOR_ICMS", 408, 64, 100);
  TravaEditDetalhe(DBEdit20);
  DBEdit22 = edit(TabICMS, "DBEdit22", "Base ICMS ST", "BASE_CALCULO_ICMS_ST", 8, 118, 90, 100);
  DBEdit41 = edit(TabICMS, "DBEdit41", "Aliq. ST", "ALIQUOTA_ICMS_ST", 118, 118, 60, 70);
  DBEdit23 = edit(TabICMS, "DBEdit23", "Valor ICMS ST", "VALOR_ICMS_ST", 198, 118, 100, 100);
  Edt_PercentualDestino = edit(TabICMS, "Edt_PercentualDestino", "Perc. Destino", "PERCENTUAL_DESTINO", 8, 166, 60, 90);
  rg_MotivoReducaoAdRem = CreateControl<TDBRadioGroup>(this, TabICMS, "rg_MotivoReducaoAdRem");
  rg_MotivoReducaoAdRem->SetCaption("Motivo Redução ad rem");
  for (const char *t : {"Transporte coletivo de passageiros", "Outros"}) rg_MotivoReducaoAdRem->Items()->Add(t);
  // Values pair with the captions by position: public transport stores 1 and "Outros" stores 9.
  // CarregaParametrosMonofasicos writes 9 as its default, so that value must remain in the list.
  rg_MotivoReducaoAdRem->SetValues({"1", "9"});
  rg_MotivoReducaoAdRem->SetDataSource(ds);
  rg_MotivoReducaoAdRem->SetDataField("MOTREDADREM");
  rg_MotivoReducaoAdRem->SetBounds(110, 160, 300, 62);
  Monofasicos = CriaPainelMonofasico(this, TabICMS, ds, 588);
  // the ICMS modality comes with the item; the ST one follows the ST edits
  const auto modalidade = [&](const QString &nome, const char *campo, int x) {
    auto *g = CreateControl<TDBRadioGroup>(this, TabICMS, nome);
    g->SetCaption("Base ICMS calculada com Pauta");
    for (const char *t : {"Sim", "Não"}) g->Items()->Add(t);
    // "Sim" stores 1 and "Não" stores 3, by position. The enclosing lambda may capture by
    // reference because it runs only during construction; the event handlers outlive the
    // constructor and capture this or plain values instead.
    g->SetValues({"1", "3"});
    g->SetColumns(2);
    g->SetDataSource(ds);
    g->SetDataField(campo);
    g->SetBounds(x, 228, 260, 46);
    return g;
  };
  rg_ModalidadeIcms = modalidade("rg_ModalidadeIcms", "MODALIDADE_ICMS", 8);
  rg_ModalidadeIcms->SetEnabled(false);
  rg_ModalidadeIcmsSt = modalidade("rg_ModalidadeIcmsSt", "MODALIDADE_ICMS_ST", 288);
  DBEdit29 = edit(TabPisCofins, "DBEdit29", "Situação Tributária", "SITUACAO_TRIBUTARIA_PIS", 8, 20, 50, 200);
  b_situacao_pis = lupa(TabPisCofins, "b_situacao_pis", DBEdit29);
  DBEdit31 = edit(TabPisCofins, "DBEdit31", "Base PIS", "BASE_CALCULO_PIS", 8, 64, 100);
  DBEdit32 = edit(TabPisCofins, "DBEdit32", "Aliq. PIS", "ALIQUOTA_PIS", 126, 64, 60);
  DBEdit33 = edit(TabPisCofins, "DBEdit33", "Valor PIS", "VALOR_PIS", 244, 64, 100);
  DBEdit6 = edit(TabPisCofins, "DBEdit6", "Base COFINS", "BASE_CALCULO_COFINS", 8, 118, 100);
  DBEdit35 = edit(TabPisCofins, "DBEdit35", "Aliq. COFINS", "ALIQUOTA_COFINS", 126, 118, 60);
  DBEdit36 = edit(TabPisCofins, "DBEdit36", "Valor COFINS", "VALOR_COFINS", 244, 118, 100);
  // The two tax amounts are results: recalcularBasesPisCofins writes them from base and rate.
  TravaEditDetalhe(DBEdit33);
  TravaEditDetalhe(DBEdit36);
  // the returned IPI is the incoming invoice's: shown, never changed here
  DBEdit8 = edit(TabIPI, "DBEdit8", "Situação Tributária IPI", "SITUACAO_TRIBUTARIA_IPI", 8, 20, 50, 200);
  DBTextSituacaoIpi = CriaTextoDetalhe(this, TabIPI, "DBTextSituacaoIpi", ds, "DESCRICAO_SITUACAO_IPI", 88, 20, 400);
  DBEdit26 = edit(TabIPI, "DBEdit26", "Base IPI", "BASE_CALCULO_IPI", 8, 64, 100);
  DBEdit27 = edit(TabIPI, "DBEdit27", "Aliq. IPI", "ALIQUOTA_IPI", 126, 64, 60);
  DBEdit28 = edit(TabIPI, "DBEdit28", "Valor IPI", "VALOR_IPI", 244, 64, 100);
  for (TDBEdit *e : {DBEdit8, DBEdit26, DBEdit27, DBEdit28}) TravaEditDetalhe(e);
  // The nine field names are matched by position, so exchanging two of them would bind edits to
  // the wrong columns with no complaint from the compiler.
  Difal = CriaAbaDifal(this, PageControl1, TabDifal, ds,
                       {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_ALIQUOTA_REDUCAO_DESTINO",
                        "DIFAL_ALIQUOTA_INTERESTADUAL", "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_PERCENTUAL_POBREZA",
                        "DIFAL_VALOR_COMBATE_POBREZA", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO"});
  // narrower than the sale's item: the interstate rate takes the third row's free column, the button a row of its own
  for (TControl *c : {static_cast<TControl *>(FindComponent("lblDBEditAliquotaInter")), static_cast<TControl *>(Difal.inter)})
    c->SetBounds(320, c->Top() + 88, c->Width(), c->Height());
  Difal.calcular->SetBounds(8, 156, Difal.calcular->Width(), Difal.calcular->Height());
  Difal.calcular->OnClick = [this](TComponent *) { CalcularClick(); };
  // The poverty fund amount can be deducted from the PIS/COFINS bases, so leaving it refreshes
  // them through verifica_situacao. This happens only for a supplier flagged to exclude ICMS and
  // an item with a stated ICMS.
  Difal.valorPobreza->OnExit = [this](TComponent *) {
    if (fornecedorLiminarExcluirIcms(editor->MainTable->FieldByName("CODIGO_FORNECEDOR")->Value()) == 1 &&
        Campo("VALOR_ICMS_DESTACADO_NFE") > 0)
      verifica_situacao();
  };

  lkpcb_Dief = CriaListaDief(this, TabICMS, ds, 318, 118, 230);
  DBEdit15->OnExit = [this](TComponent *) { NaturezaExit(); };
  DBEdit4->OnExit = [this](TComponent *) { AlmoxarifadoExit(); };
  // Writing the field from code is not the same as leaving the edit, so NaturezaExit is called
  // explicitly to validate the chosen code. A null result means nothing was chosen, and the item
  // keeps its current CFOP.
  b_natureza->OnClick = [this](TComponent *) {
    if (DBEdit15->CanFocus()) DBEdit15->SetFocus();
    const QVariant codigo = editor->PesquisaNaturezaItem(2);
    if (codigo.isNull()) return;
    Item()->FieldByName("CODIGO_NATUREZA_DEVOLUCAO")->SetValue(codigo);
    NaturezaExit();
  };
  // Remembers the situation on entry; SituacaoExit compares with it and does nothing when the code
  // is the same.
  DBEdit25->OnEnter = [this](TComponent *) {
    situacaoTributariaICMSAnterior = Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  };
  DBEdit25->OnExit = [this](TComponent *) { SituacaoExit(); };
  b_situacao_ICMS->OnClick = [this](TComponent *) {
    // Focus goes to the edit before the search opens, so its OnEnter records the current situation
    // first. Without that, SituacaoExit below could compare the chosen code with an outdated one.
    if (DBEdit25->CanFocus()) DBEdit25->SetFocus();
    QVariant codigo;
    F_PesquisaGlobal5->Open("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\""
                            " FROM KOVRA_FIS.SITUACAO_TRIBUTARIA",
                            2, codigo, {}, pgWordSearch, 1, 2);
    if (codigo.isNull()) return;
    Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(codigo.toString());
    SituacaoExit();
  };
  // The mode is read when the edit is left, not when the handler is attached, so a change of
  // situation in between picks the other computation. The same edit holds a percentage in one mode
  // and an ad rem value in the other.
  DBEdit21->OnExit = [this](TComponent *) { V_TributacaoMonofasica ? CalculaICMSMonofasico() : calculaICMS(); };
  // In single-phase mode the fuel's parameters are loaded again first, because the computation
  // takes its rate from ALIQUOTA_ICMS, which that load rewrites.
  DBEditdiferido->OnExit = [this](TComponent *) {
    if (!V_TributacaoMonofasica) return calculaICMS();
    CarregaParametrosMonofasicos();
    CalculaICMSMonofasico();
  };
  DBEdit30->OnExit = [this](TComponent *) { ReducaoExit(); };
  // leaving a changed ad rem value or destination share recomputes the single-phase ICMS
  const auto valorDeEntrada = [this](TDBEdit *e, const char *campo, double *antigo, double *novo, bool positivo = true) {
    // The captured pointers lead to members of this form and the field names are literals, so both
    // remain valid after the constructor returns. Entering at 1.50 and leaving at 1.50 computes
    // nothing; leaving at 1.60 recomputes. A negative old value counts as 0 unless positivo is
    // false.
    e->OnEnter = [this, campo, antigo, positivo](TComponent *) {
      *antigo = positivo ? std::max(0.0, Campo(campo)) : Campo(campo);
    };
    e->OnExit = [this, campo, antigo, novo](TComponent *) {
      *novo = Campo(campo);
      if (*novo != *antigo) CalculaICMSMonofasico();
    };
  };
  valorDeEntrada(Monofasicos.adRemICMSReten, "ADREMICMSRETEN", &old_adRemICMSReten, &adRemICMSReten_New);
  valorDeEntrada(Monofasicos.adRemICMSRet, "ADREMICMSRET", &old_adRemICMSRet, &adRemICMSRet_New);
  valorDeEntrada(Edt_PercentualDestino, "PERCENTUAL_DESTINO", &PercentualDestino_Old, &PercentualDestino_New, false);
  // Only the ST base and rate trigger the computation. The ST value itself has no exit handler
  // here, so an amount typed there stands until one of the other two edits is left.
  for (TDBEdit *e : {DBEdit22, DBEdit41}) e->OnExit = [this](TComponent *) { CalculaIcmsSt(); };
  // The dataset is handed over as a function, so it is looked up at the time of the event. The
  // address passed is the member that SituacaoPisExit compares with and updates, which keeps one
  // remembered situation for both sides.
  LigaPisCofins({DBEdit29, DBEdit31, DBEdit32, DBEdit6, DBEdit35, b_situacao_pis, "BASE_CALCULO_PIS", "ALIQUOTA_PIS",
                 "VALOR_PIS", "BASE_CALCULO_COFINS", "ALIQUOTA_COFINS", "VALOR_COFINS"},
                [this] { return Item(); }, &situacaoTributariaPISCOFINSAnterior,
                "SELECT Descricao \"Descrição\", Codigo_Situacao_pis_cofins \"Situação Tributária\""
                " FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS",
                true, [this] { SituacaoPisExit(); }, [this] {
                  if (Campo("VALOR_ICMS_DESTACADO_NFE") > 0) recalcularBasesPisCofins();
                });
  Edt_ValorIPIDevolvido->OnExit = [this](TComponent *) { IpiDevolvidoExit(); };
  // The old amount is kept on entry so that an unchanged one does not rerun verifica_situacao,
  // which queries the database and may zero fields.
  Edt_ValorIcmsDestacadoNfe->OnEnter = [this](TComponent *) {
    Valor_Icms_Destacado_Nfe_Old = Campo("VALOR_ICMS_DESTACADO_NFE");
  };
  Edt_ValorIcmsDestacadoNfe->OnExit = [this](TComponent *) {
    Valor_Icms_Destacado_Nfe_New = Campo("VALOR_ICMS_DESTACADO_NFE");
    if (Valor_Icms_Destacado_Nfe_New != Valor_Icms_Destacado_Nfe_Old) verifica_situacao();
  };
}

// Asked for anew on each use rather than cached, so the handlers follow whatever dataset the
// editor currently holds.
TDataSet *TF_NotasFiscaisDevolucaoItensDetalhe::Item() { return editor->Q_Item_Devolucao; }

// Keeps code and name consistent: an empty code clears the name, a known one fetches it, and an
// unknown one clears both.
void TF_NotasFiscaisDevolucaoItensDetalhe::AlmoxarifadoExit() {
  TDataSet *i = Item();
  if (i->FieldByName("CODIGO_ALMOXARIFADO")->IsNull()) {
    i->FieldByName("NOME_ALMOXARIFADO")->Clear();
    return;
  }
  auto q = NovaConsulta("SELECT NOME FROM KOVRA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :CODIGO");
  q->ParamByName("CODIGO")->SetValue(i->FieldByName("CODIGO_ALMOXARIFADO")->Value());
  q->Open();
  if (q->IsEmpty()) {
    // The fields are cleared before the message and Abort, since Abort leaves by a silent
    // exception and nothing after it runs. The item thus never keeps a code that the view does not
    // know.
    i->FieldByName("CODIGO_ALMOXARIFADO")->Clear();
    i->FieldByName("NOME_ALMOXARIFADO")->Clear();
    MessageDlg("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ", mtError, {mbOK}, 0);
    Abort();
  }
  i->FieldByName("NOME_ALMOXARIFADO")->SetValue(q->FieldByName("NOME")->Value());
}

// As in the VCL, a null field reads as 0 here, so tests such as "> 0" treat null and zero alike.
double TF_NotasFiscaisDevolucaoItensDetalhe::Campo(const char *Nome) { return Item()->FieldByName(Nome)->AsFloat(); }

// Seeds the remembered values from the item and then brings the controls into line with it. The
// order matters: verifica_situacao sets the mode and type, and the later steps adjust or override
// what it opened.
void TF_NotasFiscaisDevolucaoItensDetalhe::FormShow(TComponent *Sender) {
  // Set before the base FormShow runs, so the base class already finds the first field when it
  // takes over.
  FirstTabField = DBEdit15;
  TF_DetailGrid5::FormShow(Sender);
  TDataSet *i = Item();
  // The situation as loaded. Unlike situacaoTributariaICMSAnterior it is not moved by later
  // changes, and SituacaoExit judges a swap against it.
  situacaoOriginal = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  situacaoTributariaICMSAnterior = situacaoOriginal;
  v_aliquota_adrem_icms = v_indice_mistura = 0;
  V_TributacaoMonofasica = SituacaoMonofasica(situacaoOriginal.trimmed());
  Old_SituacaoTributariaIcms_015 = situacaoOriginal.trimmed() == "015";
  situacaoTributariaPISCOFINSAnterior = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  // When the item is already in edit or insert state, this can write fields on opening, for
  // instance zeroing a rate that the situation does not allow.
  verifica_situacao();
  configurarDief(Campo("VALOR_ICMS_ST"));
  if (!DBEdit25->Text().trimmed().isEmpty() && Editando(i))
    i->FieldByName("DESCRICAO_SITUACAO_ICMS")
        ->SetValue(RetornaCampo("KOVRA_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", {},
                                situacaoOriginal.trimmed()));
  PageControl1->SetActivePage(TabICMS);
  habilitarDIFAL();
  // An item already marked still shows the box when the general setting is off, so its mark
  // remains visible and can be removed.
  ChkGeraEstorno->SetVisible(Gera_Estorno_Debito_Indevido_Devolucao > 0 || Campo("GERA_ESTORNO_DEBITO_INDEVIDO") > 0);
  // The stored type replaces the one verifica_situacao derived. They agree while the item is being
  // edited, because it was just written there; in a viewed item the stored one prevails.
  V_CodigoTipoTributacao = i->FieldByName("CODIGO_TIPO_TRIBUTACAO_ICMS")->AsInteger();
  habilitarIcmsDestacado(V_CodigoTipoTributacao);
  // Old and new start equal, so passing through these edits without a change does not start a
  // computation.
  old_adRemICMSReten = adRemICMSReten_New = Campo("ADREMICMSRETEN");
  old_adRemICMSRet = adRemICMSRet_New = Campo("ADREMICMSRET");
  PercentualDestino_Old = PercentualDestino_New = Campo("PERCENTUAL_DESTINO");
  // Two different criteria apply: the product decides whether the panel is shown, the item's
  // situation whether the fuel's ad rem values are read.
  ExibeTributacaoMonofasica(ProdutoMonofasico());
  if (V_TributacaoMonofasica) LeAdRemCombustivel();
}

// Derives from the two situation codes what may be typed. Controls are switched in any state,
// while fields are written only during editing. It also refreshes V_CodigoTipoTributacao and
// V_TributacaoMonofasica, which the computations consult, so it must run before them after a
// situation changes.
void TF_NotasFiscaisDevolucaoItensDetalhe::verifica_situacao() {
  TDataSet *i = Item();
  const TSituacaoIcms s = LeSituacaoIcms(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  const bool edita = Editando(i);
  // Does nothing outside editing, which lets the rules below call it without their own check.
  const auto zera = [&](std::initializer_list<const char *> campos) {
    if (!edita) return;
    for (const char *c : campos) i->FieldByName(c)->SetAsFloat(0);
  };
  if (s.diferimento != 1) zera({"ICMS_DIFERIDO"});
  Habilita(DBEditdiferido, s.diferimento == 1, clMenu);
  // ReducaoExit passes this stored type to the ICMS calculation and FormShow reads it back, so it
  // has to be written before either uses it.
  if (edita) i->FieldByName("CODIGO_TIPO_TRIBUTACAO_ICMS")->SetAsInteger(s.tipoTributacao);
  V_CodigoTipoTributacao = s.tipoTributacao;
  V_TributacaoMonofasica = SituacaoMonofasica(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed());

  // Types 1 and 3 open the PIS and COFINS rates. For other types the rates and amounts are zeroed,
  // and with a rate of 0 the recalculation at the end leaves the amounts at 0.
  const int tp = TipoTributacaoPisCofins(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString());
  const bool pis = tp == 1 || tp == 3;
  Habilita(DBEdit32, pis, clBtnFace);
  Habilita(DBEdit35, pis, clBtnFace);
  if (!pis) zera({"VALOR_PIS", "VALOR_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"});

  // The reduction needs both conditions. Type 1 without a reduction opens the rate but closes and
  // zeroes the reduction; any other type closes both and also zeroes the ICMS value, while its
  // base is kept.
  Habilita(DBEdit21, s.tipoTributacao == 1);
  Habilita(DBEdit30, s.tipoTributacao == 1 && s.tipoReducao != 0);
  if (s.tipoTributacao != 1) zera({"ALIQUOTA_ICMS", "REDUCAO_BASE_ICMS", "VALOR_ICMS"});
  else if (s.tipoReducao == 0) zera({"REDUCAO_BASE_ICMS"});
  // without ST the ST values stay as they are
  if (s.substituicao == 1 && edita && i->FieldByName("MODALIDADE_ICMS_ST")->IsNull())
    i->FieldByName("MODALIDADE_ICMS_ST")->SetValue(i->FieldByName("MODALIDADE_ICMS")->Value());
  // Substitution alone is not enough: the ST edits open only when the own ICMS is taxed as type 1
  // as well. Closing them does not clear them.
  const bool st = s.substituicao == 1 && s.tipoTributacao == 1;
  for (TDBEdit *e : {DBEdit22, DBEdit41, DBEdit23}) Habilita(e, st);
  rg_ModalidadeIcmsSt->SetEnabled(st);
  // Comes last because it multiplies by the rates that may have been zeroed above.
  recalcularBasesPisCofins();
}

// Validates the typed CFOP, fills in its description and refreshes what depends on it. An empty
// code or an item not being edited is left as it is, without touching the DIFAL tab.
void TF_NotasFiscaisDevolucaoItensDetalhe::NaturezaExit() {
  TDataSet *i = Item();
  if (!Editando(i) || DBEdit15->Text().trimmed().isEmpty()) return;
  // The destructor updates the DIFAL tab on whichever way the method ends from here, including an
  // exception raised by a refusal, so the tab follows the code even when it is rejected.
  struct Depois {
    TF_NotasFiscaisDevolucaoItensDetalhe *f;
    ~Depois() { f->habilitarDIFAL(); }
  } depois{this};
  QString nome;
  // An empty answer means accepted. The company's state and the recipient's take part in the
  // check, and the description comes back through nome, so it is stored only after the refusal
  // test.
  const QString recusa = RecusaNaturezaSaida(i->FieldByName("CODIGO_NATUREZA_DEVOLUCAO")->AsFloat(),
                                             editor->valida_cfop == 1,
                                             editor->MainTable->FieldByName("UF_EMPRESA")->AsString(),
                                             editor->UfDestinatario(), nome);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEdit15);
  i->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(nome);
  configurarDief(Campo("VALOR_ICMS_ST"));
}

// Handles a changed ICMS situation: look it up, check the swap, reset the edits, recompute the
// base, then follow the single-phase or the ordinary path. An unchanged code returns at once, so
// repeated exits cost nothing.
void TF_NotasFiscaisDevolucaoItensDetalhe::SituacaoExit() {
  TDataSet *i = Item();
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  if (!Editando(i) || situacao == situacaoTributariaICMSAnterior) return;
  const QVariant descricao = RetornaCampo("KOVRA_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria",
                                          {}, situacao.trimmed());
  i->FieldByName("DESCRICAO_SITUACAO_ICMS")->SetValue(descricao);
  if (descricao.toString().isEmpty()) RecusaDetalhe("É necessário informar a situação tributária do ICMS!", DBEdit25);
  // The swap is judged against the situation the item had when the form was shown, not the last
  // accepted one, so a chain of small changes cannot get round the rule.
  const QString recusa = RecusaTrocaSituacaoICMS(situacaoOriginal, situacao);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEdit25, mtInformation);
  // Must precede ReducaoExit, which depends on the tax type and the single-phase flag set here.
  verifica_situacao();
  ReducaoExit();
  if (V_TributacaoMonofasica) {
    CarregaParametrosMonofasicos();
    CalculaICMSMonofasico();
  } else {
    // Copied here for whatever ordinary type results, while atualizarIcmsDestacado copies for type
    // 1 only. That call also reruns verifica_situacao, so the PIS/COFINS bases deduct the new
    // amount.
    i->FieldByName("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(Campo("VALOR_ICMS"));
    atualizarIcmsDestacado();
    habilitarIcmsDestacado(V_CodigoTipoTributacao);
  }
  // Updated at the very end: a refused code leaves the old value in place, and the next exit
  // checks it again.
  situacaoTributariaICMSAnterior = situacao;
}

// Validates the PIS situation and reopens or closes the rates accordingly. A blank or unchanged
// code is left alone.
void TF_NotasFiscaisDevolucaoItensDetalhe::SituacaoPisExit() {
  TDataSet *i = Item();
  const QString situacao = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  if (!Editando(i) || situacao == situacaoTributariaPISCOFINSAnterior || situacao.trimmed().isEmpty()) return;
  if (RetornaCampo("KOVRA_FIS.Situacao_Tributaria_pis_cofins", "Descricao", "Codigo_Situacao_pis_cofins", {},
                   situacao.trimmed())
          .toString()
          .isEmpty()) {
    // PIS and COFINS situations are cleared together, so an invalid code does not survive in one
    // of them.
    for (const char *c : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"}) i->FieldByName(c)->Clear();
    RecusaDetalhe("Situação Tributária Inválida.", DBEdit29);
  }
  verifica_situacao();
  situacaoTributariaPISCOFINSAnterior = situacao;
}

// Accepts dsEdit alone, unlike the other handlers, so an item in insert state is not recomputed
// here. For a supplier flagged to exclude ICMS the new value also becomes the stated ICMS, which
// leads on to the PIS/COFINS bases.
void TF_NotasFiscaisDevolucaoItensDetalhe::calculaICMS() {
  TDataSet *i = Item();
  if (i->State() != dsEdit) return;
  i->FieldByName("VALOR_ICMS")
      ->SetAsFloat(ValorIcmsItem(Campo("ALIQUOTA_ICMS"), Campo("BASE_CALCULO_ICMS"), Campo("ICMS_DIFERIDO")));
  if (fornecedorLiminarExcluirIcms(editor->MainTable->FieldByName("CODIGO_FORNECEDOR")->Value()) == 1)
    atualizarIcmsDestacado();
}

// ST is the tax on the ST base less the item's own ICMS: base 1000 at 18 % with an ICMS of 120
// gives 180 - 120 = 60. A rate of 0 returns early and keeps a typed ST value.
void TF_NotasFiscaisDevolucaoItensDetalhe::CalculaIcmsSt() {
  TDataSet *i = Item();
  if (!Editando(i) || Campo("ALIQUOTA_ICMS_ST") <= 0) return;
  i->FieldByName("VALOR_ICMS_ST")
      ->SetAsFloat(Campo("BASE_CALCULO_ICMS_ST") * Campo("ALIQUOTA_ICMS_ST") / 100 - Campo("VALOR_ICMS"));
}

// Keeps the returned percentage in step with the IPI: it is filled when an IPI is typed and no
// percentage exists, and zeroed when the IPI is removed. An existing percentage is not recomputed
// when the IPI merely changes.
void TF_NotasFiscaisDevolucaoItensDetalhe::IpiDevolvidoExit() {
  TDataSet *i = Item();
  if (!Editando(i)) return;
  const double ipi = Campo("VALOR_IPI_DEVOLVIDO");
  if (ipi > 0 && Campo("PERC_MERCADORIA_DEVOLVIDA") == 0) calcularPercentualDevolvido();
  else if (ipi == 0 && Campo("PERC_MERCADORIA_DEVOLVIDA") > 0) i->FieldByName("PERC_MERCADORIA_DEVOLVIDA")->SetAsFloat(0);
}

// Relates the typed quantity to the quantity of the incoming invoice: 3 returned out of 8 gives
// 37.50. If the material occurs several times there, the item with the lowest sequence is used.
// The quantity filter in the query prevents a division by zero.
void TF_NotasFiscaisDevolucaoItensDetalhe::calcularPercentualDevolvido() {
  TDataSet *i = Item();
  // the database rounds the share as the stored values are rounded
  auto q = NovaConsulta("SELECT ROUND(:digitada / IE.QUANTIDADE * 100, 2) PERCENTUAL FROM KOVRA_MAT.ITEM_ENTRADA IE"
                        " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :nota AND IE.CODIGO_MATERIAL = :material"
                        " AND NVL(IE.QUANTIDADE, 0) > 0 ORDER BY IE.SEQUENCIAL_ITEM_ENTRADA");
  q->ParamByName("digitada")->SetAsFloat(Campo("QUANTIDADE_DIGITADA"));
  q->ParamByName("nota")->SetValue(i->FieldByName("SEQUENCIAL_NOTA_ENTRADA_DEVOLVIDA")->Value());
  q->ParamByName("material")->SetValue(i->FieldByName("CODIGO_MATERIAL")->Value());
  q->Open();
  // Without a matching entry item, a typed quantity or an IPI, the percentage keeps its present
  // value.
  if (q->IsEmpty() || Campo("QUANTIDADE_DIGITADA") <= 0 || Campo("VALOR_IPI_DEVOLVIDO") <= 0) return;
  i->FieldByName("PERC_MERCADORIA_DEVOLVIDA")->SetAsFloat(q->FieldByName("PERCENTUAL")->AsFloat());
}

// Recomputes the ICMS base and value from the item and the invoice totals. Besides leaving the
// reduction edit, it is run by SituacaoExit after verifica_situacao has stored the tax type.
void TF_NotasFiscaisDevolucaoItensDetalhe::ReducaoExit() {
  TDataSet *i = Item(), *nota = editor->MainTable;
  if (!Editando(i)) return;
  // Some columns may not be in the item query; a missing one counts as 0 instead of raising an
  // error.
  const auto item = [i](const char *c) { return i->FindField(c) ? i->FieldByName(c)->AsFloat() : 0.0; };
  // The calculation works on local copies, so the item is untouched until its result is known.
  // Only base and value are written back; what happens to the other locals is dropped.
  double aliquota = Campo("ALIQUOTA_ICMS"), reducao = Campo("REDUCAO_BASE_ICMS"), base = Campo("BASE_CALCULO_ICMS"),
         desconto = 0, despesas = item("DESPESAS_ACESSORIAS"), valor = Campo("VALOR_ICMS");
  editor->CalculoIcms(nota->FieldByName("DESCONTO")->AsFloat(), Campo("VALOR_TOTAL"),
                      nota->FieldByName("TOTAL_PRODUTOS")->AsFloat(), nota->FieldByName("DESPESAS_ACESSORIAS")->AsFloat(),
                      item("VALOR_FRETE"), item("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? Campo("VALOR_IPI") : 0,
                      Campo("CODIGO_TIPO_TRIBUTACAO_ICMS"), true, true, aliquota, reducao, base, desconto, despesas,
                      valor);
  // a single-phase base is a quantity: the fuel's defaults hold instead
  if (V_TributacaoMonofasica) return CarregaParametrosMonofasicos();
  i->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(base);
  i->FieldByName("VALOR_ICMS")->SetAsFloat(valor);
}

// A material may have several products; the lowest sequence wins. Without one the result is 0,
// which the callers pass on as it is.
double TF_NotasFiscaisDevolucaoItensDetalhe::sequencialProduto(const QVariant &Material) {
  auto q = NovaConsulta("SELECT SEQUENCIAL_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :material"
                        " ORDER BY SEQUENCIAL_PRODUTO");
  q->ParamByName("material")->SetValue(Material);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
}

// Asks about the product, not the situation on the item, so a single-phase product shows the panel
// even while another situation is selected.
bool TF_NotasFiscaisDevolucaoItensDetalhe::ProdutoMonofasico() {
  return RetornaTributacaoMonofasicaProduto("P", sequencialProduto(Item()->FieldByName("CODIGO_MATERIAL")->Value())) == 1;
}

// Refills both members by reference, so callers must run it before they read the rate or the blend
// index.
void TF_NotasFiscaisDevolucaoItensDetalhe::LeAdRemCombustivel() {
  // the returned invoice's entry date, as the DIFAL rules take it
  RetornaAdRemICMSCombustivel(v_aliquota_adrem_icms, v_indice_mistura, Campo("CODIGO_MATERIAL"),
                              QDateTimeToDateTime(Item()->FieldByName("DATA_ENTRADA")->AsDateTime()));
}

// Converts the item's quantity into the unit in which its product is taxed. Both units are
// compared in upper case.
double TF_NotasFiscaisDevolucaoItensDetalhe::QuantidadeUnidadeTributavel(const QVariant &Material) {
  const QString tributavel = RetornaUnidadeTributavel(sequencialProduto(Material)).toUpper(),
                unidade = Item()->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString().toUpper();
  const double quantidade = Campo("QUANTIDADE");
  // a return in cubic metres of a fuel taxed by the kilo keeps its quantity
  if (tributavel == "KG" && unidade == "MC") return quantidade > 0 ? quantidade : 0;
  return QuantidadeTributavel(unidade, tributavel, quantidade);
}

// Switches between the narrow and the wide layout: form and pages grow by 208, while the situation
// text shrinks to 187 to make room for the panel.
void TF_NotasFiscaisDevolucaoItensDetalhe::ExibeTributacaoMonofasica(bool Exibe) {
  SetWidth(Exibe ? 781 : 573);
  PageControl1->SetWidth(Exibe ? 768 : 560);
  DBTextSituacao->SetWidth(Exibe ? 187 : 325);
  Monofasicos.painel->SetVisible(Exibe);
  // the destination share and the reduction's reason belong to the panel
  for (TControl *c : {static_cast<TControl *>(Edt_PercentualDestino), static_cast<TControl *>(rg_MotivoReducaoAdRem),
                      static_cast<TControl *>(FindComponent("lblEdt_PercentualDestino"))})
    c->SetVisible(Exibe);
  // Captions follow the situation, but the panel follows the product. The last two characters
  // select the rules, so "015" is looked up as 15.
  const QString situacao = Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  AjustaRotulosMonofasicos(SituacaoMonofasica(situacao));
  if (Exibe) HabilitaCamposMonofasicos(situacao.right(2));
}

// Finds captions by name and skips one that is not there. The percent sign is hidden in
// single-phase mode because the ad rem rate is an amount per unit.
void TF_NotasFiscaisDevolucaoItensDetalhe::AjustaRotulosMonofasicos(bool Monofasico) {
  const auto titulo = [this](TDBEdit *e, const QString &t) {
    if (auto *l = dynamic_cast<TLabel *>(FindComponent("lbl" + e->Name()))) l->SetCaption(t);
  };
  titulo(DBEdit19, Monofasico ? "Base ICMS Monofásico" : "Base Cálculo");
  titulo(DBEdit21, Monofasico ? "Valor ad rem" : "Aliq.");
  titulo(DBEdit20, Monofasico ? "Valor ICMS" : "Valor Imposto");
  lblPercentualIcms->SetVisible(!Monofasico);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::HabilitaCamposMonofasicos(const QString &Codigo) {
  // 1 on, 0 off, ' ' as it is: rate, reduction, deferral, stated ICMS, then the retention's base,
  // ad rem and ICMS, the destination share, the reduction's reason and the earlier retention's
  // base, ad rem and ICMS
  static const std::map<int, const char *> regras = {
      {2, " 00000000000"}, {15, " 10001011000"}, {53, " 01000000000"}, {61, "000000000010"}};
  // Position in this array is position in the rule strings, so both have to be changed together
  // and keep twelve entries. For 15 the string opens entry 1 (reduction), 5 (retention ad rem), 7
  // (destination share) and 8 (reason), leaves the rate as it is and closes the rest.
  TWinControl *const controles[] = {DBEdit21,
                                    DBEdit30,
                                    DBEditdiferido,
                                    Edt_ValorIcmsDestacadoNfe,
                                    Monofasicos.qBCMonoReten,
                                    Monofasicos.adRemICMSReten,
                                    Monofasicos.vICMSMonoReten,
                                    Edt_PercentualDestino,
                                    rg_MotivoReducaoAdRem,
                                    Monofasicos.qBCMonoRet,
                                    Monofasicos.adRemICMSRet,
                                    Monofasicos.vICMSMonoRet};
  // "02" becomes 2. An empty or non-numeric code becomes 0, which has no rule and so ends in the
  // default string.
  const auto regra = regras.find(Codigo.toInt());
  const bool monofasico =
      VerificaCSTMonofasico(Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed()) &&
      regra != regras.end();
  // outside the single-phase situations the rate is open and the panel closed
  const char *estados = monofasico ? regra->second : "1   00000000";
  // Runs over whatever verifica_situacao set before, so for these controls the table has the last
  // word, except where it holds a blank.
  for (size_t k = 0; k < std::size(controles); ++k) {
    if (estados[k] == ' ') continue;
    const bool liga = estados[k] == '1';
    controles[k]->SetEnabled(liga);
    controles[k]->SetColor(liga ? clWindow : clMenu);
  }
}

// Resets the single-phase fields to the fuel's parameters for the current situation. The panel is
// updated even for a viewed item; the fields are written only while editing.
void TF_NotasFiscaisDevolucaoItensDetalhe::CarregaParametrosMonofasicos() {
  TDataSet *i = Item();
  LeAdRemCombustivel();
  // These values are read before the clearing loop below, since some of them are put back
  // afterwards. Reading them later would give the zeros just written.
  const double a = v_aliquota_adrem_icms, red = Campo("REDUCAO_BASE_ICMS"), ret = Campo("ADREMICMSRET");
  const QVariant motivo = i->FieldByName("MOTREDADREM")->Value();
  const double indice = v_indice_mistura, destino = Campo("PERCENTUAL_DESTINO");
  ExibeTributacaoMonofasica(ProdutoMonofasico());
  if (!Editando(i)) return;
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  const bool monofasico = VerificaCSTMonofasico(situacao);
  // Outside single-phase the code is empty, so the last branch applies and the rate becomes 0.
  const QString codigo = monofasico ? situacao.right(2) : QString();
  const auto poe = [i](const char *c, double v) { i->FieldByName(c)->SetAsFloat(v); };
  if (monofasico) poe("VALOR_ICMS_DESTACADO_NFE", 0);
  // what a situation does not set is cleared; the reduction and the deferral stay as they are
  for (const char *c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
                        "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"})
    poe(c, 0);
  poe("MOTREDADREM", 9);
  if (codigo == "02" || codigo == "53") {
    // Both situations take the fuel's ad rem value unreduced.
    poe("ALIQUOTA_ICMS", a);
  } else if (codigo == "15") {
    // The reduction lowers the own rate only: 1.5000 with 10 % gives 1.3500, while the retention
    // keeps the full 1.5000. The reason, blend index and destination share saved above return
    // here.
    poe("ALIQUOTA_ICMS", arredondar(4, a - a * red / 100));
    poe("ADREMICMSRETEN", arredondar(4, a));
    if (!motivo.isNull()) i->FieldByName("MOTREDADREM")->SetValue(motivo);
    poe("PERCENTUAL_INDICE_MISTURA", indice);
    poe("PERCENTUAL_DESTINO", destino);
  } else {
    poe("ALIQUOTA_ICMS", 0);
    // Situation 61 has no rate of its own. A positive ad rem of the earlier retention already on
    // the item is kept; otherwise the fuel's value fills it.
    if (codigo == "61") poe("ADREMICMSRET", ret > 0 ? ret : a);
  }
}

// Leaves the item alone unless it is being edited, has a single-phase situation and names a
// material. Field rules are applied before the values are computed.
void TF_NotasFiscaisDevolucaoItensDetalhe::CalculaICMSMonofasico() {
  TDataSet *i = Item();
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed();
  if (!Editando(i) || !VerificaCSTMonofasico(situacao) || i->FieldByName("CODIGO_MATERIAL")->AsString().isEmpty()) return;
  ExibeTributacaoMonofasica(ProdutoMonofasico());
  // the 15's blended base to four places, each value through the database's rounding
  ::CalculaICMSMonofasico(i, QuantidadeUnidadeTributavel(i->FieldByName("CODIGO_MATERIAL")->Value()), DBEdit21, false, false,
                          "ALIQUOTA_ICMS", "VALOR_ICMS", [this](int casas, double valor) { return arredondar(casas, valor); });
}

void TF_NotasFiscaisDevolucaoItensDetalhe::habilitarDIFAL() {
  HabilitaAbaDifal(TabDifal, Item()->FieldByName("CODIGO_NATUREZA_DEVOLUCAO")->AsString());
}

// Each call is a query, so rounding inside a loop would be costly. DUAL returns one row, hence no
// test for an empty result.
double TF_NotasFiscaisDevolucaoItensDetalhe::arredondar(int casas, double valor) {
  auto q = NovaConsulta("select round(:valor,:casas_decimais) valor from dual");
  q->ParamByName("valor")->SetAsFloat(valor);
  q->ParamByName("casas_decimais")->SetAsInteger(casas);
  q->Open();
  return q->FieldByName("valor")->AsFloat();
}

// Reads the supplier's flag for excluding ICMS from the PIS base. An unknown supplier and a null
// flag both give 0, and callers then skip the recalculation.
int TF_NotasFiscaisDevolucaoItensDetalhe::fornecedorLiminarExcluirIcms(const QVariant &Fornecedor) {
  auto q = NovaConsulta("SELECT NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR FROM KOVRA_MAT.FORNECEDOR"
                        " WHERE CODIGO_FORNECEDOR = :fornecedor");
  q->ParamByName("fornecedor")->SetValue(Fornecedor);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("LIMINAR")->AsInteger();
}

// Rebuilds the PIS and COFINS bases and amounts for suppliers flagged to exclude ICMS; for others,
// typed bases stay as they are. The two halves of the query exclude each other, so a situation
// with its own exception hides the company's flags.
void TF_NotasFiscaisDevolucaoItensDetalhe::recalcularBasesPisCofins() {
  TDataSet *i = Item(), *nota = editor->MainTable;
  if (!Editando(i) || fornecedorLiminarExcluirIcms(nota->FieldByName("CODIGO_FORNECEDOR")->Value()) != 1) return;
  // the situation's exception decides, else the company's flags; an unknown company deducts nothing
  auto q = NovaConsulta(
      "SELECT NVL(S.DEDUZ_ICMS_BASE_PIS, 0) ICMS_PIS, NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) ICMS_COFINS,\n"
      "  NVL(S.DEDUZ_FECP_BASE_PIS, 0) FECP_PIS, NVL(S.DEDUZ_FECP_BASE_COFINS, 0) FECP_COFINS\n"
      "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S\n"
      "WHERE S.CODIGO_SITUACAO_PIS_COFINS = :situacao AND NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) = 1\n"
      "UNION ALL\n"
      "SELECT NVL(E.DEDUZ_ICMS_PIS, 0), NVL(E.DEDUZ_ICMS_COFINS, 0), NVL(E.DEDUZ_FECP_BASE_PIS, 0),\n"
      "  NVL(E.DEDUZ_FECP_BASE_COFINS, 0)\n"
      "FROM KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :empresa AND NOT EXISTS (\n"
      "  SELECT 1 FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S WHERE S.CODIGO_SITUACAO_PIS_COFINS = :situacao\n"
      "   AND NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) = 1)");
  // One parameter name serves both places in the query. The columns take their names from the
  // first SELECT, so the order of the second one must match it.
  q->ParamByName("situacao")->SetAsString(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString().trimmed());
  q->ParamByName("empresa")->SetValue(nota->FieldByName("CODIGO_EMPRESA")->Value());
  q->Open();
  const auto flag = [&](const char *c) { return !q->IsEmpty() && q->FieldByName(c)->AsInteger() == 1; };
  // With base 1000, stated ICMS 180 and fund 20, deducting both gives 800 and the ICMS alone 820;
  // the result does not go below 0. Starting from the ICMS base rather than the previous PIS base
  // means that repeated calls do not deduct twice.
  const double base = Campo("BASE_CALCULO_ICMS"), icms = Campo("VALOR_ICMS_DESTACADO_NFE"),
               fecp = Campo("DIFAL_VALOR_COMBATE_POBREZA");
  const auto deduzida = [&](bool Icms, bool Fecp) {
    return std::max(0.0, base - (Icms ? icms : 0) - (Fecp ? fecp : 0));
  };
  i->FieldByName("BASE_CALCULO_PIS")->SetAsFloat(deduzida(flag("ICMS_PIS"), flag("FECP_PIS")));
  i->FieldByName("BASE_CALCULO_COFINS")->SetAsFloat(deduzida(flag("ICMS_COFINS"), flag("FECP_COFINS")));
  // An amount is rewritten only when base and rate are both positive, for example 820 at 1.65 %
  // gives 13.53. Otherwise the present amount stays.
  for (const auto &[valor, b, a] : {std::tuple{"VALOR_PIS", "BASE_CALCULO_PIS", "ALIQUOTA_PIS"},
                                    std::tuple{"VALOR_COFINS", "BASE_CALCULO_COFINS", "ALIQUOTA_COFINS"}})
    if (Campo(b) > 0 && Campo(a) > 0) i->FieldByName(valor)->SetAsFloat(Campo(b) * Campo(a) / 100);
}

// Computes the interstate rate difference in numbered steps: choose the form, fill default
// percentages, stop where data is lacking, then take the simple branch for "U" or the double-base
// branch for the others. Results are written to the DIFAL fields as they become known, and later
// steps read some of them back.
void TF_NotasFiscaisDevolucaoItensDetalhe::CalcularDIFAL() {
  TDataSet *i = Item(), *nota = editor->MainTable;
  // 1. the form of the item's first computation holds; else the entry-tax rules of the
  // returned incoming invoice, on its entry date
  QString forma = i->FieldByName("FORMA_CALCULO_DIFAL")->AsString();
  if (forma.isEmpty())
    forma = RetornaFormaCalculoDifal(
        i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), nota->FieldByName("UF_CLIENTE_FORNECEDOR")->AsString(),
        nota->FieldByName("UF_EMPRESA")->AsString(), nota->FieldByName("CODIGO_FORNECEDOR")->AsFloat(),
        Campo("CODIGO_MATERIAL"), std::trunc(nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat()),
        std::trunc(nota->FieldByName("NATUREZA_ESTABELECIMENTO")->AsFloat()), nota->FieldByName("ENQUADRAMENTO")->AsFloat(),
        RetornaCampo("KOVRA_MAT.MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_MATERIAL", {},
                     i->FieldByName("CODIGO_MATERIAL")->Value())
            .toDouble(),
        Campo("CODIGO_NATUREZA_DEVOLUCAO"), i->FieldByName("DATA_ENTRADA")->AsDateTime().date());
  const bool simples = forma == "U";
  // the double base divides by what the internal rate leaves of 100 %: refused, nothing written
  if (!simples && Campo("DIFAL_ALIQUOTA_ICMS_DESTINO") >= 100)
    RecusaDetalhe(RecusaAliquotaDestino(Campo("DIFAL_ALIQUOTA_ICMS_DESTINO")), Difal.aliquotaDestino);
  // Stores the form on each way out from here on, including the early returns below, so the next
  // computation reuses it. It is declared after the refusal, which therefore writes nothing.
  struct Forma {
    TDataSet *i;
    QString f;
    ~Forma() { i->FieldByName("FORMA_CALCULO_DIFAL")->SetAsString(f); }
  } guarda{i, forma};
  // 2.
  if (!(Campo("DIFAL_PERCENTUAL_PARTILHA") > 0)) i->FieldByName("DIFAL_PERCENTUAL_PARTILHA")->SetAsFloat(100);
  // Defaults go into the item before the constants below read it: a missing share counts as 100
  // and a missing fund rate as 0.
  if (!(Campo("DIFAL_PERCENTUAL_POBREZA") > 0)) i->FieldByName("DIFAL_PERCENTUAL_POBREZA")->SetAsFloat(0);
  const double D = Campo("DIFAL_ALIQUOTA_ICMS_DESTINO"), I = Campo("DIFAL_ALIQUOTA_INTERESTADUAL"),
               P = Campo("DIFAL_PERCENTUAL_PARTILHA"), F = Campo("DIFAL_PERCENTUAL_POBREZA"),
               R = Campo("DIFAL_ALIQUOTA_REDUCAO_DESTINO"), B = Campo("BASE_CALCULO_ICMS");
  // 3.
  if (D <= 0 || I <= 0) {
    // Without both rates there is no difference to compute, so the three results are zeroed
    // instead of keeping old amounts.
    for (const char *c : {"DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"})
      i->FieldByName(c)->SetAsFloat(0);
    return;
  }
  // 4. the goods value of a return item is its total
  if (Campo("VALOR_TOTAL") <= 0) return;
  // Combined rate as a fraction: 18 and 2 give 0.20.
  double t = (D + F) / 100;
  // If the fund lifts the sum to 100 % or more, it is left out so that 1 - t stays above zero in
  // the division below: 99 and 2 give 0.99.
  if (t >= 1 && D < 100) t = D / 100;
  // 5.
  const double dif = CalculaDiferencialAliquota(D, I);
  const double baseDif = CalculaBaseDifal(forma, B, dif, I, D, 0, 0);
  double valor = CalculaValorDifal(forma, B, dif, I, D, baseDif);
  // The ICMS already due at origin, such as 120 for a base of 1000 at 12 %; the branches below
  // subtract it from the destination tax.
  const double icmsOrigem = arredondar(2, B * I / 100);
  if (simples) {
    // 6.
    i->FieldByName("DIFAL_BASE_ICMS_DESTINO")->SetAsFloat(baseDif);
    // With D 18, R 10, baseDif 1000 and 120 at origin, the reduced base is 900, its tax 162 and
    // the difference 42.
    if (R > 0) valor = arredondar(2, D / 100 * arredondar(2, baseDif - baseDif * R / 100)) - icmsOrigem;
    // The share splits the difference: at 60 %, 42 becomes 25.20 for the destination and 16.80 for
    // the origin. In this branch the fund is charged on top and not taken out of the difference.
    i->FieldByName("DIFAL_VALOR_ICMS_DESTINO")->SetAsFloat(arredondar(2, P / 100 * valor));
    i->FieldByName("DIFAL_VALOR_ICMS_INICIO")->SetAsFloat(arredondar(2, (100 - P) / 100 * valor));
    i->FieldByName("DIFAL_VALOR_COMBATE_POBREZA")
        ->SetAsFloat(F <= 0 ? 0 : arredondar(2, F / 100 * Campo("DIFAL_BASE_ICMS_DESTINO")));
    return;
  }
  // 7.
  if (R > 0 || F > 0) {
    // With B 1000, I 12, D 18, F 2 and no reduction, b is 880, the base 880 / 0.80 = 1100, its tax
    // 220 and the difference 220 - 120 = 100. The origin ICMS is removed first so that the
    // division can build the destination tax into the base.
    double b = arredondar(2, B - icmsOrigem);
    if (R > 0) b = arredondar(2, b - b * R / 100);
    i->FieldByName("DIFAL_BASE_ICMS_DESTINO")->SetAsFloat(arredondar(2, b / (1 - t)));
    valor = arredondar(2, Campo("DIFAL_BASE_ICMS_DESTINO") * t) - icmsOrigem;
  } else {
    i->FieldByName("DIFAL_BASE_ICMS_DESTINO")->SetAsFloat(baseDif);
  }
  // Continuing that example, the fund is 2 % of 1000 = 20; it is charged on B, not on the enlarged
  // base.
  const double pobreza = F <= 0 ? 0 : arredondar(2, F / 100 * B);
  i->FieldByName("DIFAL_VALOR_COMBATE_POBREZA")->SetAsFloat(pobreza);
  // The fund comes out before the split: (100 - 20) at a share of 60 % gives 48.
  const double destino = arredondar(2, (valor - pobreza) * P / 100);
  i->FieldByName("DIFAL_VALOR_ICMS_DESTINO")->SetAsFloat(destino);
  // The origin receives the remainder, 100 - 20 - 48 = 32, so the three parts add up to the
  // difference without a stray cent.
  i->FieldByName("DIFAL_VALOR_ICMS_INICIO")->SetAsFloat(arredondar(2, valor - pobreza - destino));
}

// Runs the DIFAL on request while the item is being edited, then lets the PIS/COFINS bases take up
// the new fund amount.
void TF_NotasFiscaisDevolucaoItensDetalhe::CalcularClick() {
  TDataSet *i = Item();
  if (!Editando(i)) return;
  const bool calculado = Campo("DIFAL_VALOR_ICMS_INICIO") > 0 || Campo("DIFAL_VALOR_ICMS_DESTINO") > 0 ||
                         Campo("DIFAL_VALOR_COMBATE_POBREZA") > 0;
  // The question appears only when an earlier result would be overwritten; with nothing computed
  // yet, the first operand already decides. Any answer but yes keeps the values.
  if (!calculado || Application->MessageBox("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados.", "",
                                            MB_YESNO | MB_ICONQUESTION) == IDYES)
    CalcularDIFAL();
  // Checked even after a declined recalculation, so the bases still reflect the current fields.
  if (fornecedorLiminarExcluirIcms(editor->MainTable->FieldByName("CODIGO_FORNECEDOR")->Value()) == 1 &&
      Campo("VALOR_ICMS_DESTACADO_NFE") > 0)
    verifica_situacao();
}

// The options depend on the CFOP and the ST value, hence the calls when the form is shown and
// after a CFOP is accepted.
void TF_NotasFiscaisDevolucaoItensDetalhe::configurarDief(double ValorSt) {
  configurarDiefDaNatureza(lkpcb_Dief, Item(), "CODIGO_NATUREZA_DEVOLUCAO", ValorSt);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::habilitarIcmsDestacado(int TipoTributacao) {
  // typed by the clerk only where the situation computes no ICMS
  const bool digita = TipoTributacao != 1;
  // Enabled and read-only move in opposite directions together. In FormShow the single-phase rules
  // run afterwards and can close this edit again.
  Edt_ValorIcmsDestacadoNfe->SetEnabled(digita);
  Edt_ValorIcmsDestacadoNfe->SetReadOnly(!digita);
  Edt_ValorIcmsDestacadoNfe->SetColor(digita ? clWindow : clMenu);
}

// Copies the computed ICMS into the stated one for type 1 outside single-phase. The rerun of
// verifica_situacao happens in any case, and it must follow the copy because the PIS/COFINS bases
// deduct the stated amount.
void TF_NotasFiscaisDevolucaoItensDetalhe::atualizarIcmsDestacado() {
  TDataSet *i = Item();
  if (V_CodigoTipoTributacao == 1 && !SituacaoMonofasica(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString().trimmed()) &&
      Editando(i))
    i->FieldByName("VALOR_ICMS_DESTACADO_NFE")->SetAsFloat(Campo("VALOR_ICMS"));
  verifica_situacao();
}
