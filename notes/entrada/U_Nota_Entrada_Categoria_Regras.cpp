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
  c.notaTransferenciaIcms = liga("NOTA_TRANSFERENCIA_ICMS");
  c.solicitaNumeroRecepcao = liga("SOLICITA_NUMERO_RECEPCAO");
  c.livroFiscal = liga("LIVRO_FISCAL");
  c.contaDebito = liga("CONTA_DEBITO");
  c.incluirEscPisCofins = liga("INCLUIR_ESC_PIS_COFINS");
  c.informarEquipamentoItem = liga("INFORMAR_EQUIPAMENTO_ITEM");
  c.utilizaInvoice = liga("UTILIZA_INVOICE");
  c.relacionarDocumentos = liga("RELACIONAR_DOCUMENTOS");
  c.possuiRecepcaoFisica = liga("POSSUI_RECEPCAO_FISICA");
  c.possuiRecepcaoMaterial = liga("POSSUI_RECEPCAO_MATERIAL");
  c.portariaCat108 = liga("PORTARIA_CAT108_2013");
  c.notaComplemento = liga("NOTA_COMPLEMENTO");
  c.devolucao = liga("DEVOLUCAO");
  c.imprimeNotaDevolucao = liga("IMPRIME_NOTA_DEVOLUCAO");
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

  // The other pages: the authority's information of an ICMS transfer, the reception number, a
  // freight note's apportionment, taxes for the fiscal book or a debit account (PIS/COFINS
  // also when the category includes them in the bookkeeping), the asset history, invoices,
  // accounting where entries carry a cost object, related documents, the physical reception
  // (also for occurrence reports and material receptions).
  d.informacoesFisco = c.notaTransferenciaIcms;
  d.numeroRecepcao = c.solicitaNumeroRecepcao;
  d.rateioFrete = c.frete;
  d.abaImpostos = c.livroFiscal || c.contaDebito;
  d.grupoImpostos = c.livroFiscal || c.incluirEscPisCofins;
  d.outrosImpostos = c.contaDebito;
  d.historicoBem = c.informarEquipamentoItem;
  d.invoices = c.utilizaInvoice;
  d.contabil = nota.objetoCustoEntrada;
  d.documentosRelacionados = c.relacionarDocumentos;
  d.recepcaoFisica = c.possuiRecepcaoFisica || c.solicitarBoletimOcorrencia || c.possuiRecepcaoMaterial;
  d.importacaoCat108 = c.importacao && c.portariaCat108;
  // A return comes from a customer; a complement names its note.
  d.emitenteCliente = c.devolucao;
  d.complemento = c.notaComplemento;
  return d;
}

TDecisaoNumeracao DecideNumeracaoEntrada(const TCategoriaEntrada &c, const TNumeracaoEntrada &n,
                                         TConsultasNumeracao &consultas) {
  TDecisaoNumeracao d;
  // A rural producer's own NF-e takes its species and series from the parameters, over any
  // other source before it.
  auto produtorRural = [&] {
    if (!n.produtorRural) return;
    d.especie = n.especieProdutorRural;
    d.serie = n.serieProdutorRural;
  };
  // A new note starts from its category's model's series.
  if (n.inserindo) d.serie = n.seriePadraoCategoria;
  produtorRural();

  // A new return the company prints: under the company's numbering control the raw-material
  // series and species and, without a number yet, the one after the last issued; without it
  // the model's defaults while the note is not closed.
  if (c.devolucao && n.inserindo && c.imprimeNotaDevolucao) {
    if (!n.controlaNumeracao && !n.fechada) {
      if (const auto es = consultas.EspecieSerie()) {
        if (!es->seriePadrao.isNull()) d.serie = es->seriePadrao;
        d.especie = es->especiePadrao;
        if (!es->formatoSerie.isNull()) d.serie = es->serieFormatada;
      }
      produtorRural();
    }
    if (n.controlaNumeracao) {
      d.serie = n.serieMateriaPrima;
      d.especie = n.especieMateriaPrima;
      if (n.numeroVazio) d.numero = consultas.ProximoNumeroDevolucao(d.especie->toString(), d.serie->toString());
    }
  }

  // A note the company issues as NF-e: a new one takes the parameters' series and species (of
  // outbound returns for a return) and shows its next number; the clerk types none of them.
  if (n.utilizaNfe && c.imprimeNotaDevolucao) {
    if (n.inserindo) {
      d.serie = c.devolucao ? n.serieDevolucaoSaida : n.serieMateriaPrima;
      d.especie = c.devolucao ? n.especieDevolucaoSaida : n.especieMateriaPrima;
      d.numero = consultas.ProximoNumeroNFe(n.produtorRural ? "NEP" : c.devolucao ? "DS" : "NE");
      d.origem = "D";
    }
    d.numeracaoLivre = false;
    return d;
  }
  // Any other note is typed (a new one is the issuer's, "M"); while it is not closed it takes its
  // model's defaults (the species only when new).
  if (n.inserindo) d.origem = "M";
  if (!n.fechada) {
    if (const auto es = consultas.EspecieSerie()) {
      if (!es->seriePadrao.isNull()) d.serie = es->seriePadrao;
      if (n.inserindo && !es->especiePadrao.isNull()) d.especie = es->especiePadrao;
      if (!es->formatoSerie.isNull() && !es->seriePadrao.isNull()) d.serie = es->serieFormatada;
    }
    produtorRural();
  }
  return d;
}
