#include "U_Nota_Entrada_Categoria_Regras.h"

#include <DB.h>

TCategoriaEntrada CategoriaEntradaDe(TDataSet &linha) {
  auto liga = [&linha](const char *coluna) { return linha.FieldByName(coluna)->AsInteger() == 1; };
  TCategoriaEntrada c;
  c.creditoIcmsAtivoPermanente = liga("CREDITO_ICMS_ATIVO_PERMANENTE");
  c.solicitarBoletimOcorrencia = liga("SOLICITAR_BOLETIM_OCORRENCIA");
  c.exigeOrdemAbastecimento = liga("EXIGE_ORDEM_ABASTECIMENTO");
  c.contratoDespesa = liga("CONTRATO_DESPESA");
  c.exigeOrdemCompraAnimais = liga("EXIGE_ORDEM_COMPRA_ANIMAIS");
  c.registro88Grf = liga("REGISTRO_88_GRF");
  c.importacao = liga("IMPORTACAO");
  c.nfeEstorno = liga("NFE_ESTORNO");
  c.frete = liga("FRETE");
  return c;
}

TDecisaoCategoriaEntrada DecideCategoriaEntrada(const TCategoriaEntrada &c, const TNotaCategoria &nota) {
  TDecisaoCategoriaEntrada d;
  d.totaisLivres = !c.creditoIcmsAtivoPermanente;

  // The document the note is tied to.
  if (c.solicitarBoletimOcorrencia) {
    // a return with occurrence reports; the financial rule only from the day the new return starts
    d.boletimOcorrencia = true;
    d.ordemCompra = d.ordemAbastecimento = false;
    d.solicitaBoletimOcorrencia = 1;
    const QVariant &inicio = nota.inicioNovaDevFinanceira;
    d.regraFinanceira = !inicio.isNull() && !inicio.toString().isEmpty() && nota.dataEntrada >= inicio.toDateTime().date();
  } else if (c.exigeOrdemAbastecimento) {
    d.boletimOcorrencia = d.regraFinanceira = d.ordemCompra = false;
    d.ordemAbastecimento = true;
    d.exigeOrdemAbastecimento = 1;
  } else if (c.contratoDespesa) {
    d.contratoDespesa = true;
    d.ordemCompra = d.boletimOcorrencia = d.regraFinanceira = d.ordemAbastecimento = d.cartaFrete =
        d.ordemCompraAnimais = false;
    d.contratoDespesaAtivo = 1;
  } else {
    d.contratoDespesa = false;
    d.ordemCompra = true;
    d.boletimOcorrencia = d.regraFinanceira = d.ordemAbastecimento = false;
    d.contratoDespesaAtivo = 0;
  }
  // cattle purchase orders replace reports and purchase orders
  if (c.exigeOrdemCompraAnimais) {
    d.boletimOcorrencia = d.regraFinanceira = d.ordemCompra = false;
    d.solicitaBoletimOcorrencia = 0;
  }
  d.ordemCompraAnimais = c.exigeOrdemCompraAnimais;

  // Transport: imports, reversals, register-88 notes and transport documents (CT-e 57, 63, 67)
  // carry it; volumes only imports and reversals.
  const bool docTransporte = nota.codigoModelo == "57" || nota.codigoModelo == "63" || nota.codigoModelo == "67";
  d.transporte = c.registro88Grf || c.importacao || c.nfeEstorno || docTransporte;
  d.quantidadeVolumes = d.transporte && (c.importacao || c.nfeEstorno);
  if (d.transporte) {
    d.modalidadesFrete = true;
    d.controlesTransporte = true;
  } else if (c.frete) {
    // a freight note without the page: its panel and modality, without carrier and plate
    d.painelTransporte = d.modalidadesFrete = true;
    d.controlesTransporte = false;
  }
  return d;
}
