#pragma once
// The host's sanitary-certificate and transit-guide forms. The host owns and builds both
// forms; Vendix's layouts never see these classes: they receive the form as a component, find
// its queries, text printers and entry fields by name and share its print state and closing
// blocks through its print context (TContextoCertificado), which the form owns. The form's
// print state below is that context's, so the layout calls the host's own code through it
// without linking to the host.
//
// TF_CertificadoInspecao ("Certificado de Inspeção"): the clerk picks a company, a period
// and a load list, selects orders of it and fills the print parameters. Before each call of
// a layout (the export named by imprime_guia_transito for kind 0, else by
// imprime_certificado_inspecao, found in libvendix.so only) the form has:
//   - put the selected orders under key 0 of KOVRA.CLAUSULA_IN (NUMERO = SEQUENCIAL_PEDIDO);
//   - opened Q_Relatorio on their invoiced items, on its first row (none: "Não há produtos
//     para imprimir!" and no call), Q_Empresa on the issuing company, Q_Pedidos on the load
//     list's orders, Q_Verifica_Imprime_Dados on the company's parameters and Q_SIF;
//   - set Col to 0, ChecouDiversos and ImprimeDiversos false, the document number, the order
//     count, layout_comestivel and the first row's consignee and destination (each value in
//     both of its names), and every total (Total_Peso, Total_Quantidade and the _Formulario
//     ones) to the selection's sums of PESO and QUANTIDADE;
//   - opened the jobs of RDprint1 and RDprint2 (preview for "Visualiza").
// The layout prints and starts pages, never opens or closes a job; after the call the form
// ends the jobs the layout wrote on and drops the others (and both when the layout failed).
//
// TF_CertificadoInspecaoAvulsa ("Certificado Inspeção Avulsa"): products typed by the clerk
// into this session's KOVRA_VEN.TEMP_CERTIFICADO_AVULSA, read by Q_Certificado_Avulsa, and
// every text of the sheet typed in Edit1-Edit15 and Memo1; the layout is one of Vendix's
// loose-sheet exports. Before the call Q_Certificado_Avulsa and Q_Empresa are open and the
// job of RDprint1 is open; after it the form ends the job.
#include "C_Print_Form5.h"
#include "U_ContextoImpressao.h"

#include <QList>
#include <QString>
#include <functional>

class TCheckBox;
class TComboBox;
class TcxDateEdit;
class TcxRadioGroup;
class TDataSource;
class TDateTimePicker;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TEdit;
class TMemo;
class TNumEdit;
class TPanel;
class TQuery;
class TRDprint;

class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;

// A layout of either form: the address of the form variable, as a component.
using TLayoutCertificado = void (*)(TComponent **F);
using TLayoutCertificadoAvulsa = void (*)(TComponent **F);

class TF_CertificadoInspecao : public TF_Print_Form5 {
public:
  explicit TF_CertificadoInspecao(TComponent *AOwner);

  // ---- queries on "Data_Base"
  // The selected orders' invoiced items by product (notes "G" or "I" of the orders under
  // key 0; a product with certificate composition rows once per row): DESCRICAO,
  // NATUREZA_VOLUME, PESO, QUANTIDADE, NUMERO_VOLUMES, EMBALAGEM, QTDE_ITEM_NOTA, NOTAS,
  // CONSIGNATARIO, DESTINO ("DIVERSOS" when the rows differ), PONTO_EMBARQUE, CIDADE,
  // REMETENTE, EMBARCADOR, MARCA, ESTABELECIMENTO_ORIGEM, SIF, SIF_EMPRESA, NOME_FANTASIA,
  // MEIO_TRANSPORTE, PLACAS, PLACA_VEICULO, HORA_LACRE, NUMERO_LACRE, DATA_EMISSAO,
  // OBSERVACAO_CERTIFICADO, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,
  // CODIGO_PRODUTO, producao_validade_produto, COMESTIVEL (1 when any product of the orders is).
  TQuery *Q_Relatorio;
  // The companies the clerk may work with; its current row is the issuing company (CIDADE
  // "city - state", NOME_EMPRESA, CODIGO_EMPRESA).
  TQuery *Q_Empresa;
  TQuery *Q_Romaneio;  // the company's load lists of the period
  // The chosen load list's orders (SEQUENCIAL_PEDIDO, OBSERVACAO_CERTIFICADO, customer).
  TQuery *Q_Pedidos;
  TQuery *Q_Verifica_Imprime_Dados;  // IMPRIME_DADOS_CERTIFICADO, SOMA_FRETE_NOTA
  // The distinct SIF numbers of the plants whose batches the orders under key 0 carry, and
  // the order's company's for items without batches.
  TQuery *Q_SIF;
  TDataSource *DS_Empresa, *DS_Romaneio, *DS_Pedidos;
  // 44 x 136, six lines per inch, 17 cpi; and 50 x 92 at 10 cpi. Accents removed.
  TRDprint *RDprint1, *RDprint2;

  // ---- controls
  TPanel *Panel_Filtro;
  TDBLookupComboBox *combo_empresas, *combo_romaneio;
  TDateTimePicker *ADTDataInicial, *ADTDataFinal;
  TSpeedButton *B_Localiza, *B_SelecionaTodos;
  TDBGrid *DBGrid2;  // the load list's orders, several selected
  TDBMemo *DBMemo1;  // the current order's OBSERVACAO_CERTIFICADO
  // 0 "Guia de Trânsito", 1 "Certificado Sanitário", 2 "Certificado Adicional"
  TcxRadioGroup *ZoruzoRadioGroup1;
  TEdit *edSerie, *edGrau1, *edGrau2;
  TNumEdit *edVias;
  TNumEdit *edNumeroDocumento;  // the document's number, written on the batches
  TEdit *edit_notas, *edit_consignatario, *edit_destino, *edit_embarcador, *edit_remetente;
  TCheckBox *CheckBox1;  // "Imprime Data de Validade"
  TCheckBox *CheckBox2;  // "Com Desdobramento de Transferência"
  TEdit *edtPontoEmbarque, *edtMarca, *edtEstabelecimentoOrigem, *edtRemetente, *edtEmbarcador;
  TDateTimePicker *ZoruzoDateTimeEdit3;  // seal time; 00:00 for none
  TEdit *EdtSIF;
  TcxDateEdit *edit_data_emissao;  // an empty date reads as 0
  TEdit *edObsGeral;
  TMemo *Memo1;

  // ---- print state shared with the layouts: the print context's
  TContextoCertificado &Impressao = *new TContextoCertificado(this);
  int &Col = Impressao.Col;
  bool &ImprimeDiversos = Impressao.ImprimeDiversos, &ChecouDiversos = Impressao.ChecouDiversos;
  QString &Consignatario_Ini = Impressao.Consignatario_Ini, &Consignatario_Fim = Impressao.Consignatario_Fim,
          &Destino_Ini = Impressao.Destino_Ini, &Destino_Fim = Impressao.Destino_Fim;
  double &Total_Quantidade = Impressao.Total_Quantidade, &Total_Peso = Impressao.Total_Peso;
  // the same values as Consignatario, Destino
  QString &Consignatario_Primeiro = Impressao.Consignatario_Primeiro, &Destino_Primeiro = Impressao.Destino_Primeiro;
  double &Total_Formulario_Qtde = Impressao.Total_Formulario_Qtde, &Total_Formulario_Peso = Impressao.Total_Formulario_Peso;
  // the same values as NumeroDocumento, QuantidadePedidos
  int &Numero_Documento = Impressao.Numero_Documento, &Quantidade_Documentos = Impressao.Quantidade_Documentos;
  int &layout_comestivel = Impressao.layout_comestivel;
  QString &Consignatario = Impressao.Consignatario, &Destino = Impressao.Destino;
  int &NumeroDocumento = Impressao.NumeroDocumento, &QuantidadePedidos = Impressao.QuantidadePedidos;

  // ---- operations for the layouts (the print context calls them)
  // Consignee and destination of the current report row into the _Fim fields (under
  // METODO_C the _Ini fields from Consignatario and Destino first); while ChecouDiversos is
  // false decides "DIVERSOS": both differ and more than one order prints.
  virtual void VerificaDiversosImpressao();
  // Carriage returns and line feeds among the first n characters (n the trimmed length)
  // become blanks; the text keeps its length.
  virtual QString RemoveQuebraLinha(const QString &Texto);
  // The closing block of a sheet on RDprint1, every column plus Col, from the current
  // report row.
  virtual void ImprimeTotaisGuiaTransitoGanfiro();
  virtual void ImprimeTotaisGuiaTransitoOsmira();
  virtual void ImprimeTotaisCertificadoSanitarioOsmira();
  virtual void ImprimeTotaisFormularioGuia();
  virtual void ImprimeTotaisGuiaTransitoAstura();

  // ---- the host's side
  // Finds a layout by name (the host: among libvendix.so's exports); nullptr for none.
  std::function<TLayoutCertificado(const QString &Nome)> ProcuraLayout;
  // The export to call in place of the configured one (a headless run names it); empty: the
  // configured one.
  QString Exportacao;

  enum class TResultado { Impresso, NadaImpresso, Falhou };
  // Prepares the form as the header says and calls the configured layout. NadaImpresso when
  // it ended silently or wrote nothing; Falhou with the clerk's message in Erro for no kind,
  // no order, no products, an empty or unknown name, or the layout's failure.
  TResultado Imprime(bool Visualiza, QString &Erro);
  // Company, period and load list chosen, its orders listed (false for no such load list).
  bool MostraRomaneio(double Romaneio);
  // The orders selected in DBGrid2, else the current one; empty when there is none.
  QList<double> Selecionados();
  void SelecionaTodos();
  // The billing method is "METODO_C": read once for a print run, anew outside one.
  bool MetodoC();
  bool EmImpressao() const { return metodoC >= 0; }  // a layout is running

  void FormShow(TComponent *Sender) override;
  void B_VisualizaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender) override;

private:
  void LocalizaRomaneios();
  void AbrePedidos();
  void ImprimeMostrandoErro(bool Visualiza);
  int metodoC = -1;  // while a layout runs: 1 or 0
};

class TF_CertificadoInspecaoAvulsa : public TF_Print_Form5 {
public:
  explicit TF_CertificadoInspecaoAvulsa(TComponent *AOwner);

  // DESCRICAO (the product's first certificate composition part's, else its certificate
  // description, else its invoicing description), PESO, VOLUME, NATUREZA and ORDEM of the
  // typed rows, in typing order.
  TQuery *Q_Certificado_Avulsa;
  TQuery *Q_Empresa;  // the issuing company: DESCRICAO_CIDADE "city - state"
  TQuery *Q_Produto;  // the products the clerk may type
  TDataSource *DS_Certificado_Avulsa, *DS_Empresa, *DS_Produto;
  TRDprint *RDprint1;  // 44 x 136, six lines per inch, 17 cpi, accents removed

  TDBLookupComboBox *combo_empresas, *combo_produto;
  TComboBox *combo_layout;  // the loose-sheet layouts offered
  TNumEdit *edPeso, *edVolume;
  TEdit *edNatureza;
  TSpeedButton *B_Adiciona, *B_Remove;
  TDBGrid *DBGrid1;
  // Edit8 note, Edit9 series, Edit10/Edit11 degrees, Edit12 shipping point, Edit13 sender,
  // Edit2 consignee, Edit14 origin, Edit15 shipper, Edit3 transport, Edit4 destination, Edit5
  // seal time, Edit6 seal number, Edit7 copies, Edit1 brand (not printed).
  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12, *Edit13,
      *Edit14, *Edit15;
  TMemo *Memo1;

  // The loose-sheet layouts offered: export and caption.
  struct TLayoutOferecido {
    const char *nome, *titulo;
  };
  static const QList<TLayoutOferecido> &LayoutsAvulsos();
  std::function<TLayoutCertificadoAvulsa(const QString &Nome)> ProcuraLayout;

  enum class TResultado { Impresso, NadaImpresso, Falhou };
  // One typed row into this session's table (false with the message for no product).
  bool AdicionaProduto(double SequencialProduto, double Peso, double Volume, const QString &Natureza, QString &Erro);
  void RemoveProduto();  // the current row
  // Calls the loose-sheet layout of that name on the typed rows, on the layout's page; Falhou
  // with the message, nothing printed, while the plant's SIF (SIF_PLANTA_AVULSA) is not set.
  TResultado Imprime(const QString &Layout, bool Visualiza, QString &Erro);
  // The loose sheets' plant's SIF number, a setting of the installation (empty: none).
  static QString SifPlanta();

  void FormShow(TComponent *Sender) override;
  void B_VisualizaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender) override;

private:
  void AbreProdutos();
  void ImprimeMostrandoErro(bool Visualiza);
};
