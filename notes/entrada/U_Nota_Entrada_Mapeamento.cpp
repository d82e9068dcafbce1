/*
 * Keeps one hand-over function for each mapping generation and runs the one asked for, so a caller
 * names a generation and not a screen. The functions sit in a single map shared by the registering
 * and the dispatching call, filled at first with the module's own three. Beside it stand the
 * filler of an unattended CT-e hand-over and two database lookups: an invoice by its key and a
 * supplier by its tax number.
 */
#include "U_Nota_Entrada_Mapeamento.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_DE_PARA_Produtos.h"

#include <DBTables.h>
#include <SysUtils.h>

#include <map>

namespace {

std::map<TGeracaoMapeamento, TMapeamento> Proprios() { return {{gmV1, MapeamentoV1}, {gmV2, MapeamentoV2}, {gmV3, MapeamentoV3}}; }

std::map<TGeracaoMapeamento, TMapeamento> &Mapeamentos() {
  // Built on the first call, so a registration made while other static objects are still being
  // initialised finds the three entries already there.
  static std::map<TGeracaoMapeamento, TMapeamento> registrados = Proprios();
  return registrados;
}

}  // namespace

void RegistraMapeamento(TGeracaoMapeamento Geracao, TMapeamento Mapeamento) {
  // An empty function would throw when called, so it is exchanged for the generation's entry in a
  // fresh Proprios map.
  Mapeamentos()[Geracao] = Mapeamento ? std::move(Mapeamento) : Proprios().at(Geracao);
}

TEntregaMapeamento EntregaCTeMultiCTe(double CodigoEmpresa, const QString &UfEmpresa, const QString &Chave,
                                      const TSupplierDocument &Documento, const QDateTime &Emissao,
                                      const QDate &Entrada, double Categoria, TDataSet *ParametroMultiCte, bool V3) {
  TEntregaMapeamento entrega;
  entrega.CodigoEmpresa = CodigoEmpresa;
  entrega.UfEmpresa = UfEmpresa;
  entrega.nChaveAcesso = Chave;
  entrega.nEspecie = "CTE";
  // Only the address is kept: Documento must outlive the use of the returned hand-over.
  entrega.Documento = &Documento;
  TMapeamentoAutomatico automatico;
  automatico.DataEmissao = Emissao;
  automatico.DataEntrada = Entrada;
  automatico.Categoria = Categoria;
  if (V3) {
    automatico.Conta = ParametroMultiCte->FieldByName("CONTA")->AsString();
    automatico.ObjetoCusto = ParametroMultiCte->FieldByName("MULTICTE_OBJETO_CUSTO")->AsFloat();
    automatico.DescrContaContabil = ParametroMultiCte->FieldByName("DESCR_CONTA_CONTABIL_MC")->AsString();
    automatico.DescrObjetoCusto = ParametroMultiCte->FieldByName("DESCR_OBJETO_CUSTO_MC")->AsString();
  }
  entrega.Automatico = automatico;
  return entrega;
}

void EntregaMapeamento(TGeracaoMapeamento Geracao, const TEntregaMapeamento &Entrega) {
  Mapeamentos().at(Geracao)(Entrega);
}

std::optional<TNotaEntradaExistente> NotaEntradaComChave(double CodigoEmpresa, const QString &Chave) {
  auto nota = NovaConsulta("SELECT NOTA_ENTRADA, DATA_ENTRADA FROM KOVRA_MAT.NOTA_ENTRADA\n"
                           " WHERE CODIGO_EMPRESA = :EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE");
  nota->ParamByName("EMPRESA")->SetAsFloat(CodigoEmpresa);
  nota->ParamByName("CHAVE")->SetAsString(Chave);
  nota->Open();
  if (nota->IsEmpty()) return std::nullopt;
  return TNotaEntradaExistente{nota->FieldByName("NOTA_ENTRADA")->AsString(),
                               nota->FieldByName("DATA_ENTRADA")->AsDateTime().date()};
}

// Answers 0 when no supplier matches; with several, the lowest code wins through the ORDER BY.
double FornecedorDoCnpj(const QString &Cnpj) {
  auto fornecedor = NovaConsulta("SELECT F.CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR F\n"
                                 "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                                 " WHERE KOVRA.SO_NUMERO(E.CPF_CNPJ) = :CNPJ ORDER BY F.CODIGO_FORNECEDOR");
  fornecedor->ParamByName("CNPJ")->SetAsString(Cnpj);
  fornecedor->Open();
  return fornecedor->IsEmpty() ? 0 : fornecedor->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
}
