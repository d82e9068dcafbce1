/*
 * Lists the manifest events of one access key with the web service's reply to the selected one.
 * MostraHistoricoManifesto creates the form, loads the key through AbreHistorico and shows it
 * modally; the refresh button runs the same load again. The event names come from an SQL
 * expression built out of one code table, which other queries can use through
 * DescricaoEventoManifesto.
 */
#include "U_HistoricoManifesto.h"

#include "U_Nota_Entrada_Novo.h"

#include <DBCtrls.h>
#include <DBGrids.h>

namespace {

// The history codes of the events: the tax authority's event numbers, and the letters of
// the older integration.
const struct {
  const char *codigo, *descricao;
} EventosManifesto[] = {{"1", "Confirmação da Operação"},
                        {"CO", "Confirmação da Operação"},
                        {"2", "Ciência da Operação"},
                        {"CC", "Ciência da Operação"},
                        {"3", "Desconhecimento"},
                        {"DO", "Desconhecimento"},
                        {"4", "Operação não Realizada"},
                        {"OR", "Operação não Realizada"},
                        {"X", "Desacordo"},
                        {"CX", "Cancelamento Desacordo"}};

}  // namespace

// Builds a DECODE from the table: for H.CODIGO_EVENTO it starts DECODE(H.CODIGO_EVENTO, '1',
// 'Confirmação da Operação', and goes on pair by pair. There is no default, so an unlisted code
// gives NULL. Coluna goes into the SQL as written and must be a column expression, not a value.
QString DescricaoEventoManifesto(const QString &Coluna, bool ComCancelamentoDesacordo) {
  QStringList partes{Coluna};
  for (const auto &e : EventosManifesto)
    if (ComCancelamentoDesacordo || QString(e.codigo) != "CX")
      partes << QString("'%1'").arg(e.codigo) << QString("'%1'").arg(e.descricao);
  return "DECODE(" + partes.join(", ") + ")";
}

TF_HistoricoManifesto::TF_HistoricoManifesto(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_HistoricoManifesto");
  SetCaption("Histórico de Manifestação do Destinatário");
  SetBounds(0, 0, 900, 520);
  Q_Historico = ConsultaNotaEntrada(this, "Q_Historico",
                                    "SELECT H.*, " + DescricaoEventoManifesto("H.CODIGO_EVENTO", false) +
                                        " DESCRICAO_EVENTO\n"
                                        "  FROM KOVRA_NFE.HISTORICO_MANIFESTO H\n"
                                        " WHERE H.CHAVE_ACESSO = :chave\n"
                                        " ORDER BY H.DATA_EVENTO DESC, H.ID_HISTORICO_MANIFESTO DESC");
  DS_Historico = new TDataSource(this);
  DS_Historico->SetName("DS_Historico");
  DS_Historico->SetDataSet(Q_Historico);
  // The inherited save button serves as a refresh: B_GravaClick is overridden to read again and
  // saves nothing. The commands for a new record are hidden because the history is only viewed.
  B_Grava->SetCaption("&Sincronizar");
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  auto *retorno = CreateControl<TPanel>(this, this, "Panel_Retorno");
  retorno->SetAlign(alBottom);
  retorno->SetHeight(170);
  CriaRotulo(this, retorno, "Label_Retorno", "Retorno Web Service", 8, 4, 200);
  DBMemo1 = CreateControl<TDBMemo>(this, retorno, "DBMemo1");
  DBMemo1->SetBounds(8, 22, 880, 140);
  // Bound to the grid's data source, so the memo follows the selected row without any code.
  DBMemo1->SetDataSource(DS_Historico);
  DBMemo1->SetDataField("WEBSERVICE_RETORNO");
  DBMemo1->SetReadOnly(true);
  DBMemo1->Font()->SetName("Courier New");
  DBGrid1 = CriaGradeLeitura(this, this, "DBGrid1", DS_Historico,
                             {{"CHAVE_ACESSO", "Chave", 340},
                              {"DESCRICAO_EVENTO", "Evento", 170},
                              {"DATA_EVENTO", "Data Evento", 130},
                              {"USUARIO", "Usuário", 100},
                              {"JUSTIFICATIVA", "Justificativa", 200}});
  DBGrid1->SetAlign(alClient);
  DBGrid1->ColumnByFieldName("JUSTIFICATIVA")->SetPropertiesClass<TcxMemoProperties>();
}

void TF_HistoricoManifesto::AbreHistorico(const QString &Chave) {
  Q_Historico->Close();
  Q_Historico->ParamByName("chave")->SetAsString(Chave);
  Q_Historico->Open();
  // Set after each Open, when the query's fields are sure to exist.
  Q_Historico->FieldByName("DATA_EVENTO")->SetDisplayFormat("dd/mm/yyyy hh:mm:ss");
}

void TF_HistoricoManifesto::B_GravaClick(TComponent *) {
  // The key is still held by the query's parameter, so the form keeps no copy of it.
  AbreHistorico(Q_Historico->ParamByName("chave")->AsString());
}

void MostraHistoricoManifesto(TComponent *Dono, const QString &Chave, bool Sincronizar) {
  // The form is freed on return, even if the query raises, rather than staying with Dono until
  // that is destroyed.
  std::unique_ptr<TF_HistoricoManifesto> form(CreateForm<TF_HistoricoManifesto>(Dono));
  form->B_Grava->SetVisible(Sincronizar);
  form->Grava1->SetVisible(Sincronizar);
  form->AbreHistorico(Chave);
  form->ShowModal();
}
