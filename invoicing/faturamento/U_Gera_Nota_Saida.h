#pragma once
// Outbound notes of the invoicing screen's current load list made by hand, one customer
// at a time: the header is committed at once, the items come from the item dialog, and
// leaving computes the last note's taxes, drops the notes left empty and undoes the
// invoicing when no note is left.
#include <DBGrids.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include "C_Form.h"

#include <functional>
#include <vector>

class TF_Gera_Nota_Saida_Produto;

class TF_Gera_Nota_Saida : public TF_Single_Form {
public:
  explicit TF_Gera_Nota_Saida(TComponent *AOwner);

  double nota_saida = 0;          // the note being filled; 0 before the first one
  double item_saida = 0;          // item chosen for removal
  double item_saida_produto = 0;  // item being saved
  double peso_bruto = 0, peso_liquido = 0;
  int utiliza_nfe = 0, tipo_ambiente = 0;

  TLabel *Label8, *Label4, *Label7, *L_Peso_Distribuido, *L_Total_Pecas, *L_Total_Quilos;
  TcxDateEdit *ZoruzoDateTimeEdit1, *ZoruzoDateTimeEdit2;
  TEdit *Edit2, *Edit3;
  TSpeedButton *b_cliente, *b_categoria, *b_executa, *SpeedButton1, *SpeedButton2, *SpeedButton3, *b_Detalhe;
  TCheckBox *CheckBox1;
  TMenuItem *GerarNota1;
  TQuery *Q_Pedido, *Q_Item_Pedido, *Q_ItemPedidoDistribuir, *Q_Parametros, *Q_CategoriaPedido,
      *Q_Peso_Romaneio;
  // The current note's items (cached updates, written through Upd_Item_Saida).
  TQuery *Q_Item_Saida;
  TUpdateSQL *Upd_Item_Saida;
  // Batch lists: the texts are copied into Q_Item_Pedido_Lote before it is opened.
  TQuery *Q_Item_Pedido_Lote, *Q_BkpItemPedidoLote, *Q_ItemLoteDistribuir, *Q_Composicao, *Q_ExisteComposicao,
      *Q_ExisteSimilar, *Q_GrupoIcms, *Q_Totais;
  TDataSource *DS_Item_Pedido, *DS_Item_Saida, *DS_Peso_Romaneio;
  TDBGrid *DBGrid1, *DBGrid2;

  void AtivaQuery();
  void SpeedButton1Click(TComponent *Sender);
  void SpeedButton2Click(TComponent *Sender);
  void Q_Item_SaidaAfterInsert(TDataSet *DataSet);
  void Q_Item_SaidaBeforePost(TDataSet *DataSet);
  void Q_Item_SaidaAfterPost(TDataSet *DataSet);
  void Q_Item_SaidaAfterDelete(TDataSet *DataSet);
  // Commit hook of the item dialog: 0 after a save marks every batch the item counted.
  void MarcaLotesDistribuidos(int Operacao);
  void Atualiza_Totais();
  void Atualiza_Pesos();
  void FormShow(TComponent *Sender) override;
  void FormCloseQuery(TComponent *Sender, bool &CanClose);
  void b_executaClick(TComponent *Sender);
  void SpeedButton3Click(TComponent *Sender);
  void b_DetalheClick(TComponent *Sender);
  void b_clienteClick(TComponent *Sender);
  void b_categoriaClick(TComponent *Sender);
  void Edit2Exit(TComponent *Sender);
  void Edit3Exit(TComponent *Sender);

  double Romaneio() const;
  bool Consolidado() const;

private:
  void Tributacao();
  // Opens one batch list into Q_Item_Pedido_Lote, adds its weights and keeps its batches.
  void SomaLotes(TQuery *Lista, const std::function<void(TQuery *)> &Parametros, double &Bruto, double &Tara);
  void AtualizaRodape();
  void DialogoItem(const std::function<void(TF_Gera_Nota_Saida_Produto *)> &Acao);
  std::vector<double> lotes_item;  // every batch counted for the item being saved
  // The number, species and series of the next note; called inside the insert's transaction.
  void Numeracao(double &Numero, QString &Especie, QString &Serie);
};

extern TF_Gera_Nota_Saida *F_Gera_Nota_Saida;
