#pragma once
// The amounts of one outbound item as the database's one set of outbound rules works them out
// (kovra_fis.calculo_item_saida, the invoicing run's too): the stand-alone note's item screen
// fills what the clerk typed and reads back every amount, so the screen and the run agree.
#include <optional>

#include <QString>
#include <QVariant>

struct TEntradaRegraSaida {
  QVariant produto, cliente, categoria, empresa;  // sequencial_produto, codigo_cliente, category, company
  double quantidade = 0, peso = 0, valorUnitario = 0;
  bool porPeso = false;                  // the item goes by its weight (unit KG), else by its units
  double descontoPercentual = 0;
  std::optional<double> descontoValor;   // a discount typed as an amount
  double frete = 0, seguro = 0, outras = 0;  // the item's shares of the note's
  // what the clerk set by hand; empty takes the rule's or the register's
  QString cst, cstPisCofins;
  std::optional<double> aliquotaIcms, reducao, aliquotaIpi, valorIpi, aliquotaPis, aliquotaCofins, pauta;
  std::optional<double> baseIcms, basePis, baseCofins, aliquotaSt, reducaoSt;
};

struct TImpostosSaida {
  QString recusa;  // what the rule cannot tax, and where it is registered; nothing else is set
  QString cst, cfop, cstIpi, modalidadeSt, cstPisCofins;
  bool consumidorFinal = false, tributaIcms = false, difal = false, st = false;
  double quantidade = 0, valorProduto = 0, valorDesconto = 0, valorLiquido = 0, despesas = 0;
  double baseIpi = 0, aliquotaIpi = 0, valorIpi = 0;
  double baseCheia = 0, baseIcms = 0, aliquotaIcms = 0, reducao = 0, valorIcms = 0;
  double mvaSt = 0, baseSt = 0, aliquotaSt = 0, reducaoSt = 0, valorSt = 0;
  double basePis = 0, aliquotaPis = 0, valorPis = 0, baseCofins = 0, aliquotaCofins = 0, valorCofins = 0;
  double baseDifal = 0, aliquotaInternaDestino = 0, aliquotaInter = 0, fundoPobreza = 0, valorDifal = 0, valorFcp = 0;
};

TImpostosSaida ImpostosSaida(const TEntradaRegraSaida &e);
