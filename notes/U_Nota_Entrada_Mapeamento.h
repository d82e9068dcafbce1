#pragma once
// The product-mapping screens that turn a supplier's NF-e or CT-e into an incoming invoice
// (three generations: V1 for the retired layouts, V2, V3). They come with their own module
// part, which registers each generation's hand-over when it starts; until it has, handing a
// document over stops naming the screen, and nothing is written.
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class TSupplierDocument;

enum TGeracaoMapeamento { gmV1, gmV2, gmV3 };

// What a hand-over gives the screen: the company, the document (checked, with its text as
// UTF-8) and the supplier found for its issuer. The screen shows itself modally and writes
// the invoice when the clerk saves it.
struct TEntregaMapeamento {
  double CodigoEmpresa = 0;
  QString UfEmpresa;  // NF-e only
  QString nChaveAcesso, nEspecie;  // "NFE" or "CTE"
  double codigo_fornecedor = 0;    // NF-e only
  const TSupplierDocument *Documento = nullptr;
};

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
