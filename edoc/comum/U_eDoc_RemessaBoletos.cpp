#include "U_eDoc_RemessaBoletos.h"

#include "U_KOVRA.h"

TRemessaBoletos RemessaBoletos(const QString &Tipo) {
  if (Tipo == "PM" || Tipo == "PA" || Tipo == "PG") return TRemessaBoletos::ServicoBoletos;
  return Tipo == "SM" ? TRemessaBoletos::Proprios : TRemessaBoletos::Nenhuma;
}

TAcoesDesligadas::TAcoesDesligadas(std::function<void(bool)> Painel, std::function<void(bool)> Botoes)
    : liga(RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toInt() == 5860 ? std::move(Painel) : std::move(Botoes)) {
  liga(false);
}

TAcoesDesligadas::~TAcoesDesligadas() {
  try {
    liga(true);
  } catch (...) {
  }
}
