#include "U_Nota_Entrada_Mapeamento.h"

#include "SemSubsistema.h"

#include <map>

namespace {

std::map<TGeracaoMapeamento, TMapeamento> &Mapeamentos() {
  static std::map<TGeracaoMapeamento, TMapeamento> registrados;
  return registrados;
}

const char *const Telas[] = {"TF_Nota_Entrada_DE_PARA_Produtos", "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                             "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"};

}  // namespace

void RegistraMapeamento(TGeracaoMapeamento Geracao, TMapeamento Mapeamento) {
  Mapeamentos()[Geracao] = std::move(Mapeamento);
}

void EntregaMapeamento(TGeracaoMapeamento Geracao, const TEntregaMapeamento &Entrega) {
  const auto m = Mapeamentos().find(Geracao);
  if (m == Mapeamentos().end() || !m->second) ParaSemSubsistema(Telas[Geracao]);
  m->second(Entrega);
}
