SELECT 1/(position('array_length(dias, 1)' IN prosrc) > 0)::int
  FROM pg_proc WHERE proname = 'pkg_nota_saida.gerar_titulo_nota_saida_avulsa';
