#pragma once
// One cargo manifest: numbered and dated, linked to a freight bill by its number, with the
// bill's notes attached as items (only notes of the bill's company, each note once).
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>

class TF_ManifestoCargaDetalhe : public TF_DetailGrid2 {
public:
  explicit TF_ManifestoCargaDetalhe(TComponent *AOwner);

  QString notas;             // the note list of the bill looked up last
  double NumeroProposto = 0; // the number shown when a new manifest opened
  TDBEdit *DBEdit1;
  TDBDateEdit *DBDateEdit1;
  TDBMemo *DBMemo1;
  TDBNumEdit *DBNumEdit2;
  TSpeedButton *b_frete, *b_anexa, *b_exclui;
  TDBGrid *DBGrid1;
  TQuery *Q_ManifestoCargaItem, *Q_Numero, *Q_PesquisaNotas, *Q_Pesquisa;
  TUpdateSQL *Upd_ManifestoCargaItem;
  TDataSource *DS_ManifestoCargaItem;

  void FormShow(TComponent *Sender) override;
  void DBNumEdit2Exit(TComponent *Sender);
  void b_freteClick(TComponent *Sender);
  void b_anexaClick(TComponent *Sender);
  void b_excluiClick(TComponent *Sender);

private:
  void AbreItens();
};

extern TF_ManifestoCargaDetalhe *F_ManifestoCargaDetalhe;
