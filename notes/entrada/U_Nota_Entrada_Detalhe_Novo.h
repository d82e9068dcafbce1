#pragma once
// The incoming-invoice header: the editor of the browser's Q_Nota_Entrada, whose data
// controls are bound to the browser's DS_Nota_Entrada. The browser's save checks read the
// members below as they stand at the save; the item screen sets DBEdit8. Every dataset of
// the screen is declared here, those of items, money, documents and closing too, so that
// the screens built on this one compile against one stable set of names.
#include "C_DetailGrid2.h"
#include "U_Titulo_Pagar_Nota_Entrada.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <array>

class TConexaoManagerEdoc;
class TppReport;
class TppDBText;
class TppLabel;
class TppShape;
class TppLine;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridDBTableView;
class TcxGridLevel;

class TF_Nota_Entrada_Detalhe_Novo : public TF_DetailGrid2, public TNotaEntradaDetalheTitulo {
public:
  explicit TF_Nota_Entrada_Detalhe_Novo(TComponent *AOwner);
  ~TF_Nota_Entrada_Detalhe_Novo() override;

  // ---- datasets
  TQuery *Q_Parametros;
  TQuery *Q_Item_Entrada;
  TUpdateSQL *Upd_Item_Entrada;
  TQuery *Q_Grid_Tributacao;
  TUpdateSQL *UpdateSQL1;
  TQuery *Q_Outra_Tributacao;
  TUpdateSQL *Upd_Outra_Tributacao;
  TQuery *Q_VerificaLoteValidade, *Q_ItemPedidoBO, *Q_ItemNota, *Q_Atualiza_Item;
  TQuery *Q_Titulo_Pagar;
  TUpdateSQL *Upd_Titulo_Pagar;
  TQuery *Q_Empenho, *Q_ParametrosFinanceiro, *Q_VerificaTransportadora, *Q_GeraTituloPagar, *Q_ExcluirTitulos,
      *Q_TaxaDescontoContratual;
  TQuery *Q_Titulo_Compensacao;
  TUpdateSQL *Up_Titulo_Compensacao;
  TQuery *Q_Ordem_Compra_Entregue;
  TUpdateSQL *Upd_Ordem_Compra_Entregue;
  TQuery *qryOrdCompAnimais;  // the note's animal purchase orders (:SEQUENCIAL_NOTA_ENTRADA)
  TUpdateSQL *updOrdCompAnimais;
  TQuery *Q_OrdemAbastecimento, *Q_ItensOrdemCompra;
  TQuery *Q_NotaEntradaInvoice;
  TUpdateSQL *Upd_NotaEntradaInvoice;
  TQuery *Q_Invoice;
  TQuery *q_DocumentosRelacionados;
  TUpdateSQL *UPD_DocumentosRelacionados;
  TQuery *Q_TipoDocRelacionados, *Q_InsereNotasRomaneioRef, *Q_VerificaNotasReferenciadas;
  TQuery *Q_DistribuicaoCusto;
  TUpdateSQL *Upd_DistribuicaoCusto;
  TQuery *Q_Total_Custo, *Q_validaAlteracaoDistribuicao;
  // The account's possui_centro_custo, possui_objeto_custo and codigo_conta_contabil.
  TQuery *Q_ContaContabil;
  TQuery *Q_HistoricoEquip;
  TUpdateSQL *Upd_HistoricoEquip;
  TQuery *Q_Compra, *Q_DivergenciaCompra, *Q_ItensOcorencias, *Q_DivergenciaRecepcaoFisica,
      *Q_DivergenciaRecepcaoFisicaDet, *Q_Divergencias, *Q_PermissaoBaixarDivergencias;
  TQuery *Q_Frete_Nota;
  TUpdateSQL *Upd_Frete_Nota;
  TQuery *Q_NotaEntradaAnexos;
  TUpdateSQL *UPD_NotaEntradaAnexos;
  TQuery *Q_BO;  // the occurrence reports tied to the note
  TQuery *Q_CartaFrete, *Qr_Ressarcimento;
  TQuery *Q_EspecieSerie;  // the model's default species and series (:CODIGO_MODELO_DOCUMENTO)
  TQuery *Q_NumeroNFe;
  TQuery *Q_UF, *Q_ModalidadeFrete, *Q_ModalidadeTransporte, *qryTipoLigacao, *qryGrupoTensao;
  TQuery *Q_ParametrosEDoc, *qryConsultaSituacaoChave, *qryWorkflow, *Q_Protocolo;
  TTimer *TimerSefaz;
  TDataSource *DS_Grid_Tributacao, *DS_Outra_Tributacao, *DS_Titulo_Pagar, *DS_Titulo_Compensacao,
      *DS_DistribuicaoCusto, *DS_DocumentosRelacionados, *DS_TipoDocRelacionados, *DS_NotaEntradaInvoice;
  TDataSource *DS_Item_Entrada, *DS_BO, *DS_ModalidadeFrete, *DS_UF, *DS_TipoLigacao, *DS_GrupoTensao,
      *DS_Ordem_Compra_Entregue, *DS_OrdCompAnimais, *DS_OrdemAbastecimento;

  // ---- toolbar
  TBitBtn *b_conferir_nota;  // "&Fechar Nota" or "&Reabrir Nota", as NotaAberta says
  TBitBtn *btnProtocolo;
  TMenuItem *FecharNota1, *BaixarDivergencias1, *ReabrirDivergencias1, *Protocolo1;

  // ---- header, left
  TPanel *pnTopo, *pnTopoEsquerdo, *pnTopoDireito;
  TDBEdit *DBEdit5;  // company
  TSpeedButton *b_empresa;
  TDBDateEdit *DBDateEdit1;  // entry date
  TLabel *Label1;  // "Fornecedor" or "Cliente"
  TDBEdit *DBEdit1;  // issuer code
  TDBEdit *DBEdtCNPJPessoa;  // issuer tax number
  TEdit *edtCodTransparente, *edtCNPJTransparente;  // hints over the two issuer edits
  TSpeedButton *b_fornecedor;
  TDBText *dbRazaoSocial;
  TDBEdit *DBEdit28;  // category
  TSpeedButton *b_categoria;
  TDBText *dbcategoria;
  TDBEdit *DBEdit_ChaveAcessoNFe;
  TImage *imgChaveValidaSefaz;
  // The typed key's check against the notes the company received.
  TPanel *PnConsultaChaveAcesso, *PnResultadoSefaz;
  TSpeedButton *SBConsultaSEFAZ, *SBSinconizaSEFAZ, *SBResultadoSefazOk, *SBResultadoSefazErro;
  TLabel *LblResultadoSefaz;
  TDBEdit *DBEdit31;  // currency
  TSpeedButton *b_moeda;
  TDBText *dbMoeda;
  TPanel *pnUFDestino;
  TDBLookupComboBox *dbUFDestino;
  TDBEdit *DBEdit2;  // species
  TDBEdit *DBEdit3;  // series
  TDBEdit *DBEdtModeloDocumento;
  TDBDateEdit *dbDataEmissao;
  TPanel *pnPropriedadeRural;
  TDBEdit *DBEdit32;  // rural property
  TSpeedButton *b_propriedade;
  TDBText *dbPropriedade;
  TDBEdit *DBEdit4;  // number
  TDBEdit *DBEdit_Documento, *DBEdit_NumeroComplemento;
  TLabel *lblNFOrigem, *lblSerieNFOrigem;
  TDBEdit *dbNFOrigem, *dbSerieNFOrigem;
  TSpeedButton *b_NF_Origem;

  // ---- header, right
  TPanel *PnRecepcao;
  TDBEdit *DBEdit16;  // product reception
  TSpeedButton *SpeedButton7, *SpeedButton5;
  TGroupBox *grpContratoDespesa;
  TDBEdit *DBEdit_Contrato, *DBEdit_Parcela;  // edtContrato, edtParcela
  TDBDateEdit *DBDateEdit_Vencimento;  // edtDataVencimento
  TSpeedButton *btnContrato, *btnParcela;
  TLabel *txtValor;  // the parcel's value
  TPanel *PnlContaCorrente, *Pnl_FechamentoComissaEntidade;
  TLabel *lblContaCorrenteEntidade;
  TDBEdit *DBContaCorrente, *DBE_ComissaoEntidade;
  TSpeedButton *SbtContaCorrente, *b_comissaoentidade;
  TGroupBox *grpCartaFrete;
  TGroupBox *grpBoletimOcorrencia;
  TDBGrid *dbgBO;
  TSpeedButton *SpeedButton8, *SpeedButton9;  // add and remove an occurrence report
  TGroupBox *grpRegraFinanceira;
  TDBRadioGroup *cxDB_RegraFinanceira;
  TGroupBox *grpOrdemCompraAnimais;
  TDBGrid *dbgOrdCompAnimais;
  TSpeedButton *btnAddOrdCompAnimais, *btnDelOrdCompAnimais;
  TGroupBox *grpOrdemCompra;
  TDBGrid *dbgOrdemCompra;
  TSpeedButton *btnAddOrdemCompra, *btnDelOrdemCompra;
  TPanel *pnSolicitante;
  TDBEdit *DBEdit11;  // requester
  TSpeedButton *b_solicitante;
  TDBText *dbSolicitante;
  TGroupBox *grpOrdemAbastecimento;
  TDBText *dbSituacao, *dbSequencial;

  // ---- lower header: transport, accounting, energy
  TPanel *pnlInferior;
  TPageControl *PageControl2;
  TTabSheet *tbsTransporte, *tbsContabil, *tbsEnergia;
  TPanel *PnlTransporte, *PnlTransporteEsquerdo, *PnlModalidadeFrete, *PnlModalidadeTransporte, *PnlQuantVol;
  TLabel *lblModalidadeFrete, *lblModalidadeTransporte, *lblTransportadora, *lblPlaca, *lblCidadeOrigem,
      *lblCidadeDestino, *lblQuantidadeVolumes, *lblEspecieVolumes;
  TDBLookupComboBox *DBLookupComboBox2;  // freight modality
  TDBEdit *DBEdit17;  // transport modality
  TSpeedButton *b_modalidade;
  TDBText *dbModalidadeTransporte;
  TDBEdit *DBEdit13;  // transport company
  TSpeedButton *b_transportadora;
  TDBText *dbTransportadora;
  TDBEdit *DBEdit12, *DBEdit18;  // quantity and species of volumes
  TDBEdit *DBEdit14, *DBEdit15;  // plate and its state
  TDBEdit *DBEdit19, *DBEdit22;  // cities of origin and destination
  TSpeedButton *btnCidadeOrigem, *btnCidadeDestino;
  TDBText *dbCidadeOrigem, *dbCidadeDestino;
  TDBEdit *DBEdit23;  // commitment or ledger account
  TSpeedButton *b_empenho;
  TDBText *dbEmpenho;
  TLabel *lblEmpenho;
  TDBEdit *DBEdit24;  // cost object
  TSpeedButton *b_objeto_custo;
  TDBText *dbObjetoCusto;
  TDBLookupComboBox *dbTipoLigacao, *dbGrupoTensao;

  // ---- main pages
  TPageControl *PageControl1;
  TTabSheet *TabSheetItens, *tbsImpostos, *tbsRateioFrete, *tbsFinanceiro, *tbsHistoricoBem, *tbsInvoices,
      *tbsDocumentosRelacionados, *tbsAnexos, *tbsConferencia;
  TDBGrid *dbgItens;
  TSpeedButton *btnAddItem, *btnAltItem, *btnDelItem;
  // The purchase-order items of an item's material, a level under its row (read for the
  // current item: a row change closes it).
  TDataSource *DS_ItensOrdemCompra;
  TcxGridDBTableView *view_ItensOrdemCompra;
  TcxGridLevel *lvlItensOrdemCompra;
  TGroupBox *grpImpostos, *grpOutrosImpostos;
  TComboBox *Edit1;  // operation nature
  TSpeedButton *SpeedButton1;
  TLabel *Label32;
  TButton *b_gera_tributacao;
  TDBGrid *view_Tributacao, *view_OutrosImpostos;
  TSpeedButton *b_adiciona_tributacao, *b_exclui_tributacao;  // ICMS/IPI lines
  TSpeedButton *b_add_tributacao, *b_modifica_tributacao, *b_del_tributacao;  // other taxes
  TGroupBox *grpDistribuicaoCusto;  // shown from the configured cost start date on
  TDBGrid *view_DistribuicaoCusto;
  TSpeedButton *b_AdicionaCusto, *b_ModificaCusto, *b_ExcluiCusto;
  // Distribution by a table: its code, lookup, description and the button that applies it.
  TPanel *pnlTabela;
  TEdit *Edit2;
  TSpeedButton *SpeedButton2, *SpeedButton3;
  TLabel *Label39;
  TDataSource *DS_Total_Custo, *DS_HistoricoEquip;
  TDBGrid *view_HistoricoEquip;
  TSpeedButton *b_AdicionaHistorico, *b_ModificaHist, *b_ExcluiHistorico;
  // The titles stay on the tab, or move into the inner tab beside the offset receivables.
  TGroupBox *grpTitulos;
  TDBGrid *view_TitulosPagar, *view_TituloCompensacao;
  TPageControl *pgTitulos;
  TTabSheet *tbsTitulosPagar, *tbsTituloReceberCompensados;
  TSpeedButton *btnAddTitulo, *btnAltTitulo, *btnDelTitulo;  // b_add_vencimento, b_modifica_, b_exclui_
  TDBGrid *view_NotaEntradaInvoice;
  TDBLookupComboBox *dbcomboTipo;  // the related documents' type
  TDBCheckBox *checkRateioManual;
  TDBGrid *view_DocRelacionados;
  TSpeedButton *SpeedButton4, *SpeedButton6;  // export invoices
  TSpeedButton *b_addDocumentosRelacionados, *B_modificaRef, *b_delDocumentosRelacionados;
  TSpeedButton *B_Adiciona_Nota, *B_Exclui_Nota;  // freight apportionment
  TDBGrid *view_FreteNota;
  TSpeedButton *B_AdicionaAnexos, *B_ModificaAnexos, *B_ExcluiAnexos;
  TDBGrid *view_Anexos;
  TSpeedButton *b_Historico_OC;  // on the items tab
  TDBGrid *dbgOrdemAbastecimento;
  TSpeedButton *btnAddOrdemAbastecimento, *btnDelOrdemAbastecimento;
  TDataSource *DS_Frete_Nota, *DS_NotaEntradaAnexos, *DS_CartaFrete;
  TBitBtn *btnBaixarDivergencias, *btnReabrirDivergencias, *btnEnviarAnalise;
  TGroupBox *grpRecepcaoFisica;

  // ---- totals and remarks
  TPanel *pnTotais;
  TDBEdit *DBEdit7;  // products
  TDBEdit *DBEdit6;  // freight
  TDBEdit *DBEdit27;  // IPI
  TDBEdit *DBEdit29;  // services
  TDBEdit *DBEdit8;  // discount
  TDBEdit *DBEdit9;  // accessory expenses
  TDBEdit *DBEdit26;  // ICMS substitution
  TDBEdit *DBEdit10;  // total
  TDBEdit *DBEdit_PesoBruto, *DBEdit_PesoLiquido;
  TDBMemo *DBMemoObservacoes;
  TGroupBox *grpInformacoesfisco;
  TDBMemo *DBMemoInformacoesFisco;

  // ---- state
  // What the tax authority answered for the typed key ("CANCELADA", "NÃO LOCALIZADA" …).
  QString ErroChaveAcessoSefaz = "N";
  QString v_ChaveAcessoNfe;
  int SincronizaTecnoSpeed = 0;
  QString ServerURL;  // the document manager's address of the last check
  int v_larguracoluna = 193, v_credito_icms_ativo_permanente = 0;
  QString Tipo_Operacao = "N", EnviaWebHooks = "N";
  double numero_antigo = 0;
  QString Log_Kovra, Usuario;
  int solicita_boletim_ocorrencia = 0, exige_ordem_abastecimento = 0, obriga_ordem_compra = 1, contrato_despesa = 0,
      utiliza_registroc100 = 0, vObrigatorioTituloPagar = 0, vRealizaApontamentoRetornoNotaRemessa = 0;
  bool valida_comissao = false, valida_comissao_compra = false, valida_fechamento_frete_compra = false;
  bool valida_ordem_compra_animais = true;
  int utiliza_workflow = 0, plano_contas_unificado = 0, auxT = 0;
  QVariant GERAR_ITEM_ENTRADA;
  bool vSelecao = false, encontrouDivergencia = false, V_Carrega_CPF_CNPJ = false, nao_gravou_detalhe = false;
  double SequenceNotaEntradaImportacao = 0;
  QString V_Ressarcimento_Automatico = "N";
  int tamanho_form = 0;
  double codigo_fornecedor_pesquisa_lupa = 0;
  QVariant v_codigo_cliente_old, v_codigo_fornecedor_old;
  QString vCGCFornecedorold;
  QString v_codigo_modelo_documento_old;
  double v_sequencial_categoria_entrada_old = 0;
  double new_despesas_acessorias = 0, old_despesas_acessorias = 0, new_total_produtos = 0, old_total_produtos = 0,
         new_descontos = 0, old_descontos = 0;
  double valor_total_invoice = 0;  // the invoices' footer sum
  int quebraPeso = 0, utilizaQuantidadeCaixa = 0, vNFE_Produtor_Rural = 0, vNF_Frete = 0;
  // Flags of the category applied last.
  bool v_atualiza_boletim = false, v_nf_importacao_cat108 = false;
  double NFE_transferenciaICMS = 0, NFeEstorno = 0, FsolicitarBoletimOcorrencia = 0;
  int vInformarQtdeAuxMovEstoque = 0, Estoque = 0;
  TWinControl *ctrl = nullptr;  // the issuer edit whose leaving started the check

  // ---- spine
  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void NovoRegistro(TQuery *MTable) override;
  void AlteraRegistro(TQuery *MTable) override;
  void enviaWebhookReclassificacao(int operacao);
  bool possuiReclassificacao();
  void b_conferir_notaClick(TComponent *Sender);

  // ---- header
  // 1: the issuer is a customer (a return); anything else a supplier.
  void HabilitaFornecedorOuCliente(int Devolucao);
  void validaFornecedor();
  void validaCliente();
  // The supplier chosen among those sharing the tax number: code, name and state, all null
  // when nothing was chosen.
  std::tuple<QVariant, QVariant, QVariant> selecionaFornecedorCNPJ(const QString &CNPJ);
  void verificaPropriedadeRural();
  void verificaPropriedadeFornecedor();
  void verificaPropriedadeCliente();
  void habilitaPropriedadeRural(bool Habilita);
  void exibeCamposTransparentes();
  void retornaRessarcimentoAutomatico(QString &Resultado);
  void b_empresaClick(TComponent *Sender);
  void DBEdit5Exit(TComponent *Sender);
  void b_fornecedorClick(TComponent *Sender);
  void DBEdit1Enter(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);
  void DBEdit1Change(TComponent *Sender);
  void DBEdtModeloDocumentoExit(TComponent *Sender);
  void Q_EspecieSerieBeforeOpen(TDataSet *DataSet);
  void DBEdit3Exit(TComponent *Sender);
  void SpeedButton7Click(TComponent *Sender);
  void DBEdit16Exit(TComponent *Sender);
  void DBEdit32Exit(TComponent *Sender);
  void DBEdit11Exit(TComponent *Sender);
  void b_moedaClick(TComponent *Sender);
  void DBEdit31Exit(TComponent *Sender);
  bool validar_emissao_compra();
  // The key field, the tax-authority check panel and the note's own NF-e situation.
  void ExibeChaveAcesso();
  void exibeConsultaChaveAcesso();
  // The situation of the note's own electronic document, "D" without one.
  QString retornaSituacaoNfe(double SequencialNotaEntrada);
  // The reads of validar_emissao_compra and retornaSituacaoNfe for the note as it stands, added
  // to the header save's read-ahead, whose checks open them (none while the screen is not bound
  // to the browser's note), and the same answers from them.
  struct TLeiturasCabecalho {
    std::unique_ptr<TQuery> EmissaoCompra, SituacaoNfe;
  };
  TLeiturasCabecalho LeituraGravacaoCabecalho(TDatabase::ReadAhead &Leitura);
  static bool validar_emissao_compra(TQuery &Lida);
  static QString retornaSituacaoNfe(TQuery &Lida);
  // The note company's document-manager settings on the connection (address, cookie,
  // delimiter); a missing one is painted on the status label and raises.
  void configuraConexaoManager(TConexaoManagerEdoc &Manager);
  // The key looked up in the XML-database service's list; a first miss synchronises.
  void consultaSituacaoChaveSefaz();
  // Asks the document manager to fetch the newest documents from the tax authority.
  void sincronizaDocumentosSefaz();
  void DBEdit_ChaveAcessoNFeExit(TComponent *Sender);
  void SBConsultaSEFAZClick(TComponent *Sender);
  void SBSinconizaSEFAZClick(TComponent *Sender);
  void TimerSefazTimer(TComponent *Sender);

  // ---- category
  void b_categoriaClick(TComponent *Sender);
  void DBEdit28Exit(TComponent *Sender);

  // ---- transport, accounting, energy, totals
  void aplicaTransporteCategoria();
  void habilitaTransporte();
  void desabilitaTransporte();
  void sugereTransportadora();
  void exibePlacaVeiculo(bool Exibe);
  void exibeAbaEnergia();
  void Q_ModalidadeFreteBeforeOpen(TDataSet *DataSet);
  void Q_ModalidadeTransporteBeforeOpen(TDataSet *DataSet);
  void b_transportadoraClick(TComponent *Sender);
  void DBEdit13Exit(TComponent *Sender);
  void b_modalidadeClick(TComponent *Sender);
  void DBEdit17Exit(TComponent *Sender);
  void btnCidadeOrigemClick(TComponent *Sender);
  void btnCidadeDestinoClick(TComponent *Sender);
  void DBEdit19Exit(TComponent *Sender);
  void DBEdit22Exit(TComponent *Sender);
  void DBEdit23Exit(TComponent *Sender);
  void DBEdit24Exit(TComponent *Sender);
  void DBEdit7Enter(TComponent *Sender);
  void DBEdit7Exit(TComponent *Sender);
  void DBEdit8Exit(TComponent *Sender);
  void DBEdit9Enter(TComponent *Sender);
  void DBEdit9Exit(TComponent *Sender);
  void DBEdit10Enter(TComponent *Sender);
  void SpeedButton1Click(TComponent *Sender);
  void Edit1Exit(TComponent *Sender);
  // The ICMS/IPI/PIS/COFINS/ISS lines of the note, formatted.
  void abreGridTributacao();
  // The note's total from its blocks (products, services, freight, IPI, substitution,
  // expenses, less discount).
  void Valor_Total(TComponent *Sender);
  void verifica_conta_contabil(double ContaContabil);
  void VerificaContaContabilGravacao();
  QString SqlEmpenhosDoCabecalho();

  // ---- occurrence reports, origin note, rural property
  void SpeedButton8Click(TComponent *Sender);
  void SpeedButton9Click(TComponent *Sender);
  void PreencherDados(bool Adiciona, double BO);
  bool existeBOPedidoCartao(double sequencial_nota_entrada);
  void b_NF_OrigemClick(TComponent *Sender);
  void b_propriedadeClick(TComponent *Sender);

  // ---- orders
  void b_add_ordemClick(TComponent *Sender);
  void b_exclui_ordemClick(TComponent *Sender);
  void Q_Ordem_Compra_EntregueBeforePost(TDataSet *DataSet);
  bool permiteVariasOrdens() const;
  void controlaBotaoHistoricoOC();
  void b_Historico_OCClick(TComponent *Sender);
  void btnAdicionaOcClick(TComponent *Sender);
  void btnExcluiOcClick(TComponent *Sender);
  void btnAdicionaOrdemAbastecimentoClick(TComponent *Sender);
  void btnExcluiOrdemAbastecimentoClick(TComponent *Sender);
  // ---- related documents
  enum TTipo_Nota { tn_Entrada, tn_Saida };
  void b_addDocumentosRelacionadosClick(TComponent *Sender);
  void B_modificaRefClick(TComponent *Sender);
  void b_delDocumentosRelacionadosClick(TComponent *Sender);
  void dbcomboTipoCloseUp(TComponent *Sender);
  void checkRateioManualClick(TComponent *Sender);
  // The part of the note's value not shared out yet, never below 0.
  double retornaValorPendenteRel();
  void validaValorRateioDocRel();
  bool verificaNotaRelacionada(const QVariant &nota_relacionada);
  bool verificaRomaneioRelacionado(const QVariant &nota_relacionada, const QVariant &romaneio);
  // The key of the one note the typed number names, -1 (after its message) otherwise.
  double sequencial_nota(TTipo_Nota tipo);
  void q_DocumentosRelacionadosAfterInsert(TDataSet *DataSet);
  void q_DocumentosRelacionadosBeforePost(TDataSet *DataSet);
  // ---- freight apportionment, freight letter, attachments
  void B_Adiciona_NotaClick(TComponent *Sender);
  void B_Exclui_NotaClick(TComponent *Sender);
  void Q_Frete_NotaBeforePost(TDataSet *DataSet);
  void exibeCartaFrete();
  void B_AdicionaAnexosClick(TComponent *Sender);
  void B_ModificaAnexosClick(TComponent *Sender);
  void B_ExcluiAnexosClick(TComponent *Sender);
  void Q_NotaEntradaAnexosAfterScroll();
  // Writes the current attachment into the user's private temporary folder under its name
  // part and opens it; the file's path, empty when nothing was opened.
  QString AbreAnexo();
  // ---- enabling and tab change
  void ativaDesativaTela(bool status);
  // Whether the note on screen is open: b_conferir_nota (and its menu item) closes it, else
  // reopens it. Set with the captions, by MostraNotaAberta.
  bool NotaAberta = true;
  void MostraNotaAberta(bool Aberta);
  // Whether the note's divergences went for analysis: btnEnviarAnalise undoes the sending,
  // else sends them. Set with its caption, by MostraAnaliseEnviada.
  bool AnaliseEnviada = false;
  void MostraAnaliseEnviada(bool Enviada);
  void habilitaDesabilitaCampos();
  void exibePageControlInferior();
  void habilitaTelaAnalise(bool a);
  void PageControl1Change(TComponent *Sender);
  void verificaWorkflow();

  // ---- cost distribution and the assets' history
  // The header's cost object by the account of a commitment: filled and locked, free, or
  // cleared and locked.
  void b_empenhoClick();
  void b_objeto_custoClick();
  void b_AdicionaCustoClick();
  void b_ModificaCustoClick();
  void b_ExcluiCustoClick();
  void Q_DistribuicaoCustoBeforePost(TDataSet *DataSet);
  void Q_DistribuicaoCustoAfterScroll();
  void Q_Total_CustoAfterOpen(TDataSet *DataSet);
  void SpeedButton2Click();
  void Edit2Exit();
  void SpeedButton3Click();
  void b_AdicionaHistoricoClick();
  void b_ModificaHistClick();
  void b_ExcluiHistoricoClick();
  void Q_HistoricoEquipBeforePost(TDataSet *DataSet);
  // The configured cost date falls on or before the entry date.
  bool DistribuiPelaDataCusto() const;
  // Aborts, after its warning, for a note entered before the configured cost date.
  void VerificaDataCusto();
  // The row dialogs, made at their first use and freed with the screen.
  class TF_Nota_Entrada_Detalhe_Custo_Novo *TelaCusto();
  class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo *TelaHistorico();
  // The referenced-note rule of the note (kovra_mat.pkg_nota_entrada.verificanotareferenciada).
  int Referenciada();

  // ---- export invoices and the commission and freight closings
  void SpeedButton4Click();
  void SpeedButton6Click();
  // The invoice lookup into the current row of the invoice grid.
  void cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick();
  void Q_NotaEntradaInvoiceBeforePost(TDataSet *DataSet);
  // The footer's sum kept in valor_total_invoice; above the note's total, its error.
  void VerificaSomaInvoices(double Soma);
  void SbtContaCorrenteClick();
  void DBContaCorrenteExit();
  void b_comissaoentidadeClick();
  void DBE_ComissaoEntidadeExit();

  // ---- divergences, closing and reopening
  TDataSource *DS_Compra, *DS_DivergenciaRecepcaoFisica, *DS_DivergenciaRecepcaoFisicaDet;
  TDBGrid *view_Compra;
  // The physical reception per material of the note, in bands, and under a composite
  // material its components (the level shown only when the note has composite items).
  TcxGrid *grdRecepcaoFisica;
  TcxGridDBBandedTableView *view_RecepcaoFisica;
  TcxGridLevel *lvlRecepcaoFisicaDet;
  TcxGridDBTableView *view_RecepcaoFisicaDet;
  // "Conferência"'s pages: the note's divergences; with the purchasing console also those it
  // holds in a pending occurrence and the items of the occurrences it resolved.
  TPageControl *pgcConferencia;
  TPanel *pnlBotoesConferencia;
  TTabSheet *tbsDivergenciasNota, *tbsDivergenciasOrdemCompra, *tbsDivergenciasConsole;
  TDBGrid *view_DivergenciaCompra, *view_ItensOcorencias;
  TDBMemo *mmComoResolver;  // "Resolução da Divergência" of the reception's current material
  void pgcConferenciaChange(TComponent *Sender);
  // Saves the note, has the database check it and sets D, V or F from what it found.
  void Verifica_Divergencia();
  // The refund of the supplier's advances beyond the note, into VALOR_RESSARCIMENTO.
  void calculaValorRessarcimento();
  // Releases the warnings of a note in V with a justification.
  void b_baixarClick(TComponent *Sender);
  // True, after its message, when a finished inventory covers the note ('Fechar', 'Reabrir').
  bool verificaInventario(const QString &acao);
  // True, after its message, when a closed ICMS/IPI or PIS/COFINS period holds the note.
  bool verificaApuracaoFechada(double SequencialNota);
  // Aborts, after its message, while a note with occurrence reports has no financial rule.
  void verificaRegraFinanceira();
  // Sends the note's divergences to the purchasing console ('O'), or brings them back while
  // the console resolved none.
  void b_EnviarAnaliseClick(TComponent *Sender);
  // The database checks the note's divergences again.
  void b_reabrirClick(TComponent *Sender);
  // Aborts, after its message, while a mandatory divergence is open.
  void verificaAdvertenciaObrigatoria();
  // The release through the approvers: aborts on a mandatory divergence; with warnings files a
  // request with the clerk's justification.
  void verificaAdvertencia();
  TGroupBox *pnlBaixaDivergencia, *pnlWorkflow;  // the release's date, user and justification
  TDBText *dbSituacaoWorkflow;
  // "Protocolo": the payment protocol of the note's titles in the preview; without one,
  // "Não existe Protocolo a ser impresso!".
  void btnProtocoloClick(TComponent *Sender);
  void ppProtocoloBeforePrint();
  void ppDetailBand1BeforePrint();
  TppReport *ppProtocolo;


  // ---- items
  TGroupBox *grpPesquisa;  // " Pesquisa "
  TComboBox *cbCampoPesq;  // "Código" or "Descrição"
  TEdit *edtPesq;
  TButton *b_MarcarTodos, *b_DesmarcarTodos;
  TPopupMenu *PopupMenu4;
  void b_add_itemClick(TComponent *Sender);
  void b_modifica_itemClick(TComponent *Sender);
  void b_exclui_itemClick(TComponent *Sender);
  // Aborts, after a message, when an item's cost objects do not add up to its value.
  // Junto: a read of the caller's that goes to the server with the first of these.
  void verificaDivergenciaRateioItem(TQuery *Junto = nullptr);
  // Copies the items' sums (substitution, freight, import tax, fuel) into the note and saves it.
  void AtualizaValorNota();
  // The note's gross and net weight from its items; the note is in edit.
  void PesoNota();
  bool existemItensCompostos();
  // The unit cost of every item of an imported note whose taxes give credit, each re-posted.
  void atualizaDadosCustoMedioUnitario();
  int ContaItensSelecionados();
  void cbCampoPesqClick(TComponent *Sender);
  void edtPesqChange(TComponent *Sender);
  void b_MarcarTodosClick(TComponent *Sender);
  void b_DesmarcarTodosClick(TComponent *Sender);

  // ---- checks of an item before it is posted (the item screen calls these too)
  void BeforePostItemEntrada();
  bool Verifica_RateioItem();
  // The import declaration and values an item of an import note must carry: the first one
  // missing is said, the item screen shown on its page and field, and the post aborted.
  void validaDadosImportacao();
  // The warehouse's name, or empty after the message when it does not stock the material.
  QString ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material);

  // ---- tax lines
  void b_gera_tributacaoClick(TComponent *Sender);
  void b_adiciona_tributacaoClick(TComponent *Sender);
  void b_exclui_tributacaoClick(TComponent *Sender);
  void b_add_tributacaoClick(TComponent *Sender);
  void b_modifica_tributacaoClick(TComponent *Sender);
  void b_del_tributacaoClick(TComponent *Sender);
  void view_TributacaoCellClick(TComponent *Sender);
  void CarregaTributacao(TComponent *Sender);
  QVariant Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa);
  double ValorNotaTransferenciaICMS(double SequencialNotaEntrada);
  // Deletes the note's automatic lines and has the database rebuild them, as one step.
  void GeraTributacaoNota(double SequencialNota);

  // ---- redistribution of the note's discount and expenses over its items
  void RecalculaImpostoItens();
  void ReprocessaItensNota();
  void AjustaResiduosRateio(double Desconto, double Despesas, double SequencialNota);

private:
  TDataSource *Fonte() const;
  bool Editando() const;
  bool Inserindo() const;
  TField *Nota(const char *campo) const;
  QString Situacao() const;
  TDBEdit *Campo(TWinControl *pai, const QString &nome, const QString &rotulo, const QString &campo, int left,
                 int top, int width);
  TSpeedButton *Lupa(TWinControl *pai, const QString &nome, TDBEdit *edit, std::function<void()> clique);
  TDBText *Texto(TWinControl *pai, const QString &nome, const QString &campo, int left, int top, int width);
  TGroupBox *Grupo(TWinControl *pai, const QString &nome, const QString &titulo, int height);
  TTabSheet *Aba(TPageControl *pc, const QString &nome, const QString &titulo);
  void CriaCabecalho();
  void CriaLadoDireito();
  void CriaInferior();
  void CriaPaginas();
  void CriaTotais();
  void CriaOrdens();
  // The note's items made by the database from the orders it delivers, in one step of its
  // own: a failure leaves none and names the note.
  void GeraItensNota(double SequencialNota);
  void CriaDocumentos();
  void CriaFreteAnexos();
  // Saves the note and puts it back into edit, so that a link has the note's key.
  void GravaAntesDeVincular();
  // The kind rules of the related documents after their list changed.
  void reabreDocumentosRelacionados();
  void abreDocumentoRelacionado(bool Novo);
  // The grid's context menu, each item clicking its button (caption, shortcut, button).
  void MenuDaGrade(TDBGrid *Grade, const QString &Nome,
                   std::initializer_list<std::tuple<const char *, const char *, TSpeedButton *>> Itens);
  void LigaControles();
  // A lookup whose pick goes into the edit's field and passes its leaving step.
  void Escolhe(TDBEdit *edit, const QVariant &valor);
  void PosicionaCabecalho();
  // Closes the query, gives every parameter named after the note's key the note's key, and
  // opens it.
  void AbreDaNota(TQuery *q);
  // The financial tab: the cost group and where the titles stand.
  void exibeGrupoCusto();
  void exibeTitulosCompensados();
  void habilitaDocumentosRelacionados();
  // Runs a routine of the database packages on the note, committed.
  void ExecutaNaNota(const QString &Rotina, double SequencialNota);
  bool regraFinanceiraVisivel() const;
  void travaRegraFinanceira();
  // Items: the dataset's statements and events, the grid and its buttons, the check edits.
  void CriaItens();
  void Q_Item_EntradaAfterInsert(TDataSet *DataSet);
  void Q_Item_EntradaBeforeEdit(TDataSet *DataSet);
  void Q_Item_EntradaBeforePost(TDataSet *DataSet);
  void Q_Item_EntradaAfterPost(TDataSet *DataSet);
  void Q_Item_EntradaBeforeDelete(TDataSet *DataSet);
  void Q_Item_EntradaAfterDelete(TDataSet *DataSet);
  void ExcluiTitulosDifal(double Empresa, double SequencialNota);
  void marcaItens(int valor);
  // The post only changes the tick of the selection column (a new row has none yet).
  static bool SoSelecao(TField *Selecionado);
  void habilitaDataEntrada();
  // The item screen, or a stop naming it when no module offers one.
  class TF_Nota_Entrada_Detalhe_Item_Novo *TelaItem();
  // A check that failed: its message, or while a load's CT-e is imported unattended the
  // import's error; then the silent abort.
  [[noreturn]] void RecusaItem(const QString &Mensagem, bool MarcadoMultiCTe, TWinControl *Foco = nullptr);
  // The edits the tax-code checks read and lock, bound to the current item.
  TDBEdit *edtItemICMS, *edtItemValorICMS, *edtItemIPI, *edtItemValorIPI, *edtItemAliquotaPis, *edtItemValorPis,
      *edtItemAliquotaCofins, *edtItemValorCofins;
  TDBText *lblItemBaseCredito, *lblItemTipoCredito;
  // Tax lines: the statements, events and the two dialogs.
  void CriaTributacao();
  // The grid's pop-up menu: each entry clicks its button when the button is enabled (a null
  // button: an entry that does nothing).
  void MenuDaGrade(TDBGrid *Grade, const QString &Nome,
                   std::initializer_list<std::pair<const char *, TSpeedButton *>> Itens);
  class TF_Nota_Entrada_Detalhe_Tributacao_Novo *FTributacao = nullptr;
  class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo *FOutraTributacao = nullptr;
  void habilitaBotoesTributacao();
  void CriaCusto();
  // A button of a tab's row of add, modify and delete, at Left.
  TSpeedButton *BotaoDaAba(TWinControl *Aba, const QString &Nome, const QString &Titulo, int Left);
  void CriaInvoices();
  // The closings of the kind that may be tied to the note; Lookup: compared with the start's day.
  QString SqlFechamentos(bool Venda, bool Lookup) const;
  class TF_Nota_Entrada_Detalhe_Custo_Novo *FCusto = nullptr;
  class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo *FHistorico = nullptr;
  // Divergences and closing.
  void CriaDivergencias();
  void CriaFechamento();
  void CriaAnalise();
  void CriaProtocolo();
  TppDBText *ppTitulo, *ppNotaEntrada, *ppVendedor;
  TppLabel *ppRotuloVendedor;
  TppShape *ppRegiaoBanco;
  TppLine *ppLinhaSeparadora;
  std::vector<TppLabel *> ppRotulosBanco;
  std::vector<TppDBText *> ppCamposBanco;
  int bandasProtocolo = 0;
  bool UsaConsoleDivergencia() const;
  // The divergences and the physical reception of the note on "Conferência".
  void AbreConferencia();
  void AbreComponentesRecepcaoFisica();
  void AbreRecepcaoFisica();
  void AbreCompraERecepcao(bool Console);
  void AbreCompra();
  class TF_Consulta_Divergencia_Detalhe_Novo *FDivergencias = nullptr;
  // The tax authority's word on the note's document and the recipient's confirmation; each
  // refusal names the note and the key.
  void ConfereSefaz();
  // Locks the note's row for the run; another clerk's run or a situation changed meanwhile
  // refuses it.
  void TravaNota();
  // Aborts, after its message, when the note's approved titles forbid reopening.
  void verificaAprovacaoTitulos(double SequencialNota);
  bool UsuarioComAlcadaAprovacao(const QList<double> &Especies);
  // The note as the database has it, in edit, after a refused run.
  void RecarregaNota();
  // Payable titles.
  void CriaTitulos();
  // The titles of what the add covers: the carrier's parcels or one keyed in the payables
  // screens; the key of the title the offsetting goes to (0 when none, or when not Compensa).
  // Local: the company where the titles are charged; Especies: the numbering's complement and
  // the species rights, read with the add's other reads, as is the carrier's rule in
  // Q_VerificaTransportadora; Compensa: the add offsets, and wants the carrier's last parcel.
  double GeraTitulos(double Resto, double Retido, double Total, const QVariant &Local, TQuery &Especies, bool Compensa);
  // The title list was read again with the carrier's parcels, after their COMMIT: the add's
  // end has nothing to read.
  bool listaLidaComParcelas = false;
  // The add's own statements, made at the first add and kept with the screen, each add binding
  // them anew: made at every add, they cost the client more than the parcels' writes.
  std::unique_ptr<TQuery> somasAdicao, custoParcela;
  std::array<std::unique_ptr<TQuery>, 3> aprovacaoParcela;
  double GeraTituloManual(double Resto, double Retido, double Total, const QVariant &Credor, const QVariant &Local,
                          const QString &NumeroTitulo);
  void CustoDaOrdem(double Titulo, double Total);
  // The receivables offset during the add (or earlier ones) against the title.
  void CompensaTitulo(double Titulo);
  void LimpaContrato();
  // The contract and parcel react only while the note is open ('A', 'D'); the note in edit.
  bool EditaContrato();

public:
  TStoredProc *SP_ComplementoTitulo;  // KOVRA_FIN.COMPLEMENTO_TITULO: the next title's number
  bool InseriuCompensacao = false;    // receivables were chosen for offsetting during this add
  TNotaEntradaTitulo NotaEntrada() const override;
  // Adds the titles that cover what the note still lacks; everything the add writes is kept
  // only when it ends.
  void b_add_vencimentoClick(TComponent *Sender);
  void b_modifica_vencimentoClick(TComponent *Sender);
  // Unlinks an advance or contract title, removes a carrier's parcels together.
  void b_exclui_vencimentoClick(TComponent *Sender);
  void Q_Titulo_PagarAfterScroll();
  // A new row of the title list: one of the note's own titles, from the header.
  void Q_Titulo_PagarAfterInsert(TDataSet *DataSet);
  // The row's company only when the user may use it.
  void Q_Titulo_PagarBeforePost(TDataSet *DataSet);
  // Writes a list's cached rows at once, all or none.
  static void GravaLista(TQuery *q);
  void controlaBotoesTitulosPagar();
  // False, after the list of them, while a withheld tax of the note has no title set-up.
  bool Valida_GeracaoTitPagar_ImpostosRetidos(double Sequencial_Nota_Entrada);
  // Attaches the first settled advance of each delivered order while the note lacks money.
  void incluiAdiantamentosOrdemCompra(TQuery *Adiantamentos, TQuery *Ordens, double Total, double SequencialNota);
  // The suggested due date ("dd/mm/yyyy"; empty: none) by the orders' schedule (1) or the
  // occurrence reports' sales orders in key list 70 (0).
  QString retornaVencimentoSugerido(int Modo);
  void btnContratoClick(TComponent *Sender);
  void edtContratoExit(TComponent *Sender);
  void btnParcelaClick(TComponent *Sender);
  void edtParcelaExit(TComponent *Sender);
  void edtDataVencimentoExit(TComponent *Sender);
  // A note tied to occurrence reports that the company issues keeps its dates, after a warning.
  void DBDateEdit1Enter(TComponent *Sender);
  void dbDataEmissaoEnter(TComponent *Sender);
  // Shows "Regra Financeira" when the entry date falls in the new financial return.
  void DBDateEdit1Exit(TComponent *Sender);
  void DBDateEdit1PropertiesCloseUp(TComponent *Sender);
  class TDBDateEditCalendar *DBDateEdit1Calendario;  // the entry date's calendar
  bool utilizaNovaDevolucaoFinanceira();

private:
  void TravaDataComBoletim(TDBDateEdit *Data, const QString &Nome);
};

extern TF_Nota_Entrada_Detalhe_Novo *F_Nota_Entrada_Detalhe_Novo;
