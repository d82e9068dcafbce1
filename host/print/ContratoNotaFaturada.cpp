// The invoiced-notes form as the layouts the host runs receive it: the form as a component,
// its published components by name and its print context, which both sides declare once.
#include "U_Nota_Faturada.h"

#include <type_traits>

// What a note or trade-bill layout is called with: the address of the form variable.
using TLayoutNotaFaturada = void (*)(TComponent **);

static_assert(std::is_same_v<decltype(&TContextoNotaFaturada::sql_impressao), QString TContextoNotaFaturada::*>);
static_assert(std::is_same_v<decltype(&TContextoNotaFaturada::numero_nota_inicial), double TContextoNotaFaturada::*>);
static_assert(std::is_same_v<decltype(&TContextoNotaFaturada::RDprint), TRDprint *TContextoNotaFaturada::*>);
static_assert(std::is_same_v<decltype(&TContextoNotaFaturada::Q_Imprime_Nota), TQuery *TContextoNotaFaturada::*>);
static_assert(std::is_base_of_v<TComponent, TF_Nota_Faturada>);
static_assert(std::is_invocable_v<TLayoutNotaFaturada, TComponent **>);
