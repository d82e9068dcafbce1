#pragma once
// "Cancelamento": confirms the cancellation of the notes selected in a manager with a
// justification and, for load-list notes whose goods were loaded by reader, the destination
// of the goods: a closed physical receipt ("Desistência da Venda") or a destination order to
// which the shipped boxes are transferred ("Novo Faturamento"). It cancels nothing: what the
// user decides goes back through dadosCancelamento, the per-note choices in the selection's
// working columns. Transfers made while it is open are undone on every way out but a
// confirmed OK; a transfer that cannot be undone keeps it open.
// The caller creates it, sets the selection and the callback, shows it and releases it.
#include "C_Form5.h"

#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxGrid.h>

#include <QMap>

#include <functional>

class TQuery;
class TF_ExportacaoProdutosExpedidos;

class TF_eDocCancelamento : public TF_Single_Form5 {
public:
  explicit TF_eDocCancelamento(TComponent *AOwner);

  TSpeedButton *SpeedButton3;
  TPanel *pnlJustificativa, *pnlMotivoCancelamento, *pnlRecepcaoFisica, *pnlPedidoDestino, *pnlRealizouTransferencia,
      *pnlDocumentosItensLeitor;
  TLabel *lblJustificativa, *lblMotivo, *lblRecepcaoFisica, *lblPedidoDestino;
  TMemo *MemoJustificativaCancelamento;
  TComboBox *cmbJustificativa;  // the usual reasons, filling the justification
  TRadioButton *rdbDesistenciaVenda, *rdbNovoFaturamento;
  TEdit *edtRecepcaoFisica, *edtPedidoDestino;
  TSpeedButton *spBtnPesquisaRecepFisica, *spBtnPesquisaPedidoDestino;
  TButton *btnTranferenciaExpedicao;
  TCheckBox *ckbRealizaTransferencia;
  TGroupBox *grpBoxVariasNotasSelecionadas;
  TDataSource *dtsDocumentosComLeitor;
  TcxGridDBTableView *cxGrid2Level1NotasFat;
  TcxGridDBColumn *cxGrid2Level1NotasFatDocumento, *cxGrid2Level1NotasFatRecepcaoFisica,
      *cxGrid2Level1NotasFatPedidoDestino, *cxGrid2Level1NotasFatTransferenciaExpedicao,
      *cxGrid2Level1NotasFatbotaoTranferenciaExpedicao;

  // Set by the caller: the manager's selection (one row per note, id_nota_fiscal; with the
  // working columns codigo_empresa, sequencial_nota, sequencial_pedido, numero_documento,
  // qtd_itens_leitor, id_recepcao_produto, sequencial_pedido_destino,
  // finalizada_tranferencia_pedido in cached updates), whether the manager shows its
  // load-list tab, the company's utiliza_nfe, the reprint value and where the answers go
  // (justification, reason, confirmed, destination order, receipt, reprint).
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
       vRecepcaoAutomatica = false, vVariosDocumentosComLeitor = false;
  double oldPedido = 0, newPedido = 0;

  // Reads the reader items of the selection and the company's settings and lays the panels
  // out (also run when the dialog shows). A selection without the working columns (a manager
  // that keeps none) reads each note's order and reader items itself; the documents grid of
  // several notes then stops, as it has nowhere to keep the per-note choices.
  void preparaSelecao();
  static void validaJustificativa(const QString &justificativa);
  void validaReimpressao(const QString &) {}
  void ValidarRecepcaoFisica();
  bool ValidaPedido(double vOldDestino, double vDestino, double vOrigem);
  void ValidaPedidoDestino();

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action);
  void SpeedButton3Click(TComponent *Sender);
  void B_SairClick(TComponent *Sender) override;
  void rdbDesistenciaVendaClick(TComponent *Sender);
  void rdbNovoFaturamentoClick(TComponent *Sender);
  void edtRecepcaoFisicaExit(TComponent *Sender);
  void edtPedidoDestinoExit(TComponent *Sender);
  void spBtnPesquisaRecepFisicaClick(TComponent *Sender);
  void spBtnPesquisaPedidoDestinoClick(TComponent *Sender);
  void btnTranferenciaExpedicaoClick(TComponent *Sender);
  void dtsDocumentosComLeitorDataChange(TDataSource *Sender, TField *Field);
  // Enter in the column of the chosen reason: validates the row and moves to the next one.
  void cxGrid2Level1NotasFatEditKeyDown(TComponent *Sender, int &Key, TShiftState Shift);
  void cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(TComponent *Sender, int AButtonIndex);
  void cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(TComponent *Sender, int AButtonIndex);
  void cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(TComponent *Sender, int AButtonIndex);

  // How the transfer form is made (tests may watch it); a new one per piece of work.
  std::function<TF_ExportacaoProdutosExpedidos *()> CriaTransferencia;

protected:
  // vMotivoCancelamento, vRecepcaoFisica and vPedidoDestino from the controls.
  void lerDadosCancelamento();

private:
  void configurarPaineisCancelamento();
  void habilitarControlesMotivo();
  void habilitarControlesTransferencia();
  bool verificaTransferenciaConcluida();
  bool desfazerTransferenciasCancelamento();
  bool desfazerTransferenciaPedido(double destino, double origem);
  void dimensiona();
  void removeFiltro();
  QString retornaSQLRecepcaoFisica() const;
  QString retornaSQLPedidoDestino() const;
  // The order query of a destination order: TOTAL, EXPEDIDO, EXPEDIDO_PEDIDO, EXPEDIDO_PEDIDO_ATUAL.
  struct TPedidoDestino {
    int total = 0, expedido = 0, expedidoPedido = 0, expedidoPedidoAtual = 0;
  };
  TPedidoDestino consultaPedido(double pedido) const;
  // The current note: from the selection's columns, or read by its id when they are missing.
  struct TDocumento {
    double sequencialNota = 0, codigoEmpresa = 0, sequencialPedido = 0;
    int itensLeitor = 0;
  };
  TDocumento documentoAtual() const;
  bool colunasDeTrabalho() const;
  double valorLinha(const QString &coluna) const;
  void gravaLinha(const QString &coluna, const QVariant &valor);
  std::unique_ptr<TF_ExportacaoProdutosExpedidos> novaTransferencia();
  // The destination order each row held at its last Enter (the value before the current edit).
  QMap<double, double> FDestinoAnterior;
  bool FPercorrendo = false;
  double FCodigoEmpresa = 0;
};
