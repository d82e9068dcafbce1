#pragma once
// Re-invoicing of a return-occurrence report: each order made to invoice its goods again
// goes on the report's one open load list (made ready for invoicing when there is none)
// and is linked to the report.
//
// The report screen lies outside this module. Whoever shows it supplies the records the
// routines read through TBoletimOcorrenciaTela and sets F_BoletimOcorrencia while it
// exists; the order screen points the order record at its own order row.
#include <DB.h>

#include <QString>

class TComponent;

class TBoletimOcorrenciaTela {
public:
  virtual ~TBoletimOcorrenciaTela() = default;
  // The report: ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, DESC_RAFATURAMENTO.
  virtual TDataSet *Boletim() = 0;
  // The vehicle: PLACA_VEICULO, UF_PLACA, PLACA_CARRETA, PLACA_CARRETA2, CODIGO_VEICULO,
  // NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA.
  virtual TDataSet *Veiculo() = 0;
  // The indicator whose visibility keeps the report pending when an order is undone.
  virtual bool IndicadorVisivel() = 0;
  // The order: CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_REGIAO_VENDA.
  TDataSet *Pedido = nullptr;
};

extern TBoletimOcorrenciaTela *F_BoletimOcorrencia;

// The report's load list that still takes orders (none of its orders invoiced nor with a
// cancelled note), 0 when none.
double RetornaRomaneioBoletim(TComponent *Owner, double idBoletim);
// Puts the order on the report's load list, making one when needed, links it to the report
// and closes it, all in one transaction; raises the step's message on a failure.
void GeraRomaneioRefaturamento(TBoletimOcorrenciaTela *Boletim, double sequencialPedido, double idBoletim);
// Records the link report – load list – order (committed unless a transaction is open).
void RelacionaPedidoBoletim(TComponent *Owner, double sequencialRomaneio, double sequencialPedido, double idBoletim);
// Deletes an order whose re-invoicing could not be completed, with its items and links.
void DesfazPedidoRefaturamento(TBoletimOcorrenciaTela *Boletim, double sequencialPedido);
// The report's pending flag and its text, into the report record being edited.
void AtualizaSituacaoRefaturamento(TBoletimOcorrenciaTela *Boletim);
// A seven-character plate as the load lists store it: "ABC 1234"; any other unchanged.
QString FormataPlaca(const QString &Placa);
