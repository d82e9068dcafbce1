#include "U_LiberacaoExpedicao.h"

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

const char *const SqlPedidos =
    "SELECT P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO, P.DATA_ENTREGA, P.CODIGO_CLIENTE, E.NOME RAZAO_SOCIAL,\n"
    "  DECODE(P.SITUACAO_PRODUCAO, 'PL', 'Planejamento', 'PR', 'Produzindo') DESCRICAO_SITUACAO_PRODUCAO\n"
    "FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C, KOVRA_VEN.ENTIDADE E\n"
    "WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND E.ID_ENTIDADE(+) = C.ID_ENTIDADE\n"
    "  AND P.CODIGO_EMPRESA = :EMPRESA AND NVL(P.FECHADO, 0) = 1 AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
    "  AND P.SITUACAO NOT IN ('C', 'R', 'F') AND P.SITUACAO_PRODUCAO IN ('PL', 'PR')\n"
    "ORDER BY P.NUMERO_PEDIDO";

}  // namespace

TF_LiberacaoExpedicao::TF_LiberacaoExpedicao(TComponent *AOwner) : TF_Single_Form(AOwner) {
  SetName("F_LiberacaoExpedicao");
  SetCaption("Liberação para Expedição");
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMaximize);
  SetBounds(0, 0, 900, 480);

  Q_Empresa = ConsultaNomeada(this, "Q_Empresa",
                              "SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL\n"
                              "FROM KOVRA_FIS.EMPRESA WHERE KOVRA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 2");
  DS_Empresa = CriaFonteLeitura(this, "DS_Empresa", Q_Empresa);
  Q_Pedidos = ConsultaNomeada(this, "Q_Pedidos", SqlPedidos);
  Q_Pedidos->ParamByName("EMPRESA")->SetDataType(ftFloat);
  DS_Pedidos = CriaFonteLeitura(this, "DS_Pedidos", Q_Pedidos);

  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Lista os pedidos em produção da empresa",
                         FamiliaAntiga);
  b_Liberar = CriaBotao(this, ToolBar1, "b_Liberar", "Li&berar", "Libera os pedidos selecionados para a expedição",
                        FamiliaAntiga);
  Panel_Filtro = CriaPainelFiltro(this);
  combo_empresas = CriaListaFiltro(this, Panel_Filtro, "combo_empresas", "lblEmpresa", "Empresa", 8, 300, DS_Empresa,
                                   "CODIGO_EMPRESA", "RAZAO_SOCIAL");

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Pedidos);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
  const struct {
    const char *campo, *titulo;
    int largura;
  } colunas[] = {{"NUMERO_PEDIDO", "Pedido", 70},       {"DATA_EMISSAO", "Emissão", 80},
                 {"DATA_ENTREGA", "Entrega", 80},       {"CODIGO_CLIENTE", "Cliente", 60},
                 {"RAZAO_SOCIAL", "Razão Social", 300}, {"DESCRICAO_SITUACAO_PRODUCAO", "Produção", 110}};
  DBGrid1->BeginUpdate();
  for (const auto &c : colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura);
  DBGrid1->EndUpdate();

  B_Localiza->OnClick = [this](TComponent *) { Localiza(); };
  b_Liberar->OnClick = [this](TComponent *s) { b_LiberarClick(s); };
  combo_empresas->OnCloseUp = [this](TComponent *) { Localiza(); };
}

void TF_LiberacaoExpedicao::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_Empresa->Open();
  combo_empresas->SetKeyValue(RetornaEmpresa());
  Localiza();
}

void TF_LiberacaoExpedicao::Localiza() {
  Q_Pedidos->Close();
  Q_Pedidos->ParamByName("EMPRESA")->SetValue(combo_empresas->KeyValue());
  Q_Pedidos->Open();
  b_Liberar->SetEnabled(!Q_Pedidos->IsEmpty());
}

void TF_LiberacaoExpedicao::b_LiberarClick(TComponent *) {
  QList<double> pedidos;
  QStringList numeros;
  for (Q_Pedidos->First(); !Q_Pedidos->Eof(); Q_Pedidos->Next())
    if (DBGrid1->SelectedRows()->CurrentRowSelected()) {
      pedidos << Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
      numeros << Q_Pedidos->FieldByName("NUMERO_PEDIDO")->AsString();
    }
  if (pedidos.isEmpty()) {
    MessageDlg("Selecione o(s) pedido(s) a liberar para a expedição.", mtWarning, {mbOK});
    return;
  }
  // an order another clerk took to a load list or released meanwhile is left as it is
  for (double pedido : pedidos) {
    auto q = NovaConsulta("UPDATE KOVRA_VEN.PEDIDO SET SITUACAO_PRODUCAO = 'FI' WHERE SEQUENCIAL_PEDIDO = :P"
                          " AND SITUACAO_PRODUCAO IN ('PL', 'PR') AND SEQUENCIAL_ROMANEIO IS NULL");
    q->ParamByName("P")->SetAsFloat(pedido);
    q->ExecSQL();
  }
  MessageDlg("Pedido(s) " + numeros.join(", ") + " liberado(s) para a expedição.", mtInformation, {mbOK});
  Localiza();
}

void AbreLiberacaoExpedicao(HostSession &session) {
  FrameworkDaSessao framework(session);
  ExibeFormulario(CreateForm<TF_LiberacaoExpedicao>(Application), true);
}
