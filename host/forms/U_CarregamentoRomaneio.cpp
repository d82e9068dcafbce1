#include "U_CarregamentoRomaneio.h"

#include "FiltroTela.h"
#include "FrameworkDaSessao.h"
#include "U_KOVRA.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <SysUtils.h>

namespace {

// items waiting to be loaded: not cancelled, nothing to invoice yet
const char *const ItensPorCarregar = "NVL(I.CANCELADO, 0) = 0 AND NVL(I.QUANTIDADE_FATURAR, 0) = 0";

}  // namespace

TF_CarregamentoRomaneio::TF_CarregamentoRomaneio(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_CarregamentoRomaneio");
  SetCaption("Carregamento de Romaneios");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMaximize);
  SetBounds(0, 0, 900, 480);

  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL\n"
                              "FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2");
  DS_Empresa = CriaFonteLeitura(this, "DS_Empresa", Q_Empresa);
  Q_Romaneios = ConsultaNomeada(
      this, "Q_Romaneios",
      QString("SELECT R.SEQUENCIAL_ROMANEIO, R.DATA, R.OBSERVACOES, COUNT(DISTINCT P.SEQUENCIAL_PEDIDO) PEDIDOS\n"
              "FROM KOVRA_VEN.ROMANEIO R, KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_PEDIDO I\n"
              "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
              "  AND R.CODIGO_EMPRESA = :EMPRESA AND NVL(R.EXPEDIDO, 0) = 1 AND NVL(R.SITUACAO, 'A') <> 'C'\n"
              "  AND P.SITUACAO = 'A' AND %1\n"
              "GROUP BY R.SEQUENCIAL_ROMANEIO, R.DATA, R.OBSERVACOES ORDER BY R.SEQUENCIAL_ROMANEIO")
          .arg(ItensPorCarregar));
  Q_Romaneios->ParamByName("EMPRESA")->SetDataType(ftFloat);
  DS_Romaneios = CriaFonteLeitura(this, "DS_Romaneios", Q_Romaneios);

  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Lista os romaneios enviados à expedição",
                         FamiliaAntiga);
  b_Carregar = CriaBotao(this, ToolBar1, "b_Carregar", "&Carregar",
                         "Carrega os romaneios selecionados como os pedidos foram feitos", FamiliaAntiga);
  Panel_Filtro = CriaPainelFiltro(this);
  combo_empresas = CriaListaFiltro(this, Panel_Filtro, "combo_empresas", "lblEmpresa", "Empresa", 8, 300, DS_Empresa,
                                   "CODIGO_EMPRESA", "RAZAO_SOCIAL");

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Romaneios);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
  DBGrid1->BeginUpdate();
  DBGrid1->AddColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 80);
  DBGrid1->AddColumn("DATA", "Data", 130);
  DBGrid1->AddColumn("PEDIDOS", "Pedidos", 60);
  DBGrid1->AddColumn("OBSERVACOES", "Observações", 400);
  DBGrid1->EndUpdate();

  B_Localiza->OnClick = [this](TComponent *) { Localiza(); };
  b_Carregar->OnClick = [this](TComponent *s) { b_CarregarClick(s); };
  combo_empresas->OnCloseUp = [this](TComponent *) { Localiza(); };
}

void TF_CarregamentoRomaneio::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(RetornaEmpresa());
  Localiza();
}

void TF_CarregamentoRomaneio::Localiza() {
  Q_Romaneios->Close();
  Q_Romaneios->ParamByName("EMPRESA")->SetValue(combo_empresas->KeyValue());
  Q_Romaneios->Open();
  b_Carregar->SetEnabled(!Q_Romaneios->IsEmpty());
}

void TF_CarregamentoRomaneio::b_CarregarClick(TComponent *) {
  QStringList romaneios;
  for (Q_Romaneios->First(); !Q_Romaneios->Eof(); Q_Romaneios->Next())
    if (DBGrid1->SelectedRows()->CurrentRowSelected()) romaneios << Q_Romaneios->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  if (romaneios.isEmpty()) {
    MessageDlg("Selecione o(s) romaneio(s) a carregar.", mtWarning, {mbOK});
    return;
  }
  // every item as ordered: a weighed cut by its kilos in whole pieces of the stock's average
  // weight, a unit item by its units at that weight
  for (const QString &romaneio : romaneios) {
    const QString medio = "NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), (SELECT PR.PESO_LIQUIDO FROM KOVRA_VEN.PRODUTO PR"
                          " WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO))";
    const QString peso = "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(" + medio + ", 0) ELSE I.QUANTIDADE END";
    const QString pecas = "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE GREATEST(1, ROUND(I.QUANTIDADE / NVL(NULLIF(" +
                          medio + ", 0), I.QUANTIDADE))) END";
    auto q = NovaConsulta("UPDATE KOVRA_VEN.ITEM_PEDIDO I SET EXPEDIDO = 1, QUANTIDADE_PESO = " + peso +
                          ", QUANTIDADE_PESO_BRUTO = " + peso + ", QUANTIDADE_EXPEDIDO = " + pecas +
                          ", QUANTIDADE_FATURAR = " + pecas +
                          "\n WHERE I.SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO P"
                          " WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.SITUACAO = 'A') AND " + ItensPorCarregar);
    q->ParamByName("R")->SetAsFloat(romaneio.toDouble());
    q->ExecSQL();
  }
  MessageDlg("Romaneio(s) " + romaneios.join(", ") + " carregado(s).", mtInformation, {mbOK});
  Localiza();
}

void AbreCarregamentoRomaneio(HostSession &session) {
  FrameworkDaSessao framework(session);
  ExibeFormulario(CreateForm<TF_CarregamentoRomaneio>(Application), true);
}
