#pragma once
// The editor of one stand-alone note: header, body, transport, and the note's items, titles,
// output taxes, divergences and references. Its data-aware controls bind to the list's
// DS_Nota_Saida; the list hands its Q_Nota_Saida over as the main table, and every tab
// change, close and reopen first saves the note, so that its children refer to a stored note.
#include "C_DetailGrid2.h"
#include "U_Nota_Avulsa.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include <functional>
#include <map>
#include <memory>

class TDBGrid;
class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe_Tributacao;

class TF_Nota_Avulsa_Detalhe : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa *AOwner);
  ~TF_Nota_Avulsa_Detalhe() override;

  // ---- fields other forms read
  double OldCategoria = 0, NewCategoria = 0, pesagemAnterior = 0;
  QString serie_inicial, especie_inicial;
  double nota_inicial = 0;
  int utiliza_nfe = 0, tipo_ambiente = 0, valida_cfop = 0;
  double NOTA_SERVICO_ELETRONICA = 0, NFE_PRODUTOR_RURAL = 0, NFE_transferencia_icms = 0;
  int vObrigatorioTituloReceber = 0, vCategoria = 0;

  // ---- header
  TPanel *Panel1;
  TDBEdit *DBEdit17, *DBEdit4, *DBEdit5, *DBEdit2, *DBEdit21, *DBEditPedido, *DBEdit1, *DBEdit13, *DBEdit_ChaveAcessoNFe,
      *DBCodigoAtividade;
  TDBText *DBTextCategoria, *DBTextPedido, *DBTextCliente, *DBTextPropriedade, *DBTextAtividade;
  TDBCheckBox *DBCheckBox1;
  TSpeedButton *b_categoria, *b_pedido, *b_cliente, *SpeedButton1, *B_pesqCodigoAtividade;
  TLabel *lblPropriedade, *lblComplemento;
  TPanel *pnlAtividadeServico;
  TPageControl *PageControl1;
  TTabSheet *TabSheet1, *TabSheetTrans, *TabSheet2, *TabTitulos, *TabSheet4, *TabSheet5, *TabDocumentosReferenciados, *TabContainer;
  // ---- body
  TPanel *PainelNotaReferencia, *PainelCupomFiscal;
  TGroupBox *GroupBox2, *GroupBoxCupom;
  TDBEdit *DBEdtNotaRef, *DBEditEspecieRef, *DBEditSerieRef, *DBEdit26, *DBEdit25;
  TcxDBDateEdit *cxDBDateEdit1;
  TSpeedButton *B_Nota_Referencia, *b_ecf, *btnPesquisaCupom;
  TDBText *DBTextPdv;
  TDBRadioGroup *rgpFinEmissao;
  TDBEdit *DBEdit22, *txtValorProdutos, *DBEdit24, *DBEdit8, *DBEdit14, *DBEdit18, *DBEdit15, *txtICMSST,
      *edtDESCONTO_VALOR, *DBEdit19, *DBEdit16, *DBEdit20;
  TDBText *DBTextMoeda, *DBTextCondicao, *DBTextEspecie;
  TSpeedButton *b_moeda, *b_condicao, *b_especie;
  TDBDateEdit *DBDateSaida, *DBDateEmissao;
  TLabel *lblSelo;
  TDBMemo *DBMemo1, *DBMemo2;
  // ---- transport
  TDBLookupComboBox *DBLookupModalidade;
  TDBEdit *DBEdit11, *edtPesagem, *DBEdit12, *DBEdit23, *DBEdit3, *DBEdit7, *DBEdit9, *DBEdit10, *DBEditporto;
  TDBText *DBTextTransportadora, *DBTextPorto;
  TSpeedButton *b_transportadora, *btnPesagem, *btnportoEmbarque;
  TPanel *pnlEmbarque;
  // ---- tabs
  TDBGrid *DBGrid1, *DBGrid2, *DBGrid3, *DBGridDivergencias, *DBGridDocumentos, *DBGridContainer;
  TSpeedButton *b_add_item, *b_modifica_item, *b_exclui_item;
  TSpeedButton *b_add_titulo, *b_modifica_titulo, *b_exclui_titulo;
  TSpeedButton *B_Adiciona_Trib, *B_Modifica_Trib, *B_Exclui_Trib, *b_ReprocessaTributacao;
  TSpeedButton *bAdicionaDocumentosReferenciados, *bExcluiDocumentosReferenciados;
  TSpeedButton *b_AddContainer, *b_ModificaContainer, *b_ExcluiContainer;
  TSpeedButton *b_conferir_nota, *B_Cancela;
  TMenuItem *Fechar1;
  TPopupMenu *PopupMenu3, *PopupMenu4, *PopupMenu5;
  TMenuItem *Adiciona2, *Modifica2, *Exclui2, *Adiciona3, *Modifica3, *Exclui3, *Reprocessar1, *Adiciona4, *Exclui4;

  // ---- data
  TQuery *Q_Parametros, *Q_UF, *Q_ModalidadeFrete, *Q_Divergencias, *Q_Item_Servico, *Q_Titulo_Receber, *Q_Gera_Titulo,
      *Q_Tributacao, *Q_Gera_Tributacao, *Q_NotaSaidaDocumentos, *Q_Container;
  TUpdateSQL *UPD_Tributacao, *UPD_Container, *Upd_Item_Servico;
  TDataSource *DS_Item_Servico, *DS_Titulo_Receber, *DS_Tributacao, *DS_Divergencias, *DS_ModalidadeFrete,
      *DsNotaSaidaDocumentos, *DS_Container;
  TF_Nota_Avulsa_Detalhe_Tributacao *F_Nota_Avulsa_Detalhe_Tributacao = nullptr;

  // ---- operations
  // The rows of a read that nothing done in this editor changes (settings, the category, the
  // company, the products, the tax situations and natures), read once per statement and
  // values while the editor shows one note; the caller only reads the rows.
  TQuery &LeituraDaNota(const QString &Sql, const TValoresNota &Parametros);
  // The first column of its first row, null without a row.
  QVariant ValorDaNota(const QString &Sql, const TValoresNota &Parametros);
  // Reabre false: the caller generates again right after and shows the lines then.
  void GerarTributacaoNota(int reprocesso, bool Reabre = true);
  // After an item's save or delete, in its transaction: discounts spread, items again, the
  // note's totals and its output taxes. ItemAlterado: a stored item was changed (not added
  // or deleted).
  void AtualizaNotaAposItem(bool ItemAlterado);
  // The note's products, discounts, IPI, ST, weights and total from its items.
  void Calcula_Valores();
  // A product under a fuel CFOP takes its material's ANP code and the note's state of use.
  void itemCombustivel();
  // The item's PIS and COFINS situations at its save (Simples: the simple tax page, where one
  // situation stands for both); a refusal aborts with the focus on the field.
  void SituacoesPisCofins(bool Simples);
  void b_add_itemClick(TComponent *Sender);
  void Q_Item_ServicoAfterOpen(TDataSet *DataSet);
  void Q_Item_ServicoAfterInsert(TDataSet *DataSet);
  void Q_Item_ServicoBeforePost(TDataSet *DataSet);
  void Q_Item_ServicoAfterPost(TDataSet *DataSet);
  void Q_Item_ServicoBeforeDelete(TDataSet *DataSet);
  void Q_Item_ServicoAfterDelete(TDataSet *DataSet);
  void Total_Titulo();
  void AtivaDesativaTela(bool Status);
  // Whether the note is open on screen: b_conferir_nota closes it, else reopens it (set with
  // its caption, by AtivaDesativaTela).
  bool NotaAberta = true;
  void Verifica_Divergencias();
  bool NFeTrasmitidaForaSistema();
  void cancelarNfeSistema(int idNotaFiscal, TDateTime data_cancelamento);
  void habilita_campos_transportadora();
  void ConfiguraCategoria();
  void ConfiguraCategoria(TQuery &Categoria);
  std::unique_ptr<TQuery> LeCategoria() const;
  void AtualizaNumeroNota();
  void AbreTitulos();
  // What the list switches before showing the editor: every data-entry control and menu
  // command on or off; off leaves the exit alone (and what a transfer note may change).
  void LiberaEdicao(bool Liberado);
  void LiberaCamposTransferencia();
  void MostraSomenteLeitura();

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void PageControl1Change(TComponent *Sender);
  void b_conferir_notaClick(TComponent *Sender);
  void B_CancelaClick(TComponent *Sender);
  void DBEdit17Enter(TComponent *Sender);
  void DBEdit17Exit(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);
  void DBEdit13Exit(TComponent *Sender);
  void DBEditPedidoExit(TComponent *Sender);
  void DBCodigoAtividadeExit(TComponent *Sender);
  void DBEdit11Exit(TComponent *Sender);
  void edtPesagemExit(TComponent *Sender);
  void b_add_tituloClick(TComponent *Sender);
  void b_modifica_tituloClick(TComponent *Sender);
  void b_exclui_tituloClick(TComponent *Sender);
  // A title the receivables list inserts for this note, after the list's own defaults.
  void TituloReceberAfterInsert(TDataSet *Titulo);
  void B_Adiciona_TribClick(TComponent *Sender);
  void B_Modifica_TribClick(TComponent *Sender);
  void B_Exclui_TribClick(TComponent *Sender);
  // The referenced note chosen among the company's notes to the customer's CNPJ, or typed
  // by its number, species and series of the note's company.
  void B_Nota_ReferenciaClick(TComponent *Sender);
  void DBEdtNotaRefExit(TComponent *Sender);
  // The point-of-sale device of the note's company, and its coupon chosen or typed.
  void b_ecfClick(TComponent *Sender);
  void DBEdit26Exit(TComponent *Sender);
  void btnPesquisaCupomClick(TComponent *Sender);
  void DBEdit25Exit(TComponent *Sender);
  void DBEdit25KeyPress(TComponent *Sender, QChar &Key);
  void bAdicionaDocumentosReferenciadosClick(TComponent *Sender);
  void bExcluiDocumentosReferenciadosClick(TComponent *Sender);
  void Q_NotaSaidaDocumentosAfterOpen(TDataSet *DataSet);
  void b_AddContainerClick(TComponent *Sender);
  void b_ModificaContainerClick(TComponent *Sender);
  void b_ExcluiContainerClick(TComponent *Sender);
  void Q_ContainerAfterOpen(TDataSet *DataSet);
  void Q_ContainerAfterInsert(TDataSet *DataSet);
  void Q_ContainerBeforePost(TDataSet *DataSet);

private:
  TF_Nota_Avulsa *lista;
  bool Editando() const;
  void GravaMantendoEdicao();
  void EditaTitulo(const std::function<void(class TF_Titulo_Receber_Novo &)> &Edita);
  void Pesquisa(TDBEdit *Campo);
  // The shared lookup centred on the screen (and widened for the referenced notes), its own
  // place and size given back afterwards.
  void PesquisaCentrada(const QString &Sql, int Coluna, QVariant &Resultado, int Operador, int Campo, bool Amplia);
  // The coupons of a device issued from a date on (number and e-document 0: any), as a
  // statement whose values the program formats.
  QString ConsultaCupons(double Pdv, const QDate &Emissao, double Numero, double IdNotaFiscal) const;
  // Species, series, number, e-document and date of the note the condition finds into the
  // referenced note; false when there is none.
  bool CopiaNotaReferenciada(const QString &Condicao, const TValoresNota &Valores);
  // Device and date of the coupon panel, or the refusal naming what is missing.
  bool ConfereDispositivoCupom(const QString &Objeto);
  // The description of a code into the note (the exits of currency, condition and species).
  void Descricao(TDBEdit *Campo, const QString &Tabela, const QString &Coluna, const QString &Chave, const QString &Destino);
  void HabilitaCliente();
  void ReabreDaNota(TQuery *Q);
  void ExecutaDaNota(TQuery *Bloco);
  void ConfiguraNumeracao(bool foraDoSistema);
  // Whether the current row of Mostrada is, column by column (but Ignora), what Sql reads for
  // it now: Sql takes Mostrada's parameters and the row's key Chave as :CHAVE_DA_LINHA.
  static bool MostraLinhaGravada(TQuery *Mostrada, const QString &Chave, const QString &Sql, const QString &Ignora = {});
  // Whether the list's row of the note is what the list's own statement reads for it now.
  bool ListaMostraNotaGravada() const;
  // Whether the items show what is stored: every other item's discount fields (those the
  // discount spread writes) as they stand, the current item once it took its stored row. Its
  // reads go with those already added to Leitura.
  bool ItensMostramGravados(TDatabase::ReadAhead &Leitura);
  std::unique_ptr<TQuery> itemGravado, descontosGravados;
  // The item the last save posted was a new one.
  bool itemInserido = false;
  // Each item as the totals and the discount check read it, kept while the dataset changes
  // no record but the one it is on.
  class TItensLidos;
  std::unique_ptr<TItensLidos> itensLidos;
  std::map<QString, std::unique_ptr<TQuery>> leiturasDaNota;
  // The database's write count as the opening began: the same at the close, and the list's row
  // still shows what the list read.
  quint64 escritasNaAbertura = 0;
  // Reopening a closed note whose NF-e went nowhere yet drops that NF-e; one the authority
  // has, or is handling, keeps the note closed.
  void DescartaNFeAoReabrir();
};

extern TF_Nota_Avulsa_Detalhe *F_Nota_Avulsa_Detalhe;
