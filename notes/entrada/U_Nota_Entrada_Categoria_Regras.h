#pragma once
// What the category of an incoming invoice decides about its header, apart from the screen:
// whether the totals are the clerk's, which document the note must be tied to, whether it
// carries transport, which other pages it shows, who issues it, and its series, species and
// number. The caller reads the category's row and the note, answers the numbering's lookups, and
// applies the decision to its widgets and row; nothing here touches a widget or the database.
#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class TDataSet;

// The category's switches that the decision reads (an absent or null column reads 0).
struct TCategoriaEntrada {
  bool creditoIcmsAtivoPermanente = false;  // CREDITO_ICMS_ATIVO_PERMANENTE
  bool solicitarBoletimOcorrencia = false;  // SOLICITAR_BOLETIM_OCORRENCIA
  bool exigeOrdemAbastecimento = false;     // EXIGE_ORDEM_ABASTECIMENTO
  bool contratoDespesa = false;             // CONTRATO_DESPESA
  bool exigeOrdemCompraAnimais = false;     // EXIGE_ORDEM_COMPRA_ANIMAIS
  bool registro88Grf = false;               // REGISTRO_88_GRF
  bool importacao = false;                  // IMPORTACAO
  bool nfeEstorno = false;                  // NFE_ESTORNO
  bool frete = false;                       // FRETE
  // what shapes the other pages and the issuer
  bool notaTransferenciaIcms = false;   // NOTA_TRANSFERENCIA_ICMS
  bool solicitaNumeroRecepcao = false;  // SOLICITA_NUMERO_RECEPCAO
  bool livroFiscal = false;             // LIVRO_FISCAL
  bool contaDebito = false;             // CONTA_DEBITO
  bool incluirEscPisCofins = false;     // INCLUIR_ESC_PIS_COFINS
  bool informarEquipamentoItem = false; // INFORMAR_EQUIPAMENTO_ITEM
  bool utilizaInvoice = false;          // UTILIZA_INVOICE
  bool relacionarDocumentos = false;    // RELACIONAR_DOCUMENTOS
  bool possuiRecepcaoFisica = false;    // POSSUI_RECEPCAO_FISICA
  bool possuiRecepcaoMaterial = false;  // POSSUI_RECEPCAO_MATERIAL
  bool portariaCat108 = false;          // PORTARIA_CAT108_2013
  bool notaComplemento = false;         // NOTA_COMPLEMENTO
  bool devolucao = false;               // DEVOLUCAO
  bool imprimeNotaDevolucao = false;    // IMPRIME_NOTA_DEVOLUCAO: the company prints and numbers it
};
// The switches of the current row of a KOVRA_MAT.CATEGORIA_NOTA_ENTRADA query (all its columns).
TCategoriaEntrada CategoriaEntradaDe(TDataSet &linha);

// What the note brings beside its category.
struct TNotaCategoria {
  QString codigoModelo;               // CODIGO_MODELO_DOCUMENTO, after the category set it
  QDate dataEntrada;                  // DATA_ENTRADA
  QVariant inicioNovaDevFinanceira;   // configuration INICIO_NOVA_DEV_FINANCEIRA (null or empty: off)
  bool objetoCustoEntrada = false;    // configuration UTILIZA_OBJETO_CUSTO_ENTRADA is 1
};

// A group shown or hidden; nullopt leaves the group as it was.
using TMostra = std::optional<bool>;

struct TDecisaoCategoriaEntrada {
  // A fixed-asset ICMS credit has no totals of its own: they are zeroed and locked.
  bool totaisLivres = true;
  // The document the note is tied to, and the screen's switches that follow it (nullopt: kept).
  TMostra boletimOcorrencia, regraFinanceira, ordemCompra, ordemAbastecimento, contratoDespesa, cartaFrete,
      ordemCompraAnimais;
  int solicitaBoletimOcorrencia = 0;
  int exigeOrdemAbastecimento = 0;
  std::optional<int> contratoDespesaAtivo;
  // Transport: the page, the plate mask and the volumes; the carrier's controls (nullopt: kept)
  // and the freight modality list, which a freight note needs even without the page.
  bool transporte = false;
  bool quantidadeVolumes = false;
  TMostra controlesTransporte;
  bool painelTransporte = false;  // a freight note without the page still shows its panel
  bool modalidadesFrete = false;  // the modality list is (re)opened
  // The other pages and groups the category shows.
  bool informacoesFisco = false;   // an ICMS transfer's information for the authority
  bool numeroRecepcao = false;     // the reception number asked for
  bool rateioFrete = false;        // a freight note's apportionment, destination state and its list
  bool abaImpostos = false, grupoImpostos = false, outrosImpostos = false;
  bool historicoBem = false, invoices = false, contabil = false, documentosRelacionados = false;
  bool recepcaoFisica = false;     // the physical reception's group
  bool importacaoCat108 = false;   // a CAT 108 import
  // The issuer is a customer (a return), else a supplier: the other's code is cleared.
  bool emitenteCliente = false;
  // A complementary note names the note it complements; any other has its fields cleared.
  bool complemento = false;
};

// The decision for a category found. Order of precedence of the tied document: occurrence
// reports, then a supply order, then an expense contract, else a purchase order; cattle purchase
// orders then take the place of reports and purchase orders whatever came before.
TDecisaoCategoriaEntrada DecideCategoriaEntrada(const TCategoriaEntrada &c, const TNotaCategoria &nota);

// The series, species and number of a note, and whether the clerk types them: a note the company
// issues as NF-e takes its parameters' and its next number; a return the company prints takes the
// raw-material parameters and the number after the last it issued when the company controls the
// numbering, else its model's; a rural producer's own NF-e its parameters'; any other note its
// model's defaults while it is not closed.
struct TNumeracaoEntrada {
  bool inserindo = false;
  bool fechada = false;           // SITUACAO "F"
  bool numeroVazio = false;       // NOTA_ENTRADA null
  bool produtorRural = false;     // the category's NFE_PRODUTOR_RURAL
  bool utilizaNfe = false;        // the company issues NF-e
  QString codigoModelo;           // the model after the category set it
  QVariant seriePadraoCategoria;  // the category's model's default series, formatted
  // the company's parameters
  bool controlaNumeracao = false;  // CONTROLA_NUMERACAO_NOTA
  QVariant serieMateriaPrima, especieMateriaPrima, serieDevolucaoSaida, especieDevolucaoSaida, serieProdutorRural,
      especieProdutorRural;
};
class TConsultasNumeracao {
public:
  virtual ~TConsultasNumeracao() = default;
  struct TEspecieSerie {
    QVariant especiePadrao, seriePadrao, formatoSerie, serieFormatada;
  };
  // The defaults of the note's model (nullopt: no model row).
  virtual std::optional<TEspecieSerie> EspecieSerie() = 0;
  // The number after the last the company issued of the species and series (outbound notes
  // and its own returns).
  virtual QVariant ProximoNumeroDevolucao(const QString &Especie, const QString &Serie) = 0;
  // The next number of the kind ("NEP", "DS", "NE") as shown; the save takes it.
  virtual QVariant ProximoNumeroNFe(const QString &Tipo) = 0;
};
struct TDecisaoNumeracao {
  std::optional<QVariant> serie, especie, numero;  // nullopt: kept
  std::optional<QString> origem;
  bool numeracaoLivre = true;  // the clerk types series, species and numbers
};
TDecisaoNumeracao DecideNumeracaoEntrada(const TCategoriaEntrada &c, const TNumeracaoEntrada &nota,
                                         TConsultasNumeracao &consultas);
