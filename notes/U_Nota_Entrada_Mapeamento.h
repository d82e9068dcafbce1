#pragma once
// The product-mapping screens that turn a supplier's NF-e or CT-e into an incoming invoice
// (three generations: V1 for the retired layouts, V2, V3). They come with their own module
// part, which registers each generation's hand-over when it starts; until it has, handing a
// document over stops naming the screen, and nothing is written.
#include <QString>

#include <functional>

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
