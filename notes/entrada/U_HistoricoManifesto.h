#pragma once
// "Histórico de Manifestação do Destinatário": the manifest events recorded for one access
// key, newest first, with the tax authority's reply of each.
#include "C_DetailGrid5.h"

class TDBGrid;
class TDBMemo;

class TF_HistoricoManifesto : public TF_DetailGrid5 {
public:
  explicit TF_HistoricoManifesto(TComponent *AOwner);

  TQuery *Q_Historico;  // :chave
  TDataSource *DS_Historico;
  TDBGrid *DBGrid1;
  TDBMemo *DBMemo1;  // "Retorno Web Service"

  void AbreHistorico(const QString &Chave);
  // "&Sincronizar": the key's history read again.
  void B_GravaClick(TComponent *Sender) override;
};

// Opens the history of the key modally; the invoice list shows "&Sincronizar", the list of
// documents issued to the company does not.
void MostraHistoricoManifesto(TComponent *Dono, const QString &Chave, bool Sincronizar);

// The SQL expression that names the manifest event code held in the column; the code of
// the disagreement's cancellation ('CX') is named only when asked.
QString DescricaoEventoManifesto(const QString &Coluna, bool ComCancelamentoDesacordo);
