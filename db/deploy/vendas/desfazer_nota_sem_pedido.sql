-- The undo of one ticked note without an order removes that note only, not every note of its
-- load list; the undo of a whole load list keeps its own call.
\ir ../../packages/kovra_ven/pkg_nota_saida_desfazer.sql
GRANT EXECUTE ON FUNCTION kovra_ven."pkg_nota_saida.desfaz_notas"(numeric, numeric, boolean),
  kovra_ven."pkg_nota_saida.desfazer_faturamento"(numeric), kovra_ven."pkg_nota_saida.desfazer_faturamento"(numeric, numeric)
  TO kovra_user;
