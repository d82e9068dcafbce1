#pragma once
// One item of a stand-alone note: a product or a service with its quantity, weight, prices,
// discount and taxes, bound to the editor's DS_Item_Servico. The values follow what the
// clerk types (U_Nota_Avulsa_Detalhe_Item_Calculo); the pages follow the order category:
// the simple taxes, the complement note's taxes or the service note's ISS.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <StdCtrls.h>

class TDBGrid;

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Item : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe *AOwner);

  // ---- working fields other routines read
  QString campoDesconto, metodo_pis_cofins, v_operacao, old_produto, old_cfop, situacaoTributariaICMSAnterior;
  double new_peso = 0, old_peso = 0, new_quantidade = 0, old_quantidade = 0, new_unitario = 0, old_unitario = 0;
  double valorTotalProdutosNota = 0, v_base_cheia = 0, nota_servico_eletronica = 0;
  int v_nota_complementar = 0, v_lancar_item_valor_total = 0, v_controle_patrimonial = 0;
  int V_Diferimento = 0, V_SomaIpiBaseCalculoIcms = 0;
  QString operacao_controle_patrimonial;
  double vicmsDiferidoGrupoICMS = 0, V_aliquota_ICMS = 0;

  // ---- header
  TDBRadioGroup *ZoruzoDBRadioGroup1;
  TLabel *lblCodigo;
  TDBEdit *DBEdit9, *DBEditUnidade, *DBEdit2, *DBEdit3, *DBEdit4, *DBEditPauta, *DBEdit6, *DBEdit7, *DBEdit5, *DBEditDespesas;
  TSpeedButton *b_produto;
  TDBMemo *DBMemo1;
  // ---- pages
  TPageControl *PageControl1;
  TTabSheet *tsImpostos, *tsPatrimonio, *TabSheetComplemento, *TabSheetNFSE;
  TDBEdit *DBEditNCM, *DBEdit15, *DBEdit25, *DBEditIcms, *DBEditReducao, *DBEditDiferido, *DBEditBaseIcms, *DBEditValorIcms,
      *DBEditCstIpi, *DBEditIpi, *DBEditIpiValor, *DBEditCstPis, *DBEditPis, *DBEditCofins;
  TSpeedButton *b_NaturezaOperacao, *b_situacao;
  TDBText *DBTextNatureza, *DBTextSituacao;
  // the complement note's own CFOP, situation and ICMS
  TDBEdit *DBEditCfopComplemento, *DBEditCstComplemento, *DBEditIcmsComplemento, *DBEditBaseComplemento,
      *DBEditValorComplemento;
  TDBEdit *DBEditIss;
  // ---- DIFAL
  TGroupBox *TabDIFAL;
  TDBEdit *Db_BaseCalcUFTermino1, *DBEditAliquotaDestino, *DBEditValorInicio, *DBEditReducaoDestino, *DBEditPartilha,
      *DBEditValorTermino, *DBEditPobreza, *DBEditValorPobreza;
  TSpeedButton *btnCalculoDifal1;
  TQuery *Q_Entidade;
  // ---- warehouse and assets
  TDBEdit *edtAlmoxarifado;
  TDBText *DBTextAlmoxarifado;
  TSpeedButton *btnAlmoxarifadoEstoque, *B_AdicionaAdiantamento, *B_ExcluiAdiantamento;
  TQuery *Q_Bens;
  TUpdateSQL *UPD_Bens;
  TDataSource *DS_Bens;
  TDBGrid *DBGridBens;

  // ---- operations
  void Valor_Total();
  void Valor_Unitario();
  double RetornaCfopGrupoIcms(bool ComProduto, double SequencialNota);
  void CalculaDifal();
  QString RetornaFormaDifalConsumidorFinal();
  // The products and services the clerk may sell on this note: false after its message.
  bool ValidaProdutoServico();

  void FormShow(TComponent *Sender) override;
  void ZoruzoDBRadioGroup1Click(TComponent *Sender);
  void DBEdit9Exit(TComponent *Sender);
  void DBEdit15Exit(TComponent *Sender);
  void DBEdit25Exit(TComponent *Sender);
  void b_produtoClick(TComponent *Sender);
  void b_NaturezaOperacaoClick(TComponent *Sender);
  void b_situacaoClick(TComponent *Sender);
  void btnAlmoxarifadoEstoqueClick(TComponent *Sender);
  void edtAlmoxarifadoExit(TComponent *Sender);
  void B_AdicionaAdiantamentoClick(TComponent *Sender);
  void B_ExcluiAdiantamentoClick(TComponent *Sender);

private:
  TF_Nota_Avulsa_Detalhe *editor;
  bool Editando() const;
  // Quantity, weight or unit price, typed: the total (or the price) again.
  void Recalcula();
  TDBEdit *CfopNaTela() const;
  TDBEdit *SituacaoNaTela() const;
};

extern TF_Nota_Avulsa_Detalhe_Item *F_Nota_Avulsa_Detalhe_Item;
