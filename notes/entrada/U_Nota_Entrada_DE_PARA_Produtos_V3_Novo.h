#pragma once
// The third-generation mapping screen: a supplier's NF-e 4.00 or a carrier's CT-e 3.00/4.00
// becomes an incoming invoice. The clerk gives the entry date and category; each supplier item
// gets an own material, unit, CFOP and tax situations, from the mapping memory or from the
// automatic entry-tax rules; "&Importar" writes invoice, items, taxes, cost rows, bills and the
// memory in one transaction, closes the invoice, confirms an NF-e to the tax authority and opens
// the header. Unattended callers drive the same steps without showing it.
#include "C_DetailGrid5.h"
#include "U_Nota_Entrada_Mapeamento.h"

#include <Decimal.h>
#include <MemData.h>

#include <memory>
#include <utility>
#include <vector>

class TcxDateEdit;
class TcxGrid;
class TRadioGroup;
class TppImage;
class TppReport;
class TcxGridDBBandedTableView;
class TEdit;
class TGroupBox;
class TLabel;
class TMemo;
class TSupplierDocument;
class TSupplierXMLNode;
class TF_Nota_Entrada_Detalhe_Item_RegrasImposto;

// An import without a clerk is running: the screen's questions and warnings raise instead.
// Set by the unattended callers after creating the screen, cleared on every way out.
extern bool vImportacaoAutomatica;
// "NFe" or "CTe": the kind of the document being loaded.
extern QString vTipoDocumento;
// Closing the imported invoice failed.
extern bool vImportadaComInconsistencias;

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public TF_DetailGrid5 {
public:
  // The second generation is this screen with its own rules where they differ.
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent *AOwner, TGeracaoMapeamento Geracao = gmV3);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;

  // ---- controls
  TPanel *Panel_Dados, *pnTopoDireito, *Panel3, *pnlVencimentos, *pnlGerandoNota, *pTituloPagar;
  TLabel *L_Documento, *L_Remetente, *L_Valor, *lblCategoria, *lbPreenchimento;
  TcxDateEdit *edt_DataEmi, *edt_Data;
  TEdit *edt_CategoriaEntrada, *edtContrato;
  TSpeedButton *b_Pesquisa, *btnPreview, *btnVisualizaRegrasImpostos, *sbInserirTitulo, *sbExcluirTitulo;
  TGroupBox *gbOrdemCompra, *gbBoletimOcorrencia, *gbContratoDespesas, *gbOrdemCompraAnimais, *GRB_RegraFinanceira;
  TGroupBox *grpDocReferenciados, *grpTituloPagar, *GBDistribuicao;
  TMemo *Memo_OrdemCompra;
  TcxGrid *cxGrid1;
  TcxGridDBBandedTableView *cxGrid1DBBandedTableView1;
  TDBGrid *gridTitulos, *gridDocRelacionados, *gridDistribuicao;
  // the link boxes: purchase orders, occurrence reports, cattle orders, the expense contract
  TDBGrid *gridOrdemCompra, *gridBO, *gridOcAnimais;
  TSpeedButton *b_add_ordem, *b_exclui_ordem, *btnAdicionaBO, *btnExcluiBO, *btnAdicionaOcAnimais,
      *btnExcluiOcAnimais, *btnContrato, *btnParcela;
  TEdit *edtParcela;
  TLabel *txtContrato, *txtValor;
  TcxDateEdit *edtDataVencimento;
  TRadioGroup *cxDB_RegraFinanceira;
  TPanel *pnlDocRefNaoEncontrado, *pnlDocRefNaoEncontradoSaida;
  TSpeedButton *BIncluirDistribuicao, *BExcluirDistribuicao;

  // ---- in-memory tables
  TRxMemoryData *RxMemoryData, *RxMemoryDataAux, *RxMTitulos, *RxMDistribuicaoCusto, *RxMDistribuicaoCustoAux;
  TRxMemoryData *RxMemoryOrdemCompra, *RxMemoryBO, *RxMemoryOcAnimais, *RxMemoryDocRelacionados;
  TDataSource *DS_RxMemoryData, *DS_RxMTitulos, *DS_RxMDistribuicaoCusto, *DS_RxMemoryDocRelacionados;
  TQuery *q_CategoriaEntrada;
  // the tax authority's divergences of the company's XML imported today, and their report
  TQuery *Q_Divergencia;
  TppReport *ppRDivergencia;
  TppImage *ppLogoDivergencia;

  // ---- the document header
  double CodigoEmpresa = 0;
  QString UfEmpresa, nChaveAcesso, nEspecie, CNPJEmitente, CNPJDestinatario;
  double codigo_fornecedor = 0, codFornec = 0;
  int codFornecNf = 0;
  double IdEntidade = 0;
  QString UF, UfDestinatario, ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie;
  QString ValorTotal, TotalProdutos, Descontos, DespesasAcessorias, ValorIPINota, ValorFrete, SubstituicaoICMS,
      valorServico;
  TDecimal nValotTotalNF;
  QString PesoBruto, PesoLiquido, EspVol, PlacaTransporte, UFTransportadora;
  QString cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim;
  int NaturezaEstabelecimento = 0, EnquadramentoFornecedor = 0, EnquadramentoCliente = 0;
  QString NaturezaEstabelecimentoDescricao, EnquadramentoFornecedorDescricao, EnquadramentoClienteDescricao;
  QString NomeEmitente;
  bool Confere = false;
  bool vImpostoEntradaAutomatico = false;
  QVariant vDataImpostoEntradaAutomatico;
  int V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
  int vRealizaApontamentoRetornoNotaRemessa = 0, vCategoriaServico = 0, vIdModalidadeTransporte = 0,
      vPermiteTrasporteInterestadual = 0;
  int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0;
  int ordemCompraDireta = 0;
  double ClienteBOCodigo = 0;
  QString ClienteBOCnpj;
  QVariant SeqTituloPagar;
  QString NumeroTitulo;
  double old_Categoria = 0;
  bool permiteAlterarAliqPISCOFINS = false;
  double MultiCte_CONTA = 0, MultiCte_OBJETO_CUSTO = 0;
  QString MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;
  // the document-tax texts of the item being mapped, as the document writes them
  QString CstICMS, CstIPI, CstCOFINS, CstPIS;
  QString AliquotaICMS, BaseICMS, ValorICMS, AliquotaICMSReducao, AliquotaICMSST, BaseICMSST, ValorICMSST,
      AliquotaICMSReducaoST, AliquotaIPI, BaseIPI, ValorIPI, AliquotaCOFINS, BaseCOFINS, ValorCOFINS, AliquotaPIS,
      BasePIS, ValorPIS;
  int IdClassificacaoFiscal = 0;
  QVariant SeqCategoriaEntrada() const { return FSeqCategoriaEntrada; }
  void SetSeqCategoriaEntrada(const QVariant &v) { FSeqCategoriaEntrada = v; }

  // ---- hand-over and loading
  // Keeps the checked document (the caller's, alive while the screen is) and reads the
  // issuer's and recipient's tax numbers.
  void ExecutaWS(const TSupplierDocument &Documento, const QString &sEspecie);
  void CarregaCabecalhoNotaXML();
  void HabilitaDesabilitaImpostoEntradaAutomatico();
  void HabilitaDesabilitaColunasImpostoAuto();
  void edt_CategoriaEntradaExit(TComponent *Sender);
  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void btnVisualizaRegrasImpostosClick(TComponent *Sender);
  void btnPreviewClick(TComponent *Sender);
  void B_NovoClick(TComponent *Sender) override;  // the divergence report

  // ---- automatic mapping and the tax groups of a document item
  void buscaDeParaCategoria();
  QString retornaIcmsNFe(const TSupplierXMLNode &det);
  QString retornaIcmsCTe();
  QString retornaIpi(const TSupplierXMLNode &det);
  QString retornaCofins(const TSupplierXMLNode &det);
  QString retornaPis(const TSupplierXMLNode &det);

  // ---- the grid's rules
  void rxmDataProdutoChange();
  void AtualizaFatorConversao(const QString &CodigoMaterial, const QString &UnidadeDANFE);
  void VerificaDirecaoCFOP();
  void validaUnidadeMedida(const QString &unidade_medida);
  // the distribution group shown, on the current row's material, for a direct-application row
  void MostraDistribuicao();
  // lookup kinds 0-10; empty when cancelled
  virtual QString AbrePesquisa(int Tipo);
  // after the first category: the older screens take into the memo the orders the supplier named
  // on the items; this one keeps the orders in its own grid
  virtual void RevalidaOrdensCompra() {}
  // the older screens: a material chosen by its button, checked against the listed orders
  virtual void MaterialEscolhidoNasOrdens(const QString &) {}

  // ---- links (each add ends silently when the clerk closes its lookup)
  void b_add_ordemClick(TComponent *Sender);
  QString SqlOrdensAbertas() const;
  void b_exclui_ordemClick(TComponent *Sender);
  void btnAdicionaBOClick(TComponent *Sender);
  void btnExcluiBOClick(TComponent *Sender);
  void btnAdicionaOcAnimaisClick(TComponent *Sender);
  void btnExcluiOcAnimaisClick(TComponent *Sender);
  void btnContratoClick(TComponent *Sender);
  void edtContratoExit(TComponent *Sender);
  void btnParcelaClick(TComponent *Sender);
  void edtParcelaExit(TComponent *Sender);
  void edtDataVencimentoExit(TComponent *Sender);
  // the order memo again from the order table, one "year/number" line per order
  void AtualizaMemoOrdemCompra();
  // every mapped row read again with the chosen orders in view
  void AtualizaItensMapeados();
  void verificaOrdemCompraDireta();
  // The memo's orders, one "year/number" a line.
  QStringList OrdensDoMemo() const;
  // A statement over the listed orders: "%1" stands for the list, each order bound as its own
  // parameter (none listed: no order matches).
  static std::unique_ptr<TQuery> ConsultaDasOrdens(const QString &Sql, const QStringList &Ordens);

  // ---- bills
  void geraTitulosAutomaticos();
  void CarregaTitulosCTe();
  std::unique_ptr<TQuery> PlanoTransportadora();
  void TitulosDoPlano(TQuery &Regras, const TDecimal &Total, bool PeloCriterio, bool NomeTransportadora);
  TDecimal SomaTitulosAdiantamento();
  void sbInserirTituloClick(TComponent *Sender);
  void sbExcluirTituloClick(TComponent *Sender);
  bool TituloNaGrade(double SequencialTitulo);
  // an advance row for the advance list's current title: its open value, at most Limite
  void AdicionaAdiantamento(TDataSet *Titulo, const TDecimal &Limite, double Fornecedor, const QString &RazaoSocial);

  // ---- cost distribution
  void BIncluirDistribuicaoClick(TComponent *Sender);
  void BExcluirDistribuicaoClick(TComponent *Sender);
  // splits of the current row's material from the listed orders, when it has none yet
  void PropoeDistribuicaoOrdemCompra(const QString &Material);
  // splits of every direct-application row, when there is none at all and orders are listed
  void PropoeDistribuicaoNota();
  void DistribuiCustoFrete();
  // an unattended import's one split: the caller's account and cost object take the whole value
  void DivisaoDoChamador();

  // ---- the import
  void B_GravaClick(TComponent *Sender) override;
  bool CategoriaExigeOrdemCompra(double Categoria);
  bool AlmoxarifadoPermitido(double Almoxarifado, double Material);

protected:
  const TGeracaoMapeamento Geracao;
  QString Prefixo() const { return Geracao == gmV2 ? QString(" - ") : QString(); }  // the second's texts start so
  // loading
  TSupplierXMLNode Inf() const;  // NFe/infNFe or CTe/infCte
  // a bill of the issuer, unless another supplier is given
  void AdicionaTitulo(const TDecimal &Valor, const QString &Numero, const QDate &Vencimento, int Aprovado,
                      int Adiantamento = 0, double SequencialTitulo = 0, double Fornecedor = -1,
                      const QString &RazaoSocial = {});
  void CarregaDocumentosRelacionados();
  // the company's incoming ('E') and outbound ('S') notes of a related document's key (:EMPRESA, :CHAVE)
  static std::unique_ptr<TQuery> NotasDaChave();
  void AplicaVinculosCategoria();
  void MostraPreenchimento();
  // mapping
  void MapeiaItemNFe(const TSupplierXMLNode &det);
  // a CT-e row of a service component (the whole service as "FRETE" where it is one row)
  void MapeiaFreteCTe(int Item, const QString &Nome, const QString &Valor);
  void AplicaRegraICMS(bool comSTRetido);
  void AplicaRegraIPI();
  void AplicaRegraPisCofins();
  QString DescricaoCategoria() const;
  QString EnquadramentoDaRegra() const;
  QString EnquadramentoDaRegraDescricao() const;
  // grid rules
  void CriaEventosGrade();
  void CriaVinculos();
  void CriaDivergencia();
  void CriaEventosTitulos();
  void CriaEventosDistribuicao();
  // a removal of the current row after the clerk's confirmation
  void ExcluiVinculo(TRxMemoryData *Tabela);
  // the proposal's splits of one item row, by shares of the orders' groups
  void AdicionaDivisoes(TQuery *Grupos);
  // the link steps of the import: cattle orders and reports after the header, orders delivered
  void GravaOrdensCompraAnimais(double Sequencial);
  void GravaBoletinsOcorrencia(double Sequencial);
  bool BoletimPedidoCartao(double Sequencial);
  void GravaOrdensCompra(double Sequencial);
  // the row's warehouse and direct application, from the listed orders when there are any; over
  // the whole table (the orders' refresh) a warehouse of another company is left as it was
  void PropoeAlmoxarifado(bool TodaTabela = false);
  // what a stored material brings to its row (name, units, factors, warehouse)
  void AplicaMaterial(bool TodaTabela);
  // the material chosen by its button: its own direct application, or that of a request of
  // type 2 behind one of the supplier's listed orders; a direct row's splits from the orders
  void AplicacaoDiretaDoMaterial(const QString &Material);
  // import steps
  void ValidaAntesDeGravar();
  void TravaChave();
  void VerificaLinhasMapeamento();
  void VerificaDistribuicao();
  void VerificaTitulos();
  void VerificaEmitente();
  // the browser's list reopened on the new invoice; its filters kept to be put back
  using TFiltrosLista = std::vector<std::pair<const char *, QVariant>>;
  TQuery *MostraNaLista(double Sequencial, TFiltrosLista &Filtros);
  void RestauraLista(TFiltrosLista &Filtros);
  // the XML kept with the invoice whatever its length, inside the save's transaction
  void GravaArquivoXML(double Sequencial);
  // the current grouped item: its warehouse and unit checked, its new key drawn, put in edit
  double AbreItemAgrupado(double &Material);
  // the item's computed base: value, discount, expenses and freight each to the cent, halves to even
  TDecimal BaseCalculada() const;
  static QString TextoDaFalha(const std::exception &Falha);
  // after the commit the invoice stays: the text names it and what failed afterwards
  Exception FalhaDepoisDaGravacao(double Sequencial, const QString &Texto) const;
  void GravaNotaEntrada(double Sequencial);
  void GravaMaterialFornecedor();
  void AgrupaItens();
  void GravaMemoriaCategoria();
  void GravaItens(double Sequencial);
  // under automatic entry taxes the current grouped item's ICMS base and value, from its value
  // less discount and its expenses and freight (the rules give only the rate)
  void RecalculaIcmsAutomatico(double Sequencial, double Item, const TDecimal &Liquido, const TDecimal &Acrescimos);
  void gravaParametrosCte(double Sequencial);
  void GravaDistribuicao(double Sequencial);
  void GravaTitulos(double Sequencial);
  void GravaDocumentosRelacionados(double Sequencial);
  // the paper producer note (without a key) the current related-document row names, null when none
  QVariant NotaProdutorReferenciada();
  void ConfirmaDestinatario();
  [[noreturn]] void Falha(const QString &Mensagem);  // the box of the checks, then a silent stop

  QVariant FSeqCategoriaEntrada;
  const TSupplierDocument *Doc = nullptr;
  int contadorTitulos = 1;
  bool parametroCteAprendido = false;  // older screens: a CT-e parameter is learned once per save
  double ultimoAlmoxarifado = 0;
  bool divisaoProposta = false;  // a split written by a proposal or the freight, not typed
  QString nNF;
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto *Regras = nullptr;
};

extern TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// The third generation's hand-over (the mapping contract's factory): interactive, shown
// modally; automatic (a TMapeamentoAutomatico given), loaded and imported without showing.
void MapeamentoV3(const TEntregaMapeamento &Entrega);
// A hand-over driven on a screen of either generation: loaded, then shown modally, or
// filled from the automatic values and saved without showing.
void ConduzMapeamento(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &Tela, const TEntregaMapeamento &Entrega);
