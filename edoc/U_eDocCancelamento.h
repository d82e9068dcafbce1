#pragma once
// "Cancelamento": confirms the cancellation of the notes selected in a manager with a
// justification and, for load-list notes whose goods were loaded by reader, the destination
// of the goods. It cancels nothing: what the user decides goes back through dadosCancelamento.
// The caller creates it, sets the selection and the callback, shows it and releases it.
#include "C_Form5.h"

#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <functional>

class TQuery;

class TF_eDocCancelamento : public TF_Single_Form5 {
public:
  explicit TF_eDocCancelamento(TComponent *AOwner);

  TSpeedButton *SpeedButton3;
  TPanel *pnlJustificativa, *pnlMotivoCancelamento, *pnlRecepcaoFisica, *pnlPedidoDestino, *pnlRealizouTransferencia;
  TLabel *lblJustificativa, *lblMotivo, *lblRecepcaoFisica, *lblPedidoDestino;
  TMemo *MemoJustificativaCancelamento;
  TRadioButton *rdbDesistenciaVenda, *rdbNovoFaturamento;
  TEdit *edtRecepcaoFisica, *edtPedidoDestino;
  TSpeedButton *spBtnPesquisaRecepFisica, *spBtnPesquisaPedidoDestino;
  TButton *btnTranferenciaExpedicao;
  TCheckBox *ckbRealizaTransferencia;

  // Set by the caller: the manager's selection (one row per note, id_nota_fiscal), whether
  // the manager shows its load-list tab, the company's utiliza_nfe, the reprint value and
  // where the answers go (justification, reason, confirmed, destination order, receipt,
  // reprint).
  TQuery *Q_NFeSelecionada = nullptr;
  bool vNotaFaturamento = false;
  int utiliza_nfe = 0;
  int imprime = 0;
  std::function<void(const QString &justificativa, const QString &motivo, bool confirmado, double pedidoDestino,
                     double recepcaoFisica, bool reimprime)>
      dadosCancelamento;

  QString vMotivoCancelamento = "D";
  int vRecepcaoFisica = 0, vPedidoDestino = 0, vQtdNfeSelecComLeitor = 0;
  bool vExistePedidoItensLeitor = false, vConfirma = false, vExigeRecepcaoFisicaDesistencia = false,
       vRecepcaoAutomatica = false;

  // Reads the reader items of the selection and the company's settings and lays the panels
  // out. The documents grid of several notes is not built: a selection that needs it stops.
  void preparaSelecao();
  static void validaJustificativa(const QString &justificativa);
  void validaReimpressao(const QString &) {}
  void ValidarRecepcaoFisica();

  void FormShow(TComponent *Sender) override;
  void SpeedButton3Click(TComponent *Sender);
  void B_SairClick(TComponent *Sender) override;
  void rdbMotivoClick(TComponent *Sender);
  void edtRecepcaoFisicaExit(TComponent *Sender);
  void spBtnPesquisaRecepFisicaClick(TComponent *Sender);

private:
  void habilitarControlesMotivo();
  void lerDadosCancelamento();
  void dimensiona();
  // The note's outgoing note, company and reader items (the current selection row).
  struct TDocumento {
    double sequencialNota = 0, codigoEmpresa = 0;
    int itensLeitor = 0;
  };
  TDocumento documento(double idNota) const;
  TDocumento FDocumento;
};
