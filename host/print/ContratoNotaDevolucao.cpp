// The returns screen as the return-note layouts read it: these members keep their kinds,
// whatever the screen around them becomes.
#include "U_Devolucao_Nota_Saida.h"

#include <Dialogs.h>

#include <type_traits>

static_assert(std::is_same_v<decltype(&TF_Devolucao_Nota_Saida::Q_Devolucao), TQuery *TF_Devolucao_Nota_Saida::*>);
static_assert(std::is_same_v<decltype(&TF_Devolucao_Nota_Saida::RDprint1), TRDprint *TF_Devolucao_Nota_Saida::*>);
static_assert(std::is_same_v<decltype(&TF_Devolucao_Nota_Saida::PrintDialog1), TPrintDialog *TF_Print_Form::*>);
static_assert(std::is_base_of_v<TComponent, TF_Devolucao_Nota_Saida>);
static_assert(std::is_invocable_v<TLayoutNotaDevolucao, TF_Devolucao_Nota_Saida *, TRDprint *>);
