#pragma once
// The product-mapping screens that turn a supplier's NF-e or CT-e into an incoming invoice
// (three generations: V1 for the retired layouts, V2, V3). Each generation has its hand-over
// here from the start; another may be registered in its place (a null one puts the
// generation's own back).
#include "U_RegraImpostoEntrada.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <QString>

#include <functional>
#include <optional>

class TDataSet;
class TSupplierDocument;

enum TGeracaoMapeamento { gmV1, gmV2, gmV3 };

// What the CT-e import of the Multi CTe tab fills in for the clerk: the screen is neither
// shown nor asks anything; it takes these values (the accounting account and cost object on
// V3 only), saves at once, which writes the invoice, and raises what it would have asked.
// The caller holds vImportacaoAutomaticaMultiCTe set meanwhile; creating the screen for
// such a hand-over keeps it.
struct TMapeamentoAutomatico {
  QDateTime DataEmissao;  // edt_DataEmi
  QDate DataEntrada;      // edt_Data
  double Categoria = 0;   // edt_CategoriaEntrada, then its exit
  QString Conta, DescrContaContabil, DescrObjetoCusto;  // MultiCte_CONTA, _DESCR_CONTA_CONTABIL_MC, _DESCR_OBJETO_CUSTO_MC
  double ObjetoCusto = 0;                               // MultiCte_OBJETO_CUSTO
};

// What a hand-over gives the screen: the company, the document (checked, with its text as
// UTF-8) and the supplier found for its issuer. The screen shows itself modally and writes
// the invoice when the clerk saves it, unless the hand-over is automatic.
struct TEntregaMapeamento {
  double CodigoEmpresa = 0;
  QString UfEmpresa;
  QString nChaveAcesso, nEspecie;  // "NFE" or "CTE"
  double codigo_fornecedor = 0;    // NF-e only
  const TSupplierDocument *Documento = nullptr;
  std::optional<TMapeamentoAutomatico> Automatico;
};

// The unattended hand-over of a carrier's CT-e brought back from the transport-management
// service (the Multi CTe tab's and the MultiCTe screen's): the account and cost object of the
// MultiCTe parameters go to V3 only. The entry date is the caller's: the tab enters the CT-e
// on its issue date, the MultiCTe screen on the server's day.
TEntregaMapeamento EntregaCTeMultiCTe(double CodigoEmpresa, const QString &UfEmpresa, const QString &Chave,
                                      const TSupplierDocument &Documento, const QDateTime &Emissao,
                                      const QDate &Entrada, double Categoria, TDataSet *ParametroMultiCte, bool V3);

using TMapeamento = std::function<void(const TEntregaMapeamento &)>;
void RegistraMapeamento(TGeracaoMapeamento Geracao, TMapeamento Mapeamento);
void EntregaMapeamento(TGeracaoMapeamento Geracao, const TEntregaMapeamento &Entrega);

// The checks every hand-over of a supplier's NF-e makes first: the company's incoming
// invoice already holding the key (its number and entry date), and the first supplier whose
// entity has the issuer's tax number (0: none).
struct TNotaEntradaExistente {
  QString Numero;
  QDate Entrada;
};
std::optional<TNotaEntradaExistente> NotaEntradaComChave(double CodigoEmpresa, const QString &Chave);
double FornecedorDoCnpj(const QString &Cnpj);
