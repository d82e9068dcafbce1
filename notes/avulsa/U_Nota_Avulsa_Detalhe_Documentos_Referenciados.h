#pragma once
// Picks the documents a stand-alone note refers to: own incoming or outgoing e-documents of
// an entity, category and emission period, or a third party's document by its access key.
// Confirming writes the chosen rows of KOVRA_MAT.NOTA_SAIDA_DOCUMENTOS in one transaction.
#include "C_Consult_Form.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <StdCtrls.h>

class TDBGrid;

class TF_Nota_Avulsa_Detalhe_Documentos_Referenciados : public TF_Consult_Form {
public:
  explicit TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(TComponent *AOwner);

  double vSeqeuncialNotaSaida = 0;

  TSpeedButton *blocaliza, *bConfirmar, *bCancelar;
  TRadioButton *RBNotaEntrada, *RBNotaSaida, *rdbTerceiro;
  TPanel *PnlFiltros, *pnlChave;
  TEdit *EdtCategora, *EdtEntidade, *edtChaveAcesso;
  TSpeedButton *BCategoria, *BEntidade;
  TLabel *LblCategoria, *LblEntidade;
  TDateTimePicker *EdtDataEmissaoInicial, *EdtDataEmissaoFinal;
  TQuery *Q_Documentos, *Q_InsereDocumentos;
  TUpdateSQL *Upd_Documentos;
  TDataSource *DS_Documentos;
  TDBGrid *DBGrid1;

  void FormShow(TComponent *Sender) override;
  void RBNotaEntradaClick(TComponent *Sender);
  void RBNotaSaidaClick(TComponent *Sender);
  void rdbTerceiroClick(TComponent *Sender);
  void BCategoriaClick(TComponent *Sender);
  void EdtCategoraExit(TComponent *Sender);
  void BEntidadeClick(TComponent *Sender);
  void EdtEntidadeExit(TComponent *Sender);
  void blocalizaClick(TComponent *Sender);
  void bConfirmarClick(TComponent *Sender);
  // The key panel instead of the filters and the list, or back.
  void AlternaChaveAcesso(bool Chave);
};
