/*
 * Passes a supplier document to the screen registered for its mapping generation and answers the
 * database questions asked around that step. Registration must come before the hand-over, which
 * looks the generation up in one map shared by both functions.
 */
#include "U_Nota_Entrada_Mapeamento.h"

#include "SemSubsistema.h"
#include "U_KOVRA.h"

#include <DBTables.h>
#include <SysUtils.h>

#include <map>

namespace {

// A function-local static is built on first use, so a registration made during another unit's
// static initialisation still finds the map.
std::map<TGeracaoMapeamento, TMapeamento> &Mapeamentos() {
  static std::map<TGeracaoMapeamento, TMapeamento> registrados;
  return registrados;
}

// Indexed by TGeracaoMapeamento, so the order must match the enum: gmV2 is 1 and gives the second
// name.
const char *const Telas[] = {"TF_Nota_Entrada_DE_PARA_Produtos", "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
                             "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"};

}  // namespace

void RegistraMapeamento(TGeracaoMapeamento Geracao, TMapeamento Mapeamento) {
  Mapeamentos()[Geracao] = std::move(Mapeamento);
}

void EntregaMapeamento(TGeracaoMapeamento Geracao, const TEntregaMapeamento &Entrega) {
  const auto m = Mapeamentos().find(Geracao);
  // An entry can exist and hold an empty function, and calling that would throw
  // std::bad_function_call.
  if (m == Mapeamentos().end() || !m->second) {
    if (Entrega.Automatico) throw Exception(TextoSemSubsistema(Telas[Geracao]));
    ParaSemSubsistema(Telas[Geracao]);
  }
  m->second(Entrega);
}

namespace {

// The configuration's start of automatic entry taxes as stored; no row: null.
QVariant InicioImpostoEntradaAutomatico() {
  auto c = NovaConsulta("SELECT INICIO_IMPOSTO_ENTRADA_AUTO FROM KOVRA.CONFIG_KOVRA");
  c->Open();
  return c->IsEmpty() ? QVariant() : c->FieldByName("INICIO_IMPOSTO_ENTRADA_AUTO")->Value();
}

}  // namespace

bool VerificaImpostoEntradaAutomatico() {
  const QVariant inicio = InicioImpostoEntradaAutomatico();
  // Blank text counts as not configured, the same as null.
  return !inicio.isNull() && !inicio.toString().trimmed().isEmpty();
}

QVariant RetornaInicioImpostoEntradaAutomatico() {
  const QVariant inicio = InicioImpostoEntradaAutomatico();
  if (inicio.typeId() == QMetaType::QDate || inicio.typeId() == QMetaType::QDateTime) return inicio.toDate();
  const QString texto = inicio.toString().trimmed();
  // The formats are tried in order; "03/2024" fails the first two and the last one gives 1 March
  // 2024. Text that fits none gives a null variant, although VerificaImpostoEntradaAutomatico
  // returns true for it.
  for (const char *formato : {"dd/MM/yyyy", "yyyy-MM-dd", "MM/yyyy"})
    if (const QDate d = QDate::fromString(texto, formato); d.isValid()) return d;
  return {};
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

double FornecedorDoCnpj(const QString &Cnpj) {
  // When several suppliers share the number, the ordering makes the lowest code the one returned.
  auto fornecedor = NovaConsulta("SELECT F.CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR F\n"
                                 "  JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                                 " WHERE KOVRA.SO_NUMERO(E.CPF_CNPJ) = :CNPJ ORDER BY F.CODIGO_FORNECEDOR");
  fornecedor->ParamByName("CNPJ")->SetAsString(Cnpj);
  fornecedor->Open();
  return fornecedor->IsEmpty() ? 0 : fornecedor->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
}
