// Print procedures called by a configured name, with the test program standing in for the
// module: it exports two procedures the way a module does.
#include "ProcedimentoExportado.h"

#include <gtest/gtest.h>

#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

TEST_EXPORT void ex_impressao_teste(int **form, int *chamadas) {
  ++**form;
  ++*chamadas;
}

TEST_EXPORT void ex_impressao_falha(int **, int *) { throw Exception("papel acabou"); }

namespace {

TEST(ProcedimentoExportado, CallsTheExportOfThatNameAndOnlyThat) {
  int formulario = 0, chamadas = 0;
  int *variavel = &formulario;
  ChamaProcedimentoExportado("ex_impressao_teste", &variavel, &chamadas);
  EXPECT_EQ(formulario, 1);
  EXPECT_EQ(chamadas, 1);

  for (const char *nome : {"", "ex_impressao_inexistente", "EX_IMPRESSAO_TESTE", "printf"}) {
    try {
      ChamaProcedimentoExportado(nome, &variavel, &chamadas);
      ADD_FAILURE() << "called " << nome;
    } catch (const ErroCarregandoDll &e) {
      EXPECT_EQ(e.Message(), "erro tratado");
    }
  }
  EXPECT_EQ(chamadas, 1);

  try {
    ChamaProcedimentoExportado("ex_impressao_falha", &variavel, &chamadas);
    ADD_FAILURE() << "no exception";
  } catch (const ErroCarregandoDll &) {
    ADD_FAILURE() << "the procedure's own failure became ErroCarregandoDll";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), "papel acabou");
  }
}

}  // namespace
