#pragma once
// "Adiciona Pedido ao Romaneio": the clerk builds a load list out of the closed orders the
// order browser offers, puts them into loading order and sends the load list to
// expedition. Everything is written at once; the browser (F_DigitacaoPedido) gives the
// company, period, team or region and the user's rights.
#include "C_Form5.h"

#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include <vector>

// The offered orders of the team or region kind; with FiltroEntrega, the delivery-date
// variant (no marker line, always the emission-date range); with Carregamento, those of the
// loading-order screen (every order not cancelled of the period, no marker line).
QString SQLPedidosOferecidosRomaneio(bool Equipe, bool FiltroEntrega, bool Carregamento = false);

// One zirevevi order per load list.
inline constexpr const char *ZireveviPorRomaneio =
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Zirevevi ! ";

class TF_AdicionaPedidoRomaneio : public TF_Single_Form5 {
public:
  // Carregamento: the loading-order screen's queries, grids, weight and sending.
  explicit TF_AdicionaPedidoRomaneio(TComponent *AOwner, bool Carregamento = false);

  TSpeedButton *b_enviar, *b_Romaneio;
  TPanel *pnFiltros, *pnBotoes, *pnOrdem, *pnRodape;
  TCheckBox *chkMeusPedidos, *CHK_FiltroData;
  TcxDateEdit *EDT_DataInicial, *EDT_DataFinal;
  TButton *B_Filtrar;
  TLabel *lblObservacoes, *Label2, *Label3, *Label4, *Label5;
  TEdit *Edit1;
  TRadioGroup *rdgNomeSocialRazaoSocial;
  TGroupBox *GroupBox1, *GroupBox2;
  TDBGrid *DBGrid1, *DBGrid2;
  TButton *b_Adiciona_Todos, *b_Adiciona, *b_Remove_Todos, *b_Remove, *b_Sobe, *b_Desce;
  TQuery *Q_Pedidos, *Q_PedidosEquipe, *Q_PedidosRegiao, *Q_PedidoEquipeFiltroData, *Q_PedidoRegiaoFiltroData,
      *Q_Pedido_Romaneio, *Q_OrdemCarregamento, *Q_Zirevevi, *Q_Inverte_Ordem, *Q_VerificaRoteirizacao;
  TDataSource *DS_Pedidos, *DS_Pedido_Romaneio;

  QString sequencial_romaneio;
  bool existe_romaneio = false;
  int ordem_carregamento = 0;
  QString clausula_in;
  QString vFiltro_digitacao_pedido;
  QString FSQLRomaneio;
  bool FIsRegiao = false, FIsEquipe = false;
  // 0 while the browser passes the orders it shows: their period does not apply
  int filtrarData = 1;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action);
  virtual void b_AdicionaClick(TComponent *Sender);
  virtual void b_Adiciona_TodosClick(TComponent *Sender);
  void b_RemoveClick(TComponent *Sender);
  void b_Remove_TodosClick(TComponent *Sender);
  void b_SobeClick(TComponent *Sender);
  void b_DesceClick(TComponent *Sender);
  void b_EnviarClick(TComponent *Sender);
  void b_RomaneioClick(TComponent *Sender);
  void chkMeusPedidosClick(TComponent *Sender);
  void CHK_FiltroDataClick(TComponent *Sender);
  void B_FiltrarClick(TComponent *Sender);
  void CliqueTitulo(TColumn *Column);
  void rdgNomeSocialRazaoSocialPropertiesChange(TComponent *Sender);
  void Q_PedidosBeforeOpen(TDataSet *DataSet);
  void Q_PedidosAfterOpen(TDataSet *DataSet);
  void Q_Pedido_RomaneioAfterOpen(TDataSet *DataSet);
  void Q_Pedido_RomaneioAfterScroll(TDataSet *DataSet);

  // Creates a load list from the order under the cursor, or lets the user choose one;
  // false when the user cancelled the choice.
  bool CriaRomaneio();
  QVariant BuscaObjetoCusto(double Pedido);
  // Each order of the batch goes through the production and overdue-customer checks and
  // joins the load list while it is on none.
  // With a position (0 or more) every order of the batch takes it.
  void IncluiPedidosRomaneio(const std::vector<double> &Pedidos, const QString &Romaneio, int Posicao = -1);
  // The current offered order waits for its release from production (told so), at a plant
  // that produces to order.
  bool EmProducao();
  void GravaOrdemCarregamento(double Pedido, int Posicao);
  void VerificaRomaneioPendente();
  void ValidaRomaneioIntegrado(double Romaneio);
  void CarregaParametrosPedidos();
  void ReposicionaRegistro();
  void AjustaLayout();

protected:
  const bool carregamento;
  void AbrePedidos();
  void AbreRomaneio();
  int MaiorOrdem();
  void Renumera();
  void AtualizaPeso();
  // The load list's orders into clausula_in and their weight shown.
  void PesaRomaneio();
  void Reinicia();
  void MostraContagem();
  bool Zirevevi(TDataSet *d) const;
  // The selected offered orders (all of them with Todos), in list order.
  void AdicionaPedidos(bool Todos);
  // Orders out of the load list (an invoiced one stops it all); false when refused.
  bool RemovePedidos(const std::vector<double> &Pedidos);
  void ExcluiRomaneioVazio();
};

extern TF_AdicionaPedidoRomaneio *F_AdicionaPedidoRomaneio;
