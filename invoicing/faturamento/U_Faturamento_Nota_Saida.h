#pragma once
// The outbound-note editor of the invoiced-notes browser: one note's header, items,
// transport, values with discounts and taxes, and receivable titles. The note is the
// browser's current row of Q_Nota_Fiscal, which the browser hands over as the main
// table; saving it is the base's save (post, apply and commit in one transaction).
// Discount and weighing rows are stored as each is posted, their own transaction each.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TDBGrid;
class TDataSource;
class TF_Nota_Faturada;
class TF_Faturamento_Nota_Saida_Item;

class TF_Faturamento_Nota_Saida : public TF_DetailGrid2 {
public:
  // Its owner is the browser whose current note it edits.
  explicit TF_Faturamento_Nota_Saida(TF_Nota_Faturada *AOwner);

  // ---- header
  TPanel *Panel_Cabecalho;
  TDBEdit *DBEdit_Numero, *DBEdit_Especie, *DBEdit_Serie, *DBEdit_Pedido, *DBEdit_Cliente, *DBEdit_Categoria;
  TDBText *DBText_RazaoSocial, *DBText_Categoria;
  TDBDateEdit *DBDate_Emissao, *DBDate_Saida;
  TDBEdit *DBEdit_SeloNumero, *DBEdit_SeloDigito, *DBEdit_SeloSerie;
  TLabel *Label_Selo, *Label_SeloDigito, *Label_SeloSerie;
  TPageControl *PageControl1;
  TTabSheet *TabItens, *TabTransporte, *TabValores, *TabTitulos;
  TPopupMenu *PopupAbas;
  TMenuItem *Itens1, *Transporte1, *Valores1, *Titulos1;

  // ---- items
  TDBGrid *DBGrid_Itens;
  TPanel *Panel_Itens;
  TSpeedButton *b_AdicionaItem, *b_ModificaItem, *b_ExcluiItem;
  TGroupBox *GroupBox_Volumes;
  TDBEdit *DBEdit_EspecieVolumes, *DBEdit_QuantidadeVolumes, *DBEdit_Marca, *DBEdit_PesoLiquido, *DBEdit_PesoBruto,
      *DBEdit_TotalProdutos;
  TDBMemo *DBMemo_ObservacaoCorpo;

  // ---- transport
  TDBEdit *DBEdit_Transportadora, *DBEdit_Frete, *DBEdit_AliquotaFrete;
  TDBText *DBText_Transportadora;
  TDBRadioGroup *DBRadio_TipoFrete;

  // ---- values
  TLabel *Label_Produtos, *Label_Descontos, *Label_Total;
  TDBGrid *DBGrid_Descontos, *DBGrid_Tributacao;
  TPanel *Panel_Descontos;
  TSpeedButton *b_AdicionaDesconto, *b_ModificaDesconto, *b_ExcluiDesconto, *b_Gerar;
  TPopupMenu *PopupDescontos;
  TMenuItem *AdicionaDesconto1, *ModificaDesconto1, *ExcluiDesconto1;
  TDBText *DBText_CodigoNatureza, *DBText_DescricaoNatureza;
  TDBMemo *DBMemo_Observacoes;

  // ---- titles
  TEdit *Edit1, *Edit2, *Edit3;  // collection kind, sales agent, payment condition code
  TLabel *Label_Especie, *Label_Agente, *Label_Condicao;
  TDBGrid *DBGrid_Titulos;
  TSpeedButton *b_GerarTitulos, *b_AdicionarTitulos, *b_ModificarTitulos;
  TPopupMenu *PopupTitulos;
  TMenuItem *GerarTitulos1, *AdicionarTitulos1, *ModificarTitulos1;

  // ---- data
  TDataSource *DS_Nota, *DS_Item_Saida, *DS_Desconto, *DS_Tributacao, *DS_Titulos;
  TQuery *Q_Item_Saida, *Q_Item_Saida_MetodoC, *Q_Tributacao_Saida, *Q_Desconto_Nota, *Q_Total_Desconto, *Q_Totais,
      *Q_Totais_MetodoC, *Q_Titulos, *Q_Titulos_MetodoC, *Q_ValidaPedido;
  TUpdateSQL *UpdateItem, *UpdateDesconto;
  TF_Faturamento_Nota_Saida_Item *F_Faturamento_Nota_Saida_Item;

  int plano_contas_unificado = 0;
  QString numero_pedido;  // the order number when the form was shown
  double item_saida = 0;  // key of the item being deleted

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;

  // The note's totals from its stored items and discounts, written into the note.
  void Atualiza_Totais();
  // Exit checks of the header and title fields.
  void DBEdit_PedidoExit(TComponent *Sender);
  void DBEdit_ClienteExit(TComponent *Sender);
  void DBEdit_CategoriaExit(TComponent *Sender);
  void DBEdit_TransportadoraExit(TComponent *Sender);
  void Edit1Exit(TComponent *Sender);
  void Edit2Exit(TComponent *Sender);
  void Edit3Exit(TComponent *Sender);
  // Item actions (the item form edits the row).
  void b_AdicionaItemClick(TComponent *Sender);
  void b_ModificaItemClick(TComponent *Sender);
  void b_ExcluiItemClick(TComponent *Sender);
  // Discounts, taxes, titles.
  void b_AdicionaDescontoClick(TComponent *Sender);
  void b_ModificaDescontoClick(TComponent *Sender);
  void b_ExcluiDescontoClick(TComponent *Sender);
  void b_GerarClick(TComponent *Sender);
  void b_GerarTitulosClick(TComponent *Sender);
  void b_AdicionarTitulosClick(TComponent *Sender);
  void b_ModificarTitulosClick(TComponent *Sender);
  void EditaTitulos(const std::function<void(class TF_Titulo_Receber_Novo *)> &Edita);
  // F3 in a field: its lookup; the chosen code goes into the field and its exit check runs.
  void Pesquisa(TWinControl *Campo);

  // The browser this editor belongs to.
  TF_Nota_Faturada *Browser() const { return browser; }
  // The items, the discounts, the taxes and the titles of the note, opened again.
  void AbreItens();
  void AbreTitulos();
  // Saves a note being edited or inserted and puts it back into edit mode.
  void GravaNota();
  // The audit line of the current item.
  void AuditaItem(const QString &Operacao, const QString &Acao);

private:
  TF_Nota_Faturada *browser;
  double Nota() const;
  void AbreDescontos();
  void AbreTributacao();
  void MostraTitulos();
  void DepoisDoItem();
  bool CampoObrigatorio(TEdit *Campo, const QString &Mensagem);
};
