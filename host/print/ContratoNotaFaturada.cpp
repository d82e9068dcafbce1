// The invoiced-notes form as the layouts the host runs receive it: the host compiles the
// module's own declaration, so both sides agree on every member a layout reads.
#include "U_Nota_Faturada.h"

#include <type_traits>

// What a note or trade-bill layout is called with: the address of the form variable.
using TLayoutNotaFaturada = void (*)(TF_Nota_Faturada **);

static_assert(std::is_same_v<decltype(&TF_Nota_Faturada::sql_impressao), QString TF_Nota_Faturada::*>);
static_assert(std::is_same_v<decltype(&TF_Nota_Faturada::numero_nota_inicial), double TF_Nota_Faturada::*>);
static_assert(std::is_same_v<decltype(&TF_Nota_Faturada::RDprint), TRDprint *TF_Nota_Faturada::*>);
static_assert(std::is_same_v<decltype(&TF_Nota_Faturada::Q_Imprime_Nota), TQuery *TF_Nota_Faturada::*>);
static_assert(std::is_invocable_v<TLayoutNotaFaturada, TF_Nota_Faturada **>);
