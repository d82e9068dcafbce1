#pragma once
// "Assistente - Devolução Mercadoria": what follows the entry of returned goods. The reason,
// the returned order updated in the database, then by kind of return a collection
// instruction, a settlement, a receivable or payable title, or an order re-invoicing the
// returned products with their shipped boxes. Everything the wizard and the screens it opens
// write is one transaction, begun at the order update: "&Concluir" commits it, "&Cancelar"
// undoes it.
#include "C_Form.h"

#include <DBTables.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>

struct TContextoDevolucao;
class TF_DevolucaoMercadoria;

// The key list of a return's re-invoicing orders: each order saved during the return, for the
// load list its entry's close makes and for the manual export of shipped products.
constexpr int ChaveDevolucao = 61;

class TF_DevolucaoMercadoriaAssistente : public TForm {
public:
  explicit TF_DevolucaoMercadoriaAssistente(TComponent *AOwner);
  ~TF_DevolucaoMercadoriaAssistente() override;

  QString tipo_devolucao;
  double sequencial_pedido_abatimento = 0;
  bool atualiza_item = false;
  double pedido = 0;
  int v_controla_numeracao_pedido = 0;
  double gerou_titulo = 0;
  bool titulo_devolucao = false;

  // One step: its page and navigation buttons; Encerra: its forward button ends the wizard
  // ("&Concluir") rather than going on (set with the caption, by OfereceConcluir).
  struct TPasso {
    TPage *Pagina = nullptr;
    TButton *Voltar = nullptr, *Avancar = nullptr, *Cancelar = nullptr;
    bool Encerra = false;
  };
  static void OfereceConcluir(TPasso &Passo, bool Encerra);
  TNotebook *Notebook1;
  TPasso Passos[12];
  TEdit *CurrencyEdit1, *CurrencyEdit2;
  TSpeedButton *SpeedButton17, *SpeedButton21, *SpeedButton38;
  TLabel *Label16;
  TcxRadioGroup *cxRadioGroup1;
  TButton *B_AtualizaPedido, *B_Instrucao1, *B_Instrucao2, *B_BaixaTitulo, *B_GerarPedido, *B_Instrucao5,
      *B_TituloReceber, *B_ExportacaoProdutos, *B_ExportacaoManual, *B_Instrucao9, *B_TituloPagar;

  // The order record the re-invoicing entry edits (U_DevolucaoMercadoriaAssistente_Pedido.cpp):
  // its defaults after an insert and the rules of its save.
  TQuery *Q_Pedido, *Q_PedidoAgrupado, *Q_Verifica_Categoria, *Q_ValidaPedido, *Q_Empresa, *I_OcorrenciaPedido;
  TUpdateSQL *UPD_Pedido;
  TDataSource *DS_Pedido;
  void Q_PedidoAfterInsert();
  void Q_PedidoBeforePost();
  TStoredProc *StoredProc1;

  void FormShow(TComponent *Sender);
  int Passo() const { return Notebook1->PageIndex(); }

  void CurrencyEdit1Exit(TComponent *Sender);
  void SpeedButton17Click(TComponent *Sender);
  void SpeedButton21Click(TComponent *Sender);
  void SpeedButton38Click(TComponent *Sender);
  void B_AtualizaPedidoClick(TComponent *Sender);
  void InstrucaoClick(TComponent *Sender);
  void B_Instrucao2Click(TComponent *Sender);
  void B_BaixaTituloClick(TComponent *Sender);
  void B_GerarPedidoClick(TComponent *Sender);
  void B_TituloReceberClick(TComponent *Sender);
  void B_ExportacaoProdutosClick(TComponent *Sender);
  void B_ExportacaoManualClick(TComponent *Sender);
  void TituloPagarClick(TComponent *Sender);
  void VoltarClick(int Passo);
  void AvancarClick(int Passo);
  void CancelarClick(int Passo);

private:
  void ConfiguraPedido();
  // A numbered order's occurrence, written with its first save.
  bool ocorrencia_pendente = false;
  TF_DevolucaoMercadoria *Tela() const;
  int Tipo() const;
  bool Integral() const;
  void Mostra(int Passo);
  void Conclui(bool DoPasso11);
  void ParaPasso1();
  // The return's transaction, begun when the first write of the return comes.
  void Transacao();
  // The order whose titles an instruction works on and its grouped distribution.
  double PedidoTitulos();
  double NotaDevolucao();
  TContextoDevolucao ContextoDevolucao(double Pedido);
  void AbreInstrucao(double Pedido, const QVariant &Instrucao, bool TravaTudo);
};

extern TF_DevolucaoMercadoriaAssistente *F_DevolucaoMercadoriaAssistente;
