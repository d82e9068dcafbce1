#pragma once
// What the category of an incoming invoice decides about its header, apart from the screen:
// whether the totals are the clerk's, which document the note must be tied to, and whether it
// carries transport. The caller reads the category's row and the note, and applies the decision
// to its widgets; nothing here touches a widget or the database.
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
};
// The switches of the current row of a KOVRA_MAT.CATEGORIA_NOTA_ENTRADA query (all its columns).
TCategoriaEntrada CategoriaEntradaDe(TDataSet &linha);

// What the note brings beside its category.
struct TNotaCategoria {
  QString codigoModelo;               // CODIGO_MODELO_DOCUMENTO, after the category set it
  QDate dataEntrada;                  // DATA_ENTRADA
  QVariant inicioNovaDevFinanceira;   // configuration INICIO_NOVA_DEV_FINANCEIRA (null or empty: off)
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
};

// The decision for a category found. Order of precedence of the tied document: occurrence
// reports, then a supply order, then an expense contract, else a purchase order; cattle purchase
// orders then take the place of reports and purchase orders whatever came before.
TDecisaoCategoriaEntrada DecideCategoriaEntrada(const TCategoriaEntrada &c, const TNotaCategoria &nota);
