#pragma once
// "Detalhes Nota Fiscal": corrects an outbound note that exists, in place on the browser's
// MainTable row. The identity stays locked; the clerk changes category, references,
// transport, volumes, observations, seal, currency, the access key until an NF-e text
// exists, the IPI and, with the value right, the totals. Below the note: its items of one
// of four kinds, its discounts and its tax summary rows, whose posting rules live here
// and are fired by the child forms' saves.
#include "C_DetailGrid5.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <Dialogs.h>
#include <StdCtrls.h>

#include <functional>

class TDBGrid;
class TF_NotasFiscais;
class TF_NotasFiscaisTributacaoDetalhe;
class TF_NotasFiscaisGadoItensDetalhe;

// The note's kind decides its recipient and its item page.
enum class TTipoNotaDetalhe { Avulsa, Faturamento, DevolucaoMaterial, DevolucaoGado };
TTipoNotaDetalhe TipoNotaDetalhe(const QString &DescOrigem, const QString &RamoAtividade, int SituacaoDev);

// The outbound natures of operation (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA 'DE',
// 'FE' or 'EI', OPERACAO_ST_DIEF), as a statement to select from.
const char *NaturezasSaidaNota();

// The message box of a refused check, the focus back on the control, then the silent abort.
[[noreturn]] void RecusaDetalhe(const QString &Mensagem, TWinControl *Foco, TMsgDlgType Tipo = mtError);
// Why an outbound CFOP does not fit the company's and the recipient's states (empty when it
// does); Nome takes its name. Without ValidaCfop only its existence counts.
QString RecusaNaturezaSaida(double Cfop, bool ValidaCfop, const QString &UfEmpresa, const QString &UfDestino,
                            QString &Nome);

// How the editor and its row forms lay out a field: a data-aware edit under its caption (none
// when empty), a text beside it, and a lookup button after it that F3 in the edit clicks
// while the button is enabled and shown.
TDBEdit *CriaEditDetalhe(TForm *Form, TWinControl *Pai, const QString &Nome, const QString &Titulo, TDataSource *Fonte,
                         const QString &Campo, int X, int Y, int W, int LarguraTitulo);
TDBText *CriaTextoDetalhe(TForm *Form, TWinControl *Pai, const QString &Nome, TDataSource *Fonte, const QString &Campo,
                          int X, int Y, int W);
TSpeedButton *CriaLupaDetalhe(TForm *Form, TWinControl *Pai, const QString &Nome, TDBEdit *Edit);
// The item forms' edits over one source: as CriaEditDetalhe, the caption as wide as the edit
// and at least Legenda (110 unless given).
inline auto EditsDoItem(TForm *Form, TDataSource *Fonte) {
  return [Form, Fonte](TWinControl *Pai, const QString &Nome, const QString &Titulo, const QString &Campo, int X, int Y,
                       int W, int Legenda = 110) {
    return CriaEditDetalhe(Form, Pai, Nome, Titulo, Fonte, Campo, X, Y, W, W > Legenda ? W : Legenda);
  };
}
// An item's edit shown but closed to the clerk.
void TravaEditDetalhe(TDBEdit *Edit);

// The freight modes a layout version offers: 0-4 and 9, every mode from version 4 on.
QString SQLModalidadeFrete();

class TF_NotasFiscaisDetalhe : public TF_DetailGrid5 {
public:
  // Bound to the browser's note row (its DS_MainTable) and company list.
  TF_NotasFiscaisDetalhe(TComponent *AOwner, TF_NotasFiscais *Navegador);
  ~TF_NotasFiscaisDetalhe() override;

  // ---- form state
  QString v_calculo_faturamento;
  double utiliza_nfe = 0;
  bool alterou_tributacao = false;
  int valida_cfop = 0;
  double NFE_transferencia_icms = 0;
  TTipoNotaDetalhe tipoNota = TTipoNotaDetalhe::Faturamento;

  // ---- header band
  TPanel *PanelCabecalho, *PanelIdentificacao, *PanelPropriedade, *PanelCategoria, *PanelChave;
  TDBEdit *DBEditNumero, *DBEditEspecie, *DBEditSerie, *DBEditDestinatario, *DBEditEmpresa, *DBEditUF, *DBEditPropriedade;
  TDBText *DBTextDestinatario, *DBTextEmpresa, *DBTextUF, *DBTextSituacao, *DBTextPropriedade;
  TLabel *lblDestinatario;
  TSpeedButton *b_empresa, *b_uf, *b_destinatario, *b_propriedade;
  TDBEdit *DBEdit11;  // category
  TSpeedButton *b_categoria;
  TDBText *DBTextCategoria;
  TDBEdit *DBEditChave;

  TPageControl *PageControl1;
  TTabSheet *TabCorpo, *TabItensAvulsa, *TabItensFaturamento, *TabItensDevolucao, *TabItensGado, *TabTransporte,
      *TabValores, *TabDocumentos;

  // ---- body
  TPanel *PainelNotaReferencia, *PainelCupom;
  TDBEdit *DBEditEspecieRef, *DBEditSerieRef, *DBEdtNotaRef;
  TSpeedButton *B_Nota_Referencia;
  TDBText *DBTextDataRef;
  TDBEdit *DBEdit8;  // ECF equipment
  TSpeedButton *b_ecf;
  TDBText *DBTextPdv;
  TDBEdit *DBEditCupom;
  TDBDateEdit *DBDateCupom;
  TDBEdit *DBEditMoeda;
  TSpeedButton *b_moeda;
  TDBText *DBTextMoeda;
  TDBDateEdit *DBDateSaida, *DBDateEmissao;
  TDBEdit *DBEditSeloNumero, *DBEditSeloDigito, *DBEditSeloSerie;
  TGroupBox *GroupVolumes, *GroupLivro;
  TDBEdit *DBEditEspecieVolumes, *DBEditQuantidadeVolumes, *DBEditPesoLiquido, *DBEditPesoBruto, *DBEditDespesas,
      *DBEditMarca;
  TDBMemo *DBMemoCorpo, *DBMemoLivro, *DBMemoObservacoes;

  // ---- item pages
  TDBGrid *DBGridAvulsa, *DBGridFaturamento, *DBGridDevolucao, *DBGridGado;
  TSpeedButton *b_modifica_avulsa, *b_modifica_faturamento, *b_modifica_devolucao, *b_modifica_gado;

  // ---- transport
  TDBEdit *DBEditTransportadora, *DBEditFrete, *DBEditAliquotaFrete, *DBEditIcmsFrete, *DBEditPlaca, *DBEditUFPlaca;
  TSpeedButton *b_transportadora;
  TDBText *DBTextTransportadora;
  TLabel *lblFrete;
  TDBLookupComboBox *DBLookupModalidade;

  // ---- values
  TGroupBox *GroupTotais;
  TDBEdit *DBEditTotalProdutos, *DBEditDescontos, *DBEditValorTotal, *DBEditValorIpi;
  TDBGrid *DBGrid3, *DBGridTributacao, *DBGridDocumentos;
  TSpeedButton *b_modifica_desconto, *b_modifica_trib, *b_adiciona_trib, *b_exclui_trib, *b_reprocessar, *b_atualizar;

  // ---- datasets
  TQuery *Q_Parametros, *Q_Item_Saida, *Q_Item_Servico, *Q_Item_Devolucao, *Q_Item_Gado, *Q_Desconto_Nota,
      *Q_Tributacao_Saida, *Q_Totais, *Q_NotaSaidaDocumentos, *Q_ModalidadeFrete, *Q_UF, *QValidarUNMedida;
  TUpdateSQL *UPD_Item_Saida, *UPD_Item_Servico, *UPD_Item_Devolucao, *UPD_Item_Gado, *UPD_Desconto_Nota,
      *UPD_Tributacao_Saida;
  TDataSource *DS_Nota, *DS_Item_Saida, *DS_Item_Servico, *DS_Item_Devolucao, *DS_Item_Gado, *DS_Desconto_Nota,
      *DS_Tributacao_Saida, *DS_Totais, *DS_NotaSaidaDocumentos, *DS_ModalidadeFrete;
  TStoredProc *SP_CalculoIcms;
  // The item text of companies of line "FRIG" or "SOAP".
  QString Q_Item_Saida_MetodoC;

  // ---- operations
  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  bool Usuario_Autorizado_Alterar_Notas();
  void desabilitaCampos();
  void validaCategoria();
  void validaUnidadeMedida(double ID_NOTA_DEVOLUCAO);
  void CalculoIcms(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                   double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                   double p_tipo_tributacao_icms, bool p_atualiza_base, bool p_atualiza_valor_imposto,
                   double &p_aliquota_icms, double &p_reducao_icms, double &p_base_calculo_icms,
                   double &p_valor_desconto, double &p_despesas_acessorias_item, double &p_valor_icms_nfe);
  static double ArredondaValores(double Vr, int Casas);
  QString obrigaNaturezaReceitaNTributada(const QString &codigoSituacaoPisCofins);
  void validaNCM(const QString &NCM, TWinControl *Foco = nullptr);
  void GerarTributacao(double sequencial_nota, const QString &tipo_nota, double sequencial_nota_saida,
                       double codigo_empresa);

  // ---- header fields
  void DBEdit11Exit(TComponent *Sender);
  void B_Nota_ReferenciaClick(TComponent *Sender);
  void DBEdtNotaRefExit(TComponent *Sender);
  void b_ecfClick(TComponent *Sender);
  void DBEdit8Exit(TComponent *Sender);
  void DBGrid3KeyPress(TComponent *Sender, QChar &Key);

  // ---- posting rules
  void Q_Item_SaidaBeforePost(TDataSet *DataSet);
  void Q_Item_SaidaAfterPost(TDataSet *DataSet);
  void Q_Item_ServicoBeforePost(TDataSet *DataSet);
  void Q_Item_ServicoAfterPost(TDataSet *DataSet);
  void Q_Item_DevolucaoBeforePost(TDataSet *DataSet);
  void Q_Item_DevolucaoAfterPost(TDataSet *DataSet);
  void Q_Item_GadoAfterPost(TDataSet *DataSet);
  void Q_Desconto_NotaBeforePost(TDataSet *DataSet);
  void Q_Desconto_NotaAfterPost(TDataSet *DataSet);
  void Q_Tributacao_SaidaAfterInsert(TDataSet *DataSet);
  void Q_Tributacao_SaidaBeforePost(TDataSet *DataSet);

  // The note's recipient state, as the item forms check CFOPs against it.
  QString UfDestinatario();
  // The outbound CFOP an item's lookup returns (null when none was chosen); with CFOP
  // validation on, only those of the destination's kind are offered.
  QVariant PesquisaNaturezaItem(int Coluna);
  QVariant PesquisaNaturezaItem(const QString &UfDestino, int Coluna);
  double SequencialNota() const;

private:
  TF_NotasFiscais *navegador;
  QString textoItemSaida;  // the first text of Q_Item_Saida
  bool itensMetodoC = false;  // whether Q_Item_Saida holds Q_Item_Saida_MetodoC's text
  // The header is committed before a child form works on the note's rows.
  void GravaCabecalho();
  void ModificaItem(TQuery *Itens, TSpeedButton *Botao);
  void ModificaTributacao();
  void AdicionaTributacao();
  void ExcluiTributacao();
  void MostraPaginaItens(TTabSheet *Pagina, TQuery *Itens, TSpeedButton *Botao);
  void PainelPropriedadeRural(bool Mostra);
  bool ClienteTemRelacionamento(int Tipo);
  void Pesquisa(TDBEdit *Edit);
  // The checks every item kind shares before it is posted.
  void ValidaDiferidoEST(TDataSet *Item);
  void LimitaDifal(TDataSet *Item);
  void PrecoPauta(TDataSet *Item, const QVariant &SequencialProduto);
  // The stand-alone item's CFOP against the note's states.
  void ValidaNaturezaAvulsa(TDataSet *Item);
  void CopiaNotaReferenciada(TQuery &Nota, bool DataComoTexto);
};

// The CFOP of an outbound item row: leaving its edit runs Exit; its lookup (the editor's
// natures, column 1) puts the chosen code into CODIGO_NATUREZA_OPERACAO and runs Exit too.
void LigaNaturezaSaidaItem(TF_NotasFiscaisDetalhe *Editor, TDBEdit *Edit, TSpeedButton *Lupa,
                           const std::function<TDataSet *()> &Item, const std::function<void()> &Exit);

extern TF_NotasFiscaisDetalhe *F_NotasFiscaisDetalhe;
