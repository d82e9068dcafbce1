#pragma once
// "Observações": edits the free-text observation of the documents selected in an e-document
// manager (body observation of outbound notes "ns", additional observation of incoming notes
// "ne", general observation of CT-e "ct", complementary information of manifests "mdf") and
// writes the same text to every selected document in one transaction; any other kind saves
// nothing. The opener calls the five setters, shows it modally and releases it.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>

class IImplementsEdoc;

class TF_eDocObservacao : public TF_DetailGrid5 {
public:
  explicit TF_eDocObservacao(TComponent *AOwner);

  TLabel *lblObservacoes;
  TDBMemo *DBMemo1;

  void prc_set_database(TDatabase *p_database) { _database = p_database; }
  void prc_set_dsObservacoes(TDataSource *p_dataSource);
  void prc_set_situacaoDocumento(const QString &p_situacao) { _situacao = p_situacao; }
  void prc_set_telaEdoc(IImplementsEdoc *p_telaEdoc) { _telaEdoc = p_telaEdoc; }
  void prc_set_tipoObservacao(const QString &p_tipoObservacao) { _tipoObservacao = p_tipoObservacao; }

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void gravaObservacoes();
  void gravarObservacaoSaida(TQuery *Q_Notas);
  void gravarObservacaoEntrada(TQuery *Q_Notas);
  void gravarObservacaoCTe(TQuery *Q_Notas);

private:
  // The update of one table for every selected row, after the question for several rows.
  void gravar(TQuery *Q_Notas, const QString &bloco, const QString &chave, const QString &documento);
  QString _situacao, _tipoObservacao;
  TDatabase *_database = nullptr;
  IImplementsEdoc *_telaEdoc = nullptr;
  TDataSource *_dataSource = nullptr;
};

extern TF_eDocObservacao *F_eDocObservacao;

// The managers' way in: the dialog, owned by the manager, on its observations data source
// (open on the document, its column TIPO the kind), given the document's situation, the
// database of the save, the data source and the manager; shown modally and released.
void MostraObservacoesEdoc(TComponent *Dono, IImplementsEdoc *Edoc, TDatabase *Database, TDataSource *Observacoes,
                           const QString &Situacao);
