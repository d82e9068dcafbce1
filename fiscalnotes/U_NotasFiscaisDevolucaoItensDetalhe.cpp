#include "U_NotasFiscaisDevolucaoItensDetalhe.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_NotasFiscaisDetalhe.h"
#include "U_NotasFiscaisItemCalculo.h"

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

TF_NotasFiscaisDevolucaoItensDetalhe *F_NotasFiscaisDevolucaoItensDetalhe = nullptr;

namespace {

bool Editando(TDataSet *d) { return d->State() == dsEdit || d->State() == dsInsert; }

void Habilita(TDBEdit *Edit, bool Sim, TColor Desligado = clInactiveBorder) {
  Edit->SetEnabled(Sim);
  Edit->SetColor(Sim ? clWindow : Desligado);
}

}  // namespace

TF_NotasFiscaisDevolucaoItensDetalhe::TF_NotasFiscaisDevolucaoItensDetalhe(TComponent *AOwner,
                                                                           TF_NotasFiscaisDetalhe *Editor)
    : TF_DetailGrid5(AOwner), editor(Editor) {
  SetName("F_NotasFiscaisDevolucaoItensDetalhe");
  SetCaption("Detalhes Itens Devolução - Faturamento");
  SetBounds(0, 0, 643, 440);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  TDataSource *ds = editor->DS_Item_Devolucao;
  const auto edit = [this, ds](TWinControl *pai, const QString &nome, const QString &titulo, const QString &campo,
                               int x, int y, int w, int legenda = 110) {
    return CriaEditDetalhe(this, pai, nome, titulo, ds, campo, x, y, w, std::max(w, legenda));
  };
  const auto trava = [](TDBEdit *e) {
    e->SetReadOnly(true);
    e->SetEnabled(false);
    e->SetColor(clMenu);
  };

  DBEdit9 = edit(this, "DBEdit9", "Material", "CODIGO_MATERIAL", 8, 44, 80);
  DBTextMaterial = CriaTextoDetalhe(this, this, "DBTextMaterial", ds, "NOME_MATERIAL", 118, 44, 300);
  DBEditNotaEntrada = edit(this, "DBEditNotaEntrada", "Nota Entrada", "NOTA_ENTRADA", 520, 44, 100);
  DBEdit2 = edit(this, "DBEdit2", "Quantidade Digitada", "QUANTIDADE_DIGITADA", 8, 88, 100, 130);
  DBEdit5 = edit(this, "DBEdit5", "Quantidade", "QUANTIDADE", 150, 88, 100);
  DBEdit3 = edit(this, "DBEdit3", "Valor Unitário", "VALOR_UNITARIO", 268, 88, 100);
  DBEditValorTotal = edit(this, "DBEditValorTotal", "Valor Total", "VALOR_TOTAL", 386, 88, 110);
  for (TDBEdit *e : {DBEditNotaEntrada, DBEdit9, DBEdit2, DBEdit5, DBEdit3, DBEditValorTotal}) trava(e);
  DBEdit15 = edit(this, "DBEdit15", "CFOP", "CODIGO_NATUREZA_DEVOLUCAO", 8, 132, 60);
  b_natureza = CriaLupaDetalhe(this, this, "b_natureza", DBEdit15);
  DBTextNatureza = CriaTextoDetalhe(this, this, "DBTextNatureza", ds, "DESCRICAO_NATUREZA_OPERACAO", 98, 132, 500);
  Edt_PercentualMercadoria =
      edit(this, "Edt_PercentualMercadoria", "Perc. Mercadoria Devolvida", "PERC_MERCADORIA_DEVOLVIDA", 8, 176, 100, 170);
  trava(Edt_PercentualMercadoria);
  Edt_ValorIPIDevolvido = edit(this, "Edt_ValorIPIDevolvido", "Valor IPI Devolvido", "VALOR_IPI_DEVOLVIDO", 190, 176, 100, 140);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetBounds(4, 214, 630, 190);
  TabICMS = CriaAba(this, PageControl1, "TabICMS", "ICMS");
  TabPisCofins = CriaAba(this, PageControl1, "TabPisCofins", "PIS/COFINS");
  DBEdit25 = edit(TabICMS, "DBEdit25", "Situação Tributária ICMS", "CODIGO_SITUACAO_TRIBUTARIA", 8, 20, 50, 200);
  b_situacao_ICMS = CriaLupaDetalhe(this, TabICMS, "b_situacao_ICMS", DBEdit25);
  DBTextSituacao = CriaTextoDetalhe(this, TabICMS, "DBTextSituacao", ds, "DESCRICAO_SITUACAO_ICMS", 88, 20, 400);
  DBEdit19 = edit(TabICMS, "DBEdit19", "Base Cálculo", "BASE_CALCULO_ICMS", 8, 64, 100);
  trava(DBEdit19);
  DBEdit21 = edit(TabICMS, "DBEdit21", "Aliq.", "ALIQUOTA_ICMS", 126, 64, 60);
  DBEditdiferido = edit(TabICMS, "DBEditdiferido", "ICMS Diferido", "ICMS_DIFERIDO", 244, 64, 60);
  DBEdit20 = edit(TabICMS, "DBEdit20", "Valor Imposto", "VALOR_ICMS", 362, 64, 100);
  trava(DBEdit20);
  DBEdit22 = edit(TabICMS, "DBEdit22", "Base ICMS ST", "BASE_CALCULO_ICMS_ST", 8, 118, 100);
  DBEdit41 = edit(TabICMS, "DBEdit41", "Aliq. ST", "ALIQUOTA_ICMS_ST", 126, 118, 60);
  DBEdit23 = edit(TabICMS, "DBEdit23", "Valor ICMS ST", "VALOR_ICMS_ST", 244, 118, 100);
  DBEdit29 = edit(TabPisCofins, "DBEdit29", "Situação Tributária", "SITUACAO_TRIBUTARIA_PIS", 8, 20, 50, 200);
  b_situacao_pis = CriaLupaDetalhe(this, TabPisCofins, "b_situacao_pis", DBEdit29);
  DBEdit31 = edit(TabPisCofins, "DBEdit31", "Base PIS", "BASE_CALCULO_PIS", 8, 64, 100);
  DBEdit32 = edit(TabPisCofins, "DBEdit32", "Aliq. PIS", "ALIQUOTA_PIS", 126, 64, 60);
  DBEdit33 = edit(TabPisCofins, "DBEdit33", "Valor PIS", "VALOR_PIS", 244, 64, 100);
  DBEdit6 = edit(TabPisCofins, "DBEdit6", "Base COFINS", "BASE_CALCULO_COFINS", 8, 118, 100);
  DBEdit35 = edit(TabPisCofins, "DBEdit35", "Aliq. COFINS", "ALIQUOTA_COFINS", 126, 118, 60);
  DBEdit36 = edit(TabPisCofins, "DBEdit36", "Valor COFINS", "VALOR_COFINS", 244, 118, 100);
  trava(DBEdit33);
  trava(DBEdit36);

  DBEdit15->OnExit = [this](TComponent *) { NaturezaExit(); };
  b_natureza->OnClick = [this](TComponent *) {
    if (DBEdit15->CanFocus()) DBEdit15->SetFocus();
    const QVariant codigo = editor->PesquisaNaturezaItem(2);
    if (codigo.isNull()) return;
    Item()->FieldByName("CODIGO_NATUREZA_DEVOLUCAO")->SetValue(codigo);
    NaturezaExit();
  };
  DBEdit25->OnEnter = [this](TComponent *) {
    situacaoTributariaICMSAnterior = Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  };
  DBEdit25->OnExit = [this](TComponent *) { SituacaoExit(); };
  b_situacao_ICMS->OnClick = [this](TComponent *) {
    if (DBEdit25->CanFocus()) DBEdit25->SetFocus();
    QVariant codigo;
    F_PesquisaGlobal5->Open("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Situação Tributária\""
                            " FROM KOVRA_FIS.SITUACAO_TRIBUTARIA",
                            2, codigo, {}, pgWordSearch, 1, 2);
    if (codigo.isNull()) return;
    Item()->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(codigo.toString());
    SituacaoExit();
  };
  for (TDBEdit *e : {DBEdit21, DBEditdiferido}) e->OnExit = [this](TComponent *) { calculaICMS(); };
  for (TDBEdit *e : {DBEdit22, DBEdit41}) e->OnExit = [this](TComponent *) { CalculaIcmsSt(); };
  DBEdit29->OnEnter = [this](TComponent *) {
    situacaoTributariaPISCOFINSAnterior = Item()->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  };
  DBEdit29->OnExit = [this](TComponent *) { SituacaoPisExit(); };
  b_situacao_pis->OnClick = [this](TComponent *) {
    if (DBEdit29->CanFocus()) DBEdit29->SetFocus();
    QVariant codigo;
    F_PesquisaGlobal5->Open("SELECT Descricao \"Descrição\", Codigo_Situacao_pis_cofins \"Situação Tributária\""
                            " FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS",
                            2, codigo, {}, pgSingle);
    if (codigo.isNull()) return;
    Item()->FieldByName("SITUACAO_TRIBUTARIA_PIS")->SetAsString(codigo.toString());
    SituacaoPisExit();
  };
  DBEdit31->OnExit = [this](TComponent *) { CalculaPis(true); };
  DBEdit32->OnExit = [this](TComponent *) { CalculaPis(false); };
  DBEdit6->OnExit = [this](TComponent *) { CalculaCofins(true); };
  DBEdit35->OnExit = [this](TComponent *) { CalculaCofins(false); };
  Edt_ValorIPIDevolvido->OnExit = [this](TComponent *) { IpiDevolvidoExit(); };
}

TDataSet *TF_NotasFiscaisDevolucaoItensDetalhe::Item() { return editor->Q_Item_Devolucao; }

double TF_NotasFiscaisDevolucaoItensDetalhe::Campo(const char *Nome) { return Item()->FieldByName(Nome)->AsFloat(); }

void TF_NotasFiscaisDevolucaoItensDetalhe::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit15;
  TF_DetailGrid5::FormShow(Sender);
  TDataSet *i = Item();
  situacaoOriginal = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  situacaoTributariaICMSAnterior = situacaoOriginal;
  situacaoTributariaPISCOFINSAnterior = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  verifica_situacao();
  if (!DBEdit25->Text().trimmed().isEmpty() && Editando(i))
    i->FieldByName("DESCRICAO_SITUACAO_ICMS")
        ->SetValue(RetornaCampo("KOVRA_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", {},
                                situacaoOriginal.trimmed()));
  PageControl1->SetActivePage(TabICMS);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::verifica_situacao() {
  TDataSet *i = Item();
  const TSituacaoIcms s = LeSituacaoIcms(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
  const bool edita = Editando(i);
  const auto zera = [&](std::initializer_list<const char *> campos) {
    if (!edita) return;
    for (const char *c : campos) i->FieldByName(c)->SetAsFloat(0);
  };
  if (s.diferimento != 1) zera({"ICMS_DIFERIDO"});
  Habilita(DBEditdiferido, s.diferimento == 1, clMenu);
  if (edita) i->FieldByName("CODIGO_TIPO_TRIBUTACAO_ICMS")->SetAsInteger(s.tipoTributacao);
  V_CodigoTipoTributacao = s.tipoTributacao;

  const int tp = TipoTributacaoPisCofins(i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString());
  const bool pis = tp == 1 || tp == 3;
  Habilita(DBEdit32, pis, clBtnFace);
  Habilita(DBEdit35, pis, clBtnFace);
  if (!pis) zera({"VALOR_PIS", "VALOR_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"});

  Habilita(DBEdit21, s.tipoTributacao == 1);
  if (s.tipoTributacao != 1) zera({"ALIQUOTA_ICMS", "VALOR_ICMS"});
  // without ST the ST values stay as they are
  if (s.substituicao == 1 && edita && i->FindField("MODALIDADE_ICMS_ST") && i->FindField("MODALIDADE_ICMS") &&
      i->FieldByName("MODALIDADE_ICMS_ST")->IsNull())
    i->FieldByName("MODALIDADE_ICMS_ST")->SetValue(i->FieldByName("MODALIDADE_ICMS")->Value());
  for (TDBEdit *e : {DBEdit22, DBEdit41, DBEdit23}) Habilita(e, s.substituicao == 1 && s.tipoTributacao == 1);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::NaturezaExit() {
  TDataSet *i = Item();
  if (!Editando(i) || DBEdit15->Text().trimmed().isEmpty()) return;
  QString nome;
  const QString recusa = RecusaNaturezaSaida(i->FieldByName("CODIGO_NATUREZA_DEVOLUCAO")->AsFloat(),
                                             editor->valida_cfop == 1,
                                             editor->MainTable->FieldByName("UF_EMPRESA")->AsString(),
                                             editor->UfDestinatario(), nome);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEdit15);
  i->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(nome);
}

void TF_NotasFiscaisDevolucaoItensDetalhe::SituacaoExit() {
  TDataSet *i = Item();
  const QString situacao = i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
  if (!Editando(i) || situacao == situacaoTributariaICMSAnterior) return;
  const QVariant descricao = RetornaCampo("KOVRA_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria",
                                          {}, situacao.trimmed());
  i->FieldByName("DESCRICAO_SITUACAO_ICMS")->SetValue(descricao);
  if (descricao.toString().isEmpty()) RecusaDetalhe("É necessário informar a situação tributária do ICMS!", DBEdit25);
  const QString recusa = RecusaTrocaSituacaoICMS(situacaoOriginal, situacao);
  if (!recusa.isEmpty()) RecusaDetalhe(recusa, DBEdit25, mtInformation);
  verifica_situacao();
  calculaICMS();
  situacaoTributariaICMSAnterior = situacao;
}

void TF_NotasFiscaisDevolucaoItensDetalhe::SituacaoPisExit() {
  TDataSet *i = Item();
  const QString situacao = i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString();
  if (!Editando(i) || situacao == situacaoTributariaPISCOFINSAnterior || situacao.trimmed().isEmpty()) return;
  if (RetornaCampo("KOVRA_FIS.Situacao_Tributaria_pis_cofins", "Descricao", "Codigo_Situacao_pis_cofins", {},
                   situacao.trimmed())
          .toString()
          .isEmpty()) {
    for (const char *c : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"}) i->FieldByName(c)->Clear();
    RecusaDetalhe("Situação Tributária Inválida.", DBEdit29);
  }
  verifica_situacao();
  situacaoTributariaPISCOFINSAnterior = situacao;
}

void TF_NotasFiscaisDevolucaoItensDetalhe::calculaICMS() {
  TDataSet *i = Item();
  if (i->State() != dsEdit) return;
  i->FieldByName("VALOR_ICMS")
      ->SetAsFloat(ValorIcmsItem(Campo("ALIQUOTA_ICMS"), Campo("BASE_CALCULO_ICMS"), Campo("ICMS_DIFERIDO")));
}

void TF_NotasFiscaisDevolucaoItensDetalhe::CalculaIcmsSt() {
  TDataSet *i = Item();
  if (!Editando(i) || Campo("ALIQUOTA_ICMS_ST") <= 0) return;
  i->FieldByName("VALOR_ICMS_ST")
      ->SetAsFloat(Campo("BASE_CALCULO_ICMS_ST") * Campo("ALIQUOTA_ICMS_ST") / 100 - Campo("VALOR_ICMS"));
}

void TF_NotasFiscaisDevolucaoItensDetalhe::CalculaPis(bool DaBase) {
  TDataSet *i = Item();
  const double base = Campo("BASE_CALCULO_PIS"), aliquota = Campo("ALIQUOTA_PIS");
  if (!Editando(i) || (DaBase && !(base > 0 && aliquota > 0))) return;
  i->FieldByName("VALOR_PIS")->SetAsFloat(ValorPisCofins(aliquota, base));
}

void TF_NotasFiscaisDevolucaoItensDetalhe::CalculaCofins(bool DaBase) {
  TDataSet *i = Item();
  const double base = Campo("BASE_CALCULO_COFINS"), aliquota = Campo("ALIQUOTA_COFINS");
  if (!Editando(i) || (DaBase && !(base > 0 && aliquota > 0))) return;
  i->FieldByName("VALOR_COFINS")->SetAsFloat(ValorPisCofins(aliquota, base));
}

void TF_NotasFiscaisDevolucaoItensDetalhe::IpiDevolvidoExit() {
  TDataSet *i = Item();
  if (!Editando(i)) return;
  const double ipi = Campo("VALOR_IPI_DEVOLVIDO");
  if (ipi > 0 && Campo("PERC_MERCADORIA_DEVOLVIDA") == 0) calcularPercentualDevolvido();
  else if (ipi == 0 && Campo("PERC_MERCADORIA_DEVOLVIDA") > 0) i->FieldByName("PERC_MERCADORIA_DEVOLVIDA")->SetAsFloat(0);
}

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
  if (q->IsEmpty() || Campo("QUANTIDADE_DIGITADA") <= 0 || Campo("VALOR_IPI_DEVOLVIDO") <= 0) return;
  i->FieldByName("PERC_MERCADORIA_DEVOLVIDA")->SetAsFloat(q->FieldByName("PERCENTUAL")->AsFloat());
}
