#pragma once
// The item screen of an incoming invoice, as the invoice's detail screen uses it. The
// factory builds the module's own screen (U_Nota_Entrada_Detalhe_Item_Novo) unless a caller
// registers another one. Every data control of the screen is bound to
// the detail screen's DS_Item_Entrada, so the screen edits the current row of its
// Q_Item_Entrada and the detail screen's item events run while it is open.
#include "C_DetailGrid2.h"

#include <Buttons.h>
#include <ComCtrls.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <functional>

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
public:
  using TF_DetailGrid2::TF_DetailGrid2;

  bool ClickAdiciona = false;  // opened to add an item
  int controle_patrimonial = 0;
  QString vOperacaoControlePatrimonial;  // 'A', 'R' or 'T'

  // NOTA_COMPLEMENTO and NOTA_TRANSFERENCIA_ICMS of the note's category.
  TQuery *Q_Categoria = nullptr;
  TQuery *Q_TotalLote = nullptr;  // QUANTIDADE of the item's batches (:SEQUENCIAL_ITEM_ENTRADA)
  TQuery *Q_Bem = nullptr;  // ID_BEM and DESCRICAO by :CODIGO_BEM
  TQuery *Q_SeriePlaca = nullptr;  // by :SEQUENCIAL_ITEM_ENTRADA
  TQuery *Q_Objeto_Custo_Empenho = nullptr;  // codigo_material, codigo_almoxarifado, SEQUENCIAL_NOTA_ENTRADA

  TDBEdit *DBEdit1 = nullptr;  // material
  TSpeedButton *b_fornecedor = nullptr;  // the material's lookup
  TDBEdit *DBEdit11 = nullptr;  // warehouse
  TSpeedButton *b_almoxarifado = nullptr;
  TDBEdit *DBEdit13 = nullptr;  // quantity
  TEdit *Edit1 = nullptr;  // the supplier's code of the material
  TDBEdit *DBEdit29 = nullptr;  // asset code
  TSpeedButton *SpeedButton8 = nullptr;  // its lookup
  TPageControl *PageControl1 = nullptr;
  TTabSheet *tsICMSST = nullptr, *tsImportacao = nullptr;  // the ICMS ST tab and the "DI" page
  TDBEdit *DBEditBaseST = nullptr, *DBEditAliquotaST = nullptr, *DBEditReducaoST = nullptr, *DBEditValorST = nullptr;
  TDBRadioGroup *rgFormatoST = nullptr;  // FORMATO_ICMS_ST_RETIDO
  // the import tab's pages the header's checks of the declaration and its values show
  TPageControl *pgcImportacao = nullptr;
  TTabSheet *tsDeclaracao = nullptr, *tsValoresImportacao = nullptr;
  TDBEdit *DBEditUFDesembaraco = nullptr;
  TDBRadioGroup *rgTipoDI = nullptr;
  TRadioGroup *rgTipoIntermediador = nullptr;
  TLabel *lblIntermediador = nullptr;
  TDBEdit *edtIntermediador = nullptr;
  TSpeedButton *btnIntermediador = nullptr;
  TDBText *dbNomeIntermediador = nullptr;
  TDBEdit *edtNotaRemessa = nullptr;
  TDBEdit *DBEdit16 = nullptr;  // ICMS reduction
  TDBEdit *DBEdit37 = nullptr;  // internal rate of the DIFAL
  TDBEdit *DBEdit12 = nullptr;  // PERCENTUAL_DESCONTO_ITEM
  TDBEdit *DBEdit17 = nullptr;  // VALOR_DESCONTO_ITEM

  // Sums the note's item discounts (without that item unless it is 0) plus Desconto: the
  // header's discount edit is open only when that is 0; with "S" the sum is written into
  // the header's DESCONTOS.
  virtual bool configurarCampoDesconto(double SequencialItemEntrada, double Desconto, const QString &GravarValor) = 0;
  // The current item's unit cost for average costing, written into MainTable's row.
  virtual void Valor_Unitario(TComponent *Sender) = 0;
  // The same as the first-generation mapping import costs its items: the goods before the
  // item discount, their share of the note cut to two decimals. Bind MainTable to the
  // header's Q_Item_Entrada, put the row in edit, call, post.
  virtual void CalculaValorUnitarioCusto(TComponent *Sender) = 0;
  // Applies the three tax situations to the current item.
  virtual void verifica_situacao(const QString &SituacaoICMS, const QString &SituacaoIPI, const QString &SituacaoPisCofins,
                                 bool Pergunta, bool AtualizaBase, bool AtualizaValorImposto, bool AtualizaBaseIPI,
                                 bool AtualizaValorIPI, bool AtualizaBasePisCofins, bool AtualizaBaseISS,
                                 bool AtualizaValorPis, bool AtualizaValorCofins, bool AtualizaValorISS,
                                 bool AtualizaValorDesoneracao) = 0;
  // False, after its own message, when the asset's CIAP instalments do not add up.
  virtual bool validaSomaParcelaCIAPBem() = 0;
  virtual bool GerarBem() = 0;
  virtual void atualizaDadosBemPatrimonio() = 0;
  // Deletes the item's CIAP instalments, committed.
  virtual void excluirCiapItem(double SequencialItemEntrada) = 0;
  // The CFOP's exit: the PIS/COFINS credit bases and types the CFOP allows.
  virtual void DBEdit18Exit(TComponent *Sender) = 0;
  // The PIS (Imposto 3) or COFINS (4) credit rate of the item row, as a fraction: the
  // observation rate of its CFOP and company, shared by its classification's presumed credit.
  // A read that fails raises naming what it read, so no item is posted with a rate of 0.
  static double BuscaAliquotaPisCofins(TDataSet *QueryItem, int Imposto);
};

extern TF_Nota_Entrada_Detalhe_Item_Novo *F_Nota_Entrada_Detalhe_Item_Novo;

using TFabricaItemEntrada = std::function<TF_Nota_Entrada_Detalhe_Item_Novo *(TComponent *Dono)>;
// Another factory in place of the module's; an empty one leaves the header without a screen.
void RegistraTelaItemEntrada(TFabricaItemEntrada Fabrica);
// The screen built by the factory, or null when an empty one was registered.
TF_Nota_Entrada_Detalhe_Item_Novo *CriaTelaItemEntrada(TComponent *Dono);
