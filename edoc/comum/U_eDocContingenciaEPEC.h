#pragma once
// The NF-e issued in EPEC contingency and not yet authorised, sent to the tax authority
// through the manager that opened the dialog, optionally after regenerating their data.
// Notes sent from here stay listed (key list 2) so that their outcome shows.
#include "C_DetailGrid5.h"

#include <QSet>

#include <functional>

class TcxGrid;
class TcxGridDBTableView;
class TRichEdit;

// What the dialog uses of the manager: its selection of key list 1, the operation that
// sends that selection from its current row on, and its progress log.
struct TGerenciadorEPEC {
  TQuery *Q_NFeSelecionada = nullptr;
  std::function<void(TQuery *)> resolverNFeFacade;
  TRichEdit *RichProgresso = nullptr;
};

class TF_eDocContingenciaEPEC : public TF_DetailGrid5 {
public:
  TF_eDocContingenciaEPEC(TComponent *AOwner, const TGerenciadorEPEC &gerenciador);

  TQuery *Q_Nota;
  TDataSource *DS_Nota;
  TcxGrid *cxGrid1;
  TcxGridDBTableView *DBTVNota;
  TRichEdit *RichProgresso;
  TLabel *lblEnviados, *lblAutorizados, *lblErros;
  TSpeedButton *B_Localiza, *B_Exportar, *B_Transmitir, *B_Resolver, *B_SelecionarTodos, *B_DesmarcarTodos,
      *B_InverterSelecao;
  bool vEnviandoSefaz = false;
  int qtdEnvio = 0;

  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;
  void abrirLista();
  // 1 ticks, 0 unticks, -1 inverts every row the grid shows.
  void marcar(int valor);
  void transmitir(bool regerar);
  // The note's NF-e data built again from its items, in one transaction.
  void regerarNFe(double idNota);

private:
  void mostraContadores();
  void contaEnvio();
  TGerenciadorEPEC gerenciador;
  // True only while the manager sends; the ticked notes its send reached.
  bool contandoEnvios = false;
  QSet<double> notasEnviadas;
};
